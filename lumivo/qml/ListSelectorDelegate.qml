import QtQuick
import QtQuick.Layouts
import QtQuick.Controls as QQC
import QtQuick.Controls.Material
import QtQuick.Controls.Material.impl
import Orvane.Lumivo as L

// A row of a pick list: a primary and an optional secondary text, up to three
// icons and a small image. The host binds `current` and acts on `clicked`;
// the row writes its current and hovered state into its list's
// `currentIndex` and `currentHoveredIndex`, from which the rows draw their
// dividers, and raises the list's `maxDelegateWidth` where it has one.
QQC.Button {
    id: control

    required property int index
    property bool current: false
    property alias lineSpacing: textColumn.spacing
    property alias primaryLabel: primary
    property alias secondaryLabel: secondary
    property alias leftIcon: leftIconItem
    property alias innerRightIcon: innerRightIconItem
    property alias rightImage: rightImageItem
    property alias rightIcon: rightIconItem
    property real rightImageWidth: 50
    property real rightImageHeight: 25
    readonly property bool hasSecondaryText: secondary.text !== ""
    readonly property bool isFirst: index === 0
    readonly property bool isLast: listView !== null && index === listView.count - 1
    // Spelled as the hosts bind it.
    readonly property bool hightlightVisible: current && !hovered && !down
    property real radius: 10
    property real topRadius: radius
    property real bottomRadius: radius
    property real leftRulerPadding: leftPadding
    property real rightRulerPadding: rightPadding
    property bool showTopRuler: false

    readonly property Item listView: ListView.view

    width: listView ? listView.width : implicitWidth
    topInset: 0
    bottomInset: 0
    leftInset: 0
    rightInset: 0
    leftPadding: L.Theme.spacing
    rightPadding: L.Theme.spacing
    topPadding: L.Theme.padding
    bottomPadding: L.Theme.padding
    flat: true

    implicitWidth: Math.max(primary.implicitWidth, secondary.implicitWidth)
        + (leftIconItem.visible ? leftIconItem.implicitWidth + L.Theme.spacing : 0)
        + (innerRightIconItem.visible ? innerRightIconItem.implicitWidth + L.Theme.spacing : 0)
        + (rightIconItem.visible ? rightIconItem.implicitWidth + L.Theme.spacing : 0)
        + (rightImageItem.visible ? rightImageWidth + L.Theme.spacing : 0)
        + leftPadding + rightPadding
    implicitHeight: primary.implicitHeight + (hasSecondaryText ? secondary.implicitHeight + lineSpacing : 0)
        + topPadding + bottomPadding

    // Writes this row's current and hovered state into the list's indices.
    function updateListIndices() {
        const view = listView
        if (!view || view.currentIndex === undefined)
            return
        if (current)
            view.currentIndex = index
        else if (view.currentIndex === index)
            view.currentIndex = -1
        if (view.currentHoveredIndex === undefined)
            return
        if (hovered)
            view.currentHoveredIndex = index
        else if (view.currentHoveredIndex === index)
            view.currentHoveredIndex = -1
    }

    // Raises the list's widest-row width to this row's, never lowers it.
    function updateListGeometry() {
        const view = listView
        if (!view || view.maxDelegateWidth === undefined)
            return
        view.maxDelegateWidth = Math.max(view.maxDelegateWidth, implicitWidth)
    }

    onHoveredChanged: updateListIndices()
    onCurrentChanged: updateListIndices()
    onVisibleChanged: updateListGeometry()
    onImplicitWidthChanged: updateListGeometry()
    ListView.onAdd: updateListIndices()
    ListView.onReused: updateListIndices()
    Component.onCompleted: updateListGeometry()

    readonly property bool dividerHidden: {
        if (current || hovered)
            return true
        if (!showTopRuler && index === 0)
            return true
        const view = listView
        if (!view || ListView.section !== ListView.previousSection)
            return false
        const hoveredAbove = view.currentHoveredIndex !== undefined && view.currentHoveredIndex >= 0
            && view.currentHoveredIndex === index - 1
        const currentAbove = view.currentIndex !== undefined && view.currentIndex >= 0
            && view.currentIndex === index - 1
        return hoveredAbove || currentAbove
    }

    L.Divider {
        objectName: "rowDivider"
        parent: control
        x: control.leftRulerPadding
        y: 0
        width: control.width - control.leftRulerPadding - control.rightRulerPadding
        height: 1
        opacity: control.dividerHidden ? 0 : 1
        Behavior on opacity { NumberAnimation {} }
    }

    contentItem: Item {
        implicitWidth: layout.implicitWidth
        implicitHeight: layout.implicitHeight

        L.RoundedRectangle {
            id: selectionFill
            objectName: "selectionFill"
            x: -control.leftPadding
            y: -control.topPadding
            width: parent.width + control.leftPadding + control.rightPadding
            height: parent.height + control.topPadding + control.bottomPadding
            color: L.Theme.selection
            topLeftRadius: control.topRadius
            topRightRadius: control.topRadius
            bottomLeftRadius: control.bottomRadius
            bottomRightRadius: control.bottomRadius
            opacity: control.hightlightVisible ? 1 : 0
            Behavior on opacity { NumberAnimation {} }
        }

        RowLayout {
            id: layout
            anchors.fill: parent
            spacing: L.Theme.spacing
            Material.foreground: control.hightlightVisible
                ? L.Theme.textColor(L.Theme.selection, L.Theme.background) : L.Theme.foreground

            L.Icon {
                id: leftIconItem
                objectName: "leftIcon"
                visible: false
                Layout.alignment: Qt.AlignCenter
            }

            ColumnLayout {
                id: textColumn
                spacing: 0
                Layout.fillWidth: true
                Layout.fillHeight: true

                QQC.Label {
                    id: primary
                    objectName: "primaryLabel"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    verticalAlignment: Text.AlignTop
                    elide: Text.ElideRight
                    textFormat: Text.PlainText
                }

                QQC.Label {
                    id: secondary
                    objectName: "secondaryLabel"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    verticalAlignment: Text.AlignBottom
                    elide: Text.ElideRight
                    textFormat: Text.PlainText
                    visible: text !== ""
                    Material.foreground: L.Theme.shadedForeground
                }
            }

            L.Icon {
                id: innerRightIconItem
                objectName: "innerRightIcon"
                visible: false
                Layout.alignment: Qt.AlignCenter
            }

            L.ImageItem {
                id: rightImageItem
                objectName: "rightImage"
                visible: false
                Layout.preferredWidth: control.rightImageWidth
                Layout.preferredHeight: control.rightImageHeight
                Layout.alignment: Qt.AlignCenter
            }

            L.Icon {
                id: rightIconItem
                objectName: "rightIcon"
                visible: false
                Layout.alignment: Qt.AlignCenter
            }
        }
    }

    // Return and Enter choose a focused row as Space does, as they press a
    // focused button.
    Keys.onReturnPressed: event => {
        event.accepted = true
        control.clicked()
    }
    Keys.onEnterPressed: event => {
        event.accepted = true
        control.clicked()
    }

    background: Item {
        // The row that has the keyboard focus is framed in the accent
        // colour: the ripple's tint alone is too faint to be seen.
        Rectangle {
            objectName: "focusFrame"
            anchors.fill: parent
            radius: Math.min(control.topRadius, control.bottomRadius)
            color: "transparent"
            border.width: 2
            border.color: L.Theme.accent
            visible: control.visualFocus
        }

        // The fill's shape, only ever seen through the mask below.
        L.RoundedRectangle {
            id: maskShape
            objectName: "rippleMaskShape"
            anchors.fill: parent
            color: "black"
            topLeftRadius: control.topRadius
            topRightRadius: control.topRadius
            bottomLeftRadius: control.bottomRadius
            bottomRightRadius: control.bottomRadius
            visible: false
            layer.enabled: true
            layer.smooth: true
        }

        Ripple {
            id: ripple
            objectName: "ripple"
            anchors.fill: parent
            visible: false
            pressed: control.pressed
            anchor: control
            active: enabled && (control.down || control.visualFocus || control.hovered)
            color: control.flat && control.highlighted ? control.Material.highlightedRippleColor
                                                       : control.Material.rippleColor
        }

        L.OpacityMask {
            objectName: "rippleMask"
            anchors.fill: parent
            source: ripple
            maskSource: maskShape
        }
    }
}
