import QtQuick
import Orvane.Lumivo as L

// A text field for search texts: a magnifying glass on the left, a clear
// button on the right while there is text, and fully rounded ends. The room
// of the clear button stays reserved while it is hidden, so the text never
// runs under its place.
L.TextField {
    id: control

    leftPadding: L.Theme.spacing + searchIcon.width + L.Theme.padding
    rightPadding: clearButton.width + L.Theme.padding

    L.Icon {
        id: searchIcon
        objectName: "searchIcon"
        name: "magnifying-glass"
        anchors.left: parent.left
        anchors.leftMargin: L.Theme.spacing
        anchors.verticalCenter: parent.verticalCenter
    }

    L.Button {
        id: clearButton
        objectName: "clearButton"
        flat: true
        icon.name: "x"
        anchors.right: parent.right
        anchors.rightMargin: L.Theme.padding
        anchors.verticalCenter: parent.verticalCenter
        height: control.height - 2
        width: height
        visible: control.text !== ""
        onClicked: control.clear()
    }

    background: Rectangle {
        objectName: "searchFieldBackground"
        implicitWidth: 200
        implicitHeight: 35
        radius: height
        color: L.Theme.background
        border.width: control.activeFocus ? 2 : 1
        border.color: control.activeFocus ? L.Theme.accent
                    : control.hovered ? L.Theme.shadedForeground
                    : L.Theme.shadedBackground
    }
}
