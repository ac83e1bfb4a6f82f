import QtQuick
import Orvane.Lumivo as L
import Orvane.App

// One well of the plate layout: the colour of the component it holds with
// the component's label over the well's index. Wells of one group (same
// component, same index) join: the corners towards a neighbour of the group
// are square and a joint on that side covers both borders, leaving a seam
// that stops short of the group's outline. Covered by a pending drag the well
// fades as one layer; a pending deletion shows a trash mark. An empty well
// draws nothing, so the plate shows through.
Item {
    id: well
    objectName: "plateWell-" + index

    required property int index
    required property string identifier
    required property int identifierIndex
    required property color color
    required property bool hasContent
    required property int neighborMask
    required property bool markedForDeletion
    required property bool isOverlayed

    readonly property color borderColor: hasContent ? Qt.darker(color) : "transparent"
    readonly property bool hasTopNeighbor: (neighborMask & Data.TopNeighbor) !== 0
    readonly property bool hasRightNeighbor: (neighborMask & Data.RightNeighbor) !== 0
    readonly property bool hasBottomNeighbor: (neighborMask & Data.BottomNeighbor) !== 0
    readonly property bool hasLeftNeighbor: (neighborMask & Data.LeftNeighbor) !== 0
    readonly property bool squareTopLeft: hasTopNeighbor || hasLeftNeighbor
    readonly property bool squareTopRight: hasTopNeighbor || hasRightNeighbor
    readonly property bool squareBottomRight: hasBottomNeighbor || hasRightNeighbor
    readonly property bool squareBottomLeft: hasBottomNeighbor || hasLeftNeighbor

    readonly property real cornerRadius: 6
    readonly property real borderWidth: 1

    opacity: isOverlayed ? 0.7 : 1
    // Fill, joints, text and mark fade together instead of through each other.
    layer.enabled: opacity < 1

    L.RoundedRectangle {
        id: fill
        objectName: "wellFill"
        anchors.fill: parent
        visible: well.hasContent
        color: well.hasContent ? well.color : "transparent"
        topLeftRadius: well.squareTopLeft ? 0 : well.cornerRadius
        topRightRadius: well.squareTopRight ? 0 : well.cornerRadius
        bottomRightRadius: well.squareBottomRight ? 0 : well.cornerRadius
        bottomLeftRadius: well.squareBottomLeft ? 0 : well.cornerRadius
        border.width: well.borderWidth
        border.color: well.borderColor
    }

    // A joint: a bar in the fill colour centred on one edge, covering the
    // borders of both wells that meet there, with the seam inside it that
    // leaves 4 px of the bar at each end.
    component Joint: Rectangle {
        id: joint
        required property bool horizontal
        required property real length
        required property real thickness
        required property color seamColor

        width: horizontal ? length : thickness
        height: horizontal ? thickness : length

        Rectangle {
            objectName: joint.objectName + "Seam"
            x: joint.horizontal ? 4 : 0
            y: joint.horizontal ? 0 : 4
            width: joint.horizontal ? joint.length - 8 : 2
            height: joint.horizontal ? 2 : joint.length - 8
            color: joint.seamColor
        }
    }

    Joint {
        objectName: "topJoint"
        visible: well.hasContent && well.hasTopNeighbor
        horizontal: true
        length: well.width - 2
        thickness: 2 * well.borderWidth
        color: well.color
        seamColor: well.borderColor
        x: 1
        y: -thickness / 2
    }
    Joint {
        objectName: "bottomJoint"
        visible: well.hasContent && well.hasBottomNeighbor
        horizontal: true
        length: well.width - 2
        thickness: 2 * well.borderWidth
        color: well.color
        seamColor: well.borderColor
        x: 1
        y: well.height - thickness / 2
    }
    Joint {
        objectName: "leftJoint"
        visible: well.hasContent && well.hasLeftNeighbor
        horizontal: false
        length: well.height - 2
        thickness: 2 * well.borderWidth
        color: well.color
        seamColor: well.borderColor
        x: -thickness / 2
        y: 1
    }
    Joint {
        objectName: "rightJoint"
        visible: well.hasContent && well.hasRightNeighbor
        horizontal: false
        length: well.height - 2
        thickness: 2 * well.borderWidth
        color: well.color
        seamColor: well.borderColor
        x: well.width - thickness / 2
        y: 1
    }

    Text {
        objectName: "wellText"
        anchors.centerIn: parent
        visible: well.hasContent
        text: well.identifier + (well.identifierIndex >= 0 ? "\n" + well.identifierIndex : "")
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        color: L.Theme.textColor(well.hasContent ? well.color : "transparent")
        font.pixelSize: Math.max(8, well.height * 0.3)
    }

    Item {
        objectName: "wellTrash"
        anchors.fill: parent
        anchors.margins: well.height / 4
        visible: well.markedForDeletion

        L.Icon {
            anchors.centerIn: parent
            name: "trash"
            color: L.Theme.background
        }
    }
}
