import QtQuick
import QtQuick.Window
import QtQuick.Controls as QQC
import QtQuick.Controls.Material
import QtQuick.Controls.Material.impl
import Orvane.Lumivo as L

// The style's combo box on a rounded shaded fill, with a caret and a glass
// popup 15 below (or wherever `horizontalPopupAlignment` puts it) whose rows
// show `textRole` and, where set, `secondaryTextRole`. Arrays of records are
// read as Qt's own combo box reads them: `modelData[role]`. A box laid out
// narrower than its choice elides it and shows it whole in a tool tip while
// the pointer rests on the box.
QQC.ComboBox {
    id: control

    property string secondaryTextRole: ""
    property int horizontalPopupAlignment: Qt.AlignLeft
    property bool withIndexIcon: false
    property alias backgroundItem: fill

    // The role's value of a row given to a delegate; without a role, the
    // row's own value.
    function roleValue(rowModel, role) {
        if (role === "")
            return rowModel.modelData
        const record = Array.isArray(control.model) ? rowModel.modelData : rowModel
        return record === undefined || record === null ? undefined : record[role]
    }

    implicitWidth: Math.max(100, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: 35
    topInset: 0
    bottomInset: 0
    leftPadding: L.Theme.spacing
    rightPadding: L.Theme.spacing
    spacing: L.Theme.spacing

    background: Item {
        Rectangle {
            id: fill
            objectName: "comboFill"
            anchors.fill: parent
            radius: 10
            color: L.Theme.shadedBackground
        }

        Ripple {
            id: ripple
            objectName: "ripple"
            anchors.fill: parent
            visible: false
            pressed: control.pressed
            anchor: control
            active: control.enabled && (control.pressed || control.visualFocus || control.hovered)
            color: control.Material.rippleColor
        }

        L.OpacityMask {
            objectName: "rippleMask"
            anchors.fill: parent
            source: ripple
            maskSource: fill
        }
    }

    contentItem: Text {
        id: label
        objectName: "comboLabel"
        text: control.displayText
        font: control.font
        textFormat: Text.PlainText
        color: control.enabled ? control.Material.foreground : control.Material.hintTextColor
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        rightPadding: control.indicator.width + control.spacing
    }

    L.ToolTip {
        objectName: "comboToolTip"
        text: label.truncated ? control.displayText : ""
        visible: text !== "" && control.hovered && !control.popup.visible
    }

    indicator: L.Icon {
        objectName: "comboCaret"
        x: control.width - width - control.rightPadding
        y: (control.height - height) / 2
        name: "caret-down"
    }

    popup: QQC.Popup {
        id: popup
        objectName: "comboPopup"
        readonly property rect geometry: Qt.rect(x, y, width, height)

        modal: true
        dim: false
        padding: 0
        clip: true
        topMargin: L.Theme.padding
        bottomMargin: L.Theme.padding
        x: control.horizontalPopupAlignment === Qt.AlignLeft ? 0
         : control.horizontalPopupAlignment === Qt.AlignHCenter ? (control.width - width) / 2
         : control.width - width
        y: control.height + L.Theme.spacing
        width: Math.max(list.implicitWidth + leftPadding + rightPadding, control.width)
        height: Math.min(list.contentHeight + topPadding + bottomPadding,
                         control.Window.height - topMargin - bottomMargin)

        background: L.GlassPane {
            id: glass
            objectName: "comboPopupGlass"
            backdropSource: control
        }

        onGeometryChanged: glass.updateEffect()
        onVisibleChanged: {
            if (visible)
                glass.updateEffect()
        }

        contentItem: ListView {
            id: list
            objectName: "comboList"
            property real maxDelegateWidth: 0
            property int currentHoveredIndex: -1

            clip: true
            implicitWidth: maxDelegateWidth
            implicitHeight: contentHeight
            model: popup.visible ? control.delegateModel : null
            QQC.ScrollIndicator.vertical: QQC.ScrollIndicator {
                objectName: "comboScrollIndicator"
            }

            Binding on currentIndex {
                when: popup.visible
                value: -1
            }
        }
    }

    delegate: L.ListSelectorDelegate {
        id: row
        required property var model

        primaryLabel.text: String(control.roleValue(model, control.textRole) ?? "")
        secondaryLabel.text: control.secondaryTextRole === "" ? ""
            : String(control.roleValue(model, control.secondaryTextRole) ?? "")
        leftIcon.visible: control.withIndexIcon
        leftIcon.name: index === control.currentIndex ? "check-circle" : ""
        leftIcon.weight: L.Icon.Regular
        topRadius: index === 0 ? 10 : 0
        bottomRadius: index === control.count - 1 ? 10 : 0
        leftPadding: 20
        rightPadding: 20
        rightRulerPadding: 0
        leftRulerPadding: control.withIndexIcon ? leftPadding + leftIcon.width + L.Theme.spacing : 0
    }
}
