import QtQuick
import QtQuick.Controls as QQC
import QtQuick.Controls.Material
import QtQuick.Controls.Material.impl
import Orvane.Lumivo as L

// A segmented choice: flat text segments side by side on a shaded bar, the
// current one on a raised, shadowed marker that slides from segment to
// segment. The host drives `currentIndex`, reads `currentValue` and writes
// the user's choice back on `activated`, which only user choices (clicks and
// arrow keys) emit, also when they keep the index.
//
// Entries are a JavaScript array: plain values, each its own text and value,
// or records whose fields `textRole` and `valueRole` name. Item models are
// not supported: a segment takes its entry as `modelData`, which a model
// with several roles does not give as one record.
QQC.Control {
    id: control

    property alias model: list.model
    property string textRole: ""
    property string valueRole: ""
    property bool dividers: false
    property alias currentIndex: list.currentIndex
    readonly property alias currentValue: list.currentValue

    signal activated(int index)

    padding: 3
    implicitHeight: 35
    implicitWidth: list.contentWidth + leftPadding + rightPadding

    background: Rectangle {
        objectName: "selectionBarBackground"
        radius: 10
        color: L.Theme.shadedBackground
    }

    contentItem: ListView {
        id: list
        objectName: "selectionBarList"

        property var currentValue: undefined
        readonly property bool validIndex: currentIndex >= 0

        // The user's choice: value tracking runs on the index change, before
        // the host hears of it.
        function choose(index) {
            if (currentIndex !== index)
                currentIndex = index
            control.activated(index)
        }

        focus: true
        orientation: ListView.Horizontal
        spacing: 0
        interactive: false
        currentIndex: -1
        // Every segment exists, so the content width is the sum of theirs.
        cacheBuffer: 100000

        onValidIndexChanged: {
            if (!validIndex)
                currentValue = undefined
        }

        Keys.onRightPressed: choose(Math.min(currentIndex + 1, count - 1))
        Keys.onLeftPressed: choose(Math.max(currentIndex - 1, 0))

        highlight: Item {
            objectName: "selectionBarMarker"

            BoxShadow {
                anchors.fill: backdrop
                source: backdrop
                blurRadius: 3
                color: L.Theme.shadow
                opacity: 0.05
            }

            Rectangle {
                id: backdrop
                objectName: "selectionBarBackdrop"
                anchors.fill: parent
                radius: L.Theme.radiusSmall
                color: control.Material.background
            }
        }

        delegate: Item {
            id: segment

            required property int index
            required property var modelData
            readonly property string text: {
                const shown = control.textRole === "" ? modelData : fieldOf(modelData, control.textRole)
                return shown === undefined || shown === null ? "" : String(shown)
            }
            readonly property var value: control.valueRole === "" ? modelData : fieldOf(modelData, control.valueRole)

            function fieldOf(entry, role) {
                return entry === undefined || entry === null ? undefined : entry[role]
            }

            function trackValue() {
                if (list.currentIndex === index)
                    list.currentValue = value
            }

            objectName: "segment" + index
            width: button.width
            height: button.height

            // A host's index set before the segments existed finds its value
            // here, so an `activated` handler always reads the current one.
            Component.onCompleted: trackValue()

            Connections {
                target: list
                function onCurrentIndexChanged() { segment.trackValue() }
            }

            QQC.Button {
                id: button
                objectName: "segmentButton"
                text: segment.text
                flat: true
                height: control.availableHeight
                leftPadding: 10
                rightPadding: 10
                topPadding: 0
                bottomPadding: 0
                topInset: 0
                bottomInset: 0
                leftInset: 0
                rightInset: 0
                hoverEnabled: list.currentIndex !== segment.index
                onClicked: list.choose(segment.index)

                contentItem: Text {
                    objectName: "segmentLabel"
                    text: button.text
                    font: button.font
                    textFormat: Text.PlainText
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    color: button.enabled ? button.Material.foreground : button.Material.hintTextColor
                }

                // The style's flat button without its fill, its ripple
                // clipped to the marker's corners.
                background: Item {
                    implicitWidth: 64
                    implicitHeight: button.Material.buttonHeight

                    Ripple {
                        objectName: "ripple"
                        anchors.fill: parent
                        clip: true
                        clipRadius: L.Theme.radiusSmall
                        pressed: button.pressed
                        anchor: button
                        active: button.enabled && (button.down || button.visualFocus || button.hovered)
                        color: button.Material.rippleColor
                    }
                }
            }

            L.Divider {
                objectName: "segmentDivider"
                orientation: Qt.Vertical
                height: 20
                anchors.verticalCenter: parent.verticalCenter
                visible: control.dividers && segment.index !== 0 && segment.index !== list.currentIndex
                         && segment.index !== list.currentIndex + 1
            }
        }
    }
}
