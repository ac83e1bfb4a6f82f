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
// into view on the next turn of the event loop.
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

        // As wide as the table's columns inside the padding.
        implicitWidth: tableView.contentWidth + 2 * L.Theme.padding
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

            HorizontalHeaderView {
                id: headerView
                objectName: "headerView"
                // A fixed height, so the table's height does not change once
                // the header cells exist.
                Layout.fillWidth: true
                Layout.preferredHeight: frame.headerHeight
                syncView: tableView
                clip: true
                delegate: Label {
                    required property var display
                    objectName: "headerLabel"
                    text: display ?? ""
                    textFormat: Text.PlainText
                    color: L.Theme.shadedForeground
                    font: L.Theme.font.small
                    padding: 5
                    verticalAlignment: Text.AlignVCenter
                }
            }

            TableView {
                id: tableView
                objectName: "tableView"

                property bool editingEnabled: control.editingEnabled
                property int activeRow: -1

                // Scrolls the active row into view once its cells exist.
                function showActiveRow() {
                    if (activeRow < 0)
                        return
                    forceLayout()
                    if (activeRow < rows)
                        positionViewAtRow(activeRow, TableView.Contain)
                }

                Layout.fillWidth: true
                Layout.fillHeight: true
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                columnSpacing: L.Theme.padding
                rowSpacing: 0
                ScrollBar.vertical: L.ScrollBar {
                    view: tableView
                }

                onActiveRowChanged: Qt.callLater(showActiveRow)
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
            tableView.activeRow = tableView.rows
            tableView.model.append()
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
