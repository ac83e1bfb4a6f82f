import QtQuick
import QtQuick.Controls as QQC
import Orvane.Lumivo as L

// The style's tool tip on a glass pane that frosts its parent item; the
// pane's picture is updated whenever the tip moves or appears.
QQC.ToolTip {
    id: control

    readonly property rect geometry: Qt.rect(x, y, width, height)

    delay: Application.styleHints.mousePressAndHoldInterval

    contentItem: Text {
        text: control.text
        font: control.font
        color: L.Theme.foreground
        wrapMode: Text.Wrap
        // Device and document texts are shown as they are.
        textFormat: Text.PlainText
    }

    background: L.GlassPane {
        id: glass
        backdropSource: control.parent
    }

    onGeometryChanged: glass.updateEffect()
    onVisibleChanged: {
        if (visible)
            glass.updateEffect()
    }
}
