import QtQuick
import QtTest
import Orvane.Lumivo as L

Item {
    id: root
    width: 400
    height: 100

    Component {
        id: barComponent
        L.ProgressBar {
            from: 10
            to: 20
        }
    }

    TestCase {
        name: "ProgressBar"
        when: windowShown

        function init() {
            failOnWarning(/.*/)
        }

        function test_implicit_size() {
            const bar = createTemporaryObject(barComponent, root)
            compare(bar.implicitWidth, 200)
            compare(bar.implicitHeight, 5)
            compare(findChild(bar, "progressTrack").radius, 5)
        }

        function test_fill_data() {
            return [
                { tag: "at from: a round dot", value: 10, width: 5 },
                { tag: "half way", value: 15, width: 150 },
                { tag: "at to: the whole track", value: 20, width: 300 },
                { tag: "below from", value: 0, width: 5 },
            ]
        }

        function test_fill(data) {
            const bar = createTemporaryObject(barComponent, root, { width: 300, value: data.value })
            const fill = findChild(bar, "progressFill")
            verify(fill.visible)
            verify(!findChild(bar, "progressSweep").visible)
            compare(fill.height, 5)
            compare(fill.width, data.width)
            compare(fill.radius, 5)
        }

        function test_indeterminate_pill_sweeps_there_and_back() {
            const bar = createTemporaryObject(barComponent, root, { width: 300, indeterminate: true })
            const pill = findChild(bar, "progressPill")
            verify(findChild(bar, "progressSweep").visible)
            verify(!findChild(bar, "progressFill").visible)
            compare(pill.width, 60)
            // The turning points pass between frames: follow every move.
            let farthest = 0
            let backTo = 300
            const follow = () => {
                farthest = Math.max(farthest, pill.x)
                if (farthest >= 240)
                    backTo = Math.min(backTo, pill.x)
            }
            pill.xChanged.connect(follow)
            tryVerify(() => farthest >= 240, 4000, "reaches the far end")
            compare(farthest, 240)
            tryVerify(() => backTo <= 0, 4000, "comes back")
            pill.xChanged.disconnect(follow)
            bar.indeterminate = false
            verify(findChild(bar, "progressFill").visible)
        }

        function test_short_bar_pill_as_wide_as_high() {
            const bar = createTemporaryObject(barComponent, root, { width: 20, height: 8, indeterminate: true })
            compare(findChild(bar, "progressPill").width, 8)
        }
    }
}
