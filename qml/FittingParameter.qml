import QtQuick
import QtQuick.Layouts
import QtQuick.Controls
import QtQuick.Controls.Material
import Orvane.Lumivo as L
import Orvane.App

// A framed table of the fitting method's parameters: the formula picture
// beside the names and values, editable values as text fields, and an
// optional button that asks for parameters from elsewhere.
Control {
    id: control
    objectName: "fittingParameter"

    property alias model: table.model
    property alias rows: table.rows
    required property string formula_source
    required property bool editable
    property bool withLoadButton: false
    property real rowHeight: 54
    property real inputWidth: 82

    // Where the table starts, from the control's left edge.
    readonly property real tableLeft: leftPadding + table.x

    signal loadClicked()

    // Whether the cell at row and column may be edited, by the model's flags.
    function cellEditable(row, column) {
        const tableModel = table.model
        return tableModel !== null && tableModel !== undefined
            && (tableModel.flags(tableModel.index(row, column)) & Qt.ItemIsEditable) !== 0
    }

    topPadding: 0
    bottomPadding: 0
    leftPadding: L.Theme.spacing
    rightPadding: L.Theme.spacing
    clip: true
    implicitWidth: leftPadding + formulaColumn.implicitWidth + grid.columnSpacing + table.implicitWidth + rightPadding
    implicitHeight: grid.implicitHeight + topPadding + bottomPadding

    Behavior on implicitWidth {
        NumberAnimation {
            duration: 100
            easing.type: Easing.OutQuad
        }
    }

    topInset: topPadding + header.height + 5

    TextMetrics {
        id: headerMetrics
        font: L.Theme.font.small
        text: "Xg"
    }

    TextMetrics {
        id: headerHeightMetrics
        font: L.Theme.font.small
        text: "Xg"
    }

    background: Item {
        objectName: "fittingParameterFrame"

        Rectangle {
            anchors.fill: parent
            radius: 10
            color: L.Theme.shadedForeground
            opacity: 0.1
        }

        Repeater {
            objectName: "rowDividers"
            model: Math.max(0, table.rows - 1)

            L.Divider {
                required property int index
                objectName: "rowDivider"
                x: control.tableLeft
                y: control.rowHeight * (index + 1)
                width: parent.width - x
            }
        }
    }

    // Two columns by hand: the formula title over the formula column, the
    // table's header over the table. Positioners keep the table's own
    // layout passes apart from the frame's.
    contentItem: Item {
        id: grid

        readonly property real columnSpacing: L.Theme.spacing
        readonly property real rowSpacing: 5
        readonly property real bodyTop: header.height + rowSpacing

        implicitWidth: formulaColumn.implicitWidth + columnSpacing + table.implicitWidth
        implicitHeight: bodyTop + Math.max(table.implicitHeight, formulaColumn.implicitHeight)

        onWidthChanged: relayoutTimer.restart()
        onHeightChanged: relayoutTimer.restart()

        Label {
            objectName: "formulaTitle"
            height: header.height
            verticalAlignment: Text.AlignVCenter
            font: L.Theme.font.small
            color: L.Theme.shadedForeground
            //% "Formula"
            text: qsTrId("formula")
        }

        // The model's column titles over the table's columns, placed by
        // hand: a header view keeps a connection to the model after it is
        // gone, and the model's next change of its titles (on every change
        // of the language) then crashes the application.
        Item {
            id: header
            objectName: "fittingParameterHeader"
            x: table.x
            width: Math.max(0, grid.width - x)
            height: Math.ceil(headerHeightMetrics.height)
            clip: true

            Repeater {
                model: table.columnTitles

                Label {
                    required property int index
                    required property string modelData
                    objectName: "headerLabel"
                    x: index === 0 ? 0 : table.columnWidths[0] + table.columnSpacing
                    font: L.Theme.font.small
                    color: L.Theme.shadedForeground
                    textFormat: Text.PlainText
                    text: modelData
                }
            }
        }

        Item {
            id: formulaColumn
            objectName: "formulaColumn"
            y: grid.bodyTop
            width: implicitWidth
            height: grid.height - y
            implicitWidth: Math.max(formulaHolder.implicitWidth, loadButton.visible ? loadButton.width : 0)
            implicitHeight: 2 * L.Theme.spacing + formulaHolder.implicitHeight
                            + (loadButton.visible ? L.Theme.spacing + loadButton.height : 0)

            Item {
                id: formulaHolder
                objectName: "formulaHolder"
                y: L.Theme.spacing
                width: implicitWidth
                height: implicitHeight
                implicitWidth: (formulaLoader.item ? formulaLoader.item.implicitWidth : 0) + 2 * L.Theme.spacing
                implicitHeight: formulaLoader.item ? formulaLoader.item.implicitHeight : 0

                Loader {
                    id: formulaLoader
                    objectName: "formulaLoader"
                    x: L.Theme.spacing
                    source: control.formula_source === "" ? "" : "qrc:/formulae/" + control.formula_source + ".qml"
                }
            }

            L.Button {
                id: loadButton
                objectName: "fittingParameterLoad"
                y: formulaColumn.height - L.Theme.spacing - height
                width: 30
                height: 30
                visible: control.withLoadButton
                icon.name: "download-simple"
                Material.accent: L.Theme.foreground
                background.opacity: 0.5
                onClicked: control.loadClicked()
            }
        }

        TableView {
            id: table
            objectName: "fittingParameterTable"

            // Column widths measured from the model's texts, so that the
            // table's size never depends on which cells it has laid out.
            property var columnWidths: [0, 0]
            // The model's titles of the two columns.
            property var columnTitles: ["", ""]

            function measure() {
                columnTitles = titles()
                columnWidths = measuredWidths()
            }

            function titles() {
                const tableModel = model
                const result = ["", ""]
                if (!tableModel)
                    return result
                for (let column = 0; column < 2; ++column) {
                    const title = tableModel.headerData(column, Qt.Horizontal, Qt.DisplayRole)
                    result[column] = title === undefined || title === null ? "" : String(title)
                }
                return result
            }

            function measuredWidths() {
                const tableModel = model
                const widths = [0, 0]
                if (!tableModel)
                    return widths
                for (let row = 0; row < rows; ++row) {
                    for (let column = 0; column < 2; ++column) {
                        if (control.editable && control.cellEditable(row, column)) {
                            widths[column] = Math.max(widths[column], control.inputWidth)
                            continue
                        }
                        const text = tableModel.data(tableModel.index(row, column), Qt.UserRole + 1)
                        cellMetrics.text = text === undefined || text === null ? "" : String(text)
                        widths[column] = Math.max(widths[column], Math.ceil(cellMetrics.advanceWidth))
                    }
                }
                for (let column = 0; column < 2; ++column) {
                    headerMetrics.text = columnTitles[column]
                    widths[column] = Math.max(widths[column], Math.ceil(headerMetrics.advanceWidth))
                }
                return widths
            }

            x: formulaColumn.width + grid.columnSpacing
            y: grid.bodyTop
            width: Math.max(implicitWidth, grid.width - x)
            height: implicitHeight
            implicitWidth: rows > 0 ? columnWidths[0] + columnSpacing + columnWidths[1] : 0
            implicitHeight: rows > 0 ? rows * control.rowHeight + (rows - 1) * rowSpacing : 0
            columnSpacing: L.Theme.spacing
            rowSpacing: 1
            interactive: false
            // Clicks go to the cells' fields, not to the table's own selection.
            pointerNavigationEnabled: false
            keyNavigationEnabled: false
            columnWidthProvider: column => columnWidths[column] ?? 0
            rowHeightProvider: () => control.rowHeight

            onColumnWidthsChanged: relayoutTimer.restart()
            onRowsChanged: measure()
            onModelChanged: measure()
            Component.onCompleted: measure()

            // Re-measured after every change of the model.
            Connections {
                target: table.model
                function onDataChanged() { table.measure() }
                function onModelReset() { table.measure() }
                function onRowsInserted() { table.measure() }
                function onRowsRemoved() { table.measure() }
                function onHeaderDataChanged() { table.measure() }
            }

            Connections {
                target: control
                function onEditableChanged() { table.measure() }
                function onInputWidthChanged() { table.measure() }
            }

            TextMetrics {
                id: cellMetrics
                font: L.Theme.font.body
            }

            delegate: Item {
                id: cell

                required property var model
                required property int row
                required property int column
                required property var name
                required property var value
                readonly property string nameText: name === undefined || name === null ? "" : String(name)
                readonly property bool editableCell: control.editable
                    && control.cellEditable(row, column)

                implicitHeight: control.rowHeight
                implicitWidth: editableCell ? control.inputWidth : cellLabel.implicitWidth

                Label {
                    id: cellLabel
                    objectName: "parameterLabel"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: !cell.editableCell
                    font: L.Theme.font.body
                    textFormat: Text.PlainText
                    text: cell.nameText
                }

                L.TextField {
                    id: valueField
                    objectName: "parameterField"

                    // The shown text of the stored value: empty for no value.
                    readonly property string shownText: cell.nameText === ""
                        ? "" : L.MathUtil.formatNumber(cell.value, { format: 'g' })

                    anchors.verticalCenter: parent.verticalCenter
                    width: control.inputWidth
                    visible: cell.editableCell
                    enabled: visible
                    selectByMouse: true
                    inputMethodHints: Qt.ImhFormattedNumbersOnly
                    Material.background: L.Theme.shadedBackground
                    validator: DoubleValidator {
                        locale: Qt.locale().name
                    }
                    text: shownText

                    // A new stored value replaces what the field shows, also
                    // after the user typed into it.
                    onShownTextChanged: text = shownText
                    // The validator finishes only complete numbers; an
                    // untouched field keeps the stored value, which the shown
                    // text may round.
                    onEditingFinished: {
                        if (!acceptableInput || text === shownText)
                            return
                        const number = Number.fromLocaleString(Qt.locale(), text)
                        if (!isNaN(number))
                            cell.model.value = number
                    }
                }
            }
        }
    }

    // Tells the table to lay itself out again once the grid's size settles.
    Timer {
        id: relayoutTimer
        interval: 1
        repeat: false
        onTriggered: {
            if (control.visible)
                table.forceLayout()
        }
    }
}
