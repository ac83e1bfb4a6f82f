import QtQuick
import QtTest
import Orvane.App
import Orvane.TestSupport

// The measurement method editor over stored single-sample and plate
// protocols of the protocol controller, driven by clicks and keys.
Item {
    id: root
    width: 900
    height: 500

    readonly property int pimrose: 0
    readonly property int fendrix: 4

    Component {
        id: editorComponent
        MeasurementMethodEditor {
            width: 800
            height: implicitHeight
        }
    }

    Component {
        id: durationComponent
        TimeDurationInput {}
    }

    SignalSpy {
        id: methodSpy
        signalName: "measurementMethodChanged"
    }

    TestCase {
        name: "MeasurementMethodEditor"
        when: windowShown

        function init() {
            failOnWarning(/.*/)
        }

        function cleanup() {
            while (ProtocolController.protocols.rowCount() > 0) {
                const list = ProtocolController.protocols
                ProtocolController.current_protocol = list.data(list.index(0, 0), 258)
                ProtocolController.delete_current_protocol()
            }
        }

        function newProtocol(type) {
            ProtocolController.create_protocol()
            ProtocolController.set_current_protocol_type(type)
            const protocol = ProtocolController.current_protocol
            verify(protocol)
            return protocol
        }

        function editorOver(protocol, showWithBlank) {
            const editor = createTemporaryObject(editorComponent, root,
                                                 {protocol: protocol, showWithBlank: showWithBlank})
            verify(editor)
            return editor
        }

        // Clicks `item` once the editor's layout placed it.
        function clickLaidOut(editor, item) {
            tryVerify(() => !isPolishScheduled(editor))
            mouseClick(item)
        }

        function chooseMethod(editor, index) {
            const bar = findChild(editor, "measurementMethodInput")
            const segment = findChild(bar, "segment" + index)
            tryVerify(() => segment.width > 0)
            // Rows shown or hidden by the last choice move the bar once the
            // layout ran.
            tryVerify(() => !isPolishScheduled(editor))
            mouseClick(segment)
            tryVerify(() => !isPolishScheduled(editor))
        }

        function kineticEditor(type, showWithBlank) {
            const protocol = newProtocol(type)
            const editor = editorOver(protocol, showWithBlank)
            chooseMethod(editor, 1)
            compare(protocol.measurementMethod, Protocol.Kinetic)
            return editor
        }

        function field(editor, inputName) {
            return findChild(findChild(editor, inputName), "durationValueField")
        }

        function unitBox(editor, inputName) {
            return findChild(findChild(editor, inputName), "durationUnitBox")
        }

        function typeInto(textField, keys) {
            mouseClick(textField)
            tryCompare(textField, "activeFocus", true)
            textField.selectAll()
            if (keys === "")
                keyClick(Qt.Key_Backspace)
            else
                for (const character of keys)
                    keyClick(character)
            keyClick(Qt.Key_Return)
        }

        function test_endpoint_and_kinetic_with_the_defaults_data() {
            return [
                { tag: "single sample", type: pimrose },
                { tag: "plate", type: fendrix },
            ]
        }

        function test_endpoint_and_kinetic_with_the_defaults(data) {
            const protocol = newProtocol(data.type)
            const editor = editorOver(protocol, true)
            const bar = findChild(editor, "measurementMethodInput")
            compare(protocol.measurementMethod, Protocol.Endpoint)
            compare(bar.currentIndex, 0)
            verify(!findChild(editor, "kineticTimeLayout").visible)
            verify(!findChild(editor, "kineticInfinityLayout").visible)

            methodSpy.clear()
            methodSpy.target = editor
            chooseMethod(editor, 1)
            compare(protocol.measurementMethod, Protocol.Kinetic)
            compare(methodSpy.count, 1)
            compare(bar.currentIndex, 1)
            verify(findChild(editor, "kineticTimeLayout").visible)
            verify(findChild(editor, "kineticInfinityLayout").visible)
            const interval = findChild(editor, "intervalInput")
            const duration = findChild(editor, "durationInput")
            verify(protocol.kineticIntervalValue > 0)
            compare(interval.durationValue, protocol.kineticIntervalValue)
            compare(interval.durationUnit, protocol.kineticIntervalUnit)
            compare(duration.durationValue, protocol.kineticDurationValue)
            compare(field(editor, "intervalInput").text, String(protocol.kineticIntervalValue))
            tryCompare(unitBox(editor, "intervalInput"), "currentIndex", protocol.kineticIntervalUnit)
            verify(duration.visible)
            compare(findChild(editor, "enableInfiniteDuration").checked, protocol.kineticInfiniteDuration)

            chooseMethod(editor, 0)
            compare(protocol.measurementMethod, Protocol.Endpoint)
            compare(methodSpy.count, 2)
            verify(!findChild(editor, "kineticTimeLayout").visible)
            // Released inputs fall back to their first values.
            compare(interval.durationValue, 0)
        }

        function test_hidden_editor_shows_no_method() {
            const protocol = newProtocol(pimrose)
            const editor = editorOver(protocol, false)
            const bar = findChild(editor, "measurementMethodInput")
            compare(bar.currentIndex, 0)
            editor.visible = false
            compare(bar.currentIndex, -1)
            compare(protocol.measurementMethod, Protocol.Endpoint)
            editor.visible = true
            compare(bar.currentIndex, 0)
        }

        function test_without_protocol_nothing_is_offered() {
            const editor = editorOver(null, true)
            const bar = findChild(editor, "measurementMethodInput")
            compare(bar.currentIndex, -1)
            verify(!bar.enabled)
            verify(!findChild(editor, "kineticTimeLayout").visible)
            verify(!findChild(editor, "enableBlankLayout").visible)
        }

        function test_run_indefinitely_hides_the_duration_and_brings_it_back() {
            const editor = kineticEditor(fendrix, false)
            const protocol = editor.protocol
            protocol.kineticDurationUnit = Protocol.Minutes
            protocol.kineticDurationValue = 45
            const duration = findChild(editor, "durationInput")
            compare(duration.durationValue, 45)

            const infinite = findChild(editor, "enableInfiniteDuration")
            clickLaidOut(editor, infinite)
            compare(protocol.kineticInfiniteDuration, true)
            verify(!duration.visible)
            verify(!findChild(editor, "durationLabel").visible)
            compare(duration.durationValue, 0)
            compare(protocol.kineticDurationValue, 45)

            clickLaidOut(editor, infinite)
            compare(protocol.kineticInfiniteDuration, false)
            verify(duration.visible)
            verify(findChild(editor, "durationLabel").visible)
            compare(duration.durationValue, 45)
            compare(field(editor, "durationInput").text, "45")
            tryCompare(unitBox(editor, "durationInput"), "currentIndex", 1)
            compare(protocol.kineticDurationUnit, Protocol.Minutes)
        }

        function test_blank_option_data() {
            return [
                { tag: "offered in kinetic mode", showWithBlank: true, kinetic: true, shown: true },
                { tag: "not in endpoint mode", showWithBlank: true, kinetic: false, shown: false },
                { tag: "not without the host's offer", showWithBlank: false, kinetic: true, shown: false },
            ]
        }

        function test_blank_option(data) {
            const protocol = newProtocol(pimrose)
            const editor = editorOver(protocol, data.showWithBlank)
            if (data.kinetic)
                chooseMethod(editor, 1)
            compare(findChild(editor, "enableBlankLayout").visible, data.shown)
        }

        function test_blank_check_box_writes_the_protocol() {
            const editor = kineticEditor(pimrose, true)
            const blank = findChild(editor, "enableBlankInput")
            compare(blank.checked, editor.protocol.withBlank)
            const before = editor.protocol.withBlank
            clickLaidOut(editor, blank)
            compare(editor.protocol.withBlank, !before)
            compare(blank.checked, !before)
        }

        function test_read_only_lock_disables_every_input() {
            const editor = kineticEditor(pimrose, true)
            editor.protocol.restriction_policy(Protocol.MeasurementMethod).read_only = true
            const inputs = [
                findChild(editor, "measurementMethodInput"),
                field(editor, "intervalInput"), unitBox(editor, "intervalInput"),
                field(editor, "durationInput"), unitBox(editor, "durationInput"),
                findChild(editor, "enableInfiniteDuration"), findChild(editor, "enableBlankInput"),
            ]
            for (const input of inputs)
                verify(!input.enabled, input.objectName)
            // Values still show.
            compare(findChild(editor, "measurementMethodInput").currentIndex, 1)
            compare(findChild(editor, "intervalInput").durationValue, editor.protocol.kineticIntervalValue)
            clickLaidOut(editor, findChild(findChild(editor, "measurementMethodInput"), "segment0"))
            compare(editor.protocol.measurementMethod, Protocol.Kinetic)
        }

        function test_unit_change_keeps_the_number() {
            const editor = kineticEditor(fendrix, false)
            const protocol = editor.protocol
            protocol.kineticIntervalUnit = Protocol.Seconds
            protocol.kineticIntervalValue = 10
            const box = unitBox(editor, "intervalInput")
            tryCompare(box, "currentIndex", 0)
            mouseClick(box)
            tryCompare(box.popup, "opened", true)
            const popupList = findChild(box.popup.contentItem, "comboList") ?? box.popup.contentItem
            tryVerify(() => popupList.itemAtIndex(1) !== null)
            mouseClick(popupList.itemAtIndex(1))
            tryCompare(box.popup, "visible", false)
            compare(protocol.kineticIntervalUnit, Protocol.Minutes)
            compare(protocol.kineticIntervalValue, 10)
            tryCompare(box, "currentIndex", 1)
        }

        // Minutes are chosen by a click, then the language is switched while
        // the editor shows: the box keeps showing minutes in the new language
        // (a rebuilt list of units must not fall back to seconds).
        function test_chosen_unit_stays_shown_after_a_switch_of_the_language() {
            const editor = kineticEditor(fendrix, false)
            const protocol = editor.protocol
            protocol.kineticIntervalUnit = Protocol.Seconds
            const box = unitBox(editor, "intervalInput")
            tryCompare(box, "currentIndex", 0)
            mouseClick(box)
            tryCompare(box.popup, "opened", true)
            const popupList = findChild(box.popup.contentItem, "comboList") ?? box.popup.contentItem
            tryVerify(() => popupList.itemAtIndex(1) !== null)
            mouseClick(popupList.itemAtIndex(1))
            tryCompare(box.popup, "visible", false)
            compare(protocol.kineticIntervalUnit, Protocol.Minutes)
            HomeController.settings.locale = Qt.locale("de_DE")
            try {
                tryCompare(Qt.locale(), "name", "de_DE")
                tryCompare(box, "displayText", "Minuten")
                compare(box.currentIndex, 1)
                compare(protocol.kineticIntervalUnit, Protocol.Minutes)
            } finally {
                HomeController.settings.locale = Qt.locale("en_US")
            }
        }

        function test_unit_box_follows_the_unit_data() {
            return [
                { tag: "seconds", unit: Protocol.Seconds, index: 0 },
                { tag: "hours", unit: Protocol.Hours, index: 2 },
                { tag: "unknown", unit: 7, index: -1 },
            ]
        }

        function test_unit_box_follows_the_unit(data) {
            const input = createTemporaryObject(durationComponent, root, {durationUnit: Protocol.Minutes})
            const box = findChild(input, "durationUnitBox")
            tryCompare(box, "currentIndex", 1)
            input.durationUnit = data.unit
            tryCompare(box, "currentIndex", data.index)
        }

        function test_leading_zeros_store_the_value() {
            const editor = kineticEditor(fendrix, false)
            typeInto(field(editor, "intervalInput"), "007")
            compare(editor.protocol.kineticIntervalValue, 7)
            compare(findChild(editor, "intervalInput").durationValue, 7)
        }

        function test_typed_number_is_stored() {
            const editor = kineticEditor(pimrose, true)
            typeInto(field(editor, "durationInput"), "2147483647")
            compare(editor.protocol.kineticDurationValue, 2147483647)
        }

        function test_bad_input_writes_nothing_data() {
            return [
                { tag: "empty", text: "" },
                { tag: "minus", text: "-" },
                { tag: "letters", text: "abc" },
                { tag: "grouped digits", text: "1,000" },
                { tag: "beyond the int range", text: "2147483648" },
            ]
        }

        function test_bad_input_writes_nothing(data) {
            const editor = kineticEditor(fendrix, false)
            const protocol = editor.protocol
            protocol.kineticIntervalValue = 12
            const textField = field(editor, "intervalInput")
            mouseClick(textField)
            tryCompare(textField, "activeFocus", true)
            textField.selectAll()
            keyClick(Qt.Key_Backspace)
            // Typed keys the validator refuses never reach the text; set
            // the text as a whole to check what editing would take.
            textField.text = data.text
            verify(!textField.acceptableInput)
            keyClick(Qt.Key_Return)
            textField.focus = false
            compare(protocol.kineticIntervalValue, 12)
            compare(findChild(editor, "intervalInput").durationValue, 12)
        }

        function test_refused_keys_do_not_reach_the_field() {
            const editor = kineticEditor(fendrix, false)
            const textField = field(editor, "intervalInput")
            mouseClick(textField)
            tryCompare(textField, "activeFocus", true)
            textField.selectAll()
            keyClick(Qt.Key_Backspace)
            for (const character of "-a.")
                keyClick(character)
            compare(textField.text, "")
        }
    }
}
