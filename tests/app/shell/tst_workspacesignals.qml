import QtQuick
import QtTest
import Orvane.App
import Orvane.Devices

// The workspace's page switches when something happens elsewhere, over the
// real services and a simulated reader: a protocol run that starts a job, a
// request for the device manager, a readout that finishes, imported protocol
// and assay documents.
Item {
    id: root
    width: 1600
    height: 800

    readonly property int protocolPage: 0
    readonly property int readoutPage: 1
    readonly property int resultPage: 2
    readonly property int homePage: 3
    // Opening a reader runs its whole start-up through the driver.
    readonly property int readerTimeout: 15000
    readonly property int calibration: Device.DF_Calibration

    Component {
        id: workspaceComponent
        Workspace {
            anchors.fill: parent
        }
    }

    // One object per row of a device list.
    Component {
        id: rowsComponent
        Instantiator {
            delegate: QtObject {
                required property var device
                required property var serial
                required property var open
            }
        }
    }

    SignalSpy {
        id: highlightSpy
        signalName: "device_highlight_requested"
    }

    // The page shown when the home controller is asked to point a device out.
    Connections {
        id: highlightWatcher
        property int pageSeen: -1
        target: null
        function onDevice_highlight_requested() {
            pageSeen = testCase.workspace ? testCase.stack().currentIndex : -1
        }
    }

    SignalSpy {
        id: finishedSpy
        signalName: "finished"
    }

    // The page shown when the result controller's assay changes.
    Connections {
        id: assayWatcher
        property int pageSeen: -1
        target: null
        function onCurrent_assay_changed() {
            pageSeen = testCase.workspace ? testCase.stack().currentIndex : -1
        }
    }

    TestCase {
        id: testCase
        name: "WorkspacePageSwitches"
        when: windowShown

        property Item workspace: null

        function init() {
            failOnWarning(/.*/)
            workspace = createTemporaryObject(workspaceComponent, root)
            verify(workspace)
            waitForRendering(workspace)
        }

        function cleanup() {
            assayWatcher.target = null
            assayWatcher.pageSeen = -1
            highlightWatcher.target = null
            highlightWatcher.pageSeen = -1
            highlightSpy.target = null
            highlightSpy.clear()
            finishedSpy.target = null
            finishedSpy.clear()
        }

        function stack() {
            return findChild(workspace, "mainViewStack")
        }

        // The device of a reader plugged in now, once its start-up has ended.
        function pluggedDevice(serial) {
            const rows = createTemporaryObject(rowsComponent, testCase, { model: HomeController.devices })
            verify(simulator.plug(serial))
            let row = null
            tryVerify(() => {
                for (let i = 0; i < rows.count; ++i) {
                    if (rows.objectAt(i).serial === serial)
                        row = rows.objectAt(i)
                }
                // Started, and calibrated: ready to measure.
                return row !== null && row.open && row.device.name === "Pimrose"
                    && row.device.descriptor(calibration) === true
            }, readerTimeout, serial + " is listed and ready")
            return row.device
        }

        // A new single-sample protocol, current in the protocol controller,
        // that measures once by request, without blank or standards.
        function newProtocol(name) {
            ProtocolController.create_protocol()
            const protocol = ProtocolController.current_protocol
            verify(protocol)
            protocol.name = name
            protocol.wavelength = 405
            protocol.automaticMeasurement = false
            protocol.withBlank = false
            return protocol
        }

        function temporaryFile(name) {
            return shellTest.temporary_url(name)
        }

        // Takes the single reading of a workflow of `newProtocol` and ends it.
        function finishSingleReading(workflow, serial) {
            verify(simulator.queueReadings(serial, [0.3]))
            // Measured as soon as the workflow waits for the request.
            tryVerify(() => {
                if (simulator.queuedReadings(serial) > 0)
                    workflow.measure()
                return workflow.nextStepAvailable
            }, readerTimeout, "the single measurement is taken")
            workflow.next_step()
        }

        // A workspace whose hidden pages wait for the window's next frame.
        function deferredWorkspace() {
            const deferred = createTemporaryObject(workspaceComponent, root, { deferHiddenPages: true })
            verify(deferred)
            verify(findChild(deferred, "setupView"), "the page shown first is made at once")
            for (const name of ["readoutView", "resultView", "homeView"])
                verify(!findChild(deferred, name), name + " waits for the first frame")
            return deferred
        }

        // The page `page` of `deferred`'s stack is shown and made, and the
        // pages not made yet still wait for the frame.
        function verifyShownAtOnce(deferred, page, name, waiting) {
            compare(findChild(deferred, "mainViewStack").currentIndex, page)
            const made = findChild(deferred, name)
            verify(made, name + " is made at once")
            verify(made.visible)
            for (const other of waiting)
                verify(!findChild(deferred, other), other + " still waits")
            return made
        }

        function test_running_a_protocol_shows_the_readout_page() {
            const device = pluggedDevice("ORV-2001")
            newProtocol("Run me")
            compare(stack().currentIndex, protocolPage)
            ProtocolController.run_current_protocol(device)
            compare(stack().currentIndex, readoutPage)
            verify(findChild(workspace, "navReadout").highlighted)
        }

        function test_device_manager_request_shows_home_then_points_the_device_out() {
            const device = pluggedDevice("ORV-2002")
            highlightSpy.target = HomeController
            highlightWatcher.target = HomeController
            ReadoutController.request_device_manager(device)
            compare(stack().currentIndex, homePage)
            compare(highlightSpy.count, 1)
            compare(highlightSpy.signalArguments[0][0], device)
            // Home was already shown when the device was pointed out.
            compare(highlightWatcher.pageSeen, homePage)
        }

        // The results page comes up with the finished assay current, in the
        // same turn: the assay never becomes current on another page. The
        // assay's exported document, imported again, shows the results page.
        function test_finished_readout_shows_its_assay_on_the_results_page() {
            const device = pluggedDevice("ORV-2003")
            newProtocol("Finish me")
            ProtocolController.run_current_protocol(device)
            tryVerify(() => ReadoutController.current_workflow !== null)
            const workflow = ReadoutController.current_workflow
            const assay = workflow.assay
            finishedSpy.target = assay
            assayWatcher.target = ResultController
            // Away from the readout, as a user who walked off.
            mouseClick(findChild(workspace, "navHome"))
            compare(stack().currentIndex, homePage)

            finishSingleReading(workflow, "ORV-2003")
            tryCompare(finishedSpy, "count", 1, readerTimeout)
            compare(stack().currentIndex, resultPage)
            compare(ResultController.current_assay, assay)
            compare(assayWatcher.pageSeen, resultPage)

            const file = temporaryFile("finished." + ResultController.assayFileExtension)
            verify(ResultController.export_current_assay(file, ResultController.ORVX))
            mouseClick(findChild(workspace, "navHome"))
            verify(ResultController.import_assay(file))
            compare(stack().currentIndex, resultPage)
        }

        // The current device has no job: the workspace connects to no
        // assay, warns nothing and stays where it is.
        function test_without_a_workflow_nothing_switches() {
            const device = pluggedDevice("ORV-2004")
            ReadoutController.current_device = device
            compare(ReadoutController.current_workflow, null)
            mouseClick(findChild(workspace, "navHome"))
            const fresh = createTemporaryObject(workspaceComponent, root)
            verify(fresh)
            compare(findChild(fresh, "mainViewStack").currentIndex, protocolPage)
            compare(stack().currentIndex, homePage)
        }

        // A job started before the readout page is made: the page is made
        // in the switch and shows the job.
        function test_job_started_before_the_readout_page_is_made() {
            const device = pluggedDevice("ORV-2005")
            newProtocol("Run me early")
            const deferred = deferredWorkspace()
            ProtocolController.run_current_protocol(device)
            const page = verifyShownAtOnce(deferred, readoutPage, "readoutView", ["resultView", "homeView"])
            verify(findChild(deferred, "navReadout").highlighted)
            tryVerify(() => ReadoutController.current_workflow !== null)
            tryCompare(findChild(page, "readoutStack"), "currentIndex", 3)
        }

        // The device manager asked for before the home page is made: the page
        // is made in the switch, and its entry of the device is pointed out.
        function test_device_manager_request_before_the_home_page_is_made() {
            const device = pluggedDevice("ORV-2006")
            const deferred = deferredWorkspace()
            ReadoutController.request_device_manager(device)
            const page = verifyShownAtOnce(deferred, homePage, "homeView", ["readoutView", "resultView"])
            const entry = findChild(page, "deviceManagerEntry-ORV-2006")
            verify(entry, "the device's entry is there when it is pointed out")
            verify(findChild(entry, "borderFlash").running)
        }

        // An assay imported before the results page is made, as a document
        // named on the command line is: the page is made in the switch and
        // shows the assay.
        function test_assay_imported_before_the_results_page_is_made() {
            const device = pluggedDevice("ORV-2007")
            newProtocol("Import me early")
            ProtocolController.run_current_protocol(device)
            tryVerify(() => ReadoutController.current_workflow !== null)
            const workflow = ReadoutController.current_workflow
            finishedSpy.target = workflow.assay
            finishSingleReading(workflow, "ORV-2007")
            tryCompare(finishedSpy, "count", 1, readerTimeout)
            const file = temporaryFile("early." + ResultController.assayFileExtension)
            verify(ResultController.export_current_assay(file, ResultController.ORVX))
            ResultController.current_assay = null

            const deferred = deferredWorkspace()
            verify(ResultController.import_assay(file))
            const page = verifyShownAtOnce(deferred, resultPage, "resultView", ["readoutView", "homeView"])
            verify(ResultController.current_assay)
            verify(findChild(page, "resultArea").visible)
        }

        // After the window's frame the hidden pages are made without holding
        // it up; a click on an entry shows its page made at once, finished
        // if it was under way. The pages made are kept.
        function test_hidden_pages_follow_the_frame_and_a_click_shows_its_page_made() {
            const deferred = deferredWorkspace()
            const setup = findChild(deferred, "setupView")
            waitForRendering(deferred)
            mouseClick(findChild(deferred, "navResults"))
            const results = verifyShownAtOnce(deferred, resultPage, "resultView", [])
            verify(results.width > 0)
            mouseClick(findChild(deferred, "navHome"))
            verifyShownAtOnce(deferred, homePage, "homeView", [])
            for (const name of ["readoutView", "homeView"])
                tryVerify(() => findChild(deferred, name) !== null, 5000, name + " is made after the frame")
            mouseClick(findChild(deferred, "navProtocols"))
            verify(findChild(deferred, "setupView") === setup)
            verify(findChild(deferred, "resultView") === results)
        }

        function test_imported_protocol_shows_the_protocol_page() {
            newProtocol("Exported")
            const file = temporaryFile("exported." + ProtocolController.protocolFileExtension)
            verify(ProtocolController.export_current_protocol(file))
            stack().currentIndex = resultPage
            verify(ProtocolController.import_protocol(file))
            compare(stack().currentIndex, protocolPage)
        }
    }
}
