import QtQuick
import QtQuick.Controls as QQC
import QtQuick.Controls.Material
import Orvane.Lumivo as L
import Orvane.App

// A formula as a row of tokens with a caret and a selection over it, edited
// through the field's own controller: keys go to the controller, presses and
// drags place its cursor. Caret and selection are laid out on a 1 ms timer,
// after the row has laid out its tokens. The root keeps the id `control`,
// through which the floating label reads its field.
QQC.Control {
    id: control

    property Formula formula: null
    property alias expectedResultType: formulaController.expectedResultType
    property alias variablesModel: formulaController.variablesModel
    readonly property alias controller: formulaController
    property int minFormulaWidth: 210
    property int maxFormulaWidth: 413
    property bool readOnly: false
    property bool editableField: false
    property bool withBackground: true
    readonly property alias tokenRow: row

    signal editingFinished()

    leftPadding: L.Theme.padding
    // Every key goes to the controller.
    Keys.forwardTo: [formulaController]
    implicitWidth: row.width + 2 * L.Theme.padding
    implicitHeight: row.height + L.Theme.padding

    // The field position of character `offset` of the token shown by
    // `token`, a delegate of the row.
    function fieldX(token, offset) {
        return row.x + token.x - row.contentX + token.xOffsetAtChar(offset)
    }

    function updateCaret() {
        const token = row.itemAtIndex(formulaController.cursorIndex)
        if (!token) {
            caret.x = row.x
            return
        }
        const offset = token.xOffsetAtChar(formulaController.cursorOffset)
        // Between two tokens the caret stands in the middle of the gap.
        const shift = offset === 0 ? -row.spacing / 2 : offset === token.width ? row.spacing / 2 : 0
        caret.x = fieldX(token, formulaController.cursorOffset) + shift
    }

    function updateSelection() {
        const startFirst = formulaController.selectionStartAbsolute < formulaController.cursorAbsolute
        const anchor = [formulaController.selectionStartIndex, formulaController.selectionStartOffset]
        const cursor = [formulaController.cursorIndex, formulaController.cursorOffset]
        const first = startFirst ? anchor : cursor
        const last = startFirst ? cursor : anchor
        const firstToken = row.itemAtIndex(first[0])
        const lastToken = row.itemAtIndex(last[0])
        const left = row.x
        const right = row.x + row.width
        if (firstToken && lastToken) {
            selectionMarker.x = Math.max(left, fieldX(firstToken, first[1]))
            selectionMarker.width = Math.min(right - selectionMarker.x, fieldX(lastToken, last[1]) - selectionMarker.x)
        } else if (firstToken) {
            selectionMarker.x = fieldX(firstToken, first[1])
            selectionMarker.width = right - selectionMarker.x
        } else if (lastToken) {
            selectionMarker.x = left
            selectionMarker.width = fieldX(lastToken, last[1]) - left
        } else {
            selectionMarker.width = 0
        }
    }

    // Where a pointer at `fieldX` lies in the row's content.
    function rowPosition(pointerX) {
        return pointerX - row.x + row.contentX
    }

    // The token a press at `position` (row content) puts the cursor on, and
    // whether the cursor goes to that token's start.
    function pressedToken(position) {
        const under = row.indexAt(position, 0)
        if (under >= 0)
            return { index: under, atStart: false }
        let firstWithDelegate = -1
        for (let i = 0; i < row.count; ++i) {
            const token = row.itemAtIndex(i)
            if (!token)
                continue
            if (firstWithDelegate < 0)
                firstWithDelegate = i
            if (token.x > position)
                return i === firstWithDelegate ? { index: i, atStart: true } : { index: i - 1, atStart: false }
        }
        return { index: Math.max(0, row.count - 1), atStart: row.count === 0 }
    }

    function placeCursor(index, position, atStart) {
        formulaController.cursorIndex = index
        const token = row.itemAtIndex(index)
        formulaController.cursorOffset = atStart || !token ? 0 : token.charOffsetAtX(position - token.x)
    }

    FormulaController {
        id: formulaController
        objectName: "formulaController"
        formula: control.formula

        // Enter and Return end the edit before the controller sees them.
        Keys.onPressed: event => {
            if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
                event.accepted = true
                control.editingFinished()
            }
        }

        onCursor_changed: {
            row.currentIndex = cursorIndex
            geometryTimer.restart()
        }
        onVariables_model_changed: update_model()
        onInvalid_input: text => console.error("Illegal input: " + text)
    }

    Timer {
        id: geometryTimer
        objectName: "geometryTimer"
        interval: 1
        onTriggered: {
            control.updateSelection()
            control.updateCaret()
        }
    }

    background: Rectangle {
        objectName: "formulaFrame"
        visible: control.withBackground
        implicitWidth: 200
        implicitHeight: 35
        radius: 10
        color: control.Material.background
        border.width: control.activeFocus ? 2 : 1
        border.color: control.activeFocus ? control.Material.accent
                    : control.enabled && control.hovered ? L.Theme.mix(L.Theme.shadedForeground, L.Theme.foreground)
                    : L.Theme.subtleBorder
    }

    ListView {
        id: row
        objectName: "tokenRow"

        // The token under the pointer, for the tokens to read.
        property int currentHighlightId: -1

        x: L.Theme.padding
        anchors.verticalCenter: parent.verticalCenter
        width: Math.max(control.minFormulaWidth, Math.min(control.maxFormulaWidth, contentWidth))
        // Tokens are 25 high.
        height: 26
        orientation: ListView.Horizontal
        spacing: 5
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: formulaController.model
        highlightMoveDuration: 0
        highlightResizeDuration: 0

        delegate: FormulaViewDelegate {
            editableField: control.editableField
        }

        footerPositioning: ListView.OverlayFooter
        footer: Rectangle {
            readonly property bool shown: !formulaController.acceptable && !control.editableField
            objectName: "warningSign"
            z: 2
            width: shown ? warningIcon.width : 0
            height: row.height
            visible: shown
            color: control.Material.background

            L.Icon {
                id: warningIcon
                anchors.verticalCenter: parent.verticalCenter
                name: "warning"
                weight: L.Icon.Fill
                size: 24
                color: L.Theme.warningForeground
                Material.background: L.Theme.warningBackground
            }
        }

        onWidthChanged: geometryTimer.restart()
        onCountChanged: geometryTimer.restart()
        onAtXBeginningChanged: {
            if (atXBeginning)
                geometryTimer.restart()
        }
        onAtXEndChanged: {
            if (atXEnd)
                geometryTimer.restart()
        }
        onHorizontalVelocityChanged: {
            if (horizontalVelocity === 0)
                geometryTimer.restart()
        }
    }

    // Above the tokens: on the top border it must stay readable.
    L.PlaceholderRectangle {
        objectName: "placeholder"
        visible: control.withBackground
        placeholderText: qsTrId("formula")
        displaced: (control.formula !== null && control.formula.text !== "") || control.activeFocus
    }

    Rectangle {
        id: selectionMarker
        objectName: "selectionMarker"
        y: row.y
        height: row.height
        color: control.Material.accent
        opacity: 0.5
        visible: control.activeFocus && formulaController.hasSelection
    }

    Rectangle {
        id: caret
        objectName: "caret"
        x: row.x
        y: row.y
        width: 2
        height: row.height
        color: control.Material.foreground
        visible: control.activeFocus

        // Half the platform's flash time visible, half hidden; a moved or
        // newly shown caret starts visible.
        readonly property int flashTime: Qt.styleHints.cursorFlashTime > 0 ? Qt.styleHints.cursorFlashTime : 1000

        onXChanged: blinking.restart()
        onVisibleChanged: {
            if (visible)
                blinking.restart()
        }

        SequentialAnimation {
            id: blinking
            running: caret.visible
            loops: Animation.Infinite
            PropertyAction { target: caret; property: "opacity"; value: 1 }
            PauseAnimation { duration: caret.flashTime / 2 }
            PropertyAction { target: caret; property: "opacity"; value: 0 }
            PauseAnimation { duration: caret.flashTime / 2 }
        }
    }

    MouseArea {
        id: pointerArea
        objectName: "pointerArea"
        anchors.fill: parent
        enabled: !control.readOnly
        hoverEnabled: true
        cursorShape: Qt.IBeamCursor

        onPressed: mouse => {
            control.forceActiveFocus()
            const position = control.rowPosition(mouse.x)
            const token = control.pressedToken(position)
            control.placeCursor(token.index, position, token.atStart)
            formulaController.clear_selection()
        }
        onPositionChanged: mouse => {
            const position = control.rowPosition(mouse.x)
            row.currentHighlightId = row.indexAt(position, 0)
            if (!pressed)
                return
            const under = row.indexAt(position, 0)
            if (under >= 0)
                control.placeCursor(under, position, false)
        }
        onEntered: row.currentHighlightId = row.indexAt(control.rowPosition(mouseX), 0)
        onExited: row.currentHighlightId = -1
        onDoubleClicked: mouse => formulaController.select_index(row.indexAt(control.rowPosition(mouse.x), 0))
    }
}
