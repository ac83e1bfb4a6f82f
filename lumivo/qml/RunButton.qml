import QtQuick
import QtQuick.Layouts
import QtQuick.Controls as QQC
import QtQuick.Controls.Material
import Orvane.Lumivo as L

// A split action button: the action part runs `actionClicked` for the
// current row, the selector part shows that row and opens a list of all rows
// above the control. The control never disables itself: it refuses the
// action unless the current row is compatible and not busy, and answers a
// refusal with an attention animation. Role names, texts and the action's
// icon are properties; the control has no texts of its own.
QQC.Control {
    id: control

    required property string actionText
    property string actionIcon: "play"
    property string incompatibleMessage: ""
    property string busyMessage: ""
    // Declared for hosts; shown nowhere.
    property string emptyMessage: ""
    property string listHeaderText: ""
    readonly property string primaryText: _private.primaryText
    readonly property string secondaryText: _private.secondaryText
    property real innerRadius: spacing > 0 ? 4 : 0
    property alias model: proxy.model
    property string primaryTextRole: "name"
    property string secondaryTextRole: "serial"
    property string iconRole: "connectionIcon"
    property string compatibleRole: "compatible"
    property string busyRole: "busy"
    property int currentIndex: -1
    // The current row as a record by role name; undefined without one.
    readonly property var currentValue: currentRecord.record
    // The hidden selector's count follows the model also while the popup's
    // list is hidden.
    readonly property int count: proxy.count
    readonly property bool empty: count <= 0
    // A current row is taken to mean that a compatible row exists.
    readonly property bool anyCompatible: currentIndex >= 0

    signal actionClicked()
    signal itemActivated(var item)

    // A row's value of a role; undefined where the row or the role is missing.
    function roleOf(record, role) {
        return record === undefined || record === null || role === "" ? undefined : record[role]
    }

    // Plays an attention animation again from its first step, also while it
    // still runs to its end.
    function restartAttention(animation) {
        animation.alwaysRunToEnd = false
        animation.stop()
        animation.alwaysRunToEnd = true
        animation.start()
    }

    implicitHeight: 40
    implicitWidth: buttonRow.implicitWidth
    padding: 0

    Behavior on implicitWidth { NumberAnimation { duration: 100; easing.type: Easing.OutQuad } }

    QtObject {
        id: _private
        objectName: "runButtonState"

        property string primaryText: ""
        property string secondaryText: ""
        property bool compatible: false
        property bool busy: false
        readonly property bool available: compatible && !busy

        function refresh() {
            const record = currentRecord.record
            primaryText = String(control.roleOf(record, control.primaryTextRole) ?? "")
            secondaryText = String(control.roleOf(record, control.secondaryTextRole) ?? "")
            compatible = Boolean(control.roleOf(record, control.compatibleRole) ?? false)
            busy = Boolean(control.roleOf(record, control.busyRole) ?? false)
            control.itemActivated(record)
        }
    }

    // Never shown: it carries the model and counts its rows.
    QQC.ComboBox {
        id: proxy
        objectName: "runButtonSelector"
        visible: false
    }

    Binding {
        target: proxy
        property: "currentIndex"
        value: control.currentIndex
    }

    L.RowRecord {
        id: currentRecord
        model: proxy.model
        index: control.currentIndex
        onRecord_changed: _private.refresh()
    }

    contentItem: RowLayout {
        id: buttonRow
        objectName: "buttonRow"
        spacing: control.spacing
        // Light ripples on the dark fill of a light control, and the reverse.
        Material.theme: control.Material.theme === Material.Dark ? Material.Light : Material.Dark
        Material.accent: L.Theme.foreground
        Material.foreground: L.Theme.background
        Material.background: L.Theme.foreground

        L.Button {
            id: runButton
            objectName: "runButton"
            highlighted: true
            Material.accent: L.Theme.foreground
            implicitWidth: leftPadding + implicitContentWidth + rightPadding
            Layout.fillHeight: true
            topRightRadius: control.empty ? radius : control.innerRadius
            bottomRightRadius: control.empty ? radius : control.innerRadius

            contentItem: RowLayout {
                id: runButtonContent
                objectName: "runButtonContent"
                spacing: L.Theme.spacing

                L.Icon {
                    objectName: "actionIcon"
                    name: control.actionIcon
                    color: buttonRow.Material.foreground
                }

                QQC.Label {
                    objectName: "actionLabel"
                    text: control.actionText
                    textFormat: Text.PlainText
                    color: buttonRow.Material.foreground
                }
            }

            onClicked: {
                if (_private.available)
                    control.actionClicked()
                else
                    control.restartAttention(attentionAnimation)
            }
        }

        Item {
            objectName: "separator"
            z: -1
            visible: control.spacing === 0 && !control.empty
            Layout.preferredWidth: 1
            Layout.fillHeight: true

            // Fills the seam under the neighbours' square inner corners.
            Rectangle {
                x: -1
                width: parent.width + 2
                height: parent.height
                color: L.Theme.foreground
            }

            L.Divider {
                objectName: "separatorLine"
                orientation: Qt.Vertical
                anchors.centerIn: parent
                width: 1
                height: 21
                color: L.Theme.shadedForeground
            }
        }

        L.Button {
            id: deviceButton
            objectName: "deviceButton"
            visible: !control.empty
            highlighted: true
            Material.accent: L.Theme.foreground
            implicitWidth: leftPadding + implicitContentWidth + rightPadding
            Layout.fillHeight: true
            topLeftRadius: control.empty ? radius : control.innerRadius
            bottomLeftRadius: control.empty ? radius : control.innerRadius

            onClicked: popup.open()

            contentItem: Item {
                implicitWidth: deviceButtonContent.implicitWidth
                implicitHeight: deviceButtonContent.implicitHeight

                Rectangle {
                    id: warningAttentionBox
                    objectName: "warningAttentionBox"
                    x: deviceButtonContent.x - 5
                    y: deviceButtonContent.y - 5
                    width: deviceButtonContent.width + 5 - caretIcon.width
                    height: deviceButtonContent.height + 10
                    radius: 10
                    color: L.Theme.warningBackground
                    border.width: 2
                    border.color: L.Theme.warningForeground
                    opacity: 0
                }

                RowLayout {
                    id: busyNotice
                    objectName: "busyMessage"
                    x: 0
                    y: 0
                    width: parent.width
                    spacing: 5
                    opacity: 0
                    visible: _private.compatible && _private.busy

                    L.Icon {
                        name: "warning-circle"
                        color: L.Theme.shadedForeground
                        Layout.alignment: Qt.AlignCenter
                    }

                    QQC.Label {
                        objectName: "busyMessageLabel"
                        text: control.busyMessage
                        textFormat: Text.PlainText
                        font: L.Theme.font.small
                        color: L.Theme.shadedForeground
                        wrapMode: Text.Wrap
                        Layout.fillWidth: true
                    }
                }

                RowLayout {
                    id: deviceButtonContent
                    objectName: "deviceButtonContent"
                    anchors.centerIn: parent
                    spacing: L.Theme.spacing

                    ColumnLayout {
                        id: currentTextLayout
                        objectName: "currentTextLayout"
                        spacing: 0
                        visible: control.anyCompatible

                        QQC.Label {
                            objectName: "primaryTextLabel"
                            text: control.primaryText
                            textFormat: Text.PlainText
                            font: L.Theme.font.small
                            color: buttonRow.Material.foreground
                        }

                        QQC.Label {
                            objectName: "secondaryTextLabel"
                            text: control.secondaryText
                            textFormat: Text.PlainText
                            font: L.Theme.font.small
                            color: L.Theme.shadedForeground
                        }
                    }

                    RowLayout {
                        objectName: "noSelectionLine"
                        spacing: 5
                        visible: !control.anyCompatible

                        L.Icon {
                            name: "warning-circle"
                            color: L.Theme.shadedForeground
                            Layout.alignment: Qt.AlignCenter
                        }

                        QQC.Label {
                            objectName: "incompatibleMessageLabel"
                            text: control.incompatibleMessage
                            textFormat: Text.PlainText
                            font: L.Theme.font.small
                            color: L.Theme.shadedForeground
                            wrapMode: Text.Wrap
                            Layout.fillWidth: true
                        }
                    }

                    L.Icon {
                        id: caretIcon
                        objectName: "caretIcon"
                        name: "caret-down"
                        color: buttonRow.Material.foreground
                        visible: !control.empty
                    }
                }
            }
        }
    }

    QQC.Popup {
        id: popup
        objectName: "runButtonPopup"
        readonly property rect geometry: Qt.rect(x, y, width, height)

        padding: 0
        clip: true
        modal: true
        dim: false
        topMargin: L.Theme.padding
        bottomMargin: L.Theme.padding
        width: implicitWidth
        height: Math.min(deviceListView.implicitHeight + topPadding + bottomPadding,
                         control.Window.height - topMargin - bottomMargin)
        x: control.width - width
        y: -(height + L.Theme.spacing)

        background: L.GlassPane {
            id: popupGlass
            objectName: "runButtonPopupGlass"
            // Captured only while the list shows: a captured subtree stays
            // drawn (effectively visible) even when hidden, also at teardown.
            backdropSource: popup.visible ? control : null
        }

        onGeometryChanged: popupGlass.updateEffect()
        onVisibleChanged: {
            if (visible)
                popupGlass.updateEffect()
        }

        contentItem: ListView {
            id: deviceListView
            objectName: "deviceListView"
            property int currentHoveredIndex: -1
            property real maxDelegateWidth: 0
            readonly property real headerWidth: headerItem ? headerItem.implicitWidth : 0

            clip: true
            model: control.model
            // The header's implicit width holds its paddings already; they
            // count twice.
            implicitWidth: Math.max(maxDelegateWidth, 45 + headerWidth + 20)
            implicitHeight: contentHeight + (control.empty ? 15 : 0)
            QQC.ScrollIndicator.vertical: QQC.ScrollIndicator {
                objectName: "deviceScrollIndicator"
            }

            Binding on currentIndex {
                when: popup.visible
                value: -1
            }

            header: QQC.Label {
                objectName: "listHeader"
                text: control.listHeaderText
                textFormat: Text.PlainText
                topPadding: 15
                leftPadding: 45
                rightPadding: 20
                font: L.Theme.font.small
                color: L.Theme.shadedForeground
            }

            delegate: L.ListSelectorDelegate {
                id: row
                required property var model
                readonly property var record: Array.isArray(control.model) ? model.modelData : model
                readonly property bool compatible: Boolean(control.roleOf(record, control.compatibleRole) ?? false)
                readonly property bool busy: Boolean(control.roleOf(record, control.busyRole) ?? false)
                readonly property bool available: compatible && !busy

                primaryLabel.text: String(control.roleOf(record, control.primaryTextRole) ?? "")
                primaryLabel.color: compatible ? L.Theme.foreground : L.Theme.shadedForeground
                secondaryLabel.text: String(control.roleOf(record, control.secondaryTextRole) ?? "")
                leftIcon.visible: true
                leftIcon.name: control.roleOf(record, control.iconRole) ?? ""
                topRadius: 0
                bottomRadius: isLast ? 10 : 0
                leftRulerPadding: 45
                rightRulerPadding: 0
                leftPadding: L.Theme.padding
                rightPadding: L.Theme.padding
                bottomPadding: available ? L.Theme.padding : warningMessage.height + 2 * L.Theme.padding

                onClicked: {
                    if (compatible) {
                        popup.close()
                        control.currentIndex = index
                    } else {
                        control.restartAttention(delegateAttentionAnimation)
                    }
                }

                Rectangle {
                    id: delegateWarningAttentionBox
                    objectName: "delegateWarningAttentionBox"
                    x: warningMessage.x - 5
                    y: warningMessage.y - 5
                    width: warningMessage.width + 10
                    height: warningMessage.height + 10
                    radius: 10
                    color: L.Theme.warningBackground
                    border.width: 2
                    border.color: L.Theme.warningForeground
                    opacity: 0
                    visible: warningMessage.visible
                }

                RowLayout {
                    id: warningMessage
                    objectName: "warningMessage"
                    visible: !row.compatible || row.busy
                    x: 45
                    width: row.width - 45 - row.rightPadding
                    y: row.height - L.Theme.padding - height
                    spacing: L.Theme.padding

                    L.Icon {
                        name: "warning-circle"
                        weight: L.Icon.Fill
                        color: L.Theme.warningForeground
                        Layout.alignment: Qt.AlignCenter
                    }

                    QQC.Label {
                        objectName: "warningLabel"
                        text: !row.compatible ? control.incompatibleMessage : control.busyMessage
                        textFormat: Text.PlainText
                        font: L.Theme.font.small
                        wrapMode: Text.Wrap
                        Layout.fillWidth: true
                    }
                }

                ParallelAnimation {
                    id: delegateAttentionAnimation
                    alwaysRunToEnd: true

                    NumberAnimation {
                        target: delegateWarningAttentionBox; property: "scale"
                        from: 0.8; to: 1; duration: 250; easing.type: Easing.OutBack
                    }
                    SequentialAnimation {
                        NumberAnimation {
                            target: delegateWarningAttentionBox; property: "opacity"
                            from: 0; to: 1; duration: 250; easing.type: Easing.OutQuad
                        }
                        PauseAnimation { duration: 500 }
                        NumberAnimation {
                            target: delegateWarningAttentionBox; property: "opacity"
                            from: 1; to: 0; duration: 250; easing.type: Easing.InQuad
                        }
                    }
                }
            }
        }
    }

    ParallelAnimation {
        id: attentionAnimation
        objectName: "attentionAnimation"
        alwaysRunToEnd: true

        SequentialAnimation {
            NumberAnimation {
                target: currentTextLayout; property: "opacity"
                from: 1; to: 0; duration: 250; easing.type: Easing.OutQuad
            }
            PauseAnimation { duration: 2000 }
            NumberAnimation {
                target: currentTextLayout; property: "opacity"
                from: 0; to: 1; duration: 250; easing.type: Easing.InQuad
            }
        }
        SequentialAnimation {
            NumberAnimation {
                target: busyNotice; property: "opacity"
                from: 0; to: 1; duration: 250; easing.type: Easing.OutQuad
            }
            PauseAnimation { duration: 2000 }
            NumberAnimation {
                target: busyNotice; property: "opacity"
                from: 1; to: 0; duration: 250; easing.type: Easing.InQuad
            }
        }
        NumberAnimation {
            target: warningAttentionBox; property: "scale"
            from: 0.8; to: 1; duration: 250; easing.type: Easing.OutBack
        }
        SequentialAnimation {
            NumberAnimation {
                target: warningAttentionBox; property: "opacity"
                from: 0; to: 1; duration: 250; easing.type: Easing.OutQuad
            }
            PauseAnimation { duration: 500 }
            NumberAnimation {
                target: warningAttentionBox; property: "opacity"
                from: 1; to: 0; duration: 250; easing.type: Easing.InQuad
            }
        }
    }
}
