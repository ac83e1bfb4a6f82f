import QtQuick
import QtQuick.Templates as T
import QtQuick.Controls.Material
import Orvane.Lumivo as L

// The single-line input of the views: a filled, rounded box whose border
// thickens to the accent while the field has the focus, and a placeholder
// that floats onto the top border once the field has text or focus. Editing
// itself is the template's.
T.TextField {
    id: control

    implicitWidth: implicitBackgroundWidth + leftInset + rightInset
    implicitHeight: implicitBackgroundHeight + topInset + bottomInset

    leftPadding: 15
    rightPadding: 15
    verticalAlignment: TextInput.AlignVCenter
    color: enabled ? Material.foreground : L.Theme.shadedForeground
    selectionColor: Material.accent
    selectedTextColor: L.Theme.textColor(selectionColor)

    L.PlaceholderRectangle {
        id: placeholder
        objectName: "placeholder"
        placeholderText: control.placeholderText
        displaced: visible && (control.length > 0 || control.activeFocus)
    }

    background: Rectangle {
        objectName: "textFieldBackground"
        implicitWidth: 200
        implicitHeight: 35
        radius: 10
        color: control.Material.background
        border.width: control.activeFocus ? 2 : 1
        border.color: control.activeFocus ? control.Material.accent
                    : control.enabled && control.hovered ? L.Theme.mix(L.Theme.shadedForeground, L.Theme.foreground, 0.5)
                    : L.Theme.inputBorder
    }
}
