import QtQuick
import QtQuick.Window
import QtQuick.Layouts
import QtQuick.Controls
import QtQuick.Controls.Material
import Orvane.Lumivo as L
import Orvane.App

// The common cell of the editable tables of a protocol: the editor of its
// column (one component per column, declared as children by the derived
// cells), the row's delete button in the right-most column, keyboard moves
// of the view's active row and pasting clipboard text into the table model.
Item {
    id: delegate

    readonly property var view: TableView.view
    readonly property bool tableEditingEnabled: view ? view.editingEnabled === true : false
    required property int row
    required property int column
    required property var model
    required default property list<Component> components
    required property string deleteToolTip
    readonly property bool isCurrent: view !== null && view.activeFocus && view.activeRow === row
    readonly property bool isLast: view !== null && row === view.rows - 1
    readonly property bool isFirst: row === 0
    readonly property bool isRightMost: view !== null && column === view.columns - 1
    readonly property alias editor: editorLoader.item
    readonly property bool isInputTableCell: true

    // Pastes the clipboard into the table model from this cell on the
    // platform's paste keys; a model without paste gets nothing.
    function pasteKeyHandler(event) {
        if (!event.matches(StandardKey.Paste))
            return
        event.accepted = true
        if (editorLoader.item)
            editorLoader.item.focus = false
        const tableModel = view ? view.model : null
        if (!tableModel || typeof tableModel.paste !== "function")
            return
        tableModel.paste(row, column, L.Clipboard.text)
        view.forceLayout()
        view.positionViewAtRow(view.rows - 1, TableView.Contain)
    }

    // Finishes the edit in this cell before the active row moves: the field
    // gives up the focus, so it writes its text while its row still exists,
    // and the view keeps the focus for the cells of the new active row.
    function finishEditing() {
        if (editorLoader.item)
            editorLoader.item.focus = false
        view.forceActiveFocus()
    }

    // Makes the next row active; on the last row the model appends one first
    // when `create` is true.
    function next(create = true) {
        const appending = isLast
        if (!view || (appending && !create))
            return
        finishEditing()
        if (appending)
            view.appendRow()
        else
            view.activateRow(row + 1)
    }

    // Makes the row above active; row 0 stays.
    function previous() {
        if (!view || row <= 0)
            return
        finishEditing()
        view.activateRow(row - 1)
    }

    // The row moves of the value fields; Tab and Shift+Tab move rows only
    // with `tabMoves` and not past the table's ends. Any other key may paste.
    function navigationKeyHandler(event, tabMoves) {
        switch (event.key) {
        case Qt.Key_Return:
        case Qt.Key_Enter:
            event.accepted = true
            next()
            return
        case Qt.Key_Up:
            event.accepted = true
            previous()
            return
        case Qt.Key_Down:
            event.accepted = true
            next(false)
            return
        case Qt.Key_Tab:
            if (tabMoves && !isLast) {
                event.accepted = true
                next()
            }
            return
        case Qt.Key_Backtab:
            if (tabMoves && !isFirst) {
                event.accepted = true
                previous()
            }
            return
        }
        pasteKeyHandler(event)
    }

    // Whether the focused item lies in a cell of this cell's row, so that
    // a row made current by a click keeps the editor clicked. A cell the
    // view has let go of (it lays its rows out anew) holds no row.
    function focusInRow() {
        for (let item = Window.activeFocusItem; item; item = item.parent) {
            if (item.isInputTableCell === true)
                return item.view === view && item.row === row
                    && view.itemAtCell(Qt.point(item.column, item.row)) === item
        }
        return false
    }

    // Gives `field` the focus when this row became current by a move from
    // another row (or a new row), the editor the row's cells focus first.
    function takeFocusWhenCurrent(field) {
        if (isCurrent && !focusInRow())
            field.forceActiveFocus()
    }

    // Called by an editor that gained the focus: its row becomes active.
    function editorFocused(field) {
        field.selectAll()
        if (view)
            view.activeRow = row
    }

    implicitHeight: 55
    implicitWidth: Math.max(85, content.implicitWidth)

    // Columns widen with their content once the current event is done.
    onImplicitWidthChanged: relayoutTimer.restart()

    Timer {
        id: relayoutTimer
        interval: 0
        onTriggered: {
            if (delegate.view)
                delegate.view.forceLayout()
        }
    }

    RowLayout {
        id: content
        anchors.fill: parent
        spacing: 20

        Loader {
            id: editorLoader
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            sourceComponent: delegate.column >= 0 && delegate.column < delegate.components.length
                             ? delegate.components[delegate.column] : null
        }

        L.Button {
            id: deleteButton
            objectName: "deleteButton"
            Layout.alignment: Qt.AlignVCenter
            flat: true
            Material.accent: L.Theme.errorForeground
            icon.name: "trash"
            toolTip.text: delegate.deleteToolTip
            visible: delegate.isRightMost && delegate.tableEditingEnabled
            onClicked: delegate.view.model.remove(delegate.row)
        }
    }
}
