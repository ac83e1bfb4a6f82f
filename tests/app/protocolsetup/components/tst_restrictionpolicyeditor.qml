import QtQuick
import QtTest
import Orvane.App
import Orvane.TestSupport

// The editing-lock editor over real protocols of each kind: slider
// positions from the flags and the writes of a move, the rows per protocol
// kind, the password sequence and the reset on showing or hiding, and the
// flags acting on the details section at once.
Item {
    id: root
    width: 900
    height: 1400

    readonly property int pimrose: 0
    readonly property int kelvant: 1
    readonly property int fendrix: 4

    readonly property var detailRows: ["restrictionProtocolName", "restrictionProtocolDescription",
        "restrictionManualLink", "restrictionSupplier", "restrictionLogo", "restrictionEvaluationMethod",
        "restrictionAssayValidation"]
    readonly property var optionalRows: ["restrictionWavelength", "restrictionFilterSet",
        "restrictionIntegrationTime", "restrictionReadoutOrientation", "restrictionMeasurementMethod",
        "restrictionAutomaticMeasurement", "restrictionKnownComponents", "restrictionUnknownComponents",
        "restrictionControlComponents", "restrictionComponentsHeading", "restrictionPlateLayout",
        "restrictionPlateLayoutHeading", "restrictionCustomWorkflow", "restrictionWorkflowHeading"]

    Component {
        id: editorComponent
        RestrictionPolicyEditor {
            width: 500
            height: 1300
        }
    }

    Component {
        id: detailsComponent
        ProtocolDetailsSetup {
            y: 0
            width: 800
        }
    }

    // The order in which one policy's flags were notified.
    Component {
        id: recorderComponent
        QtObject {
            property var policy
            property var writes: []
            readonly property Connections watcher: Connections {
                target: policy
                function onRead_onlyChanged() { writes = writes.concat(["read_only=" + policy.read_only]) }
                function onHiddenChanged() { writes = writes.concat(["hidden=" + policy.hidden]) }
            }
        }
    }

    TestCase {
        id: testCase
        name: "RestrictionPolicyEditor"
        when: windowShown

        function protocolOf(type) {
            ProtocolController.create_protocol()
            if (type !== undefined)
                ProtocolController.set_current_protocol_type(type)
            return ProtocolController.current_protocol
        }

        function makeEditor(protocol) {
            const editor = createTemporaryObject(editorComponent, root, {protocol: protocol})
            verify(editor)
            tryVerify(() => !isPolishScheduled(editor))
            return editor
        }

        function part(item, name) {
            const found = findChild(item, name)
            verify(found, name)
            return found
        }

        function sliderOf(editor, row) {
            return part(part(editor, row), "restrictionSlider")
        }

        // Clicks the slider's stop `position` (stops 32 apart from 7.5).
        function moveTo(slider, position) {
            mouseClick(slider, 7.5 + 32 * position, slider.height / 2)
        }

        function typeText(text) {
            for (const character of text)
                keyClick(character)
        }

        function typePassword(editor, text) {
            const field = part(editor, "passwordField")
            mouseClick(field)
            tryVerify(() => field.activeFocus)
            field.selectAll()
            typeText(text)
        }

        function init() {
            failOnWarning(/.*/)
        }

        function test_the_slider_shows_the_flags_data() {
            return [
                {tag: "editable", hidden: false, readOnly: false, position: 0},
                {tag: "read-only", hidden: false, readOnly: true, position: 1},
                {tag: "hidden only", hidden: true, readOnly: false, position: 2},
                {tag: "hidden and read-only", hidden: true, readOnly: true, position: 2},
            ]
        }

        function test_the_slider_shows_the_flags(data) {
            const protocol = protocolOf(pimrose)
            const editor = makeEditor(protocol)
            const slider = sliderOf(editor, "restrictionSupplier")
            const policy = protocol.restriction_policy(Protocol.Supplier)
            policy.hidden = data.hidden
            policy.read_only = data.readOnly
            compare(slider.value, data.position)
        }

        function test_a_move_writes_read_only_then_hidden_data() {
            return [
                {tag: "0 to 1", from: [false, false], to: 1, writes: ["read_only=true"]},
                {tag: "0 to 2", from: [false, false], to: 2, writes: ["read_only=true", "hidden=true"]},
                {tag: "2 to 0", from: [true, true], to: 0, writes: ["read_only=false", "hidden=false"]},
                {tag: "2 to 1", from: [true, true], to: 1, writes: ["hidden=false"]},
                {tag: "1 to 0", from: [false, true], to: 0, writes: ["read_only=false"]},
                {tag: "hidden only to 1", from: [true, false], to: 1, writes: ["read_only=true", "hidden=false"]},
            ]
        }

        function test_a_move_writes_read_only_then_hidden(data) {
            const protocol = protocolOf(kelvant)
            const policy = protocol.restriction_policy(Protocol.PlateLayout)
            policy.hidden = data.from[0]
            policy.read_only = data.from[1]
            const editor = makeEditor(protocol)
            const recorder = createTemporaryObject(recorderComponent, root, {policy: policy})
            const slider = sliderOf(editor, "restrictionPlateLayout")
            moveTo(slider, data.to)
            tryCompare(recorder, "writes", data.writes)
            compare(policy.read_only, data.to >= 1)
            compare(policy.hidden, data.to >= 2)
            compare(slider.value, data.to)
        }

        function test_a_hidden_or_read_only_name_acts_at_once() {
            const protocol = protocolOf(pimrose)
            const details = createTemporaryObject(detailsComponent, root, {protocol: protocol, y: 0})
            const editor = createTemporaryObject(editorComponent, root, {protocol: protocol, y: 300})
            const nameField = part(details, "detailsNameField")
            verify(nameField.visible && nameField.enabled)
            verify(!protocol.locked)
            const slider = sliderOf(editor, "restrictionProtocolName")
            moveTo(slider, 1)
            tryVerify(() => !nameField.enabled)
            verify(nameField.visible)
            moveTo(slider, 2)
            tryVerify(() => !nameField.visible)
            moveTo(slider, 0)
            tryVerify(() => nameField.visible && nameField.enabled)
        }

        function test_rows_follow_the_protocol_kind_data() {
            return [
                {tag: "single-sample", type: pimrose, rows: ["restrictionWavelength", "restrictionMeasurementMethod",
                    "restrictionAutomaticMeasurement", "restrictionCustomWorkflow", "restrictionWorkflowHeading"]},
                {tag: "96-well absorbance", type: kelvant, rows: ["restrictionWavelength",
                    "restrictionMeasurementMethod", "restrictionAutomaticMeasurement", "restrictionKnownComponents",
                    "restrictionUnknownComponents", "restrictionControlComponents", "restrictionComponentsHeading",
                    "restrictionPlateLayout", "restrictionPlateLayoutHeading"]},
                {tag: "96-well fluorescence", type: fendrix, rows: ["restrictionFilterSet",
                    "restrictionIntegrationTime", "restrictionReadoutOrientation", "restrictionMeasurementMethod",
                    "restrictionAutomaticMeasurement", "restrictionKnownComponents", "restrictionUnknownComponents",
                    "restrictionControlComponents", "restrictionComponentsHeading", "restrictionPlateLayout",
                    "restrictionPlateLayoutHeading"]},
                {tag: "undecided", type: undefined, rows: []},
            ]
        }

        function test_rows_follow_the_protocol_kind(data) {
            const editor = makeEditor(protocolOf(data.type))
            for (const name of detailRows.concat(["restrictionDeviceHeading", "restrictionAnalysisHeading",
                                                  "restrictionValidationHeading"]))
                verify(part(editor, name).visible, name)
            for (const name of optionalRows)
                compare(part(editor, name).visible, data.rows.indexOf(name) >= 0, name)
        }

        function test_the_password_sequence() {
            const protocol = protocolOf(fendrix)
            const editor = makeEditor(protocol)
            const wrong = part(editor, "wrongPassword")
            const empty = part(editor, "emptyPassword")
            const lockButton = part(editor, "lockButton")
            compare(lockButton.text, "Lock")
            TestSupport.start_log_capture()

            // Empty: refused with its message.
            mouseClick(lockButton)
            verify(empty.visible)
            verify(!protocol.locked)
            // Typing hides it; Return locks.
            typePassword(editor, "secret")
            verify(!empty.visible)
            keyClick(Qt.Key_Return)
            tryCompare(protocol, "locked", true)
            compare(lockButton.text, "Unlock")
            compare(lockButton.icon.name, "lock-open")
            compare(part(editor, "passwordField").text, "secret")

            // Wrong: stays locked with its message; typing hides it.
            typePassword(editor, "guess")
            mouseClick(lockButton)
            verify(wrong.visible)
            verify(protocol.locked)
            const field = part(editor, "passwordField")
            field.forceActiveFocus()
            field.cursorPosition = field.length
            typeText("x")
            compare(field.text, "guessx")
            verify(!wrong.visible)

            // Right: unlocked.
            typePassword(editor, "secret")
            mouseClick(lockButton)
            tryCompare(protocol, "locked", false)
            verify(!wrong.visible && !empty.visible)
            compare(lockButton.text, "Lock")

            // The password reaches no log line.
            const lines = TestSupport.log_lines()
            TestSupport.stop_log_capture()
            verify(lines.some(line => line.text.indexOf("Unlock: password wrong") >= 0))
            verify(!lines.some(line => line.text.indexOf("secret") >= 0 || line.text.indexOf("guess") >= 0))
        }

        function test_locking_hides_rows_and_help_while_the_flags_keep_acting() {
            const protocol = protocolOf(pimrose)
            const details = createTemporaryObject(detailsComponent, root, {protocol: protocol})
            const editor = createTemporaryObject(editorComponent, root, {protocol: protocol, y: 300})
            tryVerify(() => !isPolishScheduled(editor))
            moveTo(sliderOf(editor, "restrictionSupplier"), 2)
            tryVerify(() => protocol.restriction_policy(Protocol.Supplier).hidden)
            typePassword(editor, "pw")
            mouseClick(part(editor, "lockButton"))
            tryCompare(protocol, "locked", true)
            verify(!part(editor, "restrictionFlags").visible)
            verify(!part(editor, "restrictionHelp").visible)
            compare(part(editor, "restrictionGap").implicitHeight, 5)
            verify(!part(details, "detailsSupplierField").visible)
            verify(protocol.restriction_policy(Protocol.Supplier).hidden)

            typePassword(editor, "pw")
            mouseClick(part(editor, "lockButton"))
            tryCompare(protocol, "locked", false)
            verify(part(editor, "restrictionFlags").visible)
            verify(part(editor, "restrictionHelp").visible)
            compare(part(editor, "restrictionGap").implicitHeight, 40)
            compare(sliderOf(editor, "restrictionSupplier").value, 2)
        }

        function test_showing_or_hiding_clears_field_and_messages_data() {
            return [{tag: "hidden", visible: false}, {tag: "shown again", visible: true}]
        }

        function test_showing_or_hiding_clears_field_and_messages(data) {
            const protocol = protocolOf(pimrose)
            const editor = makeEditor(protocol)
            const field = part(editor, "passwordField")
            mouseClick(part(editor, "lockButton"))
            verify(part(editor, "emptyPassword").visible)
            typePassword(editor, "typed")
            mouseClick(part(field, "eyeButton"))
            verify(field.echo)
            // A message shown again before the change.
            part(editor, "wrongPassword").visible = true
            editor.visible = false
            if (data.visible)
                editor.visible = true
            compare(field.text, "")
            verify(!field.echo)
            verify(!part(editor, "wrongPassword").visible)
            verify(!part(editor, "emptyPassword").visible)
        }

        function test_legend_tooltips_show_after_a_short_delay() {
            const editor = makeEditor(protocolOf(pimrose))
            const icon = part(editor, "legendHidden")
            compare(icon.toolTip.delay, 100)
            compare(icon.toolTip.text, "Hidden")
            mouseMove(icon, icon.width / 2, icon.height / 2)
            tryVerify(() => icon.toolTip.opened)
        }
    }
}
