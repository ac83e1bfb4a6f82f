import QtQuick
import QtQuick.Layouts
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Controls.Material.impl
import Orvane.Lumivo as L

// The card that holds a section of a page: a rounded fill with a soft
// shadow, an optional heading row (title, overflow button, collapse toggle)
// and one content item. Collapsing fades the collapse target out and drops
// its height; the content's own height changes are animated and clipped
// while they run. Mouse-wheel events pass through to an enclosing scroll view.
Pane {
    id: control

    property real leftContentPadding: 0
    property real rightContentPadding: 0
    property real bottomContentPadding: 0
    property real topContentPadding: headerRow.visible ? 30 : 0
    property string title
    property bool collapsible: false
    property bool collapsed: false
    property Item collapseTarget: contentHolder
    property bool overflow: false
    property alias overflowContent: overflowPopup.contentItem
    default property alias content: contentHolder.contentItem
    property alias clipContent: contentHolder.clip
    property alias border: backdrop.border
    property alias shadow: shadowItem

    Material.background: L.Theme.background
    Material.elevation: 0
    wheelEnabled: false
    leftPadding: L.Theme.horizontalMargin
    rightPadding: L.Theme.horizontalMargin
    bottomPadding: L.Theme.verticalMargin
    topPadding: L.Theme.spacing

    background: Item {
        BoxShadow {
            id: shadowItem
            objectName: "shadow"
            source: backdrop
            blurRadius: 20
            spreadRadius: 0
            color: L.Theme.shadow
            opacity: 0.05
        }

        Rectangle {
            id: backdrop
            objectName: "backdrop"
            anchors.fill: parent
            radius: 10
            color: control.Material.background
            border.width: 0
        }
    }

    contentItem: ColumnLayout {
        spacing: 0

        RowLayout {
            id: headerRow
            objectName: "headerRow"
            visible: control.title !== "" || control.overflow || control.collapsible
            Layout.fillWidth: true
            Layout.fillHeight: false
            Layout.preferredHeight: titleLabel.implicitHeight

            Label {
                id: titleLabel
                objectName: "titleLabel"
                Layout.topMargin: 5
                text: control.title
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font: L.Theme.font.heading
                // Its own width at most; a longer title elides instead of
                // widening the card (a layout fixes items that do not fill).
                Layout.fillWidth: true
                Layout.maximumWidth: Math.ceil(implicitWidth)
            }

            L.Button {
                id: overflowButton
                objectName: "overflowButton"
                Layout.topMargin: 5
                visible: control.overflow
                flat: true
                icon.name: "dots-three-vertical"
                onClicked: {
                    overflowPopup.updatePosition()
                    overflowPopup.open()
                }
            }

            L.Spacer {}

            L.Button {
                id: collapseButton
                objectName: "collapseButton"
                Layout.preferredWidth: 30
                Layout.preferredHeight: 30
                Layout.rightMargin: -15
                Layout.alignment: Qt.AlignRight | Qt.AlignTop
                visible: control.collapsible
                Material.accent: L.Theme.foreground
                icon.name: control.collapsed ? "caret-down" : "caret-up"
                toolTip.text: control.collapsed
                              //% "Show more"
                              ? qsTrId("action-collapse-view")
                              //% "Show less"
                              : qsTrId("action-expand-view")
                onClicked: control.collapsed = !control.collapsed
            }
        }

        Control {
            id: contentHolder
            objectName: "contentHolder"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.leftMargin: control.leftContentPadding
            Layout.rightMargin: control.rightContentPadding
            Layout.bottomMargin: control.bottomContentPadding
            Layout.topMargin: control.topContentPadding
            padding: 0
            implicitWidth: contentItem ? contentItem.implicitWidth : 0
            implicitHeight: contentItem ? contentItem.implicitHeight : 0
            clip: heightAnimation.running

            Behavior on implicitHeight {
                NumberAnimation {
                    id: heightAnimation
                    duration: 200
                    easing.type: Easing.OutQuad
                }
            }
        }
    }

    Popup {
        id: overflowPopup
        objectName: "overflowPopup"

        // Puts the popup's top-left corner under the overflow button's
        // bottom-left corner.
        function updatePosition() {
            const corner = overflowButton.mapToItem(control, 0, overflowButton.height)
            x = corner.x
            y = corner.y
        }

        modal: true
        // Takes the keys, so that Escape closes it.
        focus: true
        background: Rectangle {
            radius: L.Theme.radiusMedium
            color: overflowPopup.Material.dialogColor
        }
    }

    states: State {
        name: "collapsed"
        when: control.collapsed
        PropertyChanges {
            target: control.collapseTarget
            opacity: 0
            Layout.preferredHeight: 0
        }
    }

    transitions: Transition {
        NumberAnimation {
            property: "opacity"
            duration: 250
            easing.type: Easing.Linear
        }
    }
}
