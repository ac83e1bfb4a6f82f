import QtQuick
import QtQuick.Controls.Material
import QtTest
import Orvane.Lumivo as L
import Orvane.App

Item {
    id: root
    width: 1000
    height: 700

    Component {
        id: editorComponent
        FormulaEditor {}
    }

    // A workspace's main layout holding the editor's host.
    Component {
        id: workspaceComponent
        Item {
            property alias editor: hostedEditor
            anchors.fill: parent
            Item {
                id: mainLayout
                objectName: "mainLayout"
                anchors.fill: parent
                FormulaEditor {
                    id: hostedEditor
                }
            }
        }
    }

    TestCase {
        name: "FormulaEditor"
        when: windowShown

        function init() {
            failOnWarning(/.*/)
        }

        function makeEditor(text, properties) {
            const formula = text === null ? null : formulaTest.formula(text)
            return createTemporaryObject(editorComponent, root, Object.assign({ formula: formula }, properties || {}))
        }

        function openEditor(editor) {
            editor.open()
            tryCompare(editor, "opened", true)
            return editor
        }

        function chips(editor, name) {
            const found = []
            const walk = item => {
                for (let i = 0; i < item.children.length; ++i) {
                    const child = item.children[i]
                    if (child.objectName === name && child.visible)
                        found.push(child)
                    walk(child)
                }
            }
            walk(editor.contentItem)
            return found
        }

        function chipText(chip) {
            return chip.text
        }

        function test_minimum_size() {
            const editor = openEditor(makeEditor("1"))
            compare(editor.minPopupWidth, 652)
            compare(editor.minPopupHeight, 303)
            verify(editor.width >= 652)
            verify(editor.height >= 303)
            compare(editor.padding, 30)
            compare(editor.topPadding, 20)
            compare(editor.background.radius, 23)
        }

        function test_operator_chips_by_result_type_data() {
            const all = ["+", "-", "×", "/", "<", ">", "≤", "≥"]
            return [
                { tag: "numeric", type: Formula.Numeric, shown: all.slice(0, 4) },
                { tag: "boolean", type: Formula.Boolean, shown: all },
                { tag: "unknown", type: Formula.Unknown, shown: all },
            ]
        }

        function test_operator_chips_by_result_type(data) {
            const editor = openEditor(makeEditor("1", { expectedResultType: data.type }))
            compare(editor.field.expectedResultType, data.type)
            compare(chips(editor, "operatorChip").map(chipText), data.shown)
        }

        function test_chips_insert_their_text_data() {
            return [
                { tag: "multiplication", chip: "×", start: "1", expected: "1*" },
                { tag: "less or equal", chip: "≤", start: "1", expected: "1<=" },
                { tag: "bracket", chip: "(", start: "1+", expected: "1+(" },
                { tag: "replaces a selection", chip: "-", start: "1+2", select: 1, expected: "1-2" },
            ]
        }

        function test_chips_insert_their_text(data) {
            const editor = openEditor(makeEditor(data.start))
            if (data.select !== undefined)
                editor.field.controller.select_index(data.select)
            const chip = chips(editor, "operatorChip").concat(chips(editor, "symbolChip"))
                .find(c => c.text === data.chip)
            mouseClick(chip)
            compare(editor.formula.text, data.expected)
            verify(!editor.field.controller.hasSelection)
        }

        function test_operator_tool_tip() {
            const editor = openEditor(makeEditor("1"))
            const chip = chips(editor, "operatorChip").find(c => c.text === "≥")
            const tip = findChild(chip, "chipToolTip")
            verify(!tip.visible)
            mouseMove(chip, 5, 5)
            tryCompare(tip, "visible", true)
            compare(tip.text, "Greater than or equal")
        }

        function test_variable_chips_insert_formula_names() {
            const editor = makeEditor("1+")
            editor.variablesModel = formulaTest.variables(1, editor.formula)
            openEditor(editor)
            const table = findChild(editor.contentItem, "variableTable")
            tryVerify(() => chips(editor, "variableChip").length === 2)
            // Standard and sample; the blank is left to the automatic correction.
            const sample = chips(editor, "variableChip").find(c => c.name === "Sample")
            verify(Qt.colorEqual(sample.color, "#d6d6d6"))
            verify(Qt.colorEqual(sample.border.color, "#d6d6d6"))
            compare(sample.height, 25)
            compare(sample.radius, 10)
            mouseClick(sample)
            compare(editor.formula.text, "1+OD[0]")
        }

        function test_variable_column_titles_data() {
            return [
                { tag: "one readout", readouts: 1, titles: [""] },
                { tag: "three readouts", readouts: 3, titles: ["1. Readout", "2. Readout", "3. Readout"] },
            ]
        }

        function test_variable_column_titles(data) {
            const editor = makeEditor("")
            editor.variablesModel = formulaTest.variables(data.readouts, editor.formula)
            openEditor(editor)
            tryVerify(() => chips(editor, "variableColumnTitle").length === data.readouts)
            compare(chips(editor, "variableColumnTitle").map(title => title.text), data.titles)
        }

        function test_dilution_chip_follows_the_flag() {
            const editor = openEditor(makeEditor("1*", { withDilution: true }))
            compare(chips(editor, "dilutionChip").length, 0)
            editor.formula.dilutionManualProcessing = true
            compare(chips(editor, "dilutionChip").length, 1)
            editor.formula.dilutionManualProcessing = false
            // The editor's own switch turns it on.
            const dilutionSwitch = findChild(findChild(editor.contentItem, "dilutionRow"), "processingSwitch")
            mouseClick(dilutionSwitch)
            verify(editor.formula.dilutionManualProcessing)
            compare(chips(editor, "dilutionChip").length, 1)
            mouseClick(chips(editor, "dilutionChip")[0])
            compare(editor.formula.text, "1*DILUTION[0]")
            // A pasted dilution is accepted now.
            editor.formula.text = "2*"
            editor.field.forceActiveFocus()
            editor.field.controller.move_cursor_to_end()
            L.Clipboard.text = "DILUTION[0]"
            keySequence(StandardKey.Paste)
            compare(editor.formula.text, "2*DILUTION[0]")
        }

        function test_rows_by_flags_data() {
            return [
                { tag: "none", unit: false, blank: false, dilution: false },
                { tag: "unit", unit: true, blank: false, dilution: false },
                { tag: "blank", unit: false, blank: true, dilution: false },
                { tag: "dilution", unit: false, blank: false, dilution: true },
                { tag: "all", unit: true, blank: true, dilution: true },
            ]
        }

        function test_rows_by_flags(data) {
            const editor = openEditor(makeEditor("1", { withUnit: data.unit, withBlank: data.blank,
                                                        withDilution: data.dilution }))
            const visible = name => findChild(editor.contentItem, name).visible
            compare(visible("unitDivider"), data.unit)
            compare(visible("unitRow"), data.unit)
            compare(visible("processingDivider"), data.blank || data.dilution)
            compare(visible("blankRow"), data.blank)
            compare(visible("dilutionRow"), data.dilution)
        }

        function test_unit_and_switches_write_to_the_formula() {
            const editor = openEditor(makeEditor("1", { withUnit: true, withBlank: true }))
            editor.formula.unit = "mg/l"
            const unitField = findChild(editor.contentItem, "unitField")
            compare(unitField.text, "mg/l")
            unitField.forceActiveFocus()
            unitField.selectAll()
            keyClick(Qt.Key_G)
            keyClick(Qt.Key_Return)
            compare(editor.formula.unit, "g")
            const blankSwitch = findChild(findChild(editor.contentItem, "blankRow"), "processingSwitch")
            const before = editor.formula.blankAutoProcessing
            compare(blankSwitch.checked, before)
            mouseClick(blankSwitch)
            compare(editor.formula.blankAutoProcessing, !before)
            editor.formula.blankAutoProcessing = before
            compare(blankSwitch.checked, before)
        }

        function test_without_a_formula_nothing_is_written() {
            const editor = openEditor(makeEditor(null, { withUnit: true, withBlank: true, withDilution: true }))
            const unitField = findChild(editor.contentItem, "unitField")
            compare(unitField.text, "")
            unitField.forceActiveFocus()
            keyClick(Qt.Key_G)
            keyClick(Qt.Key_Return)
            mouseClick(findChild(findChild(editor.contentItem, "blankRow"), "processingSwitch"))
            compare(chips(editor, "dilutionChip").length, 0)
        }

        function test_opening_focuses_the_field_at_the_end_and_enter_closes() {
            const editor = makeEditor("12+3")
            openEditor(editor)
            verify(editor.field.activeFocus)
            compare(editor.field.controller.cursorAbsolute, 4)
            verify(!editor.field.controller.hasSelection)
            keyClick(Qt.Key_Plus)
            keyClick(Qt.Key_4)
            keyClick(Qt.Key_Enter)
            tryCompare(editor, "visible", false)
            compare(editor.formula.text, "12+3+4")
            // Reopening: cursor at the end, nothing selected, the history kept.
            editor.field.controller.select_index(0)
            openEditor(editor)
            compare(editor.field.controller.cursorAbsolute, 6)
            verify(!editor.field.controller.hasSelection)
            keySequence(StandardKey.Undo)
            verify(editor.formula.text !== "12+3+4")
            keySequence(StandardKey.Redo)
            compare(editor.formula.text, "12+3+4")
        }

        function test_veil_without_main_layout_covers_the_content_item() {
            const editor = openEditor(makeEditor("1"))
            const glass = findVeil()
            verify(glass !== null)
            // A plain Qt Quick window: its scene's root object stands for
            // the content item.
            compare(glass.backdropSource, root)
            editor.close()
            tryCompare(editor, "visible", false)
        }

        function test_veil_takes_the_main_layout() {
            const workspace = createTemporaryObject(workspaceComponent, root)
            workspace.editor.formula = formulaTest.formula("1")
            openEditor(workspace.editor)
            const glass = findVeil()
            compare(glass.backdropSource.objectName, "mainLayout")
            workspace.editor.close()
            tryCompare(workspace.editor, "visible", false)
        }

        // The modal veil lies in the window's overlay.
        function findVeil() {
            const overlay = root.Window.window.contentItem
            const walk = item => {
                if (item.objectName === "editorVeil")
                    return item
                for (let i = 0; i < item.children.length; ++i) {
                    const found = walk(item.children[i])
                    if (found)
                        return found
                }
                return null
            }
            return walk(overlay)
        }
    }
}
