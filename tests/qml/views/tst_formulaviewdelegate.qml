import QtQuick
import QtQuick.Controls.Material
import QtTest
import Orvane.Lumivo as L
import Orvane.App

Item {
    id: root
    width: 500
    height: 200

    // One token as the formula model gives it.
    Component {
        id: delegateComponent
        FormulaViewDelegate {
            index: 0
            type: FormulaModel.LiteralType
            text: "12.5"
            background: "#d6d6d6"
            foreground: "#000000"
        }
    }

    TestCase {
        name: "FormulaViewDelegate"
        when: windowShown

        function init() {
            failOnWarning(/.*/)
        }

        function makeToken(properties) {
            return createTemporaryObject(delegateComponent, root, properties)
        }

        function shapeOf(token) {
            for (const name of ["basicShape", "braceShape", "operatorShape", "variableShape"]) {
                const shape = findChild(token, name)
                if (shape)
                    return shape
            }
            return null
        }

        function test_shapes_data() {
            return [
                { tag: "literal", type: FormulaModel.LiteralType, text: "12.5", shape: "basicShape", shown: "12.5",
                  fill: "white", border: "#d6d6d6", square: false },
                { tag: "unparsed", type: FormulaModel.UnparsedType, text: "?", shape: "basicShape", shown: "?",
                  fill: "white", border: "#d6d6d6", square: false },
                { tag: "invocation", type: FormulaModel.InvocationType, text: "f", shape: "basicShape", shown: "f",
                  fill: "white", border: "#d6d6d6", square: false },
                { tag: "brace", type: FormulaModel.BraceType, text: "(", shape: "braceShape", shown: "(",
                  fill: "white", border: "#d6d6d6", square: true },
                { tag: "multiplication", type: FormulaModel.OperatorType, text: "*", shape: "operatorShape",
                  shown: "×", fill: "#d6d6d6", border: null, square: true },
                { tag: "less or equal", type: FormulaModel.OperatorType, text: "<=", shape: "operatorShape",
                  shown: "≤", fill: "#d6d6d6", border: null, square: true },
                { tag: "greater or equal", type: FormulaModel.OperatorType, text: ">=", shape: "operatorShape",
                  shown: "≥", fill: "#d6d6d6", border: null, square: true },
                { tag: "minus", type: FormulaModel.OperatorType, text: "-", shape: "operatorShape", shown: "-",
                  fill: "#d6d6d6", border: null, square: true },
                { tag: "variable", type: FormulaModel.VariableType, text: "Blank", shape: "variableShape",
                  shown: "Blank", fill: "#c0f2ae", border: "#c0f2ae", square: false, foreground: "#216e1a" },
            ]
        }

        function test_shapes(data) {
            const token = makeToken({ type: data.type, text: data.text, background: data.fill === "white"
                                      ? "#d6d6d6" : data.fill, foreground: data.foreground || "#000000" })
            const shape = findChild(token, data.shape)
            verify(shape, data.shape)
            compare(token.selectableText, data.shown)
            compare(token.implicitHeight, 25)
            compare(shape.height, 25)
            compare(shape.radius, 10)
            verify(Qt.colorEqual(shape.color, data.fill), "fill " + shape.color)
            if (data.border === null)
                compare(shape.border.width, 0)
            else
                verify(Qt.colorEqual(shape.border.color, data.border), "border " + shape.border.color)
            const label = findChild(shape, "tokenLabel")
            compare(label.textFormat, Text.PlainText)
            if (data.foreground)
                verify(Qt.colorEqual(label.color, data.foreground))
            if (data.square)
                compare(token.implicitWidth, 25)
            else
                compare(token.implicitWidth, label.implicitWidth + 2 * L.Theme.spacing)
            compare(token.leftTextOffset, label.x)
            compare(token.contentFont.pixelSize, L.Theme.font.body.pixelSize)
        }

        function test_white_variable_gets_the_operator_outline() {
            const token = makeToken({ type: FormulaModel.VariableType, text: "DILUTION[0]", background: "white" })
            token.Material.background = "white"
            verify(Qt.colorEqual(shapeOf(token).border.color, L.Theme.formulaOperator))
        }

        function test_plain_text_variable_name() {
            const token = makeToken({ type: FormulaModel.VariableType, text: "<b>x</b>" })
            compare(token.selectableText, "<b>x</b>")
            compare(findChild(shapeOf(token), "tokenLabel").textFormat, Text.PlainText)
        }

        function test_literal_offsets() {
            const token = makeToken({ text: "123" })
            const metrics = createTemporaryQmlObject("import QtQuick; FontMetrics {}", root)
            metrics.font = token.contentFont
            const left = token.leftTextOffset
            const one = metrics.advanceWidth("1")
            const two = metrics.advanceWidth("2")
            const rows = [
                { at: -5, offset: 0 }, { at: left + one / 2 - 0.5, offset: 0 }, { at: left + one / 2 + 0.5, offset: 1 },
                { at: left + one + two / 2 + 0.5, offset: 2 }, { at: token.width + 10, offset: 3 },
            ]
            for (const row of rows)
                compare(token.charOffsetAtX(row.at), row.offset, "x " + row.at)
            const xs = [left, left + metrics.advanceWidth("1"), left + metrics.advanceWidth("12"),
                        left + metrics.advanceWidth("123")]
            for (let i = 0; i < xs.length; ++i)
                fuzzyCompare(token.xOffsetAtChar(i), xs[i], 0.001)
        }

        function test_variable_offsets() {
            const token = makeToken({ type: FormulaModel.VariableType, text: "Sample" })
            const half = token.width / 2
            compare(token.charOffsetAtX(half - 1), 0)
            compare(token.charOffsetAtX(half + 1), 6)
            compare(token.xOffsetAtChar(0), 0)
            compare(token.xOffsetAtChar(6), token.width)
            compare(token.xOffsetAtChar(3), token.width)
        }

        function test_highlight_follows_the_list() {
            const list = createTemporaryQmlObject("import QtQuick; import Orvane.App; ListView {
                property int currentHighlightId: -1
                width: 300; height: 30; orientation: ListView.Horizontal
                model: ListModel { ListElement { type: 0; text: 'a'; background: 'white'; foreground: 'black' }
                                   ListElement { type: 0; text: 'b'; background: 'white'; foreground: 'black' } }
                delegate: FormulaViewDelegate {}
            }", root)
            tryVerify(() => list.itemAtIndex(1) !== null)
            verify(!list.itemAtIndex(1).hightlighted)
            list.currentHighlightId = 1
            verify(list.itemAtIndex(1).hightlighted)
            verify(!list.itemAtIndex(0).hightlighted)
        }
    }
}
