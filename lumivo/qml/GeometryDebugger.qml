import QtQuick
import QtQuick.Controls as QQC

// A developer aid for laying out views: declared inside an item (or given
// one as `target`), it outlines that item in magenta above the whole window,
// marks its text baseline in blue and shows its size while the pointer is
// over it. A drag from inside the outline carries a red crosshair; the
// innermost item under it gets a dark red outline, and magenta rulers show
// the distances between the two items' edges. The check box in the corner
// turns measuring off, so the item takes its own presses again.
Item {
    id: control

    property Item target: null

    visible: target !== null && target.visible
    z: 1000

    QtObject {
        id: _private
        objectName: "_private"

        property Item root: null
        property Item other: null
        readonly property bool otherIsTarget: other !== null && other === control.target
        property bool otherIsContainment: false
        property bool otherIsAbove: false
        property bool otherIsBelow: false
        property bool otherIsLeft: false
        property bool otherIsRight: false

        // Puts the debugger on the target: in the coordinates of the
        // target's top-level item once that is known, in the scene's before.
        function updateGeometry() {
            const target = control.target
            if (!target)
                return
            const origin = target.mapToItem(root, 0, 0)
            control.x = origin.x
            control.y = origin.y
            control.width = target.width
            control.height = target.height
        }

        // The item below the window's root item that holds the target.
        function topLevelOf(item) {
            let top = item
            while (top.parent && top.parent.parent)
                top = top.parent
            return top
        }

        // The innermost item at `point` of `root`, `root` itself when no
        // child lies there.
        function innermostAt(point) {
            let item = root
            let local = point
            for (;;) {
                const child = item.childAt(local.x, local.y)
                if (!child)
                    return item
                local = item.mapToItem(child, local.x, local.y)
                item = child
            }
        }

        function rectOf(item) {
            const origin = item.mapToItem(root, 0, 0)
            return { left: origin.x, top: origin.y, right: origin.x + item.width, bottom: origin.y + item.height,
                     width: item.width, height: item.height }
        }

        // The target and the items inside it, which enclose no part of it.
        function isWithinTarget(item) {
            for (let inner = item; inner; inner = inner.parent) {
                if (inner === control.target)
                    return true
            }
            return false
        }

        function classify(frame, area) {
            otherIsContainment = !isWithinTarget(other) && area.left <= frame.left && area.top <= frame.top
                    && area.right >= frame.right && area.bottom >= frame.bottom
            otherIsAbove = !otherIsContainment && frame.top >= area.bottom
            otherIsBelow = !otherIsContainment && frame.bottom <= area.top
            otherIsLeft = !otherIsContainment && frame.left >= area.right
            otherIsRight = !otherIsContainment && frame.right <= area.left
        }

        function placeVertical(ruler, x, from, to) {
            ruler.x = x
            ruler.y = from
            ruler.height = to - from
        }

        function placeHorizontal(ruler, y, from, to) {
            ruler.y = y
            ruler.x = from
            ruler.width = to - from
        }

        function layOutRulers(frame, area) {
            const centreX = (frame.left + frame.right) / 2
            const centreY = (frame.top + frame.bottom) / 2
            if (otherIsContainment) {
                placeVertical(topRuler, centreX, area.top, frame.top)
                placeVertical(bottomRuler, centreX, frame.bottom, area.bottom)
                placeHorizontal(leftRuler, centreY, area.left, frame.left)
                placeHorizontal(rightRuler, centreY, frame.right, area.right)
            }
            if (otherIsAbove)
                placeVertical(topRuler, centreX, area.bottom, frame.top)
            else if (otherIsBelow)
                placeVertical(bottomRuler, centreX, frame.bottom, area.top)
            if (otherIsLeft)
                placeHorizontal(leftRuler, centreY, area.right, frame.left)
            else if (otherIsRight)
                placeHorizontal(rightRuler, centreY, frame.right, area.left)
        }

        function findTarget() {
            if (!control.target)
                return
            if (!root)
                root = topLevelOf(control.target)
            other = innermostAt(crosshair.mapToItem(root, 10, 10))
            const area = rectOf(other)
            targetMarker.x = area.left
            targetMarker.y = area.top
            targetMarker.width = area.width
            targetMarker.height = area.height
            const frame = { left: control.x, top: control.y, right: control.x + control.width,
                            bottom: control.y + control.height }
            classify(frame, area)
            layOutRulers(frame, area)
        }
    }

    Timer {
        objectName: "geometryTimer"
        interval: 100
        repeat: true
        running: control.visible
        onTriggered: _private.updateGeometry()
    }

    Rectangle {
        id: frame
        objectName: "frame"
        anchors.fill: parent
        color: "transparent"
        border.width: 1
        border.color: "magenta"
    }

    Rectangle {
        objectName: "baseline"
        width: control.width
        height: 1
        y: control.target ? control.target.baselineOffset : 0
        color: "blue"
    }

    MouseArea {
        id: pointerArea
        objectName: "pointerArea"
        anchors.fill: frame
        enabled: measureSwitch.checked
        hoverEnabled: measureSwitch.checked
        drag.target: crosshair
        // The crosshair sits on the pointer from the start of the drag.
        drag.smoothed: false
        onPressed: mouse => {
            const point = mapToItem(crosshair.parent, mouse.x, mouse.y)
            crosshair.x = point.x - 10
            crosshair.y = point.y - 10
            mouse.accepted = true
        }
    }

    Rectangle {
        objectName: "sizeLabel"
        anchors.horizontalCenter: frame.horizontalCenter
        anchors.top: frame.top
        width: sizeText.implicitWidth + 2
        height: sizeText.implicitHeight + 2
        color: "magenta"
        visible: pointerArea.containsMouse

        Text {
            id: sizeText
            objectName: "sizeText"
            anchors.centerIn: parent
            color: "white"
            textFormat: Text.PlainText
            text: control.target ? control.target.width + "x" + control.target.height : ""
        }
    }

    QQC.CheckBox {
        id: measureSwitch
        objectName: "measureSwitch"
        checked: true
        opacity: 0.3
    }

    // The parts placed in the top-level item's coordinates, which in the
    // window are the overlay layer's.
    Item {
        id: measureLayer
        objectName: "measureLayer"
        visible: control.visible
        z: control.z

        Item {
            id: crosshair
            objectName: "crosshair"
            width: 20
            height: 20
            visible: pointerArea.drag.active
            Drag.active: pointerArea.drag.active
            Drag.hotSpot.x: 10
            Drag.hotSpot.y: 10
            onXChanged: _private.findTarget()
            onYChanged: _private.findTarget()

            Rectangle {
                y: 10
                width: 20
                height: 1
                color: "red"
            }

            Rectangle {
                x: 10
                width: 1
                height: 20
                color: "red"
            }
        }

        Rectangle {
            id: targetMarker
            objectName: "targetMarker"
            color: "transparent"
            border.width: 1
            border.color: "firebrick"
            visible: pointerArea.drag.active
        }

        GeometryRuler {
            id: topRuler
            objectName: "topRuler"
            width: 1
            length: height
            visible: pointerArea.drag.active && (_private.otherIsContainment || _private.otherIsAbove)
        }

        GeometryRuler {
            id: bottomRuler
            objectName: "bottomRuler"
            width: 1
            length: height
            visible: pointerArea.drag.active && (_private.otherIsContainment || _private.otherIsBelow)
        }

        GeometryRuler {
            id: leftRuler
            objectName: "leftRuler"
            height: 1
            length: width
            visible: pointerArea.drag.active && (_private.otherIsContainment || _private.otherIsLeft)
        }

        GeometryRuler {
            id: rightRuler
            objectName: "rightRuler"
            height: 1
            length: width
            visible: pointerArea.drag.active && (_private.otherIsContainment || _private.otherIsRight)
        }
    }

    component GeometryRuler: Rectangle {
        property real length
        color: "magenta"

        QQC.Label {
            objectName: "rulerLabel"
            anchors.centerIn: parent
            text: parent.length
        }
    }

    Component.onCompleted: {
        if (!target)
            target = parent
        const overlay = QQC.Overlay.overlay
        if (overlay) {
            parent = overlay
            measureLayer.parent = overlay
        }
        _private.updateGeometry()
    }
}
