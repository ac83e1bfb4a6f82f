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
}
