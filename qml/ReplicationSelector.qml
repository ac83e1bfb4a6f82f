import QtQuick
import QtQuick.Controls as QQC
import Orvane.Lumivo as L

// The size of one replication block, columns "x" rows, in the kit's
// drop-down box. The box holds no entries: it opens a grid of dots as large
// as the plate in which the pointer previews a block and a click picks it.
L.ComboBox {
    id: control
    objectName: "replicationSelector"

    required property int columns
    required property int rows
    property int selectedColumns: 1
    property int selectedRows: 1
    readonly property int cellSize: 24

    // The block the pointer shows in the open grid, else the chosen one.
    readonly property bool showsHovered: popup.visible && grid.hoveredColumn >= 0 && grid.hoveredRow >= 0
    readonly property int shownColumns: Math.max(1, showsHovered ? grid.hoveredColumn + 1 : selectedColumns)
    readonly property int shownRows: Math.max(1, showsHovered ? grid.hoveredRow + 1 : selectedRows)

    model: 0
    displayText: shownColumns + "x" + shownRows

    popup: QQC.Popup {
        id: gridPopup
        objectName: "replicationPopup"
        readonly property rect geometry: Qt.rect(x, y, width, height)

        modal: true
        dim: false
        padding: 0
        y: control.height + L.Theme.spacing
        width: control.columns * control.cellSize
        height: control.rows * control.cellSize

        background: L.GlassPane {
            id: glass
            objectName: "replicationGlass"
            backdropSource: control
        }

        onGeometryChanged: glass.updateEffect()
        onVisibleChanged: {
            if (visible)
                glass.updateEffect()
        }
        // A reopened grid starts without a hovered cell.
        onAboutToShow: {
            grid.hoveredColumn = -1
            grid.hoveredRow = -1
        }

        contentItem: MouseArea {
            objectName: "replicationHoverArea"
            acceptedButtons: Qt.NoButton
            hoverEnabled: true
            onExited: {
                grid.hoveredColumn = -1
                grid.hoveredRow = -1
            }

            Grid {
                id: grid
                objectName: "replicationGrid"
                property int hoveredColumn: -1
                property int hoveredRow: -1

                columns: control.columns
                spacing: 0

                Repeater {
                    model: control.columns * control.rows

                    Item {
                        id: cell
                        objectName: "replicationCell-" + column + "-" + row
                        required property int index
                        readonly property int column: index % control.columns
                        readonly property int row: Math.floor(index / control.columns)
                        readonly property bool chosen: column < control.selectedColumns && row < control.selectedRows
                        readonly property bool hovered: column <= grid.hoveredColumn && row <= grid.hoveredRow

                        width: control.cellSize
                        height: control.cellSize

                        Rectangle {
                            objectName: "replicationDot"
                            anchors.fill: parent
                            anchors.margins: 2
                            radius: width / 2
                            color: cell.chosen ? L.Theme.accent : L.Theme.shadedBackground
                            opacity: cell.hovered ? 1 : 0.5
                            border.width: cell.hovered || cell.chosen ? 2 : 1
                            border.color: cell.hovered ? L.Theme.accent : L.Theme.subtleBorder
                        }

                        MouseArea {
                            anchors.fill: parent
                            hoverEnabled: true
                            onEntered: {
                                grid.hoveredColumn = cell.column
                                grid.hoveredRow = cell.row
                            }
                            onClicked: {
                                control.selectedColumns = cell.column + 1
                                control.selectedRows = cell.row + 1
                                gridPopup.close()
                            }
                        }
                    }
                }
            }
        }
    }
}
