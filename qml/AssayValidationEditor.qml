import QtQuick
import QtQuick.Layouts
import QtQuick.Controls
import QtQuick.Controls.Material
import Orvane.Lumivo as L
import Orvane.App

// The validation criteria of the current protocol, one row each: enabled
// check box, name (written when editing finishes), true/false formula and
// delete button; below them a button that appends a new criterion. The rows
// are the protocol controller's validation model; the protocol given here
// brings the lock and the blank correction.
Item {
    id: validationEditor
    objectName: "assayValidationEditor"

    required property BaseProtocol protocol

    readonly property RestrictionPolicy policy: protocol ? protocol.restriction_policy(Protocol.AssayValidation) : null
    readonly property bool editable: protocol !== null && !(policy !== null && policy.read_only)
    readonly property var validationModel: ProtocolController.validationModel

    readonly property int nameWidth: 170
    readonly property int formulaWidth: 220

    enabled: editable
    implicitWidth: column.implicitWidth
    implicitHeight: column.implicitHeight

    ColumnLayout {
        id: column
        anchors.fill: parent
        spacing: L.Theme.spacing

        ListView {
            id: criteriaList
            objectName: "validationList"
            visible: count > 0
            Layout.fillWidth: true
            Layout.preferredHeight: contentHeight
            implicitWidth: contentItem.childrenRect.width
            interactive: false
            spacing: L.Theme.spacing
            model: validationEditor.validationModel ? validationEditor.validationModel : []
            delegate: criterionDelegate
        }

        L.DashedButton {
            objectName: "validationAdd"
            visible: validationEditor.editable
            Layout.preferredWidth: validationEditor.nameWidth + L.Theme.spacing + validationEditor.formulaWidth + 2 * L.Theme.padding + 2
            Layout.leftMargin: criteriaList.count > 0 ? 22 + L.Theme.padding : 0
            icon.name: "plus"
            //% "New Validation"
            text: qsTrId("protocol-new-validation")
            onClicked: validationEditor.validationModel.insertRow(validationEditor.validationModel.rowCount())
        }
    }

    Component {
        id: criterionDelegate

        RowLayout {
            id: criterion

            required property int index
            required property var model

            spacing: L.Theme.spacing

            // The newest row's name field holds the list's focus. Asked once
            // the row sits in the list: a field that comes with focus into a
            // list whose focus another row holds would lose it.
            Component.onCompleted: nameField.focus = true

            L.CheckBox {
                objectName: "validationEnabled"
                checked: criterion.model.enabled === true
                onToggled: criterion.model.enabled = checked
            }

            L.TextField {
                id: nameField
                objectName: "validationName"
                Layout.preferredWidth: validationEditor.nameWidth
                selectByMouse: true
                //% "Name"
                placeholderText: qsTrId("protocol-validation-name")
                onEditingFinished: criterion.model.name = text

                Binding on text {
                    when: !nameField.activeFocus
                    value: criterion.model.name || ""
                    restoreMode: Binding.RestoreNone
                }
            }

            FormulaBox {
                objectName: "validationFormula"
                formula: criterion.model.formula || null
                expectedResultType: Formula.Boolean
                variablesModel: criterion.model.formulaVariables || null
                withBlank: validationEditor.protocol ? validationEditor.protocol.useBlankCorrection : false
                minFormulaWidth: validationEditor.formulaWidth
                maxFormulaWidth: validationEditor.formulaWidth
            }

            L.Button {
                objectName: "validationDelete"
                visible: validationEditor.editable
                flat: true
                Material.accent: L.Theme.errorForeground
                icon.name: "trash"
                //% "Delete validation"
                toolTip.text: qsTrId("action-delete-validation")
                onClicked: validationEditor.validationModel.removeRow(criterion.index)
            }
        }
    }
}
