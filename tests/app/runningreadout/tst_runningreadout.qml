import QtQuick
import QtQuick.Controls.Material
import QtTest
import Orvane.TestSupport
import Orvane.Lumivo as L
import Orvane.App
import Orvane.Devices

// The running readout in the main window over a simulated reader: the user
// measures, names, dilutes and deletes entries, moves through timer and
// custom steps, runs a kinetic measurement, and meets reader errors.
Item {
    id: root
    width: 1600
    height: 800

    Component {
        id: mainComponent
        Main {}
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    // Every text and colour the watched label shows, after each change.
    Component {
        id: recorderComponent
        Connections {
            property var seen: []
            function record() {
                seen.push({ text: target.text, color: String(target.color) })
            }
            function onTextChanged() {
                record()
            }
            function onColorChanged() {
                record()
            }
        }
    }

    // A small picture for a custom step.
    Component {
        id: pictureComponent
        Rectangle {
            width: 40
            height: 30
            color: "#4CAF50"
        }
    }

    TestCase {
        id: testCase
        name: "RunningReadout"
        when: windowShown

        // Opening a reader runs its whole start-up through the driver.
        readonly property int readerTimeout: 15000
        readonly property int calibration: Device.DF_Calibration
        readonly property int absTrigger: 0x0320
        readonly property int statusRole: ReadoutsModel.StatusRole
        readonly property int nameRole: ReadoutsModel.NameRole
        readonly property int dilutionRole: ReadoutsModel.SampleDilutionRole
        readonly property string serial: "ORV-6001"
        property var window: null

        function init() {
            TestSupport.fail_on_warnings_but_aborted_reader_traffic()
            window = createTemporaryObject(mainComponent, root)
            verify(window)
            waitForRendering(window.contentItem)
            mouseClick(item("navReadout"))
            tryCompare(item("mainViewStack"), "currentIndex", 1)
        }

        function cleanup() {
            if (ReadoutController.current_workflow)
                ReadoutController.abort_current_workflow()
            tryCompare(ReadoutController, "current_workflow", null)
            window.close()
        }

        // Types the text key by key.
        function typeText(text) {
            for (const character of text)
                keyClick(character)
        }

        function item(name, parent) {
            const found = findChild(parent ?? window.contentItem, name)
            verify(found, name)
            return found
        }

        // The card has grown to its content: nothing in it is clipped.
        function settled(card) {
            const holder = item("contentHolder", card)
            tryVerify(() => holder.implicitHeight === holder.contentItem.implicitHeight, 5000, "the card has grown")
        }

        function page() {
            return item("runningReadout")
        }

        function entryList() {
            return item("measurementsView", page())
        }

        // The list's entry of row `row`, once it exists and has slid in.
        function entry(row) {
            const list = entryList()
            tryVerify(() => list.itemAtIndex(row) !== null, readerTimeout, "row " + row + " is shown")
            const found = list.itemAtIndex(row)
            tryCompare(found, "opacity", 1)
            return found
        }

        // The entry added in row `row` while the page shows: it has slid in,
        // taken the keys and faded in.
        function added(row) {
            const list = entryList()
            tryVerify(() => list.itemAtIndex(row) !== null && holdsFocus(list.itemAtIndex(row)), readerTimeout,
                      "row " + row + " was added")
            const found = list.itemAtIndex(row)
            tryCompare(found, "opacity", 1)
            return found
        }

        // Whether the keyboard focus lies on the item or inside it.
        function holdsFocus(target) {
            for (let it = window.activeFocusItem; it; it = it.parent) {
                if (it === target)
                    return true
            }
            return false
        }

        // The reader, started, calibrated and without cuvette, as the current reader.
        function readyReader() {
            if (simulator.readers.indexOf(serial) < 0)
                verify(simulator.plug(serial))
            tryVerify(() => {
                const device = simulator.device(serial)
                return device !== null && device.name === "Pimrose" && device.descriptor(calibration) === true
            }, readerTimeout, serial + " is listed and ready")
            verify(simulator.removeCuvette(serial))
            ReadoutController.current_device = simulator.device(serial)
            // The list builds the reader's entry and its status rows when it
            // next lays out, which a busy machine may put off for a while.
            tryVerify(() => {
                const delegate = findChild(window.contentItem, "readoutDevice-" + serial)
                const mark = delegate ? findChild(delegate, "occupiedMark") : null
                return mark !== null && !mark.checked
            }, readerTimeout, "the reader's entry shows no cuvette")
            return simulator.device(serial)
        }

        function newProtocol(values) {
            ProtocolController.create_protocol()
            const protocol = ProtocolController.current_protocol
            verify(protocol)
            protocol.name = "Running readout"
            protocol.wavelength = 405
            protocol.withBlank = false
            protocol.automaticMeasurement = false
            for (const name in values)
                protocol[name] = values[name]
            return protocol
        }

        function run(protocol) {
            ReadoutController.set_current_protocol(protocol)
            compare(ReadoutController.currentProtocolErrorsList, [])
            ReadoutController.start_workflow()
            tryVerify(() => ReadoutController.current_workflow !== null, readerTimeout)
            tryCompare(item("readoutStack"), "currentIndex", 3)
            return ReadoutController.current_workflow
        }

        function roleOf(workflow, row, role) {
            const model = workflow.measurementModel
            return model.data(model.index(row, 0), role)
        }

        // Clicks an item of the workflow card once the card has stopped growing.
        function clickInCard(target) {
            settled(item("protocolWorkflow", page()))
            mouseClick(target)
        }

        function measureByCuvette(od) {
            verify(simulator.queueReadings(serial, [od / 2, od]))
            verify(simulator.insertCuvette(serial))
        }

        function pictureImage() {
            const picture = createTemporaryObject(pictureComponent, root)
            let image = null
            verify(picture.grabToImage(result => image = result.image))
            tryVerify(() => image !== null, 5000, "the picture is drawn")
            picture.visible = false
            return image
        }

        // Blank first, then samples, each measured as the cuvette goes in.
        function test_1_direct_readout_with_a_blank_in_automatic_mode() {
            readyReader()
            const workflow = run(newProtocol({ analysis: Protocol.Direct, readoutCount: 1, withBlank: true, automaticMeasurement: true,
                                                withDilution: true }))
            const assay = workflow.assay
            const list = entryList()
            verify(list.visible)
            tryCompare(list, "count", 1, readerTimeout)

            // The blank waits for the cuvette in its tag's colours, inverted.
            const blank = entry(0)
            compare(blank.type, ReadoutsModel.Substraction)
            tryCompare(blank, "status", ReadoutsModel.WaitingForCuvette)
            const card = item("readoutDataCard", blank)
            verify(Qt.colorEqual(card.Material.background, "#216E1A"))
            verify(Qt.colorEqual(card.Material.foreground, "#C0F2AE"))
            compare(item("readoutPrompt", blank).text, "Waiting for")
            verify(!item("readoutName", blank).visible)
            verify(!item("readoutDilution", blank).visible)

            const value = item("readoutValue", blank)
            const recorder = createTemporaryObject(recorderComponent, testCase, { target: value })
            measureByCuvette(0.2)
            tryCompare(blank, "status", ReadoutsModel.WaitingForCuvetteRemovalOrRemeasure, readerTimeout)
            compare(value.text, "0.200 OD")
            verify(/^\d\d:\d\d$/.test(item("readoutTime", blank).text), item("readoutTime", blank).text)
            verify(Qt.colorEqual(card.Material.background, L.Theme.background))
            // While measuring, the live value showed in the shaded colour.
            const shaded = String(L.Theme.shadedForeground)
            verify(recorder.seen.some(shown => shown.color === shaded && shown.text === "0.100 OD"),
                   JSON.stringify(recorder.seen))
            // Nothing is removable while the cuvette is still inside.
            verify(!item("readoutDelete", blank).visible)

            // Out comes the cuvette: the first sample waits, the blank may go.
            verify(simulator.removeCuvette(serial))
            tryCompare(list, "count", 2, readerTimeout)
            const sample = added(0)
            compare(sample.type, ReadoutsModel.Sample)
            compare(entry(1), blank)
            tryCompare(item("readoutDelete", blank), "visible", true)
            compare(item("readoutNumber", sample).text, "1.")
            verify(Qt.colorEqual(item("readoutDataCard", sample).Material.background, "#000000"))

            // Names and dilutions reach the readouts model.
            const name = item("readoutName", sample)
            verify(name.activeFocus, "the new entry takes the keys")
            compare(name.selectedText, name.text)
            typeText("Lysate")
            compare(roleOf(workflow, 0, nameRole), "Lysate")
            const dilution = item("readoutDilution", sample)
            verify(dilution.visible)
            clickInCard(dilution)
            typeText("2.5")
            compare(roleOf(workflow, 0, dilutionRole), 2.5)
            // A factor of zero or below is never stored.
            keyClick(Qt.Key_A, Qt.ControlModifier)
            typeText("0")
            compare(roleOf(workflow, 0, dilutionRole), 2.5)
            typeText(".5")
            compare(roleOf(workflow, 0, dilutionRole), 0.5)
            clickInCard(name)
            compare(dilution.text, "0.5")

            // Deleting the blank measures it again.
            clickInCard(item("readoutDelete", blank))
            tryCompare(list, "count", 1, readerTimeout)
            tryVerify(() => {
                const row = list.itemAtIndex(0)
                return row !== null && row.type === ReadoutsModel.Substraction
                    && row.status === ReadoutsModel.WaitingForCuvette
            }, readerTimeout, "the blank waits again")
            measureByCuvette(0.1)
            tryCompare(entry(0), "status", ReadoutsModel.WaitingForCuvetteRemovalOrRemeasure, readerTimeout)
            verify(simulator.removeCuvette(serial))
            tryCompare(list, "count", 2, readerTimeout)

            // The sample: while its cuvette is inside, the blank is not removable.
            tryVerify(() => roleOf(workflow, 0, statusRole) === ReadoutsModel.WaitingForCuvette, readerTimeout)
            measureByCuvette(0.4)
            tryVerify(() => roleOf(workflow, 0, statusRole) === ReadoutsModel.WaitingForCuvetteRemovalOrRemeasure,
                      readerTimeout, "the sample is measured")
            tryCompare(item("readoutValue", entry(0)), "text", "0.400 OD")
            compare(entry(0).type, ReadoutsModel.Sample)
            verify(!item("readoutDelete", entry(1)).visible)
            const next = item("readoutNext", page())
            tryCompare(next, "visible", true)
            compare(next.text, "Finish Readout")
            compare(next.icon.name, "check")

            const finished = createTemporaryObject(spyComponent, testCase, { target: assay, signalName: "finished" })
            mouseClick(next)
            tryCompare(finished, "count", 1, readerTimeout)
            tryCompare(item("mainViewStack"), "currentIndex", 2)
            compare(ResultController.current_assay, assay)
            tryCompare(item("readoutStack"), "currentIndex", 1)
        }

        // Measurement by request, then a timed custom step and a custom step
        // with its description and picture.
        function test_2_manual_measurement_timer_and_custom_steps() {
            readyReader()
            const protocol = newProtocol({})
            const steps = ProtocolController.workflow_steps_model
            const rows = steps.rowCount()
            steps.add_step(StepsModel.CustomStep, rows)
            verify(steps.setData(steps.index(rows, 0), "Incubate", StepsModel.Name))
            verify(steps.setData(steps.index(rows, 0), true, StepsModel.WaitTimeEnabled))
            verify(steps.setData(steps.index(rows, 0), 600, StepsModel.WaitTimeInSec))
            steps.add_step(StepsModel.CustomStep, rows + 1)
            verify(steps.setData(steps.index(rows + 1, 0), "Clean up", StepsModel.Name))
            verify(steps.setData(steps.index(rows + 1, 0), "Rinse the cuvette.", StepsModel.Description))
            verify(steps.setData(steps.index(rows + 1, 0), true, StepsModel.ImageEnabled))
            verify(steps.setData(steps.index(rows + 1, 0), pictureImage(), StepsModel.Image))
            const workflow = run(protocol)
            verify(item("stepStrip", page()).visible)

            const sample = entry(0)
            tryCompare(sample, "status", ReadoutsModel.WaitingForMeasurementTrigger, readerTimeout)
            compare(item("readoutPrompt", sample).text, "Measure")
            const start = item("readoutStart", sample)
            verify(start.visible)
            verify(simulator.queueReadings(serial, [0.3]))
            clickInCard(start)
            tryCompare(entryList(), "count", 2, readerTimeout)
            compare(item("readoutValue", entry(1)).text, "0.300 OD")
            tryCompare(item("readoutDelete", entry(1)), "visible", true)

            const next = item("readoutNext", page())
            tryCompare(next, "visible", true)
            compare(next.text, "Finish Readout")
            mouseClick(next)

            // The timed step counts down; its Next skips the timer.
            tryCompare(workflow, "step", rows)
            const progress = item("readoutProgress", page())
            tryCompare(progress, "timerRunning", true)
            tryCompare(next, "text", "Skip Timer")
            compare(next.icon.name, "clock-clockwise")
            verify(item("stepCountdown", item("stepCard" + rows, page())).visible)
            mouseClick(next)

            // The custom step: its description and picture, and Next.
            tryCompare(workflow, "step", rows + 1)
            tryCompare(progress, "timerRunning", false)
            const card = item("kineticSampleContainer", page())
            tryCompare(card, "visible", true)
            compare(item("readoutInstruction", page()).text, "Rinse the cuvette.")
            tryCompare(item("readoutStepImage", page()), "visible", true)
            verify(!entryList().visible)
            tryCompare(next, "text", "Next")
            compare(next.icon.name, "check")
            const assay = workflow.assay
            mouseClick(next)
            tryCompare(item("mainViewStack"), "currentIndex", 2, readerTimeout)
            compare(ResultController.current_assay, assay)
        }

        // A kinetic run of 3 s at 1 s intervals, started by the user.
        function test_3_kinetic_readout() {
            readyReader()
            const protocol = newProtocol({ measurementMethod: Protocol.Kinetic })
            protocol.kineticIntervalUnit = Protocol.Seconds
            protocol.kineticIntervalValue = 1
            protocol.kineticDurationUnit = Protocol.Seconds
            protocol.kineticDurationValue = 3
            const workflow = run(protocol)
            const instruction = item("readoutInstruction", page())
            tryCompare(instruction, "visible", true, readerTimeout)
            compare(instruction.text,
                    "Insert the cuvette and press the run button to start the kinetic measurement.")
            verify(!entryList().visible)
            const runIndefinitely = item("readoutRunIndefinitely", page())
            verify(runIndefinitely.visible)
            const abort = item("readoutAbort", page())
            verify(abort.visible)

            for (let k = 0; k < 30; ++k)
                verify(simulator.queueReadings(serial, [0.1 + k / 100]))
            const runButton = item("readoutRun", page())
            verify(runButton.visible)
            settled(item("protocolWorkflow", page()))
            settled(item("kineticSampleContainer", page()))
            mouseClick(runButton)
            // The plot takes the instruction's place once the run has started.
            tryCompare(item("kineticPlotLoader", page()), "visible", true, readerTimeout)
            verify(!instruction.visible)
            verify(!runButton.visible)
            verify(!abort.visible)
            tryVerify(() => findChild(page(), "kineticPlotViewer") !== null, readerTimeout, "the plot shows")

            mouseClick(runIndefinitely)
            tryCompare(workflow, "isTimerInfinite", true)
            verify(!runIndefinitely.visible)

            const pause = item("readoutPause", page())
            tryCompare(pause, "visible", true)
            compare(pause.text, "Pause Measurements")
            compare(pause.icon.name, "pause")
            mouseClick(pause)
            compare(workflow.skipMeasurements, true)
            compare(pause.text, "Continue Measurements")
            compare(pause.icon.name, "play")
            mouseClick(pause)
            compare(workflow.skipMeasurements, false)

            const next = item("readoutNext", page())
            tryCompare(next, "visible", true)
            compare(next.text, "Stop Kinetic")
            const assay = workflow.assay
            mouseClick(next)
            tryCompare(item("mainViewStack"), "currentIndex", 2, readerTimeout)
            compare(ResultController.current_assay, assay)
        }

        // A refused trigger is recoverable: Retry goes on. A reader that lost
        // its calibration is not: only Abort is offered.
        function test_4_reader_errors_data() {
            return [
                { tag: "refused trigger", recoverable: true },
                { tag: "lost calibration", recoverable: false },
            ]
        }

        function test_4_reader_errors(data) {
            readyReader()
            const workflow = run(newProtocol({}))
            const sample = entry(0)
            tryCompare(sample, "status", ReadoutsModel.WaitingForMeasurementTrigger, readerTimeout)
            if (data.recoverable) {
                verify(simulator.injectFault(serial, "AckFailed", absTrigger))
            } else {
                ignoreWarning(/Device error: 0x8008/)
                verify(simulator.setStatus(serial, { initialized: false }))
                tryVerify(() => simulator.device(serial).descriptor(calibration) !== true, readerTimeout)
            }
            clickInCard(item("readoutStart", sample))
            const pane = item("readoutErrorPane", page())
            tryCompare(pane, "visible", true, readerTimeout)
            tryVerify(() => item("readoutErrorDescription", page()).text !== "", readerTimeout)
            compare(item("readoutErrorTitle", page()).text, workflow.errorTitle)
            verify(item("readoutErrorTitle", page()).text !== "")
            verify(!item("readoutNext", page()).visible)
            verify(item("readoutAbort", page()).visible)
            compare(item("readoutRetry", page()).visible, data.recoverable)

            if (data.recoverable) {
                mouseClick(item("readoutRetry", page()))
                tryCompare(pane, "visible", false, readerTimeout)
                tryCompare(entry(0), "status", ReadoutsModel.WaitingForMeasurementTrigger, readerTimeout)
                verify(simulator.queueReadings(serial, [0.2]))
                clickInCard(item("readoutStart", entry(0)))
                tryCompare(entryList(), "count", 2, readerTimeout)
                return
            }
            const view = item("readoutView")
            view.quickProtocolNeedsSetup = true
            mouseClick(item("readoutAbort", page()))
            tryCompare(item("readoutStack"), "currentIndex", 1)
            compare(view.quickProtocolNeedsSetup, false)
            verify(simulator.setStatus(serial, { initialized: true }))
            tryVerify(() => simulator.device(serial).descriptor(calibration) === true, readerTimeout)
        }

        // The reader is unplugged while a readout from `makeProtocol` waits
        // for its first press (`ready` waits for that), the user aborts it,
        // plugs the reader in again and starts the same readout before the
        // reader has announced its measurement again.
        function rerunAfterTheReaderCameBack(makeProtocol, ready) {
            readyReader()
            run(makeProtocol())
            ready()
            ignoreWarning("Error while reading from USB device: device disconnected")
            ignoreWarning(/Device error: 0x8009/)
            verify(simulator.unplug(serial))
            tryCompare(item("readoutErrorPane", page()), "visible", true, readerTimeout)
            mouseClick(item("readoutAbort", page()))
            tryCompare(ReadoutController, "current_workflow", null, readerTimeout)

            // Its wavelengths, and with them its measurement, come only when
            // the driver asks a second time.
            ignoreWarning(/^No data received for REP_ABS_WAVELENGTHS_IN /)
            ignoreWarning(/^Retrying, attempt 1 of 5 for REP_ABS_WAVELENGTHS_IN /)
            verify(simulator.injectFault(serial, "DataMissing", 0x0330))
            verify(simulator.plug(serial))
            tryCompare(simulator.device(serial), "errorCode", 0, readerTimeout)
            const workflow = run(makeProtocol())
            ready()
            verify(!simulator.device(serial).hasFeature(2), "the reader has not announced its measurement yet")
            return workflow
        }

        // After the reader came back, the first Measure measures once the
        // reader has announced its measurement.
        function test_5_first_measure_after_the_reader_came_back() {
            rerunAfterTheReaderCameBack(() => newProtocol({}), () => {
                tryCompare(entry(0), "status", ReadoutsModel.WaitingForMeasurementTrigger, readerTimeout)
            })
            // Readings an earlier test left queued come first.
            verify(simulator.queueReadings(serial, [0.4]))
            const queued = simulator.queuedReadings(serial)
            clickInCard(item("readoutStart", entry(0)))
            tryCompare(entryList(), "count", 2, readerTimeout)
            compare(simulator.queuedReadings(serial), queued - 1)
            verify(/^\d\.\d{3} OD$/.test(item("readoutValue", entry(1)).text), item("readoutValue", entry(1)).text)
            verify(!item("readoutErrorPane", page()).visible)
        }

        // The same for a kinetic readout: its first Run measures once the
        // reader has announced its measurement, and the run goes on.
        function test_6_first_kinetic_run_after_the_reader_came_back() {
            const workflow = rerunAfterTheReaderCameBack(() => newProtocol({
                measurementMethod: Protocol.Kinetic, kineticIntervalUnit: Protocol.Minutes, kineticIntervalValue: 10,
                kineticDurationUnit: Protocol.Minutes, kineticDurationValue: 30
            }), () => tryCompare(item("readoutRun", page()), "visible", true, readerTimeout))
            verify(simulator.queueReadings(serial, [0.4]))
            const queued = simulator.queuedReadings(serial)
            settled(item("protocolWorkflow", page()))
            settled(item("kineticSampleContainer", page()))
            mouseClick(item("readoutRun", page()))
            tryVerify(() => simulator.queuedReadings(serial) === queued - 1, readerTimeout, "the reader measured")
            tryCompare(item("kineticPlotLoader", page()), "visible", true, readerTimeout)
            tryCompare(item("readoutNext", page()), "visible", true, readerTimeout)
            compare(item("readoutNext", page()).text, "Stop Kinetic")
            verify(!item("readoutErrorPane", page()).visible)
            compare(workflow.errorTitle, "")
        }

        // With automatic measurement there is nothing to press: after the
        // reader came back, the first cuvette put in is measured.
        function test_7_first_cuvette_after_the_reader_came_back_data() {
            const kinetic = { measurementMethod: Protocol.Kinetic, kineticIntervalUnit: Protocol.Minutes,
                              kineticIntervalValue: 10, kineticDurationUnit: Protocol.Minutes, kineticDurationValue: 30 }
            return [
                { tag: "endpoint", values: {} },
                { tag: "kinetic", values: kinetic },
            ]
        }

        function test_7_first_cuvette_after_the_reader_came_back(data) {
            const kinetic = data.values.measurementMethod === Protocol.Kinetic
            const values = Object.assign({ automaticMeasurement: true }, data.values)
            rerunAfterTheReaderCameBack(() => newProtocol(values), () => {
                if (kinetic)
                    tryCompare(item("readoutInstruction", page()), "visible", true, readerTimeout)
                else
                    tryCompare(entry(0), "status", ReadoutsModel.WaitingForCuvette, readerTimeout)
            })
            verify(simulator.queueReadings(serial, [0.4]))
            const queued = simulator.queuedReadings(serial)
            verify(simulator.insertCuvette(serial))
            tryVerify(() => simulator.queuedReadings(serial) === queued - 1, readerTimeout, "the reader measured")
            if (kinetic) {
                tryCompare(item("readoutNext", page()), "visible", true, readerTimeout)
                compare(item("readoutNext", page()).text, "Stop Kinetic")
            } else {
                tryCompare(entry(0), "status", ReadoutsModel.WaitingForCuvetteRemovalOrRemeasure, readerTimeout)
                // Readings an earlier test left queued come first.
                verify(/^\d\.\d{3} OD$/.test(item("readoutValue", entry(0)).text), item("readoutValue", entry(0)).text)
            }
            verify(!item("readoutErrorPane", page()).visible)
            verify(simulator.removeCuvette(serial))
            // The reader's late start-up requests end before the next test.
            tryVerify(() => simulator.device(serial).hasFeature(2), readerTimeout)
        }
    }
}
