import QtQuick
import QtQuick.Layouts
import QtQuick.Controls as QQC
import QtQuick.Controls.Material
import QtQuick.Controls.Material.impl
import Orvane.Lumivo as L

// The kit's push button: 40 high, an icon and an elided label side by side,
// a pill-shaped fill (a faint tint of the accent, or the full accent when
// `highlighted`) and a tool tip that reveals an elided caption. The fill's
// corners can be set one by one.
QQC.Button {
    id: control

    readonly property bool hasIcon: icon.name !== ""
    readonly property bool hasText: text !== ""
    property alias labelItem: label
    property real radius: height / 2
    property real topLeftRadius: radius
    property real topRightRadius: radius
    property real bottomLeftRadius: radius
    property real bottomRightRadius: radius
    property alias toolTip: toolTip
    property alias iconWeight: iconItem.weight

    implicitWidth: hasText ? Math.max(120, leftPadding + rightPadding + contentRow.implicitWidth) : 40
    implicitHeight: 40
    topInset: 0
    bottomInset: 0
    leftPadding: 15
    rightPadding: 15
    spacing: 5
    // A control built on this button may replace the content: then the
    // label is gone and these fall back to the content item and the accent.
    baselineOffset: contentItem ? contentItem.y + (label ? label.y + label.baselineOffset
                                                         : contentItem.baselineOffset) : 0

    Material.accent: flat ? L.Theme.foreground : L.Theme.accent

    // Return and Enter press a focused button as Space does, as in every
    // desktop dialog.
    Keys.onPressed: event => {
        if (event.key !== Qt.Key_Return && event.key !== Qt.Key_Enter)
            return
        event.accepted = true
        if (event.isAutoRepeat)
            return
        if (control.checkable) {
            control.toggle()
            control.toggled()
        }
        control.clicked()
    }
    icon.color: checked || !label ? Material.accent : label.color
    icon.width: 20
    icon.height: 20

    contentItem: RowLayout {
        id: contentRow
        spacing: control.spacing

        L.Icon {
            id: iconItem
            objectName: "buttonIcon"
            visible: control.hasIcon
            Layout.preferredWidth: control.icon.width
            Layout.preferredHeight: control.icon.height
            Layout.fillWidth: !control.hasText
            Layout.fillHeight: !control.hasText
            Layout.alignment: Qt.AlignCenter
            name: control.icon.name
            color: control.icon.color
            size: Math.max(control.icon.width, control.icon.height)
            weight: control.checked ? L.Icon.Fill : L.Icon.Bold
        }

        Text {
            id: label
            objectName: "buttonLabel"
            visible: control.hasText
            Layout.fillWidth: true
            Layout.fillHeight: true
            text: control.text
            font: control.font
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
            color: !control.enabled ? L.Theme.shadedBackground
                 : control.highlighted ? control.Material.background : control.Material.accent
        }
    }

    background: Item {
        id: backgroundItem
        readonly property bool solid: control.highlighted || (!control.flat && control.enabled)

        L.RoundedRectangle {
            id: fill
            objectName: "buttonFill"
            anchors.fill: parent
            radius: control.radius
            topLeftRadius: control.topLeftRadius
            topRightRadius: control.topRightRadius
            bottomLeftRadius: control.bottomLeftRadius
            bottomRightRadius: control.bottomRightRadius
            color: backgroundItem.solid ? control.Material.accent : "transparent"
            opacity: control.highlighted ? 1 : 0.1
            border.width: control.enabled ? 0 : 1
            border.color: L.Theme.shadedBackground
        }

        // The fill's shape alone, opaque, as the ripple's mask.
        L.RoundedRectangle {
            id: maskShape
            objectName: "rippleMaskShape"
            anchors.fill: parent
            radius: control.radius
            topLeftRadius: control.topLeftRadius
            topRightRadius: control.topRightRadius
            bottomLeftRadius: control.bottomLeftRadius
            bottomRightRadius: control.bottomRightRadius
            color: "black"
            visible: false
            layer.enabled: true
            layer.smooth: true
        }

        // Shown through the mask on a solid fill, directly and clipped to
        // the fill's radius otherwise.
        Ripple {
            id: ripple
            objectName: "ripple"
            anchors.fill: parent
            visible: !backgroundItem.solid
            // The style's ripple rounds its tint by the clip radius also
            // without clipping: behind the mask it must stay square.
            clip: visible
            clipRadius: visible ? Math.min(control.radius, height / 2, width / 2) : 0
            pressed: control.pressed
            anchor: control
            active: control.enabled && (control.down || control.visualFocus || control.hovered)
            color: control.highlighted ? control.Material.rippleColor
                                       : L.Theme.subtleShade(control.Material.accent, 0.1)
        }

        L.OpacityMask {
            objectName: "rippleMask"
            anchors.fill: parent
            visible: backgroundItem.solid
            source: ripple
            maskSource: maskShape
        }
    }

    // Reports hovering only; the button takes the presses.
    MouseArea {
        id: hoverArea
        objectName: "hoverArea"
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.NoButton
    }

    L.ToolTip {
        id: toolTip
        objectName: "buttonToolTip"
        text: label && label.truncated ? label.text : ""
        visible: text !== "" && (hoverArea.containsMouse || control.pressed)
    }
}
