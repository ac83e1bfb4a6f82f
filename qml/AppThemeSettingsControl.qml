import QtQuick
import QtQuick.Layouts
import QtQuick.Controls as QQC
import Orvane.Lumivo as L
import Orvane.App

// The colour theme: a box over the light and the dark theme, whose index is
// the theme's value. The control is never shown (it takes no space in its
// host's layout); the box still follows and writes the stored theme.
ColumnLayout {
    id: control

    readonly property ApplicationSettings settings: HomeController.settings
    readonly property alias themeBox: box

    visible: false
    spacing: L.Theme.spacing

    L.Divider {
        objectName: "themeDivider"
        gradiated: true
        Layout.preferredWidth: 600
        Layout.fillWidth: true
    }

    RowLayout {
        spacing: L.Theme.spacing

        QQC.Label {
            objectName: "themeLabel"
            text: qsTrId("color-theme")
        }

        L.ComboBox {
            id: box
            objectName: "themeBox"
            Layout.preferredWidth: 233
            // Index = theme value; theme names are not translated.
            model: ["Light", "Dark"]
            currentIndex: control.settings ? control.settings.theme : -1
            onActivated: index => {
                if (control.settings)
                    control.settings.theme = index
            }
        }

        L.Spacer {}
    }

    Item {
        implicitWidth: 1
        implicitHeight: 16
    }
}
