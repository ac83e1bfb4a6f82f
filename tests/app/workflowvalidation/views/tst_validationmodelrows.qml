import QtQuick
import QtTest
import Orvane.App

// The validation model that the protocol controller hands out takes its
// criteria rows from the views through insertRow and removeRow.
TestCase {
    name: "ValidationModelRows"

    function init() {
        failOnWarning(/.*/)
        ProtocolController.create_protocol()
        verify(ProtocolController.current_protocol)
    }

    function test_insert_row_and_remove_row_reach_the_model() {
        const model = ProtocolController.validationModel
        verify(model)
        compare(model.rowCount(), 0)
        verify(model.insertRow(0))
        verify(model.insertRow(model.rowCount()))
        compare(model.rowCount(), 2)
        verify(model.removeRow(0))
        compare(model.rowCount(), 1)
        verify(!model.insertRow(-1))
        verify(!model.removeRow(-1))
        compare(model.rowCount(), 1)
    }
}
