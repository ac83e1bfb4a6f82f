import QtQuick
import QtQuick.Layouts
import QtQuick.Controls
import QtQuick.Controls.Material
import Orvane.Lumivo as L
import Orvane.App

// The "Check for Software Update" button with the answer of the check it
// started beside it: checking, no update, an update, or a failed check. A
// silent check at start-up shows nothing here.
RowLayout {
    id: control

    // The object name of the button, for its page.
    property string buttonName
    readonly property var handler: HomeController.update_handler
    // Set by a click: only a check the user asked for shows its answer.
    property bool asked: false

    // The values of the handler's UpdateStatus, which is not a QML type.
    readonly property int noUpdateAvailable: 0
    readonly property int updateAvailable: 1
    readonly property int checkInProgress: 2
    readonly property int checkFailed: 3

    function statusText(status) {
        switch (status) {
        case control.checkInProgress:
            //% "Checking for updates…"
            return qsTrId("software-update-checking")
        case control.noUpdateAvailable:
            //% "No update available"
            return qsTrId("software-update-none-available")
        case control.updateAvailable:
            //% "An update is available"
            return qsTrId("software-update-available")
        case control.checkFailed:
            //% "The update check failed"
            return qsTrId("software-update-check-failed")
        }
        return ""
    }

    spacing: L.Theme.spacing

    L.Button {
        objectName: control.buttonName
        //% "Check for Software Update"
        text: qsTrId("action-check-for-update")
        icon.name: "arrows-clockwise"
        Material.accent: L.Theme.goodForeground
        onClicked: {
            control.asked = true
            control.handler.refresh()
        }
    }

    Label {
        objectName: "updateCheckStatus"
        visible: control.asked && text !== ""
        color: L.Theme.shadedForeground
        text: control.handler ? control.statusText(control.handler.status) : ""
    }
}
