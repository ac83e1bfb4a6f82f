import QtQuick
import QtQuick.Controls

// A microplate: the plate picture with one delegate per well laid over its
// well field, the well under the pointer and clicks on wells. The picture's
// well field lies 62 px in from its left and right edges and 42 px in from
// its top and bottom; the view scales the picture so that the field measures
// `pitchPx` per well. Wells keep their pitch: the grid may overhang the
// content area by the paddings' extra pixel, while the pointer area stays
// the content area.
Control {
    id: control
    objectName: "plateView"

    required property int rows
    required property int cols
    property real pitchPx: 48
    property alias model: wellRepeater.model
    property alias delegate: wellRepeater.delegate
    // The well under the pointer, row-major; -1 outside the plate.
    property int currentCell: -1
    readonly property bool pressed: pointerArea.pressed

    signal clicked(int cell)

    readonly property real pictureWidth: plateImage.sourceSize.width
    readonly property real pictureHeight: plateImage.sourceSize.height
    readonly property real proportionalHorizontalPadding: pictureWidth > 0 ? 62 / pictureWidth : 0
    readonly property real proportionalVerticalPadding: pictureHeight > 0 ? 42 / pictureHeight : 0
    readonly property real proportionalContentWidth: 1 - 2 * proportionalHorizontalPadding
    readonly property real proportionalContentHeight: 1 - 2 * proportionalVerticalPadding

    implicitWidth: pitchPx * cols / proportionalContentWidth
    implicitHeight: pitchPx * rows / proportionalContentHeight
    leftPadding: proportionalHorizontalPadding * implicitWidth + 1
    rightPadding: leftPadding
    topPadding: proportionalVerticalPadding * implicitHeight + 1
    bottomPadding: topPadding

    background: Image {
        id: plateImage
        objectName: "plateImage"
        source: "qrc:/plates/black.png"
        mipmap: true
        smooth: true
        fillMode: Image.Stretch
    }

    contentItem: Item {
        Grid {
            id: wellGrid
            objectName: "plateWellGrid"
            columns: Math.max(1, control.cols)
            rowSpacing: 0
            columnSpacing: 0

            Repeater {
                id: wellRepeater
                objectName: "plateWells"
            }
        }

        MouseArea {
            id: pointerArea
            objectName: "platePointerArea"
            anchors.fill: parent
            hoverEnabled: true
            acceptedButtons: Qt.LeftButton
            // A drag that began on the plate stays with the plate.
            preventStealing: true

            function follow(x, y) {
                // Outside the area (a drag beyond the plate) no well is current.
                if (!containsMouse || x < 0 || y < 0 || x >= width || y >= height)
                    return
                const column = Math.floor(x / control.pitchPx)
                const row = Math.floor(y / control.pitchPx)
                if (column < 0 || row < 0 || column >= control.cols || row >= control.rows)
                    return
                const cell = row * control.cols + column
                if (cell !== control.currentCell)
                    control.currentCell = cell
            }

            onPositionChanged: mouse => follow(mouse.x, mouse.y)
            onEntered: follow(mouseX, mouseY)
            onContainsMouseChanged: {
                if (!containsMouse)
                    control.currentCell = -1
            }
            onClicked: control.clicked(control.currentCell)
        }
    }
}
