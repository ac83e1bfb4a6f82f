import QtQuick
import QtTest
import Orvane.App

Item {
    id: root
    width: 1000
    height: 700

    Component {
        id: boxComponent
        FormulaBox {
            x: 20
            y: 20
        }
    }

    TestCase {
        name: "FormulaBox"
        when: windowShown

        function init() {
            failOnWarning(/.*/)
        }

        function makeBox(text, properties) {
            return createTemporaryObject(boxComponent, root,
                                         Object.assign({ formula: formulaTest.formula(text) }, properties || {}))
        }

        function test_sizes() {
            const box = makeBox("")
            compare(box.minWidthFormulaBox, 150)
            compare(box.implicitWidth, box.field.width)
            compare(box.implicitHeight, box.field.height)
            compare(box.baselineOffset, 35)
            const narrow = makeBox("", { minFormulaWidth: 50 })
            compare(narrow.implicitWidth, 150)
        }

        function test_click_opens_the_editor_and_the_field_shows_no_caret() {
            const box = makeBox("1+2")
            mouseClick(box)
            tryCompare(box.editor, "opened", true)
            verify(!box.field.activeFocus)
            verify(!findChild(box.field, "caret").visible)
            verify(box.editor.field.activeFocus)
            box.editor.close()
            tryCompare(box.editor, "visible", false)
        }

        function test_read_only_box_ignores_clicks() {
            const box = makeBox("1+2", { readOnly: true })
            mouseClick(box)
            wait(0)
            verify(!box.editor.visible)
            verify(box.field.readOnly)
        }

        function test_edits_in_the_editor_show_in_the_box() {
            const box = makeBox("1+2")
            const sign = box.field.tokenRow.footerItem
            verify(!sign.visible)
            mouseClick(box)
            tryCompare(box.editor, "opened", true)
            keyClick(Qt.Key_Plus)
            compare(box.field.tokenRow.count, 4)
            // Incomplete: the box warns, the editor does not.
            verify(sign.visible)
            verify(!box.editor.field.tokenRow.footerItem.visible)
            keyClick(Qt.Key_3)
            compare(box.field.tokenRow.count, 5)
            verify(!sign.visible)
            compare(sign.width, 0)
            keyClick(Qt.Key_Return)
            tryCompare(box.editor, "visible", false)
            compare(box.formula.text, "1+2+3")
        }

        // Escape closes the editor wherever its focus is, the caret in the
        // formula field included; what was typed stays.
        function test_escape_closes_the_editor_from_anywhere_in_it_data() {
            return [
                { tag: "formula field", focus: "" },
                { tag: "unit field", focus: "unitField" }
            ]
        }

        function test_escape_closes_the_editor_from_anywhere_in_it(data) {
            const box = makeBox("1+2", { withUnit: true })
            mouseClick(box)
            tryCompare(box.editor, "opened", true)
            verify(box.editor.field.activeFocus)
            keyClick(Qt.Key_Plus)
            keyClick(Qt.Key_3)
            if (data.focus !== "") {
                const target = findChild(box.editor.contentItem, data.focus)
                mouseClick(target)
                verify(target.activeFocus)
            }
            keyClick(Qt.Key_Escape)
            tryCompare(box.editor, "visible", false)
            compare(box.formula.text, "1+2+3")
        }

        function test_box_hands_its_settings_on() {
            const variables = formulaTest.variables(2, null)
            const box = makeBox("1", { expectedResultType: Formula.Numeric, withUnit: true, withBlank: true,
                                       withDilution: true, variablesModel: variables })
            compare(box.editor.expectedResultType, Formula.Numeric)
            compare(box.editor.variablesModel, variables)
            compare(box.field.variablesModel, variables)
            verify(box.editor.withUnit && box.editor.withBlank && box.editor.withDilution)
            compare(box.editor.formula, box.formula)
            compare(box.field.editableField, false)
        }
    }
}
