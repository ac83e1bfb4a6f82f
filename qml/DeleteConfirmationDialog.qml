import QtQuick
import QtQuick.Layouts
import QtQuick.Controls
import QtQuick.Controls.Material
import Orvane.Lumivo as L

// Asks before a stored document is deleted for good: a small modal dialog
// that names the document. "Cancel" is the default choice: it holds the
// focus when the dialog opens, and Escape and a click beside the dialog
// also keep the document. Only "Delete" emits `confirmed`.
Dialog {
    id: dialog
    objectName: "deleteConfirmationDialog"

    // The name the document shows under in its list.
    property string documentName

    signal confirmed()

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(420, parent ? parent.width - 2 * L.Theme.spacing : 420)
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    padding: L.Theme.spacing
    topPadding: L.Theme.spacing

    contentItem: Label {
        objectName: "deleteConfirmationText"
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        //% "'%1' will be deleted permanently. This cannot be undone."
        text: qsTrId("delete-confirmation-message").arg(dialog.documentName)
    }

    footer: DialogButtonBox {
        objectName: "deleteConfirmationButtons"
        padding: L.Theme.spacing
        spacing: L.Theme.spacing
        alignment: Qt.AlignRight

        L.Button {
            id: cancelButton
            objectName: "deleteCancelButton"
            //% "Cancel"
            text: qsTrId("action-cancel")
            focus: true
            DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
        }

        L.Button {
            objectName: "deleteConfirmButton"
            flat: true
            Material.accent: L.Theme.errorForeground
            icon.name: "trash"
            //% "Delete"
            text: qsTrId("action-delete")
            DialogButtonBox.buttonRole: DialogButtonBox.DestructiveRole
            onClicked: {
                dialog.close()
                dialog.confirmed()
            }
        }
    }

    onOpened: cancelButton.forceActiveFocus()
}
