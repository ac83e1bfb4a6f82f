import QtQuick
import QtQuick.Layouts
import QtQuick.Controls as QQC
import QtQuick.Controls.Material
import Orvane.Lumivo as L
import Orvane.App

// The modal dialog in which one formula is written: a large formula field
// over a palette of variables, brackets and operators, and, as the box asks,
// the formula's unit and its blank and dilution switches. Every change goes
// straight into the formula; closing keeps it.
QQC.Popup {
    id: popup

    property Formula formula: null
    property alias expectedResultType: editorField.expectedResultType
    property alias variablesModel: editorField.variablesModel
    property bool withUnit: false
    property bool withBlank: false
    property bool withDilution: false
    readonly property int minPopupWidth: 652
    readonly property int minPopupHeight: 303
    readonly property alias field: editorField

    // Operator text, its picture and its tool tip.
    readonly property var allOperators: [
        { name: "+", shown: "+", toolTip: QT_TRID_NOOP("tooltip-formula-operator-addition") },
        { name: "-", shown: "-", toolTip: QT_TRID_NOOP("tooltip-formula-operator-subtraction") },
        { name: "*", shown: "×", toolTip: QT_TRID_NOOP("tooltip-formula-operator-multiplication") },
        { name: "/", shown: "/", toolTip: QT_TRID_NOOP("tooltip-formula-operator-division") },
        { name: "<", shown: "<", toolTip: QT_TRID_NOOP("tooltip-formula-operator-less-than") },
        { name: ">", shown: ">", toolTip: QT_TRID_NOOP("tooltip-formula-operator-greater-than") },
        { name: "<=", shown: "≤", toolTip: QT_TRID_NOOP("tooltip-formula-operator-less-or-equal") },
        { name: ">=", shown: "≥", toolTip: QT_TRID_NOOP("tooltip-formula-operator-greater-or-equal") }
    ]
    readonly property var numericOperators: allOperators.slice(0, 4)
    readonly property var symbols: ["(", ")"]

    // Counts the variable table's resets, after which its titles are read anew.
    property int headerRevision: 0

    // The title of a variable column: the table's header text of the role
    // "name", empty where it gives none.
    function columnTitle(column, revision) {
        const model = popup.variablesModel
        const nameRole = Qt.UserRole + 1
        const title = model ? model.headerData(column, Qt.Horizontal, nameRole) : undefined
        return title === undefined || title === null ? "" : String(title)
    }

    Connections {
        target: popup.variablesModel
        function onModelReset() { ++popup.headerRevision }
        function onHeaderDataChanged() { ++popup.headerRevision }
    }

    function insert(text) {
        editorField.controller.insert_at_cursor(text)
    }

    // The workspace's main layout where the context has one, else the
    // window's content item. A plain Qt Quick window has no content item of
    // its own beside the overlay: there the scene's root object stands for
    // it, since the veil must not capture the overlay that holds it.
    function veilBackdrop() {
        if (typeof mainLayout !== "undefined" && mainLayout)
            return mainLayout
        const window = editorField.Window.window
        if (!window)
            return null
        const content = window.contentItem
        const overlay = QQC.Overlay.overlay
        if (overlay && overlay.parent === content) {
            for (let i = 0; i < content.children.length; ++i) {
                if (content.children[i] !== overlay)
                    return content.children[i]
            }
        }
        return content
    }

    parent: QQC.Overlay.overlay
    anchors.centerIn: parent
    modal: true
    padding: 30
    topPadding: 20
    implicitWidth: Math.max(contentWidth + 2 * padding, minPopupWidth)
    implicitHeight: Math.max(contentHeight + 2 * padding, minPopupHeight)

    background: Rectangle {
        objectName: "editorBackground"
        radius: 23
        color: popup.Material.background
    }

    QQC.Overlay.modal: L.GlassPane {
        objectName: "editorVeil"
        backdropSource: popup.visible ? popup.veilBackdrop() : null
        radius: 0
    }

    onOpened: {
        editorField.forceActiveFocus()
        editorField.controller.move_cursor_to_end()
    }

    contentItem: ColumnLayout {
        spacing: 34

        Text {
            objectName: "editorHeading"
            Layout.preferredHeight: 33
            text: qsTrId("formulaeditor-mainheading")
            font: L.Theme.font.heading
            color: popup.Material.foreground
        }

        ColumnLayout {
            spacing: 20

            GridLayout {
                columns: 2
                rowSpacing: 20
                columnSpacing: L.Theme.padding

                L.Icon {
                    name: "function"
                    weight: L.Icon.Bold
                }

                FormulaField {
                    id: editorField
                    objectName: "editorField"
                    Layout.fillWidth: true
                    editableField: true
                    minFormulaWidth: 340
                    maxFormulaWidth: 850
                    formula: popup.formula
                    onEditingFinished: popup.close()
                }

                Item {}

                RowLayout {
                    spacing: L.Theme.spacing

                    ColumnLayout {
                        Layout.minimumWidth: 250
                        Layout.alignment: Qt.AlignTop
                        spacing: L.Theme.padding

                        QQC.HorizontalHeaderView {
                            objectName: "variableHeader"
                            Layout.fillWidth: true
                            syncView: popup.variablesModel ? variableTable : null
                            interactive: false
                            clip: true
                            // A column without a title keeps a size, as the header asks.
                            delegate: Item {
                                required property var model
                                implicitWidth: Math.max(1, title.implicitWidth)
                                implicitHeight: title.implicitHeight

                                required property int index

                                QQC.Label {
                                    id: title
                                    objectName: "variableColumnTitle"
                                    text: popup.columnTitle(parent.index, popup.headerRevision)
                                    textFormat: Text.PlainText
                                    font: L.Theme.font.body
                                }
                            }
                        }

                        TableView {
                            id: variableTable
                            objectName: "variableTable"
                            Layout.fillWidth: true
                            Layout.preferredHeight: contentHeight
                            columnSpacing: 40
                            rowSpacing: L.Theme.padding
                            interactive: false
                            model: popup.variablesModel

                            delegate: Rectangle {
                                required property string name
                                required property string formulaName
                                required property color background
                                required property color foreground

                                objectName: "variableChip"
                                implicitWidth: chipLabel.implicitWidth + 2 * L.Theme.spacing
                                implicitHeight: 25
                                radius: 10
                                color: background
                                border.width: 1
                                border.color: Qt.colorEqual(background, popup.background.color)
                                              ? L.Theme.formulaOperator : background

                                Text {
                                    id: chipLabel
                                    anchors.centerIn: parent
                                    text: parent.name
                                    textFormat: Text.PlainText
                                    font: L.Theme.font.body
                                    color: parent.foreground
                                }

                                MouseArea {
                                    anchors.fill: parent
                                    onClicked: popup.insert(parent.formulaName)
                                }
                            }
                        }
                    }

                    RowLayout {
                        Layout.alignment: Qt.AlignTop
                        spacing: 40

                        ColumnLayout {
                            Layout.alignment: Qt.AlignTop
                            spacing: L.Theme.padding

                            Text {
                                text: qsTrId("formulaeditor-heading-symbols")
                                font: L.Theme.font.body
                                color: popup.Material.foreground
                            }

                            GridLayout {
                                columns: 2
                                columnSpacing: L.Theme.padding
                                rowSpacing: L.Theme.padding

                                Repeater {
                                    model: popup.symbols
                                    PaletteChip {
                                        required property string modelData
                                        objectName: "symbolChip"
                                        text: modelData
                                        onClicked: popup.insert(modelData)
                                    }
                                }
                            }

                            PaletteChip {
                                objectName: "dilutionChip"
                                visible: popup.formula !== null && popup.formula.dilutionManualProcessing
                                implicitWidth: implicitLabelWidth + 2 * L.Theme.padding
                                text: qsTrId("formula-variable-dilution")
                                onClicked: popup.insert("DILUTION[0]")
                            }
                        }

                        ColumnLayout {
                            Layout.alignment: Qt.AlignTop
                            spacing: L.Theme.padding

                            Text {
                                text: qsTrId("formulaeditor-heading-operators")
                                font: L.Theme.font.body
                                color: popup.Material.foreground
                            }

                            GridLayout {
                                columns: 2
                                columnSpacing: L.Theme.padding
                                rowSpacing: L.Theme.padding

                                Repeater {
                                    objectName: "operatorChips"
                                    model: popup.expectedResultType === Formula.Numeric ? popup.numericOperators
                                                                                         : popup.allOperators
                                    PaletteChip {
                                        required property var modelData
                                        objectName: "operatorChip"
                                        text: modelData.shown
                                        color: L.Theme.formulaOperator
                                        border.width: 0
                                        toolTipText: qsTrId(modelData.toolTip)
                                        onClicked: popup.insert(modelData.name)
                                    }
                                }
                            }
                        }
                    }
                }
            }

            L.Divider {
                objectName: "unitDivider"
                visible: popup.withUnit
                gradiated: true
            }

            RowLayout {
                objectName: "unitRow"
                visible: popup.withUnit
                spacing: L.Theme.spacing

                Text {
                    text: qsTrId("evaluation-unit")
                    font: L.Theme.font.body
                    color: popup.Material.foreground
                }

                L.TextField {
                    objectName: "unitField"
                    Layout.preferredWidth: 74
                    text: popup.formula ? popup.formula.unit : ""
                    onEditingFinished: {
                        if (popup.formula)
                            popup.formula.unit = text
                    }
                }
            }

            L.Divider {
                objectName: "processingDivider"
                visible: popup.withBlank || popup.withDilution
                gradiated: true
            }

            ProcessingRow {
                objectName: "blankRow"
                visible: popup.withBlank
                label: qsTrId("formula-editor-auto-blank-processing")
                help: qsTrId("help-formula-editor-auto-blank-processing")
                checked: popup.formula ? popup.formula.blankAutoProcessing : false
                onToggled: on => {
                    if (popup.formula)
                        popup.formula.blankAutoProcessing = on
                }
            }

            ProcessingRow {
                objectName: "dilutionRow"
                visible: popup.withDilution
                label: qsTrId("formula-editor-manual-dilution-processing")
                help: qsTrId("help-formula-editor-manual-dilution-processing")
                checked: popup.formula ? popup.formula.dilutionManualProcessing : false
                onToggled: on => {
                    if (popup.formula)
                        popup.formula.dilutionManualProcessing = on
                }
            }
        }
    }

    // A 25 × 25 palette chip outlined in the operator colour; a click
    // inserts, a tool tip explains where one is given.
    component PaletteChip: Rectangle {
        id: chip
        property alias text: chipText.text
        property string toolTipText: ""
        readonly property real implicitLabelWidth: chipText.implicitWidth
        signal clicked()

        implicitWidth: 25
        implicitHeight: 25
        radius: 10
        color: "transparent"
        border.width: 1
        border.color: L.Theme.formulaOperator

        Text {
            id: chipText
            anchors.centerIn: parent
            font: L.Theme.font.body
            textFormat: Text.PlainText
            color: popup.Material.foreground
        }

        MouseArea {
            id: chipArea
            anchors.fill: parent
            hoverEnabled: true
            onClicked: chip.clicked()
        }

        L.ToolTip {
            objectName: "chipToolTip"
            text: chip.toolTipText
            visible: chip.toolTipText !== "" && (chipArea.containsMouse || chipArea.pressed)
        }
    }

    // A switch beside its label and help text.
    component ProcessingRow: RowLayout {
        property alias label: labelText.text
        property alias help: helpText.text
        property alias checked: processingSwitch.checked
        signal toggled(bool on)

        Layout.fillWidth: true
        spacing: L.Theme.spacing

        L.Switch {
            id: processingSwitch
            objectName: "processingSwitch"
            Layout.alignment: Qt.AlignTop | Qt.AlignLeft
            onToggled: parent.toggled(checked)
        }

        ColumnLayout {
            Layout.fillWidth: true

            Text {
                id: labelText
                Layout.fillWidth: true
                font: L.Theme.font.body
                color: popup.Material.foreground
            }

            Text {
                id: helpText
                Layout.fillWidth: true
                font: L.Theme.font.body
                wrapMode: Text.Wrap
                color: popup.Material.hintTextColor
            }
        }
    }
}
