import QtQuick
import Orvane.App

// A formula in a small display-only field, with a warning sign while it is
// not acceptable; a click opens the formula editor, where all editing
// happens. Field and editor each have their own controller over the same
// formula, so every edit shows in the box at once.
Item {
    id: box

    property Formula formula: null
    property alias expectedResultType: field.expectedResultType
    property alias minFormulaWidth: field.minFormulaWidth
    property alias maxFormulaWidth: field.maxFormulaWidth
    property alias variablesModel: editor.variablesModel
    property bool withUnit: false
    property bool withDilution: false
    property bool withBlank: false
    property bool readOnly: false
    readonly property int minWidthFormulaBox: 150
    readonly property alias field: field
    readonly property alias editor: editor

    implicitWidth: Math.max(field.width, minWidthFormulaBox)
    implicitHeight: field.height
    baselineOffset: 35

    FormulaField {
        id: field
        objectName: "boxField"
        anchors.verticalCenter: parent.verticalCenter
        formula: box.formula
        variablesModel: box.variablesModel
        readOnly: box.readOnly
        editableField: false

        FormulaEditor {
            id: editor
            objectName: "formulaEditor"
            formula: box.formula
            expectedResultType: box.expectedResultType
            withUnit: box.withUnit
            withDilution: box.withDilution
            withBlank: box.withBlank
        }
    }

    // Above the field: the box's own field never takes the pointer.
    MouseArea {
        objectName: "boxPointerArea"
        anchors.fill: parent
        enabled: !box.readOnly
        onClicked: editor.open()
    }
}
