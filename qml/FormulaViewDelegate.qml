import QtQuick
import QtQuick.Controls.Material
import Orvane.Lumivo as L
import Orvane.App

// One token of a formula row as a small rounded shape by its kind: grey
// operator squares, variables in their group's colours, white outlined
// pills for numbers and everything else. It tells the row where inside the
// token a character lies, so that the row can place its caret.
Item {
    id: delegate

    required property int index
    required property int type
    required property string text
    required property color background
    required property color foreground

    property bool editableField: false
    readonly property bool hightlighted: ListView.view !== null && ListView.view.currentHighlightId === index
    readonly property real leftTextOffset: shape.item ? shape.item.textX : 0
    readonly property string selectableText: shape.item ? shape.item.shownText : ""
    readonly property font contentFont: shape.item ? shape.item.textFont : Qt.application.font

    // Operators shown as their mathematical signs.
    readonly property var operatorPictures: ({ "*": "×", "<=": "≤", ">=": "≥" })

    implicitWidth: shape.item ? shape.item.implicitWidth : 0
    implicitHeight: 25

    // The character position nearest to `at`: inside a number by the
    // characters' middles, otherwise before or after the whole token.
    function charOffsetAtX(at) {
        if (type !== FormulaModel.LiteralType)
            return at < (shape.item ? shape.item.width : 0) / 2 ? 0 : selectableText.length
        let total = leftTextOffset
        for (let i = 0; i < selectableText.length; ++i) {
            const advance = metrics.advanceWidth(selectableText.charAt(i))
            total += advance / 2
            if (total > at)
                return i
            total += advance / 2
        }
        return selectableText.length
    }

    function xOffsetAtChar(at) {
        if (type !== FormulaModel.LiteralType)
            return at === 0 ? 0 : (shape.item ? shape.item.width : 0)
        return metrics.advanceWidth(selectableText.substring(0, at)) + leftTextOffset
    }

    FontMetrics {
        id: metrics
        font: delegate.contentFont
    }

    Loader {
        id: shape
        anchors.verticalCenter: parent.verticalCenter
        sourceComponent: delegate.type === FormulaModel.VariableType ? variableShape
                       : delegate.type === FormulaModel.OperatorType ? operatorShape
                       : delegate.type === FormulaModel.BraceType ? braceShape
                       : basicShape
    }

    component TokenShape: Rectangle {
        property alias label: label
        readonly property real textX: label.x
        readonly property string shownText: label.text
        readonly property font textFont: label.font

        implicitHeight: 25
        radius: 10

        Text {
            id: label
            objectName: "tokenLabel"
            anchors.centerIn: parent
            font: L.Theme.font.body
            textFormat: Text.PlainText
            text: delegate.text
        }
    }

    Component {
        id: basicShape
        TokenShape {
            objectName: "basicShape"
            implicitWidth: label.implicitWidth + 2 * L.Theme.spacing
            color: "white"
            border.width: 1
            border.color: delegate.background
        }
    }

    Component {
        id: braceShape
        TokenShape {
            objectName: "braceShape"
            implicitWidth: 25
            color: "white"
            border.width: 1
            border.color: delegate.background
        }
    }

    Component {
        id: operatorShape
        TokenShape {
            objectName: "operatorShape"
            implicitWidth: 25
            color: delegate.background
            border.width: 0
            label.text: delegate.operatorPictures[delegate.text] ?? delegate.text
        }
    }

    Component {
        id: variableShape
        TokenShape {
            objectName: "variableShape"
            implicitWidth: label.implicitWidth + 2 * L.Theme.spacing
            color: delegate.background
            border.width: 1
            border.color: Qt.colorEqual(delegate.background, delegate.Material.background)
                          ? L.Theme.formulaOperator : delegate.background
            label.color: delegate.foreground
        }
    }
}
