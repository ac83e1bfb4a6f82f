import QtQuick
import QtQuick.Layouts
import QtQuick.Controls
import QtQuick.Controls.Material
import Orvane.Lumivo as L
import Orvane.App

// An editable table of a protocol: the model's headers over its rows, one
// cell per `delegate`, an "Add" button below while editing is enabled and a
// warning under the table while `warning` is not empty. The table view
// carries whether editing is enabled and the active row, which it scrolls
// into view; a table with room for all its rows shows them from the first.
ColumnLayout {
    id: control

    property alias model: tableView.model
    property alias delegate: tableView.delegate
    property bool editingEnabled: true
    property string warning
    readonly property alias tableView: tableView

    objectName: "tableEditor"
    spacing: L.Theme.padding

    Rectangle {
        id: frame
        objectName: "tableFrame"

        readonly property int headerHeight: 30

        // As wide as the table's columns inside the padding, and never
        // narrower than their titles: an empty table shows them whole.
        implicitWidth: Math.max(tableView.contentWidth, headerView.titlesWidth) + 2 * L.Theme.padding
        Layout.fillWidth: true
        Layout.fillHeight: true
        // Never lower than the header: an editor given less than it asks for
        // scrolls its rows and never lays the add button over the header.
        Layout.minimumHeight: headerHeight + 2 * L.Theme.padding
        Layout.preferredHeight: headerHeight + tableView.contentHeight + 2 * L.Theme.padding
        radius: 10
        color: "transparent"
        border.width: 1
        border.color: L.Theme.subtleBorder

        ColumnLayout {
            anchors.fill: parent
            anchors.margins: L.Theme.padding
            spacing: 0

            // The model's titles over the table's columns, placed by hand:
            // Qt 6.4's header view leaves a connection to the model it reads
            // behind when it is destroyed, and the model's next change of its
            // titles (on every change of the language) then calls into freed
            // memory. A column the table has laid out gives its title's width;
            // before that the title's own width holds.
            Item {
                id: headerView
                objectName: "headerView"

                // The table's model where it is an item model.
                readonly property var itemModel: tableView.model && typeof tableView.model.headerData === "function"
                                                 ? tableView.model : null
                // Count the changes of the model's titles and of the table's
                // columns, after which titles and places are read anew.
                property int titlesRevision: 0
                property int layoutRevision: 0
                readonly property var titles: titlesOf(itemModel, titlesRevision)
                readonly property int columns: titles.length
                // The width that the titles take side by side.
                readonly property real titlesWidth: columns > 0
                                                    ? columnX(columns, layoutRevision) - tableView.columnSpacing : 0
                // Where the table's cells lie: it changes as the table lays
                // out its columns.
                readonly property rect cellsRect: tableView.contentItem.childrenRect

                onCellsRectChanged: relayout()

                // Reads the columns' places anew once the table has finished
                // laying them out: while it lays them out it gives no widths.
                function relayout() {
                    Qt.callLater(headerView.nextLayout)
                }

                function nextLayout() {
                    ++layoutRevision
                }

                // The model's column titles, left to right.
                function titlesOf(tableModel, revision) {
                    const result = []
                    const count = tableModel ? tableModel.columnCount() : 0
                    for (let column = 0; column < count; ++column) {
                        const title = tableModel.headerData(column, Qt.Horizontal, Qt.DisplayRole)
                        result.push(title === undefined || title === null ? "" : String(title))
                    }
                    return result
                }

                // The width of a column and its left edge in the table's
                // content, as of the `layout`th layout.
                function columnWidth(column, layout) {
                    const width = tableView.columnWidth(column)
                    if (width > 0)
                        return width
                    const title = titleRepeater.itemAt(column)
                    return title ? title.implicitWidth : 0
                }

                function columnX(column, layout) {
                    let x = 0
                    for (let before = 0; before < column; ++before)
                        x += columnWidth(before, layout) + tableView.columnSpacing
                    return x
                }

                // The title over a column, as a header view offers it.
                function itemAtCell(cell) {
                    return cell.y === 0 ? titleRepeater.itemAt(cell.x) : null
                }

                // A fixed height, so the table's height does not change once
                // the titles exist.
                Layout.fillWidth: true
                Layout.preferredHeight: frame.headerHeight
                clip: true

                Repeater {
                    id: titleRepeater
                    model: headerView.titles
                    onItemAdded: headerView.relayout()

                    Label {
                        required property int index
                        required property string modelData
                        objectName: "headerLabel"
                        x: headerView.columnX(index, headerView.layoutRevision) - tableView.contentX
                        width: headerView.columnWidth(index, headerView.layoutRevision)
                        text: modelData
                        textFormat: Text.PlainText
                        color: L.Theme.shadedForeground
                        font: L.Theme.font.small
                        padding: 5
                        verticalAlignment: Text.AlignVCenter
                    }
                }

                Connections {
                    target: headerView.itemModel
                    function onHeaderDataChanged() { ++headerView.titlesRevision }
                    function onModelReset() { ++headerView.titlesRevision }
                    function onColumnsInserted() { ++headerView.titlesRevision }
                    function onColumnsRemoved() { ++headerView.titlesRevision }
                    function onLayoutChanged() { ++headerView.titlesRevision }
                }
            }

            TableView {
                id: tableView
                objectName: "tableView"

                Connections {
                    target: tableView.contentItem
                    function onChildrenChanged() { readingOrderTimer.restart() }
                }

                property bool editingEnabled: control.editingEnabled
                property int activeRow: -1

                // Makes `row` the active row and scrolls it into view at
                // once, so that its cells exist and its editor has the keys
                // before the next key arrives.
                function activateRow(row) {
                    activeRow = row
                    showActiveRow()
                }

                // Appends a row to the model and makes it the active row.
                function appendRow() {
                    model.append()
                    activateRow(model.rowCount() - 1)
                }

                // Scrolls the active row into view, laying out the model's
                // pending changes first. The view is moved by hand: a row next
                // to the ones shown then scrolls in with its cells made at
                // once, and no later layout makes them anew (which would take
                // the focus and any text being typed from its field).
                function showActiveRow() {
                    if (activeRow < 0)
                        return
                    forceLayout()
                    // Before the frame is laid out there is no view to scroll.
                    if (activeRow >= rows || height <= 0)
                        return
                    const cell = itemAtCell(Qt.point(0, activeRow))
                    const rowHeight = rows > 0 ? contentHeight / rows : 0
                    const top = cell ? cell.y : activeRow * rowHeight
                    const bottom = cell ? cell.y + cell.height : top + rowHeight
                    if (top < contentY)
                        contentY = top
                    else if (bottom > contentY + height)
                        contentY = Math.min(bottom - height, originY + Math.max(0, contentHeight - height))
                    if (itemAtCell(Qt.point(0, activeRow)) === null)
                        forceLayout()
                }

                // Puts the cells among the content's children in reading
                // order, by row and then by column, so that Tab and
                // Shift+Tab go through the rows in order and leave the table
                // at its ends, also after rows were scrolled out and in again.
                // The view adds each cell it makes after the others, in the
                // order rows come into view.
                function keepCellsInReadingOrder() {
                    const children = contentItem.children
                    const cells = []
                    for (let i = 0; i < children.length; ++i) {
                        if (children[i].isInputTableCell === true)
                            cells.push(children[i])
                    }
                    const sorted = cells.slice().sort((first, second) => first.row - second.row
                                                                         || first.column - second.column)
                    if (sorted.every((cell, i) => cell === cells[i]))
                        return
                    for (let i = 1; i < sorted.length; ++i)
                        TabOrder.placeAfter(sorted[i], sorted[i - 1])
                }

                // Sorts once the cells of the change have their places.
                Timer {
                    id: readingOrderTimer
                    interval: 0
                    onTriggered: tableView.keepCellsInReadingOrder()
                }

                // A table scrolled while its frame was lower keeps no offset
                // beyond its rows once the frame has grown: with room for
                // every row it shows them from the first.
                function keepWithinRows() {
                    const lowest = originY + Math.max(0, contentHeight - height)
                    if (contentY > lowest)
                        contentY = lowest
                }

                Layout.fillWidth: true
                Layout.fillHeight: true
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                // Rows come into view at once, so that their editors exist.
                animate: false
                // Every cell is made anew: a cell made for the active row
                // takes the keys as it is completed, also while the table
                // lays its rows out anew around a focused field.
                reuseItems: false
                columnSpacing: L.Theme.padding
                rowSpacing: 0
                ScrollBar.vertical: L.ScrollBar {
                    view: tableView
                }

                // A row made active by a click on its editor is already in
                // view; this only brings it fully in once the click is done.
                onActiveRowChanged: Qt.callLater(showActiveRow)
                onHeightChanged: keepWithinRows()
                onContentHeightChanged: keepWithinRows()
                // The titles follow the widths of the columns laid out.
                onContentWidthChanged: headerView.relayout()
                onRowsChanged: {
                    headerView.relayout()
                    readingOrderTimer.restart()
                }
                onColumnsChanged: headerView.relayout()
            }
        }
    }

    L.DashedButton {
        id: addButton
        objectName: "addRowButton"
        Layout.fillWidth: true
        Layout.minimumHeight: implicitHeight
        visible: control.editingEnabled
        icon.name: "plus"
        //% "Add"
        text: qsTrId("action-add-row")
        onClicked: {
            // The new row's cells take the focus from the table.
            tableView.forceActiveFocus()
            tableView.appendRow()
        }
    }

    L.WarningPane {
        objectName: "warningPane"
        Layout.fillWidth: true
        Layout.minimumHeight: implicitHeight
        visible: control.warning !== ""
        text: control.warning
    }
}
