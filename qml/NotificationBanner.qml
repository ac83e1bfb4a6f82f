import QtQuick
import QtQuick.Layouts
import QtQuick.Controls
import QtQuick.Controls.Material
import Orvane.Lumivo as L
import Orvane.App

// One application notification: its title above its message, both wrapped
// so that nothing of them is cut, on a fill of its severity; a button that
// opens the folder it names, and one that closes it.
Pane {
    id: banner

    required property var notification
    // Whether the banner offers to close itself (see `closeRequested`).
    property bool closable: true

    signal closeRequested()

    // An information notice gets the theme's background: the overlay's own
    // is fully transparent.
    readonly property color fill: notification.type === AppNotification.Warning ? "#fff9e6"
                                : notification.type === AppNotification.Error ? "red"
                                : L.Theme.background

    Material.elevation: 15
    Material.background: fill

    RowLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: L.Theme.spacing

        ColumnLayout {
            Layout.fillWidth: true

            Label {
                objectName: "notificationTitle"
                Layout.fillWidth: true
                text: banner.notification.title
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.bold: true
                color: L.Theme.textColor(banner.fill)
            }

            Label {
                objectName: "notificationMessage"
                Layout.fillWidth: true
                text: banner.notification.message
                textFormat: Text.PlainText
                // A path has no spaces to break at.
                wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                color: L.Theme.textColor(banner.fill)
            }
        }

        L.Button {
            objectName: "notificationOpenFolder"
            visible: banner.notification.folder !== ""
            flat: true
            Material.accent: L.Theme.textColor(banner.fill)
            icon.name: "arrow-square-out"
            //% "Open folder"
            text: qsTrId("action-open-folder")
            onClicked: Qt.openUrlExternally(banner.notification.folder)
        }

        L.Button {
            objectName: "notificationClose"
            visible: banner.closable
            icon.name: "trash"
            onClicked: banner.closeRequested()
        }
    }
}
