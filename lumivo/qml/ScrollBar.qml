import QtQuick
import QtQuick.Controls as QQC
import QtQuick.Controls.Material
import QtQuick.Controls.Material.impl
import Orvane.Lumivo as L

// The style's scroll bar without a track: a thin rounded handle that widens
// under the pointer, placed on its view's edge.
QQC.ScrollBar {
    id: control

    required property Item view

    readonly property bool viewMirrored: view && (view.mirrored !== undefined ? view.mirrored
        : view.effectiveLayoutDirection === Qt.RightToLeft)

    parent: view
    policy: QQC.ScrollBar.AsNeeded
    // A scroll bar attached to a view is also placed by Qt, on the side its
    // own mirroring names: it mirrors with its view.
    LayoutMirroring.enabled: viewMirrored

    x: orientation === Qt.Vertical ? (viewMirrored ? 0 : view.width - width) : leftPadding
    y: orientation === Qt.Vertical ? (view.topPadding ?? 0) : view.height - height
    width: orientation === Qt.Vertical ? implicitWidth : (view.availableWidth ?? view.width)
    height: orientation === Qt.Vertical ? (view.availableHeight ?? view.height) : implicitHeight

    background: Item {}

    contentItem: Rectangle {
        id: handle
        readonly property real thickness: control.hovered || control.pressed ? 10 : 5
        implicitWidth: thickness
        implicitHeight: thickness
        radius: height
        color: L.Theme.shadedForeground
        opacity: 0.0

        Behavior on implicitWidth { NumberAnimation {} }
        Behavior on implicitHeight { NumberAnimation {} }

        Ripple {
            width: parent.width
            height: parent.height
            clip: true
            clipRadius: handle.radius
            pressed: control.pressed
            active: control.enabled && (control.visualFocus || control.hovered)
            color: control.Material.rippleColor
        }
    }
}
