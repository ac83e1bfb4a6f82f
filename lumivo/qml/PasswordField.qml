import QtQuick
import Orvane.Lumivo as L

// A text field whose text is masked until the eye button shows it; the
// button switches only the echo, never the text.
L.TextField {
    id: control

    property bool echo: false

    echoMode: echo ? TextInput.Normal : TextInput.Password
    rightPadding: eyeButton.width

    L.Button {
        id: eyeButton
        objectName: "eyeButton"
        flat: true
        icon.name: control.echo ? "eye" : "eye-closed"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        onClicked: control.echo = !control.echo
    }
}
