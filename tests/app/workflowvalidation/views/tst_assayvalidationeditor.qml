import QtQuick
import QtQuick.Layouts
import QtTest
import Orvane.App

// The assay validation container of the protocol setup over the validation
// model of the real protocol controller: adding, naming, enabling and
// deleting criteria, their formula boxes, the protocol's lock and a change of
// the current protocol.
Item {
    id: root
    width: 900
    height: 800

    Component {
        id: setupComponent
        AssayValidationSetup {
            width: 720
            protocol: ProtocolController.current_protocol
        }
    }

    TestCase {
        id: testCase
        name: "AssayValidationEditor"
        when: windowShown

        // The roles of the validation model.
        readonly property int nameRole: 0
        readonly property int enabledRole: 257
        readonly property int formulaRole: 258
        readonly property int formulaVariablesRole: 259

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

        function criteria() {
            return ProtocolController.validationModel
        }

        function criterionValue(row, role) {
            return criteria().data(criteria().index(row, 0), role)
        }

        function makeSetup() {
            const setup = createTemporaryObject(setupComponent, root)
            verify(setup)
            // Every row is made before a test types: the newest row's name
            // field takes the list's focus.
            const view = list(setup)
            const rows = criteria().rowCount()
            tryVerify(() => view.count === rows && (rows === 0 || view.itemAtIndex(rows - 1) !== null))
            return setup
        }

        function list(setup) {
            return findChild(setup, "validationList")
        }

        function addButton(setup) {
            return findChild(setup, "validationAdd")
        }

        function rowAt(setup, row) {
            const view = list(setup)
            // The list maps rows to delegates when it lays them out, while a
            // delegate's own index follows the model at once.
            tryVerify(() => view.itemAtIndex(row) !== null && view.itemAtIndex(row).index === row, 5000,
                      "criterion " + row + " has a row")
            return view.itemAtIndex(row)
        }

        function part(setup, row, name) {
            const found = findChild(rowAt(setup, row), name)
            verify(found, name + " of criterion " + row)
            return found
        }

        // Waits until the add button sits below the list's last change and
        // the card has grown to show it: while the card's height animates,
        // its content is clipped and takes no clicks beyond the clip.
        function settled(setup) {
            const view = list(setup)
            const button = addButton(setup)
            const holder = findChild(setup, "contentHolder")
            tryVerify(() => (!view.visible || button.y >= view.y + view.contentHeight)
                            && button.mapToItem(holder, 0, button.height).y <= holder.height,
                      5000, "the button is below the list and shown")
        }

        function typeText(text) {
            for (const character of text)
                keyClick(character)
        }

        function test_without_criteria_only_the_button_shows_without_margin() {
            const setup = makeSetup()
            verify(setup.visible)
            compare(setup.title, "Assay Validation")
            verify(!list(setup).visible)
            const button = addButton(setup)
            verify(button.visible)
            compare(button.text, "New Validation")
            compare(button.icon.name, "plus")
            compare(button.width, 427)
            compare(button.Layout.leftMargin, 0)
            compare(button.x, 0)
        }

        function test_a_click_adds_one_enabled_unnamed_row_and_the_button_lines_up_with_the_names() {
            const setup = makeSetup()
            const button = addButton(setup)
            mouseClick(button)
            compare(criteria().rowCount(), 1)
            compare(criterionValue(0, enabledRole), true)
            compare(criterionValue(0, nameRole), "")
            tryVerify(() => list(setup).visible)
            verify(part(setup, 0, "validationEnabled").checked)
            const name = part(setup, 0, "validationName")
            compare(name.text, "")
            compare(name.width, 170)
            compare(button.Layout.leftMargin, 32)
            tryCompare(button, "x", 32)
            settled(setup)
            // The newest row's name field holds the list's focus.
            mouseClick(button)
            compare(criteria().rowCount(), 2)
            verify(part(setup, 1, "validationName").focus)
            verify(!part(setup, 0, "validationName").focus)
        }

        function test_a_typed_name_is_stored_only_when_editing_finishes() {
            criteria().insertRow(0)
            criteria().insertRow(1)
            const setup = makeSetup()
            const name = part(setup, 0, "validationName")
            mouseClick(name)
            typeText("Blank low")
            compare(criterionValue(0, nameRole), "")
            keyClick(Qt.Key_Return)
            compare(criterionValue(0, nameRole), "Blank low")

            // A name being typed when its row is deleted lands nowhere else.
            const second = part(setup, 1, "validationName")
            mouseClick(second)
            typeText("Gone")
            mouseClick(part(setup, 1, "validationDelete"))
            compare(criteria().rowCount(), 1)
            compare(criterionValue(0, nameRole), "Blank low")
            tryCompare(list(setup), "count", 1)
            compare(part(setup, 0, "validationName").text, "Blank low")
        }

        function test_the_check_box_writes_enabled() {
            criteria().insertRow(0)
            const setup = makeSetup()
            const check = part(setup, 0, "validationEnabled")
            mouseClick(check)
            compare(criterionValue(0, enabledRole), false)
            verify(!check.checked)
            mouseClick(check)
            compare(criterionValue(0, enabledRole), true)
            verify(check.checked)
        }

        function test_the_formula_box_expects_true_or_false_over_the_row_variables() {
            criteria().insertRow(0)
            const setup = makeSetup()
            const box = part(setup, 0, "validationFormula")
            compare(box.formula, criterionValue(0, formulaRole))
            verify(box.formula)
            compare(box.variablesModel, criterionValue(0, formulaVariablesRole))
            verify(box.variablesModel)
            compare(box.expectedResultType, Formula.Boolean)
            compare(box.minFormulaWidth, 220)
            compare(box.maxFormulaWidth, 220)

            // A numeric formula is not acceptable for a criterion.
            box.formula.text = "1+2"
            tryCompare(box.field.controller, "acceptable", false)
            box.formula.text = "1<2"
            tryCompare(box.field.controller, "acceptable", true)
        }

        function test_the_formula_editor_offers_the_blank_switch_only_while_blanks_are_corrected() {
            criteria().insertRow(0)
            const setup = makeSetup()
            const box = part(setup, 0, "validationFormula")
            verify(!protocol.useBlankCorrection)
            verify(!box.withBlank)
            mouseClick(box)
            tryCompare(box.editor, "opened", true)
            verify(!findChild(box.editor, "blankRow").visible)
            box.editor.close()
            tryCompare(box.editor, "visible", false)

            protocol.withBlank = true
            verify(protocol.useBlankCorrection)
            verify(box.withBlank)
            mouseClick(box)
            tryCompare(box.editor, "opened", true)
            verify(findChild(box.editor, "blankRow").visible)
            box.editor.close()
            tryCompare(box.editor, "visible", false)
        }

        function test_delete_removes_at_once_and_the_last_one_hides_the_list() {
            criteria().insertRow(0)
            const setup = makeSetup()
            const button = part(setup, 0, "validationDelete")
            compare(button.icon.name, "trash")
            compare(button.toolTip.text, "Delete validation")
            mouseClick(button)
            compare(criteria().rowCount(), 0)
            tryVerify(() => !list(setup).visible)
            compare(addButton(setup).Layout.leftMargin, 0)
        }

        function test_read_only_validation_shows_disabled_rows_without_buttons() {
            criteria().insertRow(0)
            const setup = makeSetup()
            const editor = findChild(setup, "assayValidationEditor")
            protocol.restriction_policy(Protocol.AssayValidation).read_only = true
            verify(setup.visible)
            verify(!editor.enabled)
            verify(list(setup).visible)
            verify(!part(setup, 0, "validationEnabled").enabled)
            verify(!part(setup, 0, "validationName").enabled)
            verify(!part(setup, 0, "validationFormula").enabled)
            verify(!part(setup, 0, "validationDelete").visible)
            verify(!addButton(setup).visible)
            // A click on the disabled formula box opens nothing.
            const box = part(setup, 0, "validationFormula")
            mouseClick(box)
            verify(!box.editor.visible)

            protocol.restriction_policy(Protocol.AssayValidation).read_only = false
            verify(editor.enabled)
            verify(part(setup, 0, "validationDelete").visible)
            verify(addButton(setup).visible)
        }

        function test_hidden_validation_or_no_protocol_hides_the_container() {
            const setup = makeSetup()
            verify(setup.visible)
            protocol.restriction_policy(Protocol.AssayValidation).hidden = true
            verify(!setup.visible)
            protocol.restriction_policy(Protocol.AssayValidation).hidden = false
            verify(setup.visible)
            ProtocolController.set_current_protocol(null)
            verify(!setup.visible)
            compare(ProtocolController.validationModel, null)
            compare(list(setup).count, 0)
        }

        function test_a_new_current_protocol_brings_a_new_model_and_the_list_follows() {
            criteria().insertRow(0)
            const first = protocol
            const firstModel = criteria()
            const setup = makeSetup()
            compare(list(setup).count, 1)

            ProtocolController.create_protocol()
            verify(ProtocolController.current_protocol !== first)
            verify(criteria() !== firstModel)
            tryCompare(list(setup), "count", 0)
            verify(!list(setup).visible)
            settled(setup)
            mouseClick(addButton(setup))
            compare(criteria().rowCount(), 1)
            tryCompare(list(setup), "count", 1)

            ProtocolController.current_protocol = first
            tryCompare(list(setup), "count", 1)
            compare(criteria().rowCount(), 1)
        }
    }
}
