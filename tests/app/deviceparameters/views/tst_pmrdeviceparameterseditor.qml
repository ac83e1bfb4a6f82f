import QtQuick
import QtTest
import Orvane.App
import Orvane.Devices

// The single-sample device parameters editor over new protocols of the real
// protocol controller, with two simulated readers as the suggestions'
// source: the wavelength field and its suggestions, the warning, automatic
// measurement and the protocol's lock.
Item {
    id: root
    width: 900
    height: 800

    readonly property int pimrose: 0
    readonly property int absorbance: Device.DF_AbsorbanceMeasurement
    // Opening a reader runs its whole start-up through the driver.
    readonly property int readerTimeout: 15000

    FocusScope {
        id: focusSink
        objectName: "focusSink"
    }

    Component {
        id: editorComponent
        PmrDeviceParametersEditor {
            width: 800
            focusTarget: focusSink
        }
    }

    TestCase {
        id: testCase
        name: "PmrDeviceParametersEditor"
        when: windowShown

        property var protocol: null

        // Both readers, their wavelengths known to their devices; plugged
        // once for the whole program.
        function initTestCase() {
            verify(simulator.plug("ORV-2001"))
            verify(simulator.setWavelengths("ORV-2001", [405, 450]))
            verify(simulator.plug("ORV-2002"))
            verify(simulator.setWavelengths("ORV-2002", [340, 405, 620]))
            for (const serial of ["ORV-2001", "ORV-2002"]) {
                tryVerify(() => simulator.device(serial) !== null, readerTimeout, serial + " is listed")
                const device = simulator.device(serial)
                tryCompare(device, "name", "Pimrose", readerTimeout)
                tryVerify(() => {
                    const offered = device.descriptor(absorbance)
                    return offered !== undefined && offered.length > 0
                }, readerTimeout, serial + " offers its wavelengths")
            }
            tryVerify(() => ProtocolController.filteredDevices.rowCount() === 2, readerTimeout, "both readers listed")
        }

        function init() {
            failOnWarning(/.*/)
            ProtocolController.create_protocol()
            ProtocolController.set_current_protocol_type(pimrose)
            protocol = ProtocolController.current_protocol
            verify(protocol)
            protocol.wavelength = 405
        }

        function cleanup() {
            protocol = null
        }

        function makeEditor(over) {
            const editor = createTemporaryObject(editorComponent, root,
                                                 {protocol: over === undefined ? protocol : over})
            verify(editor)
            tryVerify(() => !isPolishScheduled(editor))
            return editor
        }

        function part(editor, name) {
            const found = findChild(editor, name)
            verify(found, name)
            return found
        }

        function popupOf(editor) {
            return part(editor, "wavelengthSuggestionPopup")
        }

        // Every shown item below `item` named `name`, in tree order.
        function shownNamed(item, name) {
            let found = []
            const children = item.children || []
            for (let i = 0; i < children.length; ++i) {
                const child = children[i]
                if (child.objectName === name && child.visible)
                    found.push(child)
                found = found.concat(shownNamed(child, name))
            }
            return found
        }

        function focusField(editor) {
            const field = part(editor, "pmrWavelengthField")
            mouseClick(field)
            tryCompare(field, "activeFocus", true)
            return field
        }

        function typeText(text) {
            for (const character of text)
                keyClick(character)
        }

        function test_field_shows_the_stored_wavelength_or_nothing() {
            const editor = makeEditor()
            const field = part(editor, "pmrWavelengthField")
            compare(field.text, "405")
            protocol.wavelength = 0
            compare(field.text, "")
            protocol.wavelength = 562
            compare(field.text, "562")
            compare(part(editor, "pmrWavelengthUnit").text, "nm")
        }

        function test_focus_selects_all_and_lists_both_readers() {
            const editor = makeEditor()
            const field = focusField(editor)
            compare(field.selectedText, "405")
            const popup = popupOf(editor)
            tryCompare(popup, "opened", true)

            const content = popup.contentItem
            const first = findChild(content, "wavelengthSuggestion0")
            const second = findChild(content, "wavelengthSuggestion1")
            verify(first && second)
            compare(findChild(first, "wavelengthSuggestionSerial").text, "ORV-2001")
            compare(findChild(second, "wavelengthSuggestionSerial").text, "ORV-2002")
            compare(findChild(first, "wavelengthSuggestionName").text, "Pimrose")
            // A divider stands between the entries only.
            compare(shownNamed(first, "wavelengthSuggestionDivider").length, 0)
            compare(shownNamed(second, "wavelengthSuggestionDivider").length, 1)
            compare(shownNamed(first, "wavelengthSuggestionButton").map(button => button.text), ["405nm", "450nm"])
            compare(shownNamed(second, "wavelengthSuggestionButton").map(button => button.text),
                    ["340nm", "405nm", "620nm"])
        }

        function test_suggestion_keeps_the_popup_open_and_its_click_sets_the_wavelength() {
            const editor = makeEditor()
            const field = focusField(editor)
            const popup = popupOf(editor)
            tryCompare(popup, "opened", true)
            const second = findChild(popup.contentItem, "wavelengthSuggestion1")
            const button = shownNamed(second, "wavelengthSuggestionButton")[2]
            tryVerify(() => button.width > 0)

            button.forceActiveFocus()
            compare(field.activeFocus, false)
            compare(popup.visible, true)

            mouseClick(button)
            tryCompare(popup, "visible", false)
            compare(protocol.wavelength, 620)
            verify(focusSink.activeFocus)
            compare(field.text, "620")
        }

        function test_return_writes_the_entry_and_hands_the_focus_on() {
            const editor = makeEditor()
            const field = focusField(editor)
            const popup = popupOf(editor)
            typeText("562")
            keyClick(Qt.Key_Return)
            compare(protocol.wavelength, 562)
            verify(focusSink.activeFocus)
            compare(field.activeFocus, false)
            tryCompare(popup, "visible", false)
            compare(field.text, "562")
        }

        function test_refused_entry_writes_nothing_and_shows_the_stored_value_again_data() {
            return [
                {tag: "zero", keys: ["0"]},
                {tag: "empty", keys: [Qt.Key_Backspace]}
            ]
        }

        function test_refused_entry_writes_nothing_and_shows_the_stored_value_again(data) {
            const editor = makeEditor()
            const field = focusField(editor)
            let changes = 0
            const count = () => ++changes
            protocol.wavelength_changed.connect(count)
            for (const key of data.keys)
                keyClick(key)
            verify(field.text !== "405")
            keyClick(Qt.Key_Return)
            verify(focusSink.activeFocus)
            protocol.wavelength_changed.disconnect(count)
            compare(changes, 0)
            compare(protocol.wavelength, 405)
            compare(field.text, "405")
        }

        function test_missing_wavelength_warns_once_the_protocol_is_not_new() {
            const editor = makeEditor()
            const warning = part(editor, "pmrNoWavelengthWarning")
            protocol.wavelength = 0
            verify(protocol.isNew)
            compare(warning.visible, false)
            protocol.isNew = false
            tryCompare(warning, "visible", true)
            compare(warning.text, "The wavelength is missing")
            protocol.wavelength = 450
            tryCompare(warning, "visible", false)
        }

        function test_switch_follows_and_writes_automatic_measurement() {
            const editor = makeEditor()
            const toggle = part(editor, "pmrAutoMeasureSwitch")
            protocol.automaticMeasurement = false
            compare(toggle.checked, false)
            mouseClick(toggle)
            compare(protocol.automaticMeasurement, true)
            protocol.automaticMeasurement = false
            compare(toggle.checked, false)
        }

        // What each lock mark shows: rows, dividers and enabled inputs.
        function test_lock_data() {
            return [
                {tag: "wavelength hidden", key: Protocol.Wavelength, hidden: true,
                 rows: [false, false, true, false, true], enabled: [true, true, true]},
                {tag: "wavelength read-only", key: Protocol.Wavelength, hidden: false,
                 rows: [true, true, true, true, true], enabled: [false, true, true]},
                {tag: "method hidden", key: Protocol.MeasurementMethod, hidden: true,
                 rows: [true, false, false, false, true], enabled: [true, true, true]},
                {tag: "method read-only", key: Protocol.MeasurementMethod, hidden: false,
                 rows: [true, true, true, true, true], enabled: [true, false, true]},
                {tag: "automatic hidden", key: Protocol.AutomaticMeasurement, hidden: true,
                 rows: [true, true, true, false, false], enabled: [true, true, true]},
                {tag: "automatic read-only", key: Protocol.AutomaticMeasurement, hidden: false,
                 rows: [true, true, true, true, true], enabled: [true, true, false]}
            ]
        }

        function test_lock(data) {
            const editor = makeEditor()
            const policy = protocol.restriction_policy(data.key)
            if (data.hidden)
                policy.hidden = true
            else
                policy.read_only = true
            const rows = ["pmrWavelengthRow", "pmrWavelengthDivider", "pmrMeasurementMethodEditor",
                          "pmrAutoMeasureDivider", "pmrAutoMeasureRow"]
            compare(rows.map(name => part(editor, name).visible), data.rows)
            const inputs = ["pmrWavelengthField", "measurementMethodInput", "pmrAutoMeasureSwitch"]
            compare(inputs.map(name => part(editor, name).enabled), data.enabled)
        }

        function test_no_protocol_shows_nothing() {
            const editor = makeEditor(null)
            for (const name of ["pmrWavelengthRow", "pmrMeasurementMethodEditor", "pmrAutoMeasureRow",
                                "pmrWavelengthDivider", "pmrAutoMeasureDivider"])
                compare(part(editor, name).visible, false, name)
        }
    }
}
