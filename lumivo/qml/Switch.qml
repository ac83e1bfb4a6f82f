import QtQuick
import QtQuick.Controls as QQC
import QtQuick.Controls.Material
import QtQuick.Controls.Material.impl
import Orvane.Lumivo as L

// The style's switch with a small pill track in the accent colour and a
// shadowed knob that slides to the checked side.
QQC.Switch {
    id: control

    leftPadding: -5
    topPadding: 0
    bottomPadding: 0

    indicator: Item {
        objectName: "switchIndicator"
        implicitWidth: 28
        implicitHeight: 18
        x: control.text !== "" ? control.leftPadding : control.leftPadding + (control.availableWidth - width) / 2
        y: control.topPadding + (control.availableHeight - height) / 2

        Ripple {
            objectName: "ripple"
            x: (parent.width - width) / 2
            y: (parent.height - height) / 2
            width: 28
            height: 28
            z: -1
            anchor: control
            pressed: control.pressed
            active: control.enabled && (control.down || control.visualFocus || control.hovered)
            color: control.checked ? control.Material.highlightedRippleColor : control.Material.rippleColor
        }

        Rectangle {
            objectName: "switchTrack"
            anchors.fill: parent
            radius: height / 2
            color: control.checked ? control.Material.accent : L.Theme.shadedForeground
            Behavior on color { ColorAnimation {} }
        }

        Rectangle {
            id: knob
            objectName: "switchKnob"
            width: 16
            height: 16
            radius: width / 2
            y: (parent.height - height) / 2
            x: control.checked ? 28 - 16 - 1 : (18 - 16) / 2
            color: control.Material.background
            Behavior on x { NumberAnimation { duration: 100; easing.type: Easing.InQuad } }

            BoxShadow {
                objectName: "knobShadow"
                z: -1
                source: knob
                blurRadius: 1
                spreadRadius: 0
                offsetX: control.checked ? -1 : 1
                offsetY: 0
                color: L.Theme.shadow
                opacity: 0.5
            }
        }
    }
}
