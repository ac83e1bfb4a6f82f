import QtQuick
import QtQuick.Controls as QQC
import QtQuick.Controls.Material
import QtQuick.Controls.Material.impl
import Orvane.Lumivo as L

// A slider over `model` discrete choices: a shaded capsule with one faint
// dot per choice, and a shadowed disc that glides from dot to dot. The value
// is the index of the choice; at the implicit width the stops lie 32 apart,
// so the disc's centre sits on the current dot.
QQC.Slider {
    id: control

    property int model: 0

    from: 0
    to: model - 1
    stepSize: 1
    snapMode: QQC.Slider.SnapAlways
    topPadding: 0
    bottomPadding: 0
    leftPadding: 0
    rightPadding: 0
    implicitWidth: implicitBackgroundWidth + leftPadding + rightPadding
    implicitHeight: implicitBackgroundHeight + topPadding + bottomPadding

    background: Rectangle {
        objectName: "sliderTrack"
        implicitHeight: 15
        implicitWidth: stops.implicitWidth + 2 * 3
        radius: height
        color: L.Theme.shadedForeground

        Row {
            id: stops
            objectName: "sliderStops"
            anchors.fill: parent
            anchors.margins: 3
            spacing: 23
            opacity: 0.2

            Repeater {
                model: Math.max(0, control.model)
                Rectangle {
                    width: 9
                    height: 9
                    radius: 9
                    color: L.Theme.shadedBackground
                }
            }
        }
    }

    handle: Item {
        objectName: "sliderHandle"
        width: 15
        height: 15
        x: control.horizontal ? control.leftPadding + control.visualPosition * (control.availableWidth - width)
                              : control.leftPadding + (control.availableWidth - width) / 2
        y: control.horizontal ? control.topPadding + (control.availableHeight - height) / 2
                              : control.topPadding + control.visualPosition * (control.availableHeight - height)

        Behavior on x { NumberAnimation { duration: 100; easing.type: Easing.OutQuad } }

        BoxShadow {
            anchors.fill: disc
            source: disc
            offsetX: -2
            offsetY: 0
            blurRadius: 1
            spreadRadius: 0
            color: L.Theme.shadow
            opacity: 0.25
        }

        Rectangle {
            id: disc
            objectName: "sliderDisc"
            anchors.fill: parent
            anchors.margins: 1
            radius: width
            color: L.Theme.background
        }

        Ripple {
            objectName: "ripple"
            width: 22
            height: 22
            anchors.centerIn: parent
            anchor: control.handle
            pressed: control.pressed
            active: control.enabled && (control.down || control.visualFocus || control.hovered)
            color: control.Material.rippleColor
        }
    }
}
