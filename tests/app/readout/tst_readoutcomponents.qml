import QtQuick
import QtTest
import Orvane.Lumivo as L
import Orvane.App

// The readout page's components from plain values: the device picture by
// type and state, the device entry by type, and the progress strip.
Item {
    id: root
    width: 1600
    height: 800

    Component {
        id: typedImageComponent
        TypedDeviceImage {}
    }

    Component {
        id: entryComponent
        ReadoutDeviceDelegate {
            width: 300
            name: "Reader"
            serial: "ORV-1"
            initialized: true
            occupied: 0
            device: null
            corruptedFirmware: false
            connectionIcon: "usb"
            temperature: 25
            refNo: ""
            partsAligned: undefined
        }
    }

    Component {
        id: stepsComponent
        ListModel {
            ListElement { type: 0; name: "Read"; wait_time_enabled: false }
            ListElement { type: 1; name: "Wait"; wait_time_enabled: false }
            ListElement { type: 2; name: "Custom timed"; wait_time_enabled: true }
            ListElement { type: 2; name: "Custom"; wait_time_enabled: false }
        }
    }

    Component {
        id: progressComponent
        ReadoutProgress {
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

    // The strip bound to a workflow as the running readout binds it. The
    // workflow is what the strip reads of a running one, as plain values
    // that a test moves on: its steps, the current step and sub-step, the
    // progress and the countdowns' times.
    Component {
        id: boundProgressComponent
        ReadoutProgress {
            readonly property QtObject workflow: QtObject {
                property var stepsModel: null
                property int step: -1
                property int currentSubStep: -1
                property var subSteps: []
                property double progress: 0
                property date timerStartTime: new Date()
                property date timerEndTime: new Date(NaN)
                property var timerTotalSeconds: 0
                property date subTimerStartTime: new Date()
                property date subTimerEndTime: new Date(NaN)
                property var subTimerTotalSeconds: 0
                property bool kinetic: false
            }
            model: workflow.stepsModel
            step: workflow.step
            subStep: workflow.currentSubStep
            subSteps: workflow.subSteps
            progress: workflow.progress
            timerStartTime: workflow.timerStartTime
            timerEndTime: workflow.timerEndTime
            timerTotalSeconds: workflow.timerTotalSeconds
            subTimerStartTime: workflow.subTimerStartTime
            subTimerEndTime: workflow.subTimerEndTime
            subTimerTotalSeconds: workflow.subTimerTotalSeconds
            isKinetic: workflow.kinetic
        }
    }

    TestCase {
        name: "TypedDeviceImage"
        when: windowShown

        function init() {
            failOnWarning(/.*/)
        }

        // Layers drawn (opacity 1 once the fades end) by the picture set.
        function test_picture_set_and_layers_data() {
            const base = { occupied: 0, initialized: true, partsAligned: true, refNo: "" }
            const row = (tag, values, set, layers) => Object.assign({ tag: tag, set: set, layers: layers },
                                                                    base, values)
            return [
                row("single-sample not initialised, occupied", { type: 0, initialized: false, occupied: 1 }, "pmr", ["none"]),
                row("single-sample cuvette beside", { type: 0 }, "pmr", ["none", "beside"]),
                row("single-sample cuvette inside", { type: 0, occupied: 1 }, "pmr", ["none", "inside"]),
                row("single-sample occupancy unknown", { type: 0, occupied: 2 }, "pmr", ["none", "inside"]),
                row("plate reader plate beside", { type: 1 }, "kvt", ["beside"]),
                row("plate reader plate inside", { type: 1, occupied: 1 }, "kvt", ["inside"]),
                row("plate reader unknown", { type: 1, occupied: 2 }, "kvt", ["beside"]),
                row("auto reader open", { type: 2, occupied: 2, partsAligned: false }, "kvtauto", ["none", "open"]),
                row("auto reader aligned", { type: 2, occupied: 2 }, "kvtauto", ["none"]),
                row("auto reader inside", { type: 2, occupied: 1 }, "kvtauto", ["none", "inside"]),
                row("fluorescence beside", { type: 3 }, "fdx", ["none", "beside"]),
                row("fluorescence other reference", { type: 3, refNo: "R7300", occupied: 2, partsAligned: false }, "fdx", ["none", "open"]),
                row("fluorescence special set", { type: 3, refNo: "R7305", occupied: 1 }, "fdx-varnel", ["none", "inside"]),
            ]
        }

        function test_picture_set_and_layers(row) {
            const image = createTemporaryObject(typedImageComponent, root, {
                type: row.type, occupied: row.occupied, initialized: row.initialized,
                partsAligned: row.partsAligned, refNo: row.refNo })
            verify(image)
            compare(image.implicitWidth, 145)
            compare(image.implicitHeight, 82)
            const picture = findChild(image, "deviceImage")
            compare(picture.device, row.set)
            for (const file of ["none", "inside", "beside", "open"]) {
                const layer = findChild(image, "deviceImageLayer-" + file)
                if (row.layers.indexOf(file) >= 0) {
                    compare(String(layer.source), "qrc:/device/" + row.set + "/" + file + ".png")
                    tryCompare(layer, "status", Image.Ready)
                    tryCompare(layer, "opacity", 1)
                } else if (String(layer.source) !== "") {
                    tryCompare(layer, "opacity", 0)
                }
            }
        }

        function test_unknown_type_is_empty() {
            const image = createTemporaryObject(typedImageComponent, root, {
                type: 7, occupied: 0, initialized: true, partsAligned: true, refNo: "" })
            compare(image.implicitWidth, 0)
            compare(image.implicitHeight, 0)
            compare(findChild(image, "deviceImage"), null)
        }

        function test_state_change_cross_fades_and_type_change_replaces_the_picture() {
            const image = createTemporaryObject(typedImageComponent, root, {
                type: 1, occupied: 0, initialized: true, partsAligned: true, refNo: "" })
            const beside = findChild(image, "deviceImageLayer-beside")
            const inside = findChild(image, "deviceImageLayer-inside")
            tryCompare(beside, "opacity", 1)
            compare(inside.opacity, 0)
            image.occupied = 1
            // Mid-fade both are partly drawn; the fade ends on the new state.
            verify(beside.opacity > 0)
            tryCompare(inside, "opacity", 1)
            tryCompare(beside, "opacity", 0)

            const first = findChild(image, "deviceImage")
            image.type = 3
            const second = findChild(image, "deviceImage")
            verify(second !== first)
            compare(second.device, "fdx")
        }
    }

    TestCase {
        name: "ReadoutDeviceDelegate"
        when: windowShown

        function init() {
            failOnWarning(/.*/)
        }

        function test_status_rows_by_type_data() {
            return [
                { tag: "single-sample", type: 0, occupiedText: "Cuvette detected", temperature: false, initializedRow: true },
                { tag: "plate reader", type: 1, occupiedText: "Plate detected", temperature: false, initializedRow: false },
                { tag: "auto plate reader", type: 2, occupiedText: "Plate detected", temperature: true, initializedRow: false },
                { tag: "fluorescence reader", type: 3, occupiedText: "Plate detected", temperature: true, initializedRow: false },
            ]
        }

        function test_status_rows_by_type(row) {
            const entry = createTemporaryObject(entryComponent, root, { type: row.type, occupied: 1 })
            verify(entry)
            const status = findChild(entry, "deviceStatus")
            verify(status.item)
            const mark = findChild(status.item, "occupiedMark")
            verify(mark.checked)
            compare(mark.parent.children[0].text, row.occupiedText)
            const temperature = findChild(status.item, "temperatureRow")
            compare(temperature !== null && temperature.shown, row.temperature)
            compare(findChild(status.item, "initializedMark") !== null, row.initializedRow)
            // Collapsed: no current device, so the block is hidden.
            compare(status.visible, false)
            compare(findChild(entry, "deviceImageArea").visible, false)
            verify(findChild(entry, "readoutDeviceSelect").visible)
        }

        function test_unknown_type_has_no_status_block() {
            const entry = createTemporaryObject(entryComponent, root, { type: 9 })
            compare(findChild(entry, "deviceStatus").item, null)
            compare(findChild(entry, "deviceName").text, "Reader")
        }

        function test_temperature_text_data() {
            return [
                { tag: "rounded", value: 36.999, text: "37°C" },
                { tag: "trailing zero", value: 25.30, text: "25.3°C" },
                { tag: "whole", value: 25.0, text: "25°C" },
                { tag: "not a number", value: NaN, text: "°C" },
            ]
        }

        function test_temperature_text(row) {
            const entry = createTemporaryObject(entryComponent, root, { type: 3, temperature: row.value })
            compare(findChild(entry, "temperatureText").text, row.text)
        }

        function test_connection_icon_and_tooltip_data() {
            return [
                { tag: "usb", icon: "usb", tip: "USB" },
                { tag: "network", icon: "wifi-high", tip: "WiFi" },
                { tag: "other", icon: "wifi-slash", tip: "WiFi" },
            ]
        }

        function test_connection_icon_and_tooltip(row) {
            const entry = createTemporaryObject(entryComponent, root, { type: 0, connectionIcon: row.icon })
            const icon = findChild(entry, "connectionIcon")
            compare(icon.name, row.icon)
            compare(icon.toolTip.text, row.tip)
        }

        function test_markup_in_names_stays_plain_text() {
            const entry = createTemporaryObject(entryComponent, root, { type: 0, name: "<b>R</b>", serial: "<i>S</i>" })
            compare(findChild(entry, "deviceName").textFormat, Text.PlainText)
            compare(findChild(entry, "deviceSerial").textFormat, Text.PlainText)
        }
    }

    TestCase {
        name: "ReadoutProgress"
        when: windowShown

        function init() {
            failOnWarning(/.*/)
        }

        function strip(values) {
            const model = createTemporaryObject(stepsComponent, root)
            const object = createTemporaryObject(progressComponent, root, Object.assign({ model: model }, values))
            verify(object)
            return object
        }

        function card(object, index) {
            const found = findChild(object, "stepCard" + index)
            verify(found, "card " + index)
            return found
        }

        function test_no_workflow_shows_no_cards() {
            const object = createTemporaryObject(progressComponent, root)
            compare(findChild(object, "stepCard0"), null)
            compare(object.timerRunning, false)
        }

        function test_duration_texts_and_units_data() {
            return [
                { tag: "minutes", total: 300, remaining: "04:5", unit: "mins", totalText: "mins (05:00 mins)", width: 36 },
                { tag: "just below an hour", total: 3599, remaining: "59:5", unit: "mins", totalText: "mins (59:59 mins)", width: 36 },
                { tag: "one hour", total: 3600, remaining: "00:59:5", unit: "hrs", totalText: "hrs (01:00:00 hrs)", width: 56 },
            ]
        }

        function test_duration_texts_and_units(row) {
            const end = new Date(Date.now() + row.total * 1000 - 1000)
            const object = strip({ step: 1, timerEndTime: end, timerTotalSeconds: row.total })
            const countdown = findChild(card(object, 1), "stepCountdown")
            const remaining = findChild(countdown, "remainingTime")
            tryVerify(() => remaining.text.startsWith(row.remaining), 2000, remaining.text)
            compare(remaining.width, row.width)
            compare(findChild(countdown, "totalTime").text, row.totalText)
            verify(object.timerRunning)
        }

        function test_a_passed_end_time_shows_zero_and_a_full_bar() {
            const object = strip({ step: 1, timerEndTime: new Date(Date.now() - 5000), timerTotalSeconds: 60 })
            const current = card(object, 1)
            tryCompare(findChild(current, "remainingTime"), "text", "00:00")
            tryCompare(findChild(current, "stepProgress"), "value", 1)
        }

        function test_running_countdowns_by_step_kind_data() {
            return [
                { tag: "readout step", step: 0, running: false },
                { tag: "timer step", step: 1, running: true },
                { tag: "custom step with wait time", step: 2, running: true },
                { tag: "custom step without wait time", step: 3, running: false },
            ]
        }

        function test_running_countdowns_by_step_kind(row) {
            const object = strip({ step: row.step, timerEndTime: new Date(Date.now() + 60000), timerTotalSeconds: 60,
                                   progress: 0.25 })
            compare(object.timerRunning, row.running)
            const current = card(object, row.step)
            compare(findChild(current, "countdownStack").visible, row.running)
            if (!row.running)
                compare(findChild(current, "stepProgress").value, 0.25)
        }

        function test_an_invalid_end_time_starts_no_countdown() {
            const object = strip({ step: 1, timerTotalSeconds: 60 })
            compare(object.timerRunning, false)
        }

        function test_done_marks_and_a_step_beyond_the_last() {
            const object = strip({ step: 2 })
            verify(findChild(card(object, 0), "stepDoneMark").visible)
            verify(findChild(card(object, 1), "stepDoneMark").visible)
            verify(!findChild(card(object, 2), "stepDoneMark").visible)
            object.step = 4
            for (let i = 0; i < 4; ++i) {
                verify(findChild(card(object, i), "stepDoneMark").visible)
                tryCompare(findChild(card(object, i), "stepProgress"), "opacity", 0)
            }
        }

        function test_sub_steps_marks_shading_and_card_widths() {
            const object = strip({ step: 0, subStep: 1, subSteps: ["One", "Two", "Three"] })
            const current = card(object, 0)
            verify(findChild(current, "subStepList").visible)
            verify(!findChild(card(object, 1), "subStepList").visible)
            const marks = [true, false, false]
            const shaded = [false, false, true]
            for (let i = 0; i < 3; ++i) {
                const row = findChild(current, "subStep" + i)
                compare(findChild(row, "subStepMark").checked, marks[i])
                compare(findChild(row, "subStepName").color,
                        shaded[i] ? L.Theme.shadedForeground : L.Theme.foreground)
            }
            for (let i = 0; i < 4; ++i)
                compare(card(object, i).implicitWidth, 250)
        }

        function test_card_widths_by_kind() {
            const object = strip({ step: 1 })
            for (let i = 0; i < 4; ++i)
                compare(card(object, i).implicitWidth, 175)
            object.isKinetic = true
            compare(card(object, 0).implicitWidth, 400)
            compare(card(object, 1).implicitWidth, 175)
            // A timer card in the two-column grid shows no countdown while
            // it is not current.
            verify(!findChild(card(object, 1), "subStepProgress").visible)
        }

        function test_kinetic_step_runs_both_countdowns() {
            const object = strip({ step: 0, isKinetic: true,
                                   timerEndTime: new Date(Date.now() + 600000), timerTotalSeconds: 600,
                                   subTimerEndTime: new Date(Date.now() + 30000), subTimerTotalSeconds: 30 })
            const current = card(object, 0)
            verify(object.timerRunning)
            verify(findChild(current, "subStepCountdown").visible)
            verify(findChild(current, "subStepProgress").visible)
            tryVerify(() => findChild(findChild(current, "subStepCountdown"), "remainingTime").text.startsWith("00:2"))
            // Only the interval left: the run still counts.
            object.timerEndTime = new Date(NaN)
            verify(object.timerRunning)
            object.subTimerEndTime = new Date(NaN)
            compare(object.timerRunning, false)
        }

        function test_current_step_stays_after_the_step_goes_to_minus_one() {
            const object = strip({ step: 1 })
            compare(object.currentStep.name, "Wait")
            object.step = 2
            compare(object.currentStep.name, "Custom timed")
            object.step = -1
            compare(object.currentStep.name, "Custom timed")
        }
    }

    TestCase {
        id: workflowCase
        name: "ReadoutProgressOverAWorkflow"
        when: windowShown

        readonly property int readerTimeout: 15000

        function init() {
            failOnWarning(/.*/)
        }

        function running(values) {
            const object = createTemporaryObject(boundProgressComponent, root)
            verify(object)
            Object.assign(object.workflow, { stepsModel: createTemporaryObject(stepsComponent, object) }, values)
            return object
        }

        function card(object, index) {
            const found = findChild(object, "stepCard" + index)
            verify(found, "card " + index)
            return found
        }

        function remaining(object, index, name) {
            return findChild(findChild(card(object, index), name ?? "stepCountdown"), "remainingTime")
        }

        // The workflow moves from a measurement to a five-minute timer, ends
        // it, and goes on to a custom step with a wait time; each countdown
        // runs only while its step is current and its end time is set.
        function test_countdowns_follow_the_workflow_through_its_steps() {
            const object = running({ step: 0, progress: 0.5 })
            const workflow = object.workflow
            compare(object.timerRunning, false)
            compare(findChild(card(object, 0), "stepProgress").value, 0.5)
            compare(object.currentStep.name, "Read")

            workflow.progress = 0
            workflow.step = 1
            workflow.timerTotalSeconds = 300
            workflow.timerStartTime = new Date()
            workflow.timerEndTime = new Date(Date.now() + 300000)
            verify(object.timerRunning)
            compare(object.currentStep.name, "Wait")
            verify(findChild(card(object, 0), "stepDoneMark").visible)
            tryVerify(() => remaining(object, 1).text.startsWith("04:5"), 2000, remaining(object, 1).text)
            tryVerify(() => findChild(card(object, 1), "stepProgress").value > 0)
            compare(findChild(findChild(card(object, 1), "stepCountdown"), "totalTime").text, "mins (05:00 mins)")

            // The step ends: its end time is cleared and its progress is full.
            workflow.timerEndTime = new Date(NaN)
            workflow.progress = 1
            compare(object.timerRunning, false)
            compare(findChild(card(object, 1), "stepProgress").value, 1)

            workflow.progress = 0
            workflow.step = 2
            workflow.timerTotalSeconds = 3600
            workflow.timerEndTime = new Date(Date.now() + 3600000)
            verify(object.timerRunning)
            verify(!findChild(card(object, 1), "countdownStack").visible)
            tryVerify(() => remaining(object, 2).text.startsWith("00:59:5"), 2000, remaining(object, 2).text)
            compare(remaining(object, 2).width, 56)

            workflow.timerEndTime = new Date(NaN)
            workflow.step = -1
            compare(object.timerRunning, false)
            compare(object.currentStep.name, "Custom timed")
            for (let i = 0; i < 4; ++i)
                tryCompare(findChild(card(object, i), "stepProgress"), "opacity", 0)
        }

        // A kinetic readout step counts down the run and the interval side by
        // side; the next interval restarts the interval countdown.
        function test_kinetic_run_and_its_intervals() {
            const object = running({ step: 0, kinetic: true,
                                     timerTotalSeconds: 600, timerEndTime: new Date(Date.now() + 600000),
                                     subTimerTotalSeconds: 30, subTimerEndTime: new Date(Date.now() + 30000) })
            const workflow = object.workflow
            verify(object.timerRunning)
            compare(card(object, 0).implicitWidth, 400)
            compare(card(object, 1).implicitWidth, 175)
            tryVerify(() => remaining(object, 0).text.startsWith("09:5"), 2000, remaining(object, 0).text)
            tryVerify(() => remaining(object, 0, "subStepCountdown").text.startsWith("00:2"), 2000)

            // The interval is over: the next one starts 30 s from now.
            workflow.subTimerEndTime = new Date(Date.now() - 1)
            tryCompare(remaining(object, 0, "subStepCountdown"), "text", "00:00")
            tryCompare(findChild(card(object, 0), "subStepProgress"), "value", 1)
            workflow.subTimerEndTime = new Date(Date.now() + 30000)
            tryVerify(() => remaining(object, 0, "subStepCountdown").text.startsWith("00:2"), 2000)
            verify(findChild(card(object, 0), "subStepProgress").value < 1)
        }

        // Sub-steps of a plate workflow: the marks follow the current one.
        function test_sub_steps_advance_with_the_workflow() {
            const object = running({ step: 0, subSteps: ["405 nm", "450 nm"], currentSubStep: 0 })
            const workflow = object.workflow
            const first = findChild(card(object, 0), "subStep0")
            const second = findChild(card(object, 0), "subStep1")
            compare(findChild(first, "subStepMark").checked, false)
            compare(findChild(second, "subStepName").color, L.Theme.shadedForeground)
            workflow.currentSubStep = 1
            compare(findChild(first, "subStepMark").checked, true)
            compare(findChild(second, "subStepName").color, L.Theme.foreground)
            workflow.subSteps = []
            workflow.currentSubStep = -1
            compare(card(object, 0).implicitWidth, 175)
            verify(!findChild(card(object, 0), "subStepList").visible)
        }

        // Done marks stand at the right end of their headers, also when the
        // cards widen for the sub-steps of a later step.
        function test_done_marks_stay_right_when_sub_steps_widen_the_cards() {
            const object = running({})
            object.workflow.step = 3
            object.workflow.subSteps = ["405 nm", "450 nm"]
            object.workflow.currentSubStep = 0
            for (let i = 0; i < 3; ++i) {
                const mark = findChild(card(object, i), "stepDoneMark")
                verify(mark.visible)
                tryVerify(() => mark.x > mark.parent.width / 2 && findChild(card(object, i), "stepName").width
                          + findChild(card(object, i), "stepName").x < mark.x, 2000, "card " + i + " mark at " + mark.x)
            }
        }

        // An infinite kinetic run: the workflow of the controller says so,
        // the run's end time goes, and the interval countdown goes on. The
        // job stays until the program ends: aborting it resets the reader,
        // whose late answers would warn during the tests that follow.
        function test_infinite_run_shows_the_infinity_icon_and_an_indeterminate_bar() {
            verify(simulator.plug("ORV-3201"))
            tryVerify(() => simulator.device("ORV-3201") !== null, readerTimeout)
            tryCompare(simulator.device("ORV-3201"), "name", "Pimrose", readerTimeout)
            tryCompare(ReadoutController, "current_device", simulator.device("ORV-3201"))
            ReadoutController.set_default_device_protocol()
            ReadoutController.start_workflow()
            tryVerify(() => ReadoutController.current_workflow !== null, readerTimeout)

            const object = running({ step: 0, kinetic: true,
                                     timerTotalSeconds: 600, timerEndTime: new Date(Date.now() + 600000),
                                     subTimerTotalSeconds: 30, subTimerEndTime: new Date(Date.now() + 30000) })
            const current = card(object, 0)
            compare(findChild(current, "countdownStack").currentIndex, 0)
            compare(findChild(current, "stepProgress").indeterminate, false)

            ReadoutController.current_workflow.run_infinitly()
            object.workflow.timerEndTime = new Date(NaN)
            object.workflow.progress = 0.25
            compare(findChild(current, "countdownStack").currentIndex, 1)
            verify(findChild(current, "infinityIcon").visible)
            compare(findChild(current, "infinityIcon").name, "infinity")
            verify(findChild(current, "stepProgress").indeterminate)
            compare(findChild(current, "stepProgress").value, 0.25)
            verify(object.timerRunning)
            const interval = remaining(object, 0, "subStepCountdown")
            object.workflow.subTimerEndTime = new Date(Date.now() + 20000)
            tryVerify(() => interval.text.startsWith("00:1"), 2000, interval.text)
        }
    }
}
