import QtQuick
import QtTest
import Orvane.Lumivo as L

Item {
    id: root
    width: 300
    height: 100

    Component {
        id: sliderComponent
        L.SelectionSlider {
            x: 20
            y: 20
            model: 3
        }
    }

    SignalSpy {
        id: movedSpy
        signalName: "moved"
    }

    TestCase {
        name: "SelectionSlider"
        when: windowShown

        function init() {
            failOnWarning(/.*/)
        }

        function makeSlider(properties) {
            const slider = createTemporaryObject(sliderComponent, root, properties || {})
            movedSpy.target = slider
            movedSpy.clear()
            return slider
        }

        function handleCentre(slider) {
            return slider.handle.x + slider.handle.width / 2
        }

        function test_implicit_size_data() {
            return [
                { tag: "one stop", model: 1, width: 15 },
                { tag: "two stops", model: 2, width: 47 },
                { tag: "three stops", model: 3, width: 79 },
                { tag: "five stops", model: 5, width: 143 },
            ]
        }

        function test_implicit_size(data) {
            const slider = makeSlider({ model: data.model })
            compare(slider.implicitWidth, data.width)
            compare(slider.implicitHeight, 15)
            compare(slider.to, Math.max(0, data.model - 1))
        }

        function test_handle_centre_on_stop_centre_data() {
            return [{ tag: "0", value: 0 }, { tag: "1", value: 1 }, { tag: "2", value: 2 }]
        }

        function test_handle_centre_on_stop_centre(data) {
            const slider = makeSlider({ value: data.value })
            tryCompare(slider.handle, "x", 32 * data.value)
            compare(handleCentre(slider), 7.5 + 32 * data.value)
        }

        function test_drag_half_way_stays_on_nearer_stop() {
            const slider = makeSlider()
            mousePress(slider, 7.5, 7)
            mouseMove(slider, 7.5 + 32 * 0.6, 7)
            compare(slider.value, 1)
            verify(slider.pressed)
            mouseMove(slider, 7.5 + 32 * 1.4, 7)
            compare(slider.value, 1)
            tryCompare(slider.handle, "x", 32)
            mouseRelease(slider, 7.5 + 32 * 1.4, 7)
            compare(slider.value, 1)
            verify(movedSpy.count >= 1)
        }

        function test_keys_at_the_ends_change_nothing() {
            const slider = makeSlider()
            slider.forceActiveFocus()
            keyClick(Qt.Key_Left)
            compare(slider.value, 0)
            compare(movedSpy.count, 0)
            keyClick(Qt.Key_Right)
            compare(slider.value, 1)
            compare(movedSpy.count, 1)
            keyClick(Qt.Key_Right)
            keyClick(Qt.Key_Right)
            compare(slider.value, 2)
            compare(movedSpy.count, 2)
        }

        function test_host_change_glides_without_moved() {
            const slider = makeSlider()
            slider.value = 2
            // The handle glides rather than jumps.
            verify(slider.handle.x < 64)
            tryCompare(slider.handle, "x", 64)
            compare(movedSpy.count, 0)
        }

        function test_single_stop() {
            const slider = makeSlider({ model: 1 })
            compare(slider.from, 0)
            compare(slider.to, 0)
            compare(slider.handle.x, 0)
            compare(handleCentre(slider), 7.5)
        }
    }
}
