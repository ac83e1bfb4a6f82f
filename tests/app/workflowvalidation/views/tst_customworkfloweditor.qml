import QtQuick
import QtTest
import Orvane.Lumivo as L
import Orvane.App

// The workflow container of the protocol setup over the current protocol of
// the real protocol controller: step cards, adding and deleting steps, names,
// timers and units, pictures, and the protocol's lock.
Item {
    id: root
    width: 900
    height: 1400

    Component {
        id: setupComponent
        CustomWorkflowSetup {
            width: 720
            protocol: ProtocolController.current_protocol
        }
    }

    // The analysis editor above the workflow, as the protocol setup shows them.
    Component {
        id: analysisAndWorkflowComponent
        Column {
            property alias analysis: analysisEditor
            property alias workflow: workflowSetup
            PmrAnalysisEditor {
                id: analysisEditor
                width: 900
                protocol: ProtocolController.current_protocol
            }
            CustomWorkflowSetup {
                id: workflowSetup
                width: 720
                protocol: ProtocolController.current_protocol
            }
        }
    }

    // Shows an image role's value, to tell a stored picture from none.
    Component {
        id: imageProbeComponent
        L.ImageItem {}
    }

    TestCase {
        id: testCase
        name: "CustomWorkflowEditor"
        when: windowShown

        readonly property int secondsPerMinute: 60
        readonly property int secondsPerHour: 3600
        readonly property int largestEntry: 2147483647

        property var protocol: null

        function init() {
            failOnWarning(/.*/)
            ProtocolController.create_protocol()
            protocol = ProtocolController.current_protocol
            verify(protocol)
        }

        function cleanup() {
            protocol = null
        }

        function steps() {
            return ProtocolController.workflow_steps_model
        }

        function stepValue(row, role) {
            return steps().data(steps().index(row, 0), role)
        }

        function setStepValue(row, role, value) {
            verify(steps().setData(steps().index(row, 0), value, role))
        }

        function makeSetup() {
            const setup = createTemporaryObject(setupComponent, root)
            verify(setup)
            const list = stepList(setup)
            const rows = steps().rowCount()
            tryVerify(() => list.count === rows && list.itemAtIndex(rows - 1) !== null)
            return setup
        }

        function stepList(setup) {
            return findChild(setup, "workflowStepList")
        }

        // The card of a row once the list has laid out its last change: the
        // list maps rows to cards when it lays them out, while a card's own
        // index follows the model at once.
        function stepAt(setup, row) {
            const list = stepList(setup)
            tryVerify(() => list.itemAtIndex(row) !== null && list.itemAtIndex(row).index === row, 5000,
                      "step " + row + " has a card")
            return list.itemAtIndex(row)
        }

        function part(setup, row, name) {
            const found = findChild(stepAt(setup, row), name)
            verify(found, name + " of step " + row)
            return found
        }

        function typeText(text) {
            for (const character of text)
                keyClick(character)
        }

        // A custom step at `row` with the timer on, `seconds` long in `unit`.
        function customStepWithTime(row, seconds, unit) {
            steps().add_step(StepsModel.CustomStep, row)
            setStepValue(row, StepsModel.WaitTimeUnit, unit)
            setStepValue(row, StepsModel.WaitTimeInSec, seconds)
            setStepValue(row, StepsModel.WaitTimeEnabled, true)
        }

        // The unit box of a step once it shows the step's unit.
        function unitBoxShowing(setup, row, index) {
            const box = part(setup, row, "workflowStepUnit")
            tryCompare(box, "currentIndex", index)
            return box
        }

        function chooseUnit(box, index) {
            mouseClick(box)
            tryCompare(box.popup, "opened", true)
            const list = box.popup.contentItem
            tryVerify(() => list.itemAtIndex(index) !== null)
            mouseClick(list.itemAtIndex(index))
            tryCompare(box.popup, "visible", false)
        }

        // A PNG file of the sources: the frosted-glass library's mask.
        function pictureFile() {
            return Qt.resolvedUrl("../../../../lumivo/frostedglass/blackcircle.png")
        }

        function hasImage(value) {
            const probe = createTemporaryObject(imageProbeComponent, root, { image: value })
            return probe.has_image
        }

        function test_a_lone_readout_step_shows_one_plain_card_between_add_buttons() {
            compare(steps().rowCount(), 1)
            compare(stepValue(0, StepsModel.Type), StepsModel.ReadoutStep)
            const setup = makeSetup()
            verify(setup.visible)
            compare(setup.title, "Workflow")
            compare(stepList(setup).width, 612)
            compare(findChild(setup, "workflowStepInfo").text,
                    "Here you can design a workflow, which will guide you through your assay.")
            compare(part(setup, 0, "workflowStepNumber").text, "1.")
            compare(part(setup, 0, "workflowStepHeadline").text, stepValue(0, StepsModel.Name))
            compare(part(setup, 0, "workflowStepHeadline").width, 170)
            verify(!part(setup, 0, "workflowStepTimerCheck").visible)
            verify(!part(setup, 0, "workflowStepTimerRow").visible)
            verify(!part(setup, 0, "workflowStepImageCheck").visible)
            verify(!part(setup, 0, "workflowStepImageRow").visible)
            verify(!part(setup, 0, "workflowDeleteStep").visible)
            const above = part(setup, 0, "workflowAddBefore")
            const below = part(setup, 0, "workflowAddAfter")
            verify(above.visible && below.visible)
            compare(above.text, "Add Workflow Step")
            compare(above.width, 612)
            compare(below.width, 612)
            verify(above.y < part(setup, 0, "workflowStepCard").parent.y)
        }

        function test_add_buttons_insert_custom_steps_after_and_before_and_cards_renumber() {
            const setup = makeSetup()
            const readoutName = stepValue(0, StepsModel.Name)
            mouseClick(part(setup, 0, "workflowAddAfter"))
            compare(steps().rowCount(), 2)
            compare(stepValue(1, StepsModel.Type), StepsModel.CustomStep)
            compare(part(setup, 1, "workflowStepNumber").text, "2.")
            // Only the first card has an add button above it.
            verify(!part(setup, 1, "workflowAddBefore").visible)
            verify(part(setup, 1, "workflowDeleteStep").visible)

            mouseClick(part(setup, 0, "workflowAddBefore"))
            compare(steps().rowCount(), 3)
            compare(stepValue(0, StepsModel.Type), StepsModel.CustomStep)
            compare(stepValue(1, StepsModel.Name), readoutName)
            compare(part(setup, 1, "workflowStepNumber").text, "2.")
            compare(part(setup, 1, "workflowStepHeadline").text, readoutName)
            compare(part(setup, 0, "workflowStepNumber").text, "1.")
            compare(part(setup, 2, "workflowStepNumber").text, "3.")
            verify(part(setup, 0, "workflowAddBefore").visible)
            verify(!part(setup, 1, "workflowAddBefore").visible)
        }

        function test_headline_and_description_are_written_when_editing_finishes() {
            steps().add_step(StepsModel.CustomStep, 1)
            const setup = makeSetup()
            const headline = part(setup, 1, "workflowStepHeadline")
            mouseClick(headline)
            verify(headline.activeFocus)
            typeText("Mix")
            compare(stepValue(1, StepsModel.Name), "")
            keyClick(Qt.Key_Return)
            compare(stepValue(1, StepsModel.Name), "Mix")

            const description = part(setup, 1, "workflowStepDescription")
            mouseClick(description)
            verify(description.activeFocus)
            typeText("Shake well")
            compare(stepValue(1, StepsModel.Description), "")
            // Leaving the area finishes the edit.
            mouseClick(headline)
            compare(stepValue(1, StepsModel.Description), "Shake well")
            compare(description.text, "Shake well")
            // Markup of a stored description stays text.
            setStepValue(1, StepsModel.Description, "<b>Shake</b> <img src=\"missing.png\">")
            compare(description.textFormat, TextEdit.PlainText)
            compare(description.getText(0, description.length), "<b>Shake</b> <img src=\"missing.png\">")

            // The readout step takes a new headline as well.
            const readoutHeadline = part(setup, 0, "workflowStepHeadline")
            mouseClick(readoutHeadline)
            readoutHeadline.selectAll()
            typeText("Measure")
            keyClick(Qt.Key_Enter)
            compare(stepValue(0, StepsModel.Name), "Measure")
        }

        // Tab leaves a custom step's description for the next control, which
        // finishes the edit without a tab character; Shift+Tab comes back.
        function test_tab_moves_the_focus_out_of_a_step_description() {
            steps().add_step(StepsModel.CustomStep, 1)
            const setup = makeSetup()
            const description = part(setup, 1, "workflowStepDescription")
            mouseClick(description)
            verify(description.activeFocus)
            typeText("Shake well")
            keyClick(Qt.Key_Tab)
            verify(!description.activeFocus)
            verify(part(setup, 1, "workflowStepTimerCheck").activeFocus)
            compare(stepValue(1, StepsModel.Description), "Shake well")
            compare(description.text, "Shake well")
            keyClick(Qt.Key_Backtab, Qt.ShiftModifier)
            verify(description.activeFocus)
        }

        function test_timer_check_box_shows_and_hides_the_time_and_keeps_it() {
            steps().add_step(StepsModel.CustomStep, 1)
            const setup = makeSetup()
            const check = part(setup, 1, "workflowStepTimerCheck")
            const field = part(setup, 1, "workflowStepWaitTime")
            const box = part(setup, 1, "workflowStepUnit")
            verify(check.visible && !check.checked)
            verify(part(setup, 1, "workflowStepTimerRow").visible)
            verify(!field.visible && !box.visible)

            mouseClick(check)
            compare(stepValue(1, StepsModel.WaitTimeEnabled), true)
            verify(check.checked)
            verify(field.visible && box.visible)
            tryCompare(field, "width", 68)
            // A new custom step waits five minutes.
            unitBoxShowing(setup, 1, 1)
            compare(field.text, "5")

            mouseClick(check)
            compare(stepValue(1, StepsModel.WaitTimeEnabled), false)
            verify(!field.visible && !box.visible)
            compare(stepValue(1, StepsModel.WaitTimeInSec), 300)
        }

        function test_time_shows_in_the_step_unit_rounded_up_data() {
            return [
                { tag: "300 s in minutes", seconds: 300, unit: Protocol.Minutes, index: 1, shown: "5" },
                { tag: "90 s in minutes", seconds: 90, unit: Protocol.Minutes, index: 1, shown: "2" },
                { tag: "3601 s in hours", seconds: 3601, unit: Protocol.Hours, index: 2, shown: "2" },
                { tag: "59 s in seconds", seconds: 59, unit: Protocol.Seconds, index: 0, shown: "59" },
                { tag: "nothing", seconds: 0, unit: Protocol.Hours, index: 2, shown: "0" },
            ]
        }

        function test_time_shows_in_the_step_unit_rounded_up(data) {
            customStepWithTime(1, data.seconds, data.unit)
            const setup = makeSetup()
            const box = unitBoxShowing(setup, 1, data.index)
            compare(box.currentValue, data.unit)
            compare(part(setup, 1, "workflowStepWaitTime").text, data.shown)
        }

        function test_an_entry_is_stored_in_seconds_of_the_unit() {
            customStepWithTime(1, 300, Protocol.Minutes)
            const setup = makeSetup()
            unitBoxShowing(setup, 1, 1)
            const field = part(setup, 1, "workflowStepWaitTime")
            mouseClick(field)
            field.selectAll()
            typeText("7")
            compare(stepValue(1, StepsModel.WaitTimeInSec), 300)
            keyClick(Qt.Key_Return)
            compare(stepValue(1, StepsModel.WaitTimeInSec), 7 * secondsPerMinute)
            // Leaving the field shows the stored time again.
            mouseClick(part(setup, 1, "workflowStepHeadline"))
            compare(field.text, "7")
        }

        function test_letters_and_negative_numbers_are_refused_and_write_nothing() {
            customStepWithTime(1, 300, Protocol.Minutes)
            const setup = makeSetup()
            unitBoxShowing(setup, 1, 1)
            const field = part(setup, 1, "workflowStepWaitTime")
            compare(field.validator.bottom, 0)
            compare(field.validator.top, largestEntry)
            mouseClick(field)
            field.selectAll()
            keyClick(Qt.Key_Delete)
            compare(field.text, "")
            typeText("-x.e")
            compare(field.text, "")
            keyClick(Qt.Key_Return)
            mouseClick(part(setup, 1, "workflowStepHeadline"))
            compare(stepValue(1, StepsModel.WaitTimeInSec), 300)
            compare(field.text, "5")

            // A minus typed in front of a number is refused as well.
            mouseClick(field)
            field.cursorPosition = 0
            typeText("-")
            compare(field.text, "5")
        }

        function test_the_largest_entry_in_hours_is_stored_exactly_and_shown_again() {
            customStepWithTime(1, 3600, Protocol.Hours)
            const setup = makeSetup()
            unitBoxShowing(setup, 1, 2)
            const field = part(setup, 1, "workflowStepWaitTime")
            mouseClick(field)
            field.selectAll()
            typeText(String(largestEntry))
            keyClick(Qt.Key_Return)
            compare(stepValue(1, StepsModel.WaitTimeInSec), largestEntry * secondsPerHour)
            mouseClick(part(setup, 1, "workflowStepHeadline"))
            compare(field.text, String(largestEntry))
            // One more is beyond the validator: refused, nothing written.
            mouseClick(field)
            field.cursorPosition = field.length
            typeText("0")
            compare(field.text, String(largestEntry))
        }

        function test_changing_the_unit_keeps_the_number_and_rescales_the_seconds() {
            customStepWithTime(1, 300, Protocol.Minutes)
            const setup = makeSetup()
            const box = unitBoxShowing(setup, 1, 1)
            const field = part(setup, 1, "workflowStepWaitTime")
            compare(field.text, "5")
            chooseUnit(box, 2)
            compare(stepValue(1, StepsModel.WaitTimeUnit), Protocol.Hours)
            compare(stepValue(1, StepsModel.WaitTimeInSec), 5 * secondsPerHour)
            compare(box.currentIndex, 2)
            tryCompare(field, "text", "5")
            chooseUnit(box, 0)
            compare(stepValue(1, StepsModel.WaitTimeInSec), 5)
            tryCompare(field, "text", "5")
            compare(box.displayText, "seconds")
        }

        function test_a_timer_step_always_shows_its_time_and_has_no_delete_button() {
            protocol.analysis = Protocol.Direct
            protocol.readoutCount = 2
            compare(steps().rowCount(), 3)
            compare(stepValue(1, StepsModel.Type), StepsModel.TimerStep)
            const setup = makeSetup()
            verify(!part(setup, 1, "workflowStepTimerCheck").visible)
            verify(part(setup, 1, "workflowStepTimerRow").visible)
            verify(part(setup, 1, "workflowStepWaitTime").visible)
            verify(part(setup, 1, "workflowStepUnit").visible)
            verify(!part(setup, 1, "workflowStepImageRow").visible)
            for (let row = 0; row < 3; ++row)
                verify(!part(setup, row, "workflowDeleteStep").visible)
            // Every card is as wide, with or without a delete button.
            steps().add_step(StepsModel.CustomStep, 3)
            verify(part(setup, 3, "workflowDeleteStep").visible)
            compare(part(setup, 3, "workflowStepCard").width, part(setup, 1, "workflowStepCard").width)
        }

        function test_picture_check_box_shows_the_selector_and_an_accepted_file_becomes_the_picture() {
            steps().add_step(StepsModel.CustomStep, 1)
            const setup = makeSetup()
            const check = part(setup, 1, "workflowStepImageCheck")
            const selector = part(setup, 1, "workflowStepImage")
            verify(part(setup, 1, "workflowStepImageRow").visible)
            verify(!check.checked && !selector.visible)
            mouseClick(check)
            compare(stepValue(1, StepsModel.ImageEnabled), true)
            verify(selector.visible)
            compare(selector.placeHolderText, "Image")
            compare(selector.dialogTitle, "Select Image")
            compare(selector.dialogNameFilters, ["Images (*.jpg *.jpeg *.png *.bmp *.gif)"])
            verify(!findChild(selector, "imageItem").has_image)
            verify(!hasImage(stepValue(1, StepsModel.Image)))

            const dialog = findChild(selector, "imageFileDialog")
            dialog.selectedFile = pictureFile()
            dialog.accepted()
            verify(hasImage(stepValue(1, StepsModel.Image)))
            tryCompare(findChild(selector, "imageItem"), "has_image", true)
            verify(!findChild(selector, "imagePlaceholder").visible)

            mouseClick(check)
            compare(stepValue(1, StepsModel.ImageEnabled), false)
            verify(!selector.visible)
            verify(hasImage(stepValue(1, StepsModel.Image)))
        }

        function test_deleting_a_custom_step_removes_it() {
            steps().add_step(StepsModel.CustomStep, 1)
            steps().add_step(StepsModel.CustomStep, 2)
            setStepValue(1, StepsModel.Name, "First")
            setStepValue(2, StepsModel.Name, "Second")
            const setup = makeSetup()
            const button = part(setup, 1, "workflowDeleteStep")
            compare(button.icon.name, "trash")
            compare(button.toolTip.text, "Delete Workflow Step")
            mouseClick(button)
            compare(steps().rowCount(), 2)
            compare(stepValue(1, StepsModel.Name), "Second")
            tryCompare(stepList(setup), "count", 2)
            compare(part(setup, 1, "workflowStepHeadline").text, "Second")
            compare(part(setup, 1, "workflowStepNumber").text, "2.")
        }

        function test_read_only_workflow_disables_the_editor_without_add_buttons() {
            customStepWithTime(1, 300, Protocol.Minutes)
            const setup = makeSetup()
            const editor = findChild(setup, "customWorkflowEditor")
            unitBoxShowing(setup, 1, 1)
            compare(part(setup, 1, "workflowStepWaitTime").text, "5")
            protocol.restriction_policy(Protocol.CustomWorkflow).read_only = true
            verify(setup.visible)
            verify(!editor.enabled)
            verify(!part(setup, 0, "workflowAddBefore").visible)
            verify(!part(setup, 0, "workflowAddAfter").visible)
            verify(!part(setup, 1, "workflowAddAfter").visible)
            verify(!part(setup, 1, "workflowDeleteStep").visible)
            verify(!part(setup, 1, "workflowStepHeadline").enabled)
            verify(!part(setup, 1, "workflowStepTimerCheck").enabled)
            compare(part(setup, 1, "workflowStepWaitTime").text, "0")
            compare(stepValue(1, StepsModel.WaitTimeInSec), 300)

            protocol.restriction_policy(Protocol.CustomWorkflow).read_only = false
            verify(editor.enabled)
            verify(part(setup, 0, "workflowAddBefore").visible)
            compare(part(setup, 1, "workflowStepWaitTime").text, "5")
        }

        // The headlines of the cards once the list shows every step.
        function headlines(setup, expected) {
            const list = stepList(setup)
            tryVerify(() => list.count === expected.length && list.itemAtIndex(expected.length - 1) !== null, 5000,
                      expected.length + " cards")
            const shown = []
            for (let row = 0; row < expected.length; ++row)
                shown.push(part(setup, row, "workflowStepHeadline").text)
            return shown
        }

        function clickSegment(editors, container, barName, index) {
            const segment = findChild(findChild(container, barName), "segment" + index)
            verify(segment, barName + " segment " + index)
            tryVerify(() => !isPolishScheduled(editors) && segment.width > 0 && segment.visible)
            mouseClick(segment)
        }

        function test_readout_cards_are_numbered_as_the_readouts_are_chosen() {
            const editors = createTemporaryObject(analysisAndWorkflowComponent, root)
            verify(editors)
            const setup = editors.workflow
            compare(headlines(setup, ["Readout"]), ["Readout"])

            clickSegment(editors, editors.analysis, "evaluationBar", 1)
            compare(protocol.analysis, Protocol.Direct)
            compare(protocol.readoutCount, 2)
            let expected = ["Readout #1", "Timer", "Readout #2"]
            compare(headlines(setup, expected), expected)

            const direct = findChild(editors.analysis, "pmrDirectAnalysisWorkflowEditor")
            clickSegment(editors, direct, "readoutCountBar", 2)
            compare(protocol.readoutCount, 3)
            expected = ["Readout #1", "Timer #1", "Readout #2", "Timer #2", "Readout #3"]
            compare(headlines(setup, expected), expected)

            clickSegment(editors, direct, "readoutCountBar", 0)
            compare(protocol.readoutCount, 1)
            compare(headlines(setup, ["Readout"]), ["Readout"])
        }

        function test_hidden_workflow_or_no_protocol_hides_the_container() {
            const setup = makeSetup()
            verify(setup.visible)
            protocol.restriction_policy(Protocol.CustomWorkflow).hidden = true
            verify(!setup.visible)
            protocol.restriction_policy(Protocol.CustomWorkflow).hidden = false
            verify(setup.visible)
            ProtocolController.set_current_protocol(null)
            verify(!setup.visible)
        }
    }
}
