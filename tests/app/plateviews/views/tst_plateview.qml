import QtQuick
import QtTest
import Orvane.App

// The plate view over a plain list of wells: its natural size from the plate
// picture, the well under the pointer while hovering and dragging, clicks and
// a plate without wells.
Item {
    id: root
    width: 900
    height: 700

    Component {
        id: plateComponent
        PlateView {
            rows: 8
            cols: 12
            model: rows * cols
            delegate: Rectangle {
                required property int index
                width: 48
                height: 48
                color: "transparent"
            }
        }
    }

    SignalSpy {
        id: cellSpy
        signalName: "currentCellChanged"
    }

    SignalSpy {
        id: clickSpy
        signalName: "clicked"
    }

    TestCase {
        name: "PlateView"
        when: windowShown

        property var plate: null

        function init() {
            failOnWarning(/.*/)
            plate = createTemporaryObject(plateComponent, root)
            verify(plate)
            tryVerify(() => plate.width > 0 && plate.contentItem.width > 0)
            cellSpy.clear()
            cellSpy.target = plate
            clickSpy.clear()
            clickSpy.target = plate
        }

        function cleanup() {
            cellSpy.target = null
            clickSpy.target = null
        }

        // A pointer position in the content area's coordinates.
        function moveTo(x, y) {
            mouseMove(plate, plate.leftPadding + x, plate.topPadding + y)
        }

        function test_naturalSizeFollowsThePicture() {
            compare(plate.pictureWidth, 800)
            compare(plate.pictureHeight, 536)
            fuzzyCompare(plate.implicitWidth, 681.66, 0.01)
            fuzzyCompare(plate.implicitHeight, 455.36, 0.01)
            compare(plate.width, plate.implicitWidth)
            fuzzyCompare(plate.leftPadding, 53.83, 0.01)
            fuzzyCompare(plate.rightPadding, 53.83, 0.01)
            fuzzyCompare(plate.topPadding, 36.68, 0.01)
            fuzzyCompare(plate.bottomPadding, 36.68, 0.01)
            fuzzyCompare(plate.availableWidth, 574, 0.01)
            fuzzyCompare(plate.availableHeight, 382, 0.01)
            const pointerArea = findChild(plate, "platePointerArea")
            fuzzyCompare(pointerArea.width, 574, 0.01)
            // Wells keep their pitch: the last ones overhang the content area.
            const wells = findChild(plate, "plateWells")
            compare(wells.count, 96)
            const last = wells.itemAt(95)
            compare(last.x, 11 * 48)
            compare(last.y, 7 * 48)
            compare(findChild(plate, "plateImage").width, plate.width)
        }

        // Each row: the pointer's path in the content area and, after each
        // position, the current well and how often it has changed so far.
        function test_currentCellFollowsThePointer_data() {
            return [
                { tag: "within one well", path: [[5, 5, 0, 1], [20, 30, 0, 1], [47, 47, 0, 1]] },
                { tag: "into the next well", path: [[5, 5, 0, 1], [47, 5, 0, 1], [48, 5, 1, 2], [60, 40, 1, 2]] },
                { tag: "down a row", path: [[100, 10, 2, 1], [100, 50, 14, 2], [100, 200, 50, 3]] },
                { tag: "last well", path: [[570, 380, 95, 1]] },
                { tag: "right strip", path: [[570, 10, 11, 1], [575, 10, -1, 2]] },
                { tag: "bottom strip", path: [[10, 380, 84, 1], [10, 383, -1, 2]] },
                { tag: "left the plate", path: [[10, 10, 0, 1], [-20, 10, -1, 2], [10, -20, -1, 2]] },
            ]
        }

        function test_currentCellFollowsThePointer(data) {
            for (const [x, y, cell, changes] of data.path) {
                moveTo(x, y)
                tryCompare(plate, "currentCell", cell, undefined, `at ${x}, ${y}`)
                compare(cellSpy.count, changes, `changes at ${x}, ${y}`)
            }
        }

        function test_aDragOutsideLeavesNoWellCurrent() {
            moveTo(10, 10)
            tryCompare(plate, "currentCell", 0)
            mousePress(plate, plate.leftPadding + 10, plate.topPadding + 10)
            tryCompare(plate, "pressed", true)
            for (const [x, y] of [[-5, 10], [575, 10], [620, 100], [10, 383], [300, 500]]) {
                moveTo(x, y)
                tryCompare(plate, "currentCell", -1, undefined, `at ${x}, ${y}`)
                compare(plate.pressed, true)
            }
            moveTo(100, 60)
            tryCompare(plate, "currentCell", 14)
            compare(plate.pressed, true)
            mouseRelease(plate, plate.leftPadding + 100, plate.topPadding + 60)
            tryCompare(plate, "pressed", false)
        }

        function test_aClickReportsTheWellOfTheRelease() {
            moveTo(10, 10)
            mousePress(plate, plate.leftPadding + 10, plate.topPadding + 10)
            moveTo(60, 60)
            mouseRelease(plate, plate.leftPadding + 60, plate.topPadding + 60)
            tryCompare(clickSpy, "count", 1)
            compare(clickSpy.signalArguments[0][0], 13)
            compare(plate.currentCell, 13)
        }

        function test_aPlateWithoutWells_data() {
            return [
                { tag: "no rows", rows: 0, cols: 12 },
                { tag: "no columns", rows: 8, cols: 0 },
            ]
        }

        function test_aPlateWithoutWells(data) {
            const empty = createTemporaryObject(plateComponent, root, { rows: data.rows, cols: data.cols })
            verify(empty)
            compare(findChild(empty, "plateWells").count, 0)
            if (data.rows === 0) {
                compare(empty.implicitHeight, 0)
                compare(empty.topPadding, 1)
                compare(empty.bottomPadding, 1)
            } else {
                compare(empty.implicitWidth, 0)
                compare(empty.leftPadding, 1)
                compare(empty.rightPadding, 1)
            }
            mouseMove(empty, empty.width / 2, empty.height / 2)
            compare(empty.currentCell, -1)
        }
    }
}
