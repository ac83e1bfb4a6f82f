import QtQuick
import QtQuick.Controls as QQC
import Orvane.Lumivo as L

// A popup on a glass pane; modal and dimming, it veils the window with a
// window-wide frosted pane.
QQC.Popup {
    id: control

    property alias backdropSource: backgroundPane.backdropSource
    property alias effectiveBackdropSource: backgroundPane.effectiveBackdropSource
    readonly property rect geometry: Qt.rect(x, y, width, height)

    background: L.GlassPane {
        id: backgroundPane
        objectName: "glassPopupBackground"
        backdropSource: control.parent
        translucency: 0.3
        darken: 0
    }

    QQC.Overlay.modal: L.GlassPane {
        objectName: "glassPopupVeil"
        backdropSource: control.backdropSource
        translucency: 0.9
        darken: 0.1
        radius: 0
    }

    // Without modality no veil, whatever `dim` says.
    QQC.Overlay.modeless: Item {
        objectName: "glassPopupNoVeil"
    }

    // The pane's own geometry does not change when the popup moves.
    onGeometryChanged: backgroundPane.updateEffect()
    onVisibleChanged: {
        if (visible)
            backgroundPane.updateEffect()
    }
}
