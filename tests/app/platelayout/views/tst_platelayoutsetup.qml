import QtQuick
import QtTest
import Orvane.App

// The "Plate Layout" card: shown for a protocol whose lock does not hide the
// plate layout, its editor on the card's protocol, and the selection passed
// through in both directions.
Item {
    id: root
    width: 900
    height: 900

    readonly property int fendrix: 4

    Component {
        id: setupComponent
        PlateLayoutSetup {
            width: 800
        }
    }

    TestCase {
        name: "PlateLayoutSetup"
        when: windowShown

        property var protocol: null

        function init() {
            failOnWarning(/.*/)
            ProtocolController.create_protocol()
            ProtocolController.set_current_protocol_type(fendrix)
            protocol = ProtocolController.current_protocol
            verify(protocol)
        }

        function cleanup() {
            protocol = null
        }

        function makeSetup(over) {
            const setup = createTemporaryObject(setupComponent, root, {protocol: over === undefined ? protocol : over})
            verify(setup)
            return setup
        }

        function sampleId() {
            const model = protocol.unknownComponentsModel
            return model.data(model.index(0, 0), WellDataComponentModel.IdRole)
        }

        function test_shown_for_a_protocol_unless_hidden() {
            const setup = makeSetup()
            compare(setup.title, "Plate Layout")
            verify(setup.visible)
            const editor = findChild(setup, "plateLayoutEditor")
            compare(editor.protocol, protocol)
            protocol.restriction_policy(Protocol.PlateLayout).hidden = true
            verify(!setup.visible)
            protocol.restriction_policy(Protocol.PlateLayout).hidden = false
            verify(setup.visible)
            // Read-only keeps the card and its layout.
            protocol.restriction_policy(Protocol.PlateLayout).read_only = true
            verify(setup.visible)
            setup.protocol = null
            verify(!setup.visible)
            compare(editor.rows, 0)
        }

        function test_selection_passes_through() {
            const setup = makeSetup()
            const editor = findChild(setup, "plateLayoutEditor")
            const sample = sampleId()
            const spy = signalSpy.createObject(setup, {target: setup, signalName: "selectedComponentUuidChanged"})
            setup.selectComponent(sample)
            compare(editor.selectedComponentUuid, sample)
            compare(setup.selectedComponentUuid, sample)
            compare(spy.count, 1)
            // The same id again keeps the selection.
            setup.selectComponent(sample)
            compare(setup.selectedComponentUuid, sample)
            editor.selectComponent("")
            compare(setup.selectedComponentUuid, "")
            compare(spy.count, 2)
        }

        Component {
            id: signalSpy
            SignalSpy {}
        }
    }
}
