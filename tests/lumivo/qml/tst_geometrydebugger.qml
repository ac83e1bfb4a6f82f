import QtQuick
import QtTest
import Orvane.Lumivo as L

Item {
    id: root
    width: 400
    height: 300

    // An enclosing item at (50, 50) holding, besides the inspected item at
    // (150, 130) in the window, a small item wholly to its upper left.
    Component {
        id: sceneComponent
        Rectangle {
            id: outer
            property alias target: inspected
            property alias upperLeft: upperLeftItem
            property alias overlayDebugger: debuggerItem
            property alias pressArea: targetArea
            property alias presses: targetArea.presses
            x: 50
            y: 50
            width: 300
            height: 200
            color: "lightgrey"

            Rectangle {
                id: upperLeftItem
                x: 10
                y: 10
                width: 40
                height: 30
                color: "grey"
            }

            Rectangle {
                id: inspected
                x: 100
                y: 80
                width: 120
                height: 35
                baselineOffset: 25
                color: "white"

                MouseArea {
                    id: targetArea
                    property int presses: 0
                    anchors.fill: parent
                    onPressed: ++presses
                }

                L.GeometryDebugger {
                    id: debuggerItem
                }
            }
        }
    }

    TestCase {
        name: "GeometryDebugger"
        when: windowShown

        function init() {
            failOnWarning(/.*/)
            mouseMove(root, root.width - 1, root.height - 1)
        }

        function makeScene() {
            return createTemporaryObject(sceneComponent, root)
        }

        function part(scene, name) {
            return findChild(scene.overlayDebugger, name)
        }

        function layerPart(scene, name) {
            return findChild(part(scene, "measureLayer"), name)
        }

        function compareRect(item, x, y, width, height, message) {
            compare([item.x, item.y, item.width, item.height], [x, y, width, height], message)
        }

        // Presses in the window at `from`, moves past the drag threshold and
        // on to `to`, where it checks, then releases.
        function dragTo(from, to, check) {
            mousePress(root, from[0], from[1])
            const steps = 8
            for (let i = 1; i <= steps; ++i)
                mouseMove(root, from[0] + (to[0] - from[0]) * i / steps, from[1] + (to[1] - from[1]) * i / steps)
            check()
            mouseRelease(root, to[0], to[1])
        }

        function rulerState(scene) {
            const state = {}
            for (const side of ["top", "bottom", "left", "right"]) {
                const ruler = layerPart(scene, side + "Ruler")
                state[side] = ruler.visible ? findChild(ruler, "rulerLabel").text : null
            }
            return state
        }

        function test_outline_follows_the_target() {
            const scene = makeScene()
            const debuggerItem = scene.overlayDebugger
            verify(debuggerItem.visible)
            compare(debuggerItem.target, scene.target)
            compare(debuggerItem.z, 1000)
            compareRect(debuggerItem, 150, 130, 120, 35, "on the target")
            const frame = part(scene, "frame")
            verify(Qt.colorEqual(frame.border.color, "magenta"))
            compare(frame.border.width, 1)
            const baseline = part(scene, "baseline")
            compare(baseline.y, 25)
            compare(baseline.width, 120)
            verify(Qt.colorEqual(baseline.color, "blue"))
            scene.target.x = 120
            scene.target.width = 80
            tryCompare(debuggerItem, "x", 170, 1000)
            tryCompare(debuggerItem, "width", 80, 1000)
            compare(baseline.width, 80)
        }

        function test_size_label_on_hover() {
            const scene = makeScene()
            const label = part(scene, "sizeLabel")
            const text = part(scene, "sizeText")
            verify(!label.visible)
            mouseMove(root, 200, 140)
            tryCompare(label, "visible", true)
            compare(text.text, "120x35")
            compare(label.width, text.implicitWidth + 2)
            compare(label.height, text.implicitHeight + 2)
            compare(label.y, 0)
            fuzzyCompare(label.x + label.width / 2, 60, 0.5)
            scene.target.width = 120.5
            compare(text.text, "120.5x35")
            mouseMove(root, 10, 10)
            tryCompare(label, "visible", false)
        }

        function test_hidden_target_hides_and_stops() {
            const scene = makeScene()
            const timer = part(scene, "geometryTimer")
            verify(timer.running)
            scene.target.visible = false
            verify(!scene.overlayDebugger.visible)
            verify(!timer.running)
            scene.target.y = 100
            scene.target.visible = true
            verify(scene.overlayDebugger.visible)
            verify(timer.running)
            compare(scene.overlayDebugger.y, 130)
            tryCompare(scene.overlayDebugger, "y", 150, 1000)
        }

        function test_rulers_data() {
            return [
                { tag: "enclosing item", to: [300, 220], other: "outer", marker: [50, 50, 300, 200],
                  rulers: { top: "80", bottom: "85", left: "100", right: "80" } },
                { tag: "item to the upper left", to: [80, 75], other: "upperLeft", marker: [60, 60, 40, 30],
                  rulers: { top: "40", bottom: null, left: "50", right: null } },
                // The innermost item there is the target's press area, as large as the
                // target: it encloses no part of it.
                { tag: "back onto the target", to: [160, 140], other: "pressArea", marker: [150, 130, 120, 35],
                  rulers: { top: null, bottom: null, left: null, right: null } },
            ]
        }

        function test_rulers(data) {
            const scene = makeScene()
            const crosshair = layerPart(scene, "crosshair")
            const marker = layerPart(scene, "targetMarker")
            verify(!crosshair.visible)
            dragTo([210, 150], data.to, () => {
                verify(crosshair.visible)
                verify(crosshair.Drag.active)
                compare(crosshair.x + 10, data.to[0])
                compare(crosshair.y + 10, data.to[1])
                const state = findChild(scene.overlayDebugger, "_private")
                verify(state.other === (data.other === "outer" ? scene : scene[data.other]))
                verify(marker.visible)
                verify(Qt.colorEqual(marker.border.color, "firebrick"))
                compareRect(marker, data.marker[0], data.marker[1], data.marker[2], data.marker[3], "marker")
                compare(rulerState(scene), data.rulers)
            })
            verify(!crosshair.visible)
            verify(!marker.visible)
            compare(rulerState(scene), { top: null, bottom: null, left: null, right: null })
            // Pressing on the target never reached it.
            compare(scene.presses, 0)
        }

        function test_enclosing_rulers_lie_between_the_edges() {
            const scene = makeScene()
            dragTo([210, 150], [300, 220], () => {
                compareRect(layerPart(scene, "topRuler"), 210, 50, 1, 80, "top")
                compareRect(layerPart(scene, "bottomRuler"), 210, 165, 1, 85, "bottom")
                compareRect(layerPart(scene, "leftRuler"), 50, 147.5, 100, 1, "left")
                compareRect(layerPart(scene, "rightRuler"), 270, 147.5, 80, 1, "right")
            })
        }

        function test_drop_areas_notice_the_crosshair() {
            const scene = makeScene()
            const dropArea = createTemporaryQmlObject("import QtQuick; DropArea { width: 100; height: 100 }", root)
            // Drag moves reach drop areas through the event queue.
            dragTo([210, 150], [50, 50], () => tryVerify(() => dropArea.containsDrag))
            tryVerify(() => !dropArea.containsDrag)
        }

        function test_measure_switch() {
            const scene = makeScene()
            const measureSwitch = part(scene, "measureSwitch")
            compare(measureSwitch.x, 0)
            compare(measureSwitch.y, 0)
            compare(measureSwitch.opacity, 0.3)
            verify(measureSwitch.checked)
            mouseClick(measureSwitch)
            verify(!measureSwitch.checked)
            mouseMove(root, 230, 150)
            verify(!part(scene, "sizeLabel").visible)
            dragTo([230, 150], [300, 220], () => verify(!layerPart(scene, "crosshair").visible))
            compare(scene.presses, 1)
            mouseClick(measureSwitch)
            verify(measureSwitch.checked)
            mouseMove(root, 231, 151)
            tryCompare(part(scene, "sizeLabel"), "visible", true)
            dragTo([230, 150], [300, 220], () => verify(layerPart(scene, "crosshair").visible))
            compare(scene.presses, 1)
        }
    }
}
