import QtQuick
import QtTest
import Orvane.App

// Which regions and actions of the running readout show, for workflow states
// set by hand on a fake workflow of a simulated reader: the step strip, the
// error pane, the instruction card with its text and Run button, the kinetic
// plot, the measurement list, the plate heat map and the action bar.
Item {
    id: root
    width: 1600
    height: 800

    Component {
        id: mainComponent
        Main {}
    }

    TestCase {
        id: testCase
        name: "RunningReadoutRegions"
        when: windowShown

        // Opening a reader runs its whole start-up through the driver.
        readonly property int readerTimeout: 15000
        readonly property string serial: "ORV-5001"
        property var window: null

        readonly property string autoStart: "Insert the cuvette to start the kinetic measurement."
        readonly property string manualStart:
            "Insert the cuvette and press the run button to start the kinetic measurement."

        function init() {
            failOnWarning(/.*/)
            window = createTemporaryObject(mainComponent, root)
            verify(window)
            waitForRendering(window.contentItem)
            mouseClick(item("navReadout"))
            tryCompare(item("mainViewStack"), "currentIndex", 1)
            if (simulator.readers.indexOf(serial) < 0)
                verify(simulator.plug(serial))
            tryVerify(() => simulator.device(serial) !== null && simulator.device(serial).name === "Pimrose",
                      readerTimeout, serial + " is listed and started")
            ReadoutController.current_device = simulator.device(serial)
        }

        function cleanup() {
            if (ReadoutController.current_workflow)
                ReadoutController.abort_current_workflow()
            tryCompare(ReadoutController, "current_workflow", null)
            window.close()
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

        function start(options, values) {
            const workflow = fakes.startWorkflow(serial, options)
            verify(workflow)
            compare(ReadoutController.current_workflow, workflow)
            for (const name in values)
                verify(workflow.set(name, values[name]), name)
            tryCompare(item("readoutStack"), "currentIndex", 3)
            return workflow
        }

        readonly property var custom: [{ type: 2, name: "Prepare", description: "Mix the sample." }]

        // Expected: s step strip, e error pane, c instruction card, l its label
        // text ("" hidden), r Run, p kinetic plot, m measurement list, a Abort,
        // t Retry, n Next text ("" hidden), i Run Indefinitely.
        function test_regions_data() {
            return [
                { tag: "one readout step", options: {}, values: { step: 0, nextStepAvailable: true },
                  s: false, e: false, c: false, l: "", r: false, p: false, m: true, a: true, t: false,
                  n: "Finish Readout", i: false },
                { tag: "a step outside the steps", options: {}, values: { step: 7 },
                  s: false, e: false, c: false, l: "", r: false, p: false, m: true, a: true, t: false,
                  n: "", i: false },
                { tag: "a custom step", options: { steps: custom }, values: { step: 1, nextStepAvailable: true },
                  s: true, e: false, c: true, l: "Mix the sample.", r: false, p: false, m: false, a: true,
                  t: false, n: "Next", i: false },
                { tag: "a custom step with a sub-step text", options: { steps: custom },
                  values: { step: 1, currentSubStepDescription: "Then wait." },
                  s: true, e: false, c: true, l: "Mix the sample.\n\nThen wait.", r: false, p: false, m: false,
                  a: true, t: false, n: "", i: false },
                { tag: "only a sub-step text", options: {}, values: { step: 0, currentSubStepDescription: "  Alone. " },
                  s: false, e: false, c: true, l: "Alone.", r: false, p: false, m: true, a: true, t: false,
                  n: "", i: false },
                { tag: "sub-steps of a readout step", options: {},
                  values: { step: 0, subSteps: ["405 nm", "450 nm"], currentSubStep: 0 },
                  s: true, e: false, c: false, l: "", r: false, p: false, m: true, a: true, t: false, n: "", i: false },
                { tag: "kinetic start, automatic", options: { kinetic: true },
                  values: { step: 0, isKineticStartable: true },
                  s: true, e: false, c: true, l: autoStart, r: false, p: false, m: false, a: true, t: false,
                  n: "", i: true },
                { tag: "kinetic start, manual", options: { kinetic: true, automatic: false },
                  values: { step: 0, isKineticStartable: true },
                  s: true, e: false, c: true, l: manualStart, r: true, p: false, m: false, a: true, t: false,
                  n: "", i: true },
                { tag: "kinetic with a blank", options: { kinetic: true, withBlank: true },
                  values: { step: 0, isKineticStartable: true },
                  s: true, e: false, c: true, l: autoStart, r: false, p: false, m: true, a: true, t: false,
                  n: "", i: true },
                { tag: "kinetic, infinite", options: { kinetic: true }, values: { step: 0, isTimerInfinite: true },
                  s: true, e: false, c: false, l: "", r: false, p: false, m: false, a: true, t: false,
                  n: "", i: false },
                { tag: "kinetic, before the last sub-step", options: { kinetic: true },
                  values: { step: 0, subSteps: ["405 nm", "450 nm"], currentSubStep: 0,
                            timerStartTime: new Date() },
                  s: true, e: false, c: false, l: "", r: false, p: false, m: false, a: true, t: false,
                  n: "", i: true },
                { tag: "a confirmation", options: {}, values: { step: 0, needsConfirmation: true },
                  s: false, e: false, c: true, l: autoStart, r: true, p: false, m: true, a: true, t: false,
                  n: "", i: false },
                { tag: "a recoverable error", options: {},
                  values: { step: 0, nextStepAvailable: true, error: true, errorTitle: "Measurement failed",
                            errorDescription: "<i>Additional Information</i><br>Lamp", errorRecoverable: true },
                  s: false, e: true, c: false, l: "", r: false, p: false, m: true, a: true, t: true,
                  n: "", i: false },
                { tag: "an unrecoverable error", options: { kinetic: true },
                  values: { step: 0, isKineticStartable: true, nextStepAvailable: true, error: true,
                            errorTitle: "Measurement failed", errorRecoverable: false },
                  s: true, e: true, c: true, l: autoStart, r: false, p: false, m: false, a: true, t: false,
                  n: "", i: true },
            ]
        }

        function test_regions(data) {
            const workflow = start(data.options, data.values)
            // The strip holds one card per step of the workflow's steps.
            const steps = workflow.stepsModel.rowCount()
            verify(findChild(page(), "stepCard" + (steps - 1)), "the last step's card")
            compare(findChild(page(), "stepCard" + steps), null)
            compare(item("stepStrip", page()).visible, data.s, "step strip")
            compare(item("readoutErrorPane", page()).visible, data.e, "error pane")
            compare(item("kineticSampleContainer", page()).visible, data.c, "instruction card")
            const label = item("readoutInstruction", page())
            compare(label.visible, data.l !== "", "instruction label")
            if (data.l !== "")
                compare(label.text, data.l)
            compare(item("readoutRun", page()).visible, data.r, "Run")
            compare(item("kineticPlotLoader", page()).visible, data.p, "kinetic plot")
            compare(item("measurementsView", page()).visible, data.m, "measurement list")
            compare(item("plateResultLoader", page()).visible, false, "heat map")
            compare(item("readoutAbort", page()).visible, data.a, "Abort")
            compare(item("readoutRetry", page()).visible, data.t, "Retry")
            const next = item("readoutNext", page())
            compare(next.visible, data.n !== "", "Next")
            if (data.n !== "")
                compare(next.text, data.n)
            compare(item("readoutRunIndefinitely", page()).visible, data.i, "Run Indefinitely")
            compare(item("readoutStepImage", page()).visible, false)
        }

        function test_error_pane_shows_title_and_formatted_description() {
            const workflow = start({}, { step: 0, error: true, errorTitle: "Measurement failed",
                                         errorDescription: "<i>Additional Information</i><br>Lamp",
                                         errorRecoverable: true })
            compare(item("readoutErrorTitle", page()).text, "Measurement failed")
            const description = item("readoutErrorDescription", page())
            compare(description.text, "<i>Additional Information</i><br>Lamp")
            // Rendered: the markup is no text of its own.
            verify(description.contentWidth < description.implicitWidth + 1)
            verify(description.lineCount === 2, "the line break is rendered")
            mouseClick(item("readoutRetry", page()))
            compare(workflow.retryCount, 1)
            workflow.set("error", false)
            verify(!item("readoutErrorPane", page()).visible)
        }

        function test_run_confirms_and_measures() {
            const workflow = start({}, { step: 0, needsConfirmation: true })
            settled(item("protocolWorkflow", page()))
            settled(item("kineticSampleContainer", page()))
            mouseClick(item("readoutRun", page()))
            compare(workflow.confirmCount, 1)
            compare(workflow.measureCount, 1)
        }

        // Once the kinetic timer runs on the last sub-step, the plot takes the
        // instruction's place and Abort hides, unless an error shows.
        function test_kinetic_plot_replaces_the_instruction() {
            const workflow = start({ kinetic: true }, { step: 0, subSteps: ["405 nm", "450 nm"], currentSubStep: 0,
                                                        timerStartTime: new Date() })
            const loader = item("kineticPlotLoader", page())
            verify(!loader.visible)
            verify(ReadoutController.currentKineticPlot !== null)
            workflow.set("currentSubStep", 1)
            verify(loader.visible)
            tryVerify(() => findChild(page(), "kineticPlotViewer") !== null, 5000, "the plot viewer is made")
            const viewer = findChild(page(), "kineticPlotViewer")
            compare(viewer.plot, ReadoutController.currentKineticPlot)
            compare(viewer.showCurveList, false)
            verify(!item("readoutInstruction", page()).visible)
            verify(!item("readoutAbort", page()).visible)
            workflow.set("error", true)
            verify(item("readoutAbort", page()).visible)
            workflow.set("timerStartTime", new Date(NaN))
            verify(!loader.visible)
            tryCompare(loader, "item", null)
        }

        // The heat map shows for a plate assay only, over the controller's model.
        function test_plate_heat_map_only_with_a_plate_model() {
            start({}, { step: 0 })
            compare(ReadoutController.plate_result_model, null)
            verify(!item("plateResultLoader", page()).visible)
            ReadoutController.abort_current_workflow()
            start({ plate: true }, { step: 0 })
            verify(ReadoutController.plate_result_model !== null)
            const loader = item("plateResultLoader", page())
            verify(loader.visible)
            tryVerify(() => findChild(page(), "readoutPlateResult") !== null, 5000, "the heat map is made")
            compare(findChild(page(), "readoutPlateResult").plateResultModel, ReadoutController.plate_result_model)
        }

        // The synopsis names the running assay, and falls back to the
        // untitled name without a workflow.
        function test_synopsis_follows_the_workflow_assay() {
            const synopsis = item("assaySynopsis", page())
            compare(synopsis.assay, null)
            compare(synopsis.title, "Untitled Result")
            const workflow = start({}, { step: 0 })
            compare(synopsis.assay, workflow.assay)
            ReadoutController.abort_current_workflow()
            tryCompare(item("readoutStack"), "currentIndex", 1)
            compare(synopsis.assay, null)
            compare(synopsis.title, "Untitled Result")
        }
    }
}
