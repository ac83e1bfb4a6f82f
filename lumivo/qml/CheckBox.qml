import QtQuick
import QtQuick.Controls as QQC
import QtQuick.Controls.Material
import QtQuick.Controls.Material.impl
import Orvane.Lumivo as L

// The style's check box with a round indicator: checking pops a filled check
// mark up over the circle, and every toggle bounces the indicator once.
QQC.CheckBox {
    id: control

    padding: 0
    topPadding: 0
    bottomPadding: 0
    leftPadding: 0
    rightPadding: 0
    spacing: L.Theme.spacing

    // The label's height and the spacing count on top of the indicator's.
    // The label's own padding leaves room for the indicator: not counted.
    implicitWidth: text !== "" ? indicator.width + label.implicitWidth - label.leftPadding + spacing
                                 + leftPadding + rightPadding
                               : indicator.width + leftPadding + rightPadding
    implicitHeight: text !== "" ? indicator.height + label.implicitHeight + spacing + topPadding + bottomPadding
                                : indicator.height + topPadding + bottomPadding

    indicator: Item {
        id: indicatorItem
        objectName: "checkIndicator"
        implicitWidth: 18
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
            objectName: "checkCircle"
            anchors.fill: parent
            radius: width
            color: "transparent"
            border.color: control.Material.foreground
            border.width: control.checked ? 0 : 2
            Behavior on border.width { NumberAnimation { duration: 100; easing.type: Easing.OutQuad } }
        }

        L.Icon {
            objectName: "checkMark"
            anchors.centerIn: parent
            name: "check-circle"
            weight: L.Icon.Fill
            size: 24
            color: control.Material.accent
            scale: control.checked ? 1 : 0
            Behavior on scale { NumberAnimation { duration: 100; easing.type: Easing.OutQuad } }
        }

        states: State {
            name: "checked"
            when: control.checked
        }

        transitions: Transition {
            SequentialAnimation {
                NumberAnimation { target: indicatorItem; property: "scale"; to: 1 - 2 / 18; duration: 100 }
                NumberAnimation { target: indicatorItem; property: "scale"; to: 1; duration: 100 }
            }
        }
    }

    contentItem: Text {
        id: label
        objectName: "checkLabel"
        leftPadding: control.indicator.width + control.spacing
        text: control.text
        font: control.font
        textFormat: Text.PlainText
        color: control.enabled ? control.Material.foreground : control.Material.hintTextColor
        elide: Text.ElideRight
        verticalAlignment: Text.AlignVCenter
    }
}
