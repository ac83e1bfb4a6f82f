import QtQuick
import QtTest
import Orvane.Lumivo as L
import Orvane.App
import Orvane.TestSupport

// Screenshots of the readout progress strip (saved when ORV_SCREENSHOT_DIR
// is set): a running timer step, a kinetic readout step with its interval,
// and a step with sub-steps. The values are those a running workflow sets.
Item {
    id: root
    width: 1300
    height: 300

    Component {
        id: stepsComponent
        ListModel {
            ListElement { type: 0; name: "Measure plate"; wait_time_enabled: false }
            ListElement { type: 1; name: "Incubate"; wait_time_enabled: false }
            ListElement { type: 2; name: "Add stop solution"; wait_time_enabled: true }
            ListElement { type: 0; name: "Measure again"; wait_time_enabled: false }
        }
    }

    Component {
        id: stripPage
        Rectangle {
            property alias strip: strip
            width: 1260
            height: 260
            color: L.Theme.shadedBackground

            ReadoutProgress {
                id: strip
                x: 20
                y: 20
                width: implicitWidth
                height: 220
                step: -1
                subStep: -1
                subSteps: []
                progress: 0
                timerStartTime: new Date()
                timerEndTime: new Date(NaN)
                timerTotalSeconds: 0
                subTimerStartTime: new Date()
                subTimerEndTime: new Date(NaN)
                subTimerTotalSeconds: 0
                isKinetic: false
            }
        }
    }

    TestCase {
        name: "ReadoutProgressScreenshots"
        when: windowShown

        function init() {
            failOnWarning(/.*/)
        }

        function shot(values, name) {
            const page = createTemporaryObject(stripPage, root, { x: 20, y: 20 })
            verify(page)
            Object.assign(page.strip, { model: createTemporaryObject(stepsComponent, root) }, values)
            const current = findChild(page.strip, "stepCard" + values.step)
            tryCompare(findChild(current, "stepProgress"), "opacity", 1)
            tryVerify(() => !isPolishScheduled(page.strip))
            // The done marks stand at the right end of their header rows.
            for (let i = 0; i < values.step; ++i) {
                const mark = findChild(findChild(page.strip, "stepCard" + i), "stepDoneMark")
                tryVerify(() => mark.x > mark.parent.width / 2, 2000, "the done mark of card " + i + " at " + mark.x)
            }
            waitForRendering(page)
            verify(TestSupport.save_screenshot(page, name))
            return page
        }

        function test_timer_step() {
            const page = shot({ step: 1, timerStartTime: new Date(Date.now() - 100000),
                                timerEndTime: new Date(Date.now() + 200000), timerTotalSeconds: 300 },
                              "readout-progress-timer")
            verify(page.strip.timerRunning)
        }

        function test_kinetic_step() {
            const page = shot({ step: 0, isKinetic: true, timerTotalSeconds: 3600,
                                timerEndTime: new Date(Date.now() + 2400000),
                                subTimerTotalSeconds: 60, subTimerEndTime: new Date(Date.now() + 20000) },
                              "readout-progress-kinetic")
            verify(page.strip.timerRunning)
        }

        function test_sub_steps() {
            const page = shot({ step: 3, progress: 0.4, subSteps: ["405 nm", "450 nm", "620 nm"], subStep: 1 },
                              "readout-progress-sub-steps")
            verify(!page.strip.timerRunning)
        }
    }
}
