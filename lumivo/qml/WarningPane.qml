import QtQuick
import QtQuick.Controls as QQC
import QtQuick.Controls.Material
import QtQuick.Layouts
import Orvane.Lumivo as L

// An inline warning: the warning icon and a wrapping text in the warning
// colour on the faint warning background. Hidden until a view shows it.
QQC.Pane {
    id: control

    property alias text: label.text

    visible: false
    Material.background: L.Theme.warningBackground
    Material.foreground: L.Theme.warningForeground

    background: Rectangle {
        color: control.Material.background
        radius: L.Theme.radiusMedium
    }

    RowLayout {
        anchors.fill: parent
        spacing: L.Theme.padding

        L.Icon {
            name: "warning"
            weight: L.Icon.Fill
            size: 36
        }

        QQC.Label {
            id: label
            objectName: "warningLabel"
            Layout.fillWidth: true
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            // Device and document texts are shown as they are.
            textFormat: Text.PlainText
        }
    }
}
