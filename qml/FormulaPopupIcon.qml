import QtQuick
import QtQuick.Controls as QQC
import QtQuick.Controls.Material
import Orvane.Lumivo as L
import Orvane.App

// A small round function button that shows a formula in a popup below and
// to its left while the pointer rests on it; a click pins the popup open.
// The host puts all icons of one table into one exclusive button group, so
// that at most one popup of the table stays pinned, and tells the icon how
// wide the table is.
L.Button {
    id: button
    objectName: "formulaPopupIcon"

    property alias formula: field.formula
    property alias variablesModel: field.variablesModel
    // The width of the table that holds the icon: the widest formula shown.
    property real tableWidth: 413
    readonly property alias popup: popup

    // Unpins every icon of the host's group, or this one without a group.
    function releaseGroup() {
        const group = QQC.ButtonGroup.group
        if (!group) {
            button.checked = false
            return
        }
        const members = group.buttons
        for (let i = 0; i < members.length; ++i)
            members[i].checked = false
    }

    function syncPopup() {
        popup.visible = button.checked || pointer.hovered
    }

    width: 20
    height: 20
    implicitWidth: 20
    implicitHeight: 20
    checkable: true
    flat: !checked
    leftPadding: 0
    rightPadding: 0
    Material.accent: L.Theme.shadedForeground

    onCheckedChanged: syncPopup()

    // The pointer over the icon, whatever the button's own hover area takes.
    HoverHandler {
        id: pointer
        objectName: "formulaIconHover"
        onHoveredChanged: button.syncPopup()
    }

    Rectangle {
        objectName: "formulaIconCircle"
        anchors.fill: parent
        radius: width / 2
        color: "transparent"
        border.width: button.checked ? 2 : 1
        border.color: button.checked ? L.Theme.accent : L.Theme.shadedForeground

        L.Icon {
            anchors.centerIn: parent
            name: "function"
            size: 12
            weight: L.Icon.Bold
            color: L.Theme.shadedForeground
        }
    }

    QQC.Popup {
        id: popup
        objectName: "formulaPopup"

        x: button.x - width
        y: button.height + 5
        // Takes the keys while shown, so that Escape closes it.
        focus: true
        topPadding: L.Theme.padding / 2
        implicitHeight: Math.max(field.implicitHeight, 45)

        // Closed by Escape, by a press elsewhere or by the pointer leaving an
        // icon that is not pinned: no icon of the group stays pinned then.
        onVisibleChanged: {
            if (!visible || !button.checked)
                button.releaseGroup()
        }

        background: Rectangle {
            radius: 10
            color: popup.Material.background
            border.width: 1
            border.color: L.Theme.subtleBorder
        }

        FormulaField {
            id: field
            objectName: "formulaPopupField"
            readOnly: true
            editableField: false
            withBackground: false
            minFormulaWidth: 100
            maxFormulaWidth: button.tableWidth
        }
    }
}
