import QtQuick
import QtTest
import Orvane.App

TestCase {
    name: "FormulaController"

    Component {
        id: controllerComponent
        FormulaController {}
    }

    // Warning patterns hold for one test function at a time.
    function init() {
        failOnWarning(/.*/)
    }

    function test_a_new_controller_offers_its_model_and_acceptability() {
        const controller = createTemporaryObject(controllerComponent, this)
        verify(controller !== null)
        verify(controller.model !== null)
        compare(controller.model.rowCount(), 0)
        compare(typeof controller.acceptable, "boolean")
        compare(controller.cursorAbsolute, 0)
        compare(controller.hasSelection, false)
    }
}
