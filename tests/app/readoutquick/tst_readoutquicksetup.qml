import QtQuick
import QtTest
import Orvane.TestSupport
import Orvane.Lumivo as L
import Orvane.App
import Orvane.Devices

// The readout page's quick setup in the main window. This build finds
// single-sample readers only, whose default protocol never needs the quick
// setup; a 96-well absorbance protocol made current on a reader that reports
// no wavelengths opens it, since no default protocol replaces it there.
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
        name: "ReadoutQuickSetup"
        when: windowShown

        readonly property int readerTimeout: 15000
        readonly property int deviceDisconnected: 0x8009
        readonly property int kelvant: 1
        readonly property int absorbance: Device.DF_AbsorbanceMeasurement
        // A reader without wavelengths and one with them.
        readonly property string bare: "ORV-3101"
        readonly property string offering: "ORV-3102"
        property var window: null

        function initTestCase() {
            verify(simulator.plug(bare))
            verify(simulator.setWavelengths(bare, []))
            verify(simulator.plug(offering))
            for (const serial of [bare, offering]) {
                tryVerify(() => simulator.device(serial) !== null, readerTimeout, serial + " is listed")
                tryCompare(simulator.device(serial), "name", "Pimrose", readerTimeout)
            }
        }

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

        function item(name, parent) {
            const found = findChild(parent ?? window.contentItem, name)
            verify(found, name)
            return found
        }

        function stack() {
            return item("readoutStack")
        }

        function entry(serial) {
            tryVerify(() => findChild(window.contentItem, "readoutDevice-" + serial) !== null, 5000, serial)
            return item("readoutDevice-" + serial)
        }

        // Clicks the entry's select button once the entry holds still: the
        // entries resize and move while one of them expands or collapses.
        function clickEntry(serial) {
            const button = item("readoutDeviceSelect", entry(serial))
            let last = ""
            tryVerify(() => {
                const at = button.mapToItem(null, 0, 0)
                const now = [at.x, at.y, button.width, button.height].join()
                const still = now === last
                last = now
                return still && button.visible
            }, 5000, "the entry holds still")
            mouseClick(button)
        }

        function choose(serial) {
            ReadoutController.current_device = simulator.device(serial)
            const entry = testCase.entry(serial)
            tryCompare(entry, "current", true)
            tryCompare(stack(), "currentIndex", 1)
            return entry
        }

        // A new 96-well absorbance protocol without a wavelength.
        function plateProtocol() {
            ProtocolController.create_protocol()
            ProtocolController.set_current_protocol_type(kelvant)
            const protocol = ProtocolController.current_protocol
            verify(protocol instanceof KelvantProtocol)
            protocol.wavelengths = []
            return protocol
        }

        // The quick setup opened by "Readout without Protocol" for `protocol`.
        function openQuickSetup(protocol) {
            ReadoutController.set_current_protocol(protocol)
            verify(ReadoutController.currentProtocolErrorsList.indexOf("The wavelength is missing") >= 0)
            mouseClick(item("topButton", item("readoutView")))
            compare(ReadoutController.current_protocol, protocol)
            compare(item("readoutView").quickProtocolNeedsSetup, true)
            tryCompare(stack(), "currentIndex", 2)
            const loader = item("quickProtocolSetup")
            tryVerify(() => loader.item !== null)
            tryVerify(() => !isPolishScheduled(loader.item))
            return loader.item
        }

        function barTexts(setup, name) {
            const list = findChild(item(name, setup), "selectionBarList")
            const shown = []
            for (let i = 0; i < list.count; ++i) {
                tryVerify(() => list.itemAtIndex(i) !== null)
                shown.push(list.itemAtIndex(i).text)
            }
            return shown
        }

        function replugWith(serial, wavelengths) {
            const device = simulator.device(serial)
            verify(simulator.setWavelengths(serial, wavelengths))
            ignoreWarning("Error while reading from USB device: device disconnected")
            ignoreWarning(/Device error: 0x8009/)
            verify(simulator.unplug(serial))
            tryCompare(device, "errorCode", deviceDisconnected, readerTimeout)
            verify(simulator.plug(serial))
            tryCompare(device, "errorCode", 0, readerTimeout)
            tryCompare(device, "name", "Pimrose", readerTimeout)
        }

        function test_1_plate_protocol_with_errors_opens_the_quick_setup() {
            choose(bare)
            const protocol = plateProtocol()
            const setup = openQuickSetup(protocol)
            compare(setup.objectName, "kvtQuickProtocolSetup")
            compare(setup.protocol, protocol)
            compare(setup.device, simulator.device(bare))
            compare(setup.width, item("quickSetupScroll").availableWidth - 2 * L.Theme.spacing)
            compare(barTexts(setup, "kvtSignalBar"), [])
            compare(barTexts(setup, "kvtReferenceBar"), [])
            // A new protocol holds its warnings back.
            compare(item("kvtNoWavelengthWarning", setup).visible, false)
            const run = item("quickSetupRun")
            verify(run.visible)
            compare(run.text, "Run")

            // The start is refused; the protocol is no longer new, so the
            // setup shows what is missing, and the page stays.
            mouseClick(run)
            compare(ReadoutController.current_workflow, null)
            compare(protocol.isNew, false)
            const warning = item("kvtNoWavelengthWarning", setup)
            tryCompare(warning, "visible", true)
            compare(warning.text, "The wavelength is missing")
            compare(stack().currentIndex, 2)
            compare(item("readoutView").quickProtocolNeedsSetup, true)

            // Choosing another reader goes back to the protocol list.
            clickEntry(offering)
            compare(ReadoutController.current_device, simulator.device(offering))
            compare(item("readoutView").quickProtocolNeedsSetup, false)
            tryCompare(stack(), "currentIndex", 1)
            compare(ReadoutController.current_protocol, null)
            compare(item("quickProtocolSetup").item, null)
            verify(item("chooseProtocolPrompt").visible)
        }

        // Page 2 is made only for a plate protocol: a single-sample protocol
        // with errors stays in the list with its error panes.
        function test_2_single_sample_protocol_with_errors_keeps_the_list() {
            choose(bare)
            ProtocolController.create_protocol()
            ProtocolController.set_current_protocol_type(0)
            const protocol = ProtocolController.current_protocol
            verify(!(protocol instanceof KelvantProtocol))
            ReadoutController.set_current_protocol(protocol)
            const errors = ReadoutController.currentProtocolErrorsList
            verify(errors.length > 0)
            mouseClick(item("topButton", item("readoutView")))
            compare(item("readoutView").quickProtocolNeedsSetup, false)
            compare(stack().currentIndex, 1)
            compare(item("quickProtocolSetup").item, null)
            tryCompare(item("protocolErrorList"), "count", errors.length)
        }

        // The setup fills the protocol from the reader's wavelengths once the
        // reader offers them. A job of the reader shows its readout; when it
        // is over the page comes back to the quick setup.
        function test_3_quick_setup_fills_the_protocol_and_comes_back_after_a_job() {
            choose(bare)
            const protocol = plateProtocol()
            const setup = openQuickSetup(protocol)
            replugWith(bare, [405, 450])
            compare(ReadoutController.current_device, simulator.device(bare))
            compare(stack().currentIndex, 2)
            tryVerify(() => barTexts(setup, "kvtSignalBar").join() === "405,450", readerTimeout)

            const list = findChild(item("kvtSignalBar", setup), "selectionBarList")
            tryVerify(() => list.itemAtIndex(1) !== null && list.itemAtIndex(1).width > 0)
            tryVerify(() => !isPolishScheduled(setup))
            mouseClick(list.itemAtIndex(1))
            compare(protocol.wavelengths, [450])
            compare(protocol.name, "Absorbance 450nm Endpoint")
            compare(ReadoutController.currentProtocolErrorsList, [])

            // A single-sample readout started for this reader on the
            // protocol page: the page follows the reader's job.
            ProtocolController.create_protocol()
            ProtocolController.set_current_protocol_type(0)
            ProtocolController.current_protocol.wavelength = 405
            ProtocolController.run_current_protocol(simulator.device(bare))
            tryVerify(() => ReadoutController.current_workflow !== null, readerTimeout)
            tryCompare(stack(), "currentIndex", 3)
            compare(item("readoutView").quickProtocolNeedsSetup, true)

            ReadoutController.abort_current_workflow()
            tryCompare(stack(), "currentIndex", 2)
            verify(item("quickProtocolSetup").item !== null)
        }
    }
}
