import QtQuick
import QtQuick.Controls.Material
import QtTest
import Orvane.Lumivo as L
import Orvane.App
import Orvane.TestSupport

Item {
    id: root
    width: 700
    height: 200

    Component {
        id: fieldComponent
        FormulaField {
            x: 20
            y: 40
        }
    }

    SignalSpy {
        id: finishedSpy
        signalName: "editingFinished"
    }

    TestCase {
        name: "FormulaField"
        when: windowShown

        function init() {
            failOnWarning(/.*/)
            mouseMove(root, root.width - 1, root.height - 1)
        }

        function makeField(text, properties) {
            const props = Object.assign({ formula: formulaTest.formula(text) }, properties || {})
            const field = createTemporaryObject(fieldComponent, root, props)
            finishedSpy.target = field
            finishedSpy.clear()
            waitForRendering(field)
            return field
        }

        function row(field) {
            return field.tokenRow
        }

        function token(field, index) {
            return row(field).itemAtIndex(index)
        }

        function caret(field) {
            return findChild(field, "caret")
        }

        // Where the caret stands for the controller's cursor, once the
        // timer has laid it out.
        function caretX(field, index, offset) {
            const t = token(field, index)
            const o = t.xOffsetAtChar(offset)
            const x = row(field).x + t.x - row(field).contentX + o
            return o === 0 ? x - 2.5 : o === t.width ? x + 2.5 : x
        }

        // Character `offset` of token `index` in the field.
        function fieldPosition(field, index, offset) {
            return pointOn(field, index, token(field, index).xOffsetAtChar(offset))
        }

        // A point of the field over token `index`, `dx` from its left edge.
        function pointOn(field, index, dx) {
            const t = token(field, index)
            return row(field).x + t.x - row(field).contentX + dx
        }

        function test_typed_input_goes_in_at_the_caret() {
            const field = makeField("1+2")
            field.forceActiveFocus()
            field.controller.move_cursor_to_end()
            keyClick(Qt.Key_Asterisk)
            keyClick(Qt.Key_3)
            compare(field.formula.text, "1+2*3")
            tryCompare(caret(field), "x", caretX(field, 4, 1))
        }

        function test_letters_are_refused_and_logged() {
            const field = makeField("1")
            field.forceActiveFocus()
            field.controller.move_cursor_to_end()
            TestSupport.start_log_capture()
            keyClick(Qt.Key_A)
            const lines = TestSupport.log_lines()
            TestSupport.stop_log_capture()
            compare(field.formula.text, "1")
            verify(lines.some(line => line.level === "critical" && line.text.indexOf("Illegal input: a") >= 0),
                   JSON.stringify(lines))
        }

        function test_return_finishes_once_and_inserts_nothing_data() {
            return [{ tag: "Return", key: Qt.Key_Return }, { tag: "Enter", key: Qt.Key_Enter }]
        }

        function test_return_finishes_once_and_inserts_nothing(data) {
            const field = makeField("1+2")
            field.forceActiveFocus()
            keyClick(data.key)
            compare(finishedSpy.count, 1)
            compare(field.formula.text, "1+2")
        }

        // A literal places the caret at its characters; around any other
        // token the caret stands in the middle of the gap.
        function test_caret_places_data() {
            return [
                { tag: "start, before a bracket", index: 0, offset: 0, expected: "gap left" },
                { tag: "end of an operator", index: 2, offset: 1, expected: "gap right" },
                { tag: "inside a number", index: 1, offset: 1, expected: "character 1" },
                { tag: "end of a number", index: 1, offset: 2, expected: "character 2" },
            ]
        }

        function test_caret_places(data) {
            const field = makeField("(12+3)")
            field.forceActiveFocus()
            verify(caret(field).visible)
            field.controller.cursorIndex = data.index
            field.controller.cursorOffset = data.offset
            const t = token(field, data.index)
            const left = row(field).x + t.x - row(field).contentX
            const metrics = createTemporaryQmlObject("import QtQuick; FontMetrics {}", root)
            metrics.font = t.contentFont
            const expected = data.expected === "gap left" ? left - 2.5
                           : data.expected === "gap right" ? left + t.width + 2.5
                           : left + t.leftTextOffset + metrics.advanceWidth(t.selectableText.substring(0, data.offset))
            tryCompare(caret(field), "x", expected)
            compare(caret(field).width, 2)
            compare(caret(field).height, row(field).height)
        }

        function test_caret_blinks_and_restarts_visible() {
            const field = makeField("1+2")
            field.forceActiveFocus()
            tryCompare(caret(field), "opacity", 0)
            field.controller.cursorIndex = 2
            field.controller.cursorOffset = 1
            tryCompare(caret(field), "opacity", 1)
        }

        function test_caret_hidden_without_focus() {
            const field = makeField("1")
            verify(!caret(field).visible)
            verify(!findChild(field, "selectionMarker").visible)
        }

        function test_presses_data() {
            // "12+OD[0]": tokens 12, + and the sample variable OD[0], shown as "Sample".
            return [
                { tag: "inside a literal, left of the middle of 2", index: 0, dx: "literal 1.4", cursor: [0, 1] },
                { tag: "inside a literal, right of the middle of 2", index: 0, dx: "literal 1.6", cursor: [0, 2] },
                { tag: "left half of a variable", index: 2, dx: "fraction 0.3", cursor: [2, 0] },
                { tag: "right half of a variable", index: 2, dx: "fraction 0.7", cursor: [2, 6] },
                { tag: "in the gap after the operator", index: 1, dx: "gap", cursor: [1, 1] },
                { tag: "left of the first token", index: 0, dx: "left", cursor: [0, 0] },
                { tag: "right of the last token", index: 2, dx: "right", cursor: [2, 6] },
            ]
        }

        function test_presses(data) {
            const field = makeField("12+OD[0]")
            field.variablesModel = formulaTest.variables(1, field.formula)
            tryCompare(field.controller.model, "acceptable", true)
            const t = token(field, data.index)
            const words = data.dx.split(" ")
            let dx = 0
            if (words[0] === "literal") {
                const metrics = createTemporaryQmlObject("import QtQuick; FontMetrics {}", root)
                metrics.font = t.contentFont
                const whole = Math.floor(Number(words[1]))
                const part = Number(words[1]) - whole
                dx = t.leftTextOffset + metrics.advanceWidth(t.selectableText.substring(0, whole))
                     + part * metrics.advanceWidth(t.selectableText.charAt(whole))
            } else if (words[0] === "fraction") {
                dx = Number(words[1]) * t.width
            } else if (words[0] === "gap") {
                dx = t.width + 2
            } else if (words[0] === "left") {
                dx = -4
            } else if (words[0] === "right") {
                dx = t.width + 30
            }
            // Start elsewhere with a selection, which the press clears.
            field.forceActiveFocus()
            field.controller.select_index(1)
            mouseClick(field, pointOn(field, data.index, dx), field.height / 2)
            verify(field.activeFocus)
            compare([field.controller.cursorIndex, field.controller.cursorOffset], data.cursor)
            verify(!field.controller.hasSelection)
        }

        function test_drag_across_tokens_selects() {
            const field = makeField("1+2+3")
            const y = field.height / 2
            mousePress(field, pointOn(field, 0, 2), y)
            mouseMove(field, pointOn(field, 2, token(field, 2).width - 2), y)
            // Over the gap between 3 and 4 nothing changes.
            mouseMove(field, pointOn(field, 3, -2.5), y)
            mouseRelease(field, pointOn(field, 3, -2.5), y)
            compare([field.controller.cursorIndex, field.controller.cursorOffset], [2, 1])
            verify(field.controller.hasSelection)
            compare(field.controller.selectionStartAbsolute, 0)
            compare(field.controller.cursorAbsolute, 3)
            const marker = findChild(field, "selectionMarker")
            verify(marker.visible)
            tryCompare(marker, "x", fieldPosition(field, 0, 0))
            tryCompare(marker, "width", fieldPosition(field, 2, 1) - fieldPosition(field, 0, 0))
        }

        function test_token_under_the_pointer_is_highlighted() {
            const field = makeField("1+2")
            compare(row(field).currentHighlightId, -1)
            mouseMove(field, pointOn(field, 1, 5), field.height / 2)
            tryCompare(row(field), "currentHighlightId", 1)
            verify(token(field, 1).hightlighted)
            verify(!token(field, 0).hightlighted)
            mouseMove(root, root.width - 1, root.height - 1)
            tryCompare(row(field), "currentHighlightId", -1)
        }

        function test_double_click_selects_a_token() {
            const field = makeField("12+34")
            mouseDoubleClickSequence(field, pointOn(field, 2, 3), field.height / 2)
            compare(field.controller.selectionStartAbsolute, 3)
            compare(field.controller.cursorAbsolute, 5)
            mouseDoubleClickSequence(field, pointOn(field, 2, token(field, 2).width + 30), field.height / 2)
            verify(!field.controller.hasSelection)
            compare(field.controller.cursorAbsolute, 0)
        }

        function test_widths() {
            const empty = makeField("")
            compare(row(empty).width, 210)
            compare(empty.implicitWidth, 230)
            const wide = makeField("1+2+3+4+5+6+7+8+9+10+11+12+13+14+15+16+17+18+19+20+21+22+23+24")
            compare(row(wide).width, 413)
            const editor = makeField("", { minFormulaWidth: 340 })
            compare(row(editor).width, 340)
        }

        function test_keyboard_moves_scroll_the_cursor_into_view() {
            const field = makeField("1+2+3+4+5+6+7+8+9+10+11+12+13+14+15+16+17+18+19+20+21+22+23+24")
            field.forceActiveFocus()
            compare(row(field).contentX, row(field).originX)
            keyClick(Qt.Key_End)
            const last = row(field).count - 1
            tryVerify(() => token(field, last) !== null && pointOn(field, last, token(field, last).width) <= row(field).x + row(field).width + 0.5)
            verify(row(field).contentX > row(field).originX)
            tryCompare(caret(field), "x", caretX(field, last, 2))
        }

        function test_selection_reaching_scrolled_out_ends() {
            const field = makeField("1+2+3+4+5+6+7+8+9+10+11+12+13+14+15+16+17+18+19+20+21+22+23+24")
            field.forceActiveFocus()
            const marker = findChild(field, "selectionMarker")
            // Start at the beginning, end scrolled out on the right.
            field.controller.selectionStartIndex = 0
            field.controller.selectionStartOffset = 0
            field.controller.cursorIndex = row(field).count - 1
            field.controller.cursorOffset = 2
            // The row follows the cursor to the end, so the start is out on the left.
            tryVerify(() => row(field).atXEnd)
            tryCompare(marker, "x", row(field).x)
            verify(marker.visible)
            // The other way round: the cursor at the start scrolls back.
            field.controller.selectionStartIndex = row(field).count - 1
            field.controller.selectionStartOffset = 2
            field.controller.cursorIndex = 0
            field.controller.cursorOffset = 0
            tryVerify(() => row(field).atXBeginning)
            tryVerify(() => marker.x === fieldPosition(field, 0, 0))
            tryCompare(marker, "width", row(field).x + row(field).width - fieldPosition(field, 0, 0))
        }

        function test_warning_sign_data() {
            return [
                { tag: "acceptable", text: "1+2", editable: false, shown: false },
                { tag: "incomplete", text: "1+", editable: false, shown: true },
                { tag: "incomplete in the editor", text: "1+", editable: true, shown: false },
                { tag: "empty", text: "", editable: false, shown: false },
            ]
        }

        function test_warning_sign(data) {
            const field = makeField(data.text, { editableField: data.editable })
            const sign = row(field).footerItem
            compare(sign.visible, data.shown)
            compare(sign.width, data.shown ? 24 : 0)
            if (data.shown) {
                field.formula.text = "1+3"
                compare(sign.visible, false)
                compare(sign.width, 0)
            }
        }

        function test_frame_and_label() {
            const field = makeField("")
            const frame = findChild(field, "formulaFrame")
            const label = findChild(field, "placeholder")
            compare(findChild(label, "placeholderLabel").text, "Formula")
            verify(!label.displaced)
            verify(Qt.colorEqual(frame.border.color, L.Theme.subtleBorder))
            field.forceActiveFocus()
            verify(label.displaced)
            compare(frame.border.width, 2)
            verify(Qt.colorEqual(frame.border.color, field.Material.accent))
            const bare = makeField("1", { withBackground: false })
            verify(!findChild(bare, "formulaFrame").visible)
            verify(!findChild(bare, "placeholder").visible)
        }

        function test_read_only_takes_no_presses() {
            const field = makeField("12+3", { readOnly: true })
            mouseClick(field, pointOn(field, 2, 10), field.height / 2)
            verify(!field.activeFocus)
            compare(field.controller.cursorIndex, 0)
        }

        function test_comma_locale() {
            TestSupport.set_default_locale("de_DE")
            const field = makeField("")
            field.forceActiveFocus()
            keyClick(Qt.Key_1)
            keyClick(Qt.Key_Comma)
            keyClick(Qt.Key_5)
            TestSupport.set_default_locale("en_US")
            compare(field.formula.text, "1.5")
            compare(token(field, 0).selectableText, "1,5")
        }
    }
}
