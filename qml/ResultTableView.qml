import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Orvane.Lumivo as L
import Orvane.App

// One result table of an assay (blanks, standards or samples): the model's
// column titles, its kind's label tag beside the rows and the rows on a
// rounded box, with separators between them. Readout columns are at least
// 100 px, the result column 80 px and the formula column 30 px wide; where
// the table has room, every column is as wide as its widest text (title or
// cell), so that no text wraps; where it has not, the columns keep those
// base widths and long texts wrap. Spare width goes in equal halves to the
// first column and the column before the result. Formula cells show a
// formula icon whose popup shows the formula.
Control {
    id: control
    objectName: "resultTableView"

    property alias wellType: tag.type
    property alias title: tag.text
    property alias titleForeground: tag.foreground
    property alias titleBackground: tag.background
    property alias model: tableView.model
    property alias rows: tableView.rows
    property real rowHeight: 54
    property bool withLabel: true
    readonly property alias formulaPopupGroup: formulaPopupGroup
    readonly property alias layoutDeferrer: layoutDeferrer

    topPadding: 0
    bottomPadding: 0
    leftPadding: L.Theme.spacing + 5
    rightPadding: L.Theme.spacing
    topInset: padding + header.height + 5
    implicitWidth: leftPadding + grid.implicitWidth + rightPadding
    implicitHeight: topPadding + grid.implicitHeight + bottomPadding

    onWidthChanged: layoutDeferrer.restart()

    ButtonGroup {
        id: formulaPopupGroup
        objectName: "formulaPopupGroup"
        exclusive: true
    }

    // Coalesces bursts of size changes into one new layout of the columns,
    // and lays out nothing while the table is hidden.
    Timer {
        id: layoutDeferrer
        objectName: "layoutDeferrer"
        interval: 1
        repeat: false
        onTriggered: {
            if (!control.visible)
                return
            header.forceLayout()
            tableView.forceLayout()
        }
    }

    TextMetrics {
        id: headerMetrics
        font: L.Theme.font.small
        text: "Xg"
    }

    // The fonts of the column titles and of the cells, for the widths of
    // their texts.
    FontMetrics {
        id: titleMetrics
        font: headerMetrics.font
        onFontChanged: tableView.measureTexts()
    }

    FontMetrics {
        id: cellMetrics
        font: control.font
        onFontChanged: tableView.measureTexts()
    }

    background: Rectangle {
        objectName: "resultTableFrame"
        radius: 10
        color: L.Theme.shadedForeground
        opacity: 0.1
    }

    // A grid of two columns by hand (one without the label): the corner and
    // the column titles above, the label tag and the table below. Plain
    // positions keep the table's own layout passes apart from the frame's.
    contentItem: Item {
        id: grid

        readonly property real columnSpacing: 32
        readonly property real rowSpacing: 5
        readonly property real tableLeft: control.withLabel ? tag.implicitWidth + columnSpacing : 0
        readonly property real bodyTop: header.height + rowSpacing

        implicitWidth: tableLeft + tableView.implicitWidth
        implicitHeight: bodyTop + Math.max(tableView.implicitHeight,
                                           control.withLabel ? L.Theme.spacing + tag.implicitHeight : 0)

        onWidthChanged: layoutDeferrer.restart()

        HorizontalHeaderView {
            id: header
            objectName: "resultTableHeader"
            x: grid.tableLeft
            width: Math.max(0, grid.width - x)
            implicitWidth: tableView.implicitWidth
            // A fixed height, so that the header never waits for its cells.
            height: Math.ceil(headerMetrics.height)
            syncView: tableView
            interactive: false
            clip: true

            delegate: Label {
                required property var display
                objectName: "resultTableTitle"
                font: L.Theme.font.small
                color: L.Theme.shadedForeground
                textFormat: Text.PlainText
                text: display ?? ""
            }
        }

        WellLabelTag {
            id: tag
            objectName: "resultTableTag"
            y: grid.bodyTop + L.Theme.spacing
            width: implicitWidth
            height: implicitHeight
            visible: control.withLabel
        }

        TableView {
            id: tableView
            objectName: "resultTable"

            readonly property real readoutColumnWidth: 100
            readonly property real resultColumnWidth: 80
            readonly property real formulaColumnWidth: 30
            readonly property bool hasFormula: model ? model.hasFormula === true : false
            readonly property int resultColumn: hasFormula ? columns - 2 : columns - 1
            readonly property int stretchColumn: hasFormula ? columns - 3 : columns - 2
            readonly property real baseColumnsWidth: {
                if (columns <= 0)
                    return 0
                const formulaColumns = hasFormula ? 1 : 0
                const readoutColumns = columns - 1 - formulaColumns
                return readoutColumns * readoutColumnWidth + resultColumnWidth
                    + formulaColumns * formulaColumnWidth + (columns - 1) * columnSpacing
            }
            // The width of the widest text of each column, its title
            // included; measured anew whenever the model's texts change.
            property var textWidths: []
            // The columns' width when each is as wide as its widest text
            // (and no narrower than its base width).
            readonly property real textColumnsWidth: {
                let total = columns > 0 ? (columns - 1) * columnSpacing : 0
                for (let column = 0; column < columns; ++column)
                    total += textWidthOfColumn(column)
                return total
            }
            readonly property bool textsFit: textColumnsWidth <= width
            readonly property real stretchAvailableWidth: width - (textsFit ? textColumnsWidth : baseColumnsWidth)

            function baseWidthOfColumn(column) {
                if (column === resultColumn)
                    return resultColumnWidth
                if (hasFormula && column === columns - 1)
                    return formulaColumnWidth
                return readoutColumnWidth
            }

            function textWidthOfColumn(column) {
                const base = baseWidthOfColumn(column)
                if (hasFormula && column === columns - 1)
                    return base
                return Math.max(base, textWidths[column] ?? 0)
            }

            function widthOfColumn(column) {
                const own = textsFit ? textWidthOfColumn(column) : baseWidthOfColumn(column)
                if ((column === 0 || column === stretchColumn) && stretchAvailableWidth > 0)
                    return own + stretchAvailableWidth / 2
                return own
            }

            // The widest line of `text` in `metrics`' font, whole pixels.
            function widestLine(text, metrics) {
                let widest = 0
                for (const line of String(text ?? "").split("\n"))
                    widest = Math.max(widest, Math.ceil(metrics.advanceWidth(line)))
                return widest
            }

            function measureTexts() {
                const widths = []
                const table = model
                for (let column = 0; table && column < columns; ++column) {
                    let widest = widestLine(table.headerData(column, Qt.Horizontal), titleMetrics)
                    for (let row = 0; row < rows; ++row)
                        widest = Math.max(widest, widestLine(table.data(table.index(row, column)), cellMetrics))
                    widths.push(widest)
                }
                textWidths = widths
                layoutDeferrer.restart()
            }

            onModelChanged: measureTexts()
            onRowsChanged: measureTexts()
            onColumnsChanged: measureTexts()
            Component.onCompleted: measureTexts()

            Connections {
                target: tableView.model
                ignoreUnknownSignals: true
                function onModelReset() { tableView.measureTexts() }
                function onDataChanged() { tableView.measureTexts() }
                function onHeaderDataChanged() { tableView.measureTexts() }
                function onLayoutChanged() { tableView.measureTexts() }
            }

            x: grid.tableLeft
            y: grid.bodyTop
            width: Math.max(0, grid.width - x)
            height: implicitHeight
            implicitWidth: baseColumnsWidth
            implicitHeight: rows > 0 ? contentHeight : 0
            columnSpacing: L.Theme.spacing
            rowSpacing: 1
            interactive: false
            pointerNavigationEnabled: false
            keyNavigationEnabled: false
            columnWidthProvider: column => widthOfColumn(column)

            onWidthChanged: layoutDeferrer.restart()

            delegate: Item {
                id: cell

                required property int row
                required property int column
                required property var display
                required property var type
                required property var formula
                readonly property bool formulaCell: type === ResultModel.Formula

                implicitWidth: content.item ? content.item.implicitWidth : 0
                implicitHeight: Math.max(control.rowHeight,
                                         (content.item ? content.item.implicitHeight : 0) + 2 * L.Theme.spacing)

                Loader {
                    id: content
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    width: cell.formulaCell ? implicitWidth : cell.width
                    sourceComponent: cell.formulaCell ? formulaComponent : valueComponent
                }

                Component {
                    id: valueComponent
                    Label {
                        objectName: "resultCell"
                        width: cell.width
                        wrapMode: Text.Wrap
                        textFormat: Text.PlainText
                        text: cell.display ?? ""
                    }
                }

                Component {
                    id: formulaComponent
                    FormulaPopupIcon {
                        objectName: "resultFormulaIcon"
                        ButtonGroup.group: formulaPopupGroup
                        tableWidth: tableView.width
                        formula: cell.formula
                        variablesModel: ResultController.evaluationVariableModel
                    }
                }

                L.Divider {
                    objectName: "resultRowDivider"
                    visible: cell.column === 0 && cell.row < tableView.rows - 1
                    y: cell.height
                    width: tableView.width + L.Theme.spacing
                }
            }
        }
    }
}
