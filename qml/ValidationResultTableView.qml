import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Orvane.Lumivo as L
import Orvane.App

// The validation verdicts of an assay: one row per criterion with a pass,
// fail or warning pill, the criterion's name and a formula icon whose popup
// shows the criterion's formula; titles above the first two columns and
// separators between the rows.
Control {
    id: control
    objectName: "validationResultTableView"

    property alias model: tableView.model
    property alias rows: tableView.rows
    property real rowHeight: 54
    readonly property alias formulaPopupGroup: formulaPopupGroup
    readonly property alias layoutDeferrer: layoutDeferrer

    topPadding: 0
    bottomPadding: 0
    leftPadding: L.Theme.spacing
    rightPadding: L.Theme.spacing
    topInset: padding + header.height + 5
    implicitWidth: leftPadding + tableView.implicitWidth + rightPadding
    implicitHeight: topPadding + column.implicitHeight + bottomPadding
    clip: true

    Behavior on implicitWidth {
        NumberAnimation {
            duration: 100
            easing.type: Easing.OutQuad
        }
    }

    ButtonGroup {
        id: formulaPopupGroup
        objectName: "formulaPopupGroup"
        exclusive: true
    }

    // Coalesces bursts of size changes into one new layout of the table,
    // and lays out nothing while the table is hidden.
    Timer {
        id: layoutDeferrer
        objectName: "layoutDeferrer"
        interval: 1
        repeat: false
        onTriggered: {
            if (control.visible)
                tableView.forceLayout()
        }
    }

    TextMetrics {
        id: headerMetrics
        font: L.Theme.font.small
        text: "Xg"
    }

    background: Item {
        objectName: "validationTableFrame"

        Rectangle {
            anchors.fill: parent
            radius: 10
            color: L.Theme.shadedForeground
            opacity: 0.1
        }

        // One separator per boundary between two rows.
        Column {
            objectName: "validationRowDividers"
            y: control.rowHeight
            width: parent.width
            spacing: control.rowHeight

            Repeater {
                model: Math.max(0, tableView.rows - 1)

                L.Divider {
                    objectName: "validationRowDivider"
                    width: parent.width
                }
            }

            L.Spacer {}
        }
    }

    contentItem: Column {
        id: column
        spacing: 5

        onWidthChanged: layoutDeferrer.restart()
        onHeightChanged: layoutDeferrer.restart()

        HorizontalHeaderView {
            id: header
            objectName: "validationTableHeader"
            width: parent.width
            // A fixed height, so that the header never waits for its cells.
            height: Math.ceil(headerMetrics.height)
            syncView: tableView
            interactive: false
            clip: true

            // Titles of the status and name columns only.
            delegate: Label {
                required property var display
                required property int column
                objectName: "validationTableTitle"
                visible: column < 2
                font: L.Theme.font.small
                color: L.Theme.shadedForeground
                textFormat: Text.PlainText
                text: display ?? ""
            }
        }

        TableView {
            id: tableView
            objectName: "validationTable"
            width: parent.width
            height: implicitHeight
            implicitWidth: rows > 0 ? contentWidth : 0
            implicitHeight: rows > 0 ? contentHeight : 0
            columnSpacing: L.Theme.spacing
            rowSpacing: 1
            interactive: false
            pointerNavigationEnabled: false
            keyNavigationEnabled: false
            rowHeightProvider: () => control.rowHeight

            delegate: Item {
                id: cell

                required property int row
                required property int column
                required property var display
                required property var status
                required property var formula
                required property var formulaVariables
                required property bool isStatus
                required property bool isName
                required property bool isFormula

                // Never 0: the table refuses cells without width.
                implicitWidth: Math.max(1, content.item ? content.item.implicitWidth : 0)
                implicitHeight: control.rowHeight

                Loader {
                    id: content
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    sourceComponent: cell.isStatus ? statusComponent
                                   : cell.isName ? nameComponent
                                   : cell.isFormula ? formulaComponent
                                   : null
                }

                Component {
                    id: statusComponent
                    Label {
                        id: pill
                        objectName: "validationStatusPill"

                        readonly property color fill: cell.status === ValidationResultModel.Pass
                                                      ? L.Theme.goodForeground
                                                      : cell.status === ValidationResultModel.Fail
                                                        ? L.Theme.errorForeground : L.Theme.warningForeground
                        readonly property color textColor: L.Theme.textColor(fill)

                        height: 18
                        verticalAlignment: Text.AlignVCenter
                        leftPadding: 5 + statusIcon.width + L.Theme.padding
                        rightPadding: L.Theme.padding
                        font: L.Theme.font.small
                        color: textColor
                        textFormat: Text.PlainText
                        text: cell.display ?? ""

                        background: Rectangle {
                            objectName: "validationStatusFill"
                            radius: height
                            color: pill.fill
                        }

                        L.Icon {
                            id: statusIcon
                            objectName: "validationStatusIcon"
                            x: 5
                            anchors.verticalCenter: parent.verticalCenter
                            size: 12
                            weight: L.Icon.Bold
                            color: pill.textColor
                            name: cell.status === ValidationResultModel.Pass ? "check"
                                : cell.status === ValidationResultModel.Fail ? "minus" : "exclamation-mark"
                        }
                    }
                }

                Component {
                    id: nameComponent
                    Label {
                        objectName: "validationName"
                        textFormat: Text.PlainText
                        text: cell.display ?? ""
                    }
                }

                Component {
                    id: formulaComponent
                    FormulaPopupIcon {
                        objectName: "validationFormulaIcon"
                        ButtonGroup.group: formulaPopupGroup
                        tableWidth: tableView.width
                        formula: cell.formula
                        variablesModel: cell.formulaVariables
                    }
                }
            }
        }
    }
}
