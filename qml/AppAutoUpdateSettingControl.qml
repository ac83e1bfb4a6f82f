import QtQuick
import QtQuick.Layouts
import QtQuick.Controls as QQC
import Orvane.Lumivo as L
import Orvane.App

// The automatic update check: a check box beside its label, the help below
// the label. The box always shows the stored choice and writes it when the
// user toggles it.
GridLayout {
    id: control

    readonly property ApplicationSettings settings: HomeController.settings

    Layout.fillWidth: true
    columns: 2
    columnSpacing: L.Theme.spacing

    L.CheckBox {
        id: checkBox
        objectName: "autoUpdateCheckBox"
        Layout.alignment: Qt.AlignTop | Qt.AlignLeft
        checked: control.settings ? control.settings.auto_update : false
        onToggled: {
            if (control.settings)
                control.settings.auto_update = checked
        }
    }

    QQC.Label {
        objectName: "autoUpdateLabel"
        Layout.fillWidth: true
        text: qsTrId("app-auto-update-check")
    }

    QQC.Label {
        objectName: "autoUpdateHelp"
        Layout.column: 1
        Layout.row: 1
        Layout.fillWidth: true
        text: qsTrId("app-auto-update-check-info")
        wrapMode: Text.Wrap
        color: L.Theme.shadedForeground
    }
}
