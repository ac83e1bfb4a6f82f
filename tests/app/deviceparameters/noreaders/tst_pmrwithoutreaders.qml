import QtQuick
import QtTest
import Orvane.App

// The single-sample editor while no reader has been found: the wavelength
// field takes the focus without opening suggestions.
Item {
    id: root
    width: 900
    height: 600

    Component {
        id: editorComponent
        PmrDeviceParametersEditor {
            width: 800
        }
    }

    TestCase {
        name: "PmrDeviceParametersWithoutReaders"
        when: windowShown

        function init() {
            failOnWarning(/.*/)
        }

        function test_focus_without_readers_opens_no_popup() {
            ProtocolController.create_protocol()
            ProtocolController.set_current_protocol_type(0)
            const protocol = ProtocolController.current_protocol
            verify(protocol)
            compare(ProtocolController.filteredDevices.rowCount(), 0)
            const editor = createTemporaryObject(editorComponent, root, {protocol: protocol})
            tryVerify(() => !isPolishScheduled(editor))
            const field = findChild(editor, "pmrWavelengthField")
            mouseClick(field)
            tryCompare(field, "activeFocus", true)
            compare(findChild(editor, "wavelengthSuggestionPopup").visible, false)
        }
    }
}
