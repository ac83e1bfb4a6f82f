import QtQuick
import QtTest
import Orvane.App

// The readout page in the main window starting jobs from its protocol list on
// two simulated USB readers. The jobs are never aborted here: aborting resets
// a reader, and the driver warns about the answers of the requests the reset
// dropped, whenever they come. They end with the program.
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

    // The protocol page's device choice: whether each reader runs a job.
    Component {
        id: busyReadersComponent
        Instantiator {
            model: ProtocolController.current_compatible_devices
            delegate: QtObject {
                required property var device
                required property bool busy
            }

            function busyOf(device) {
                for (let i = 0; i < count; ++i) {
                    if (objectAt(i).device === device)
                        return objectAt(i).busy
                }
                return undefined
            }
        }
    }

    TestCase {
        id: testCase
        name: "ReadoutViewJobs"
        when: windowShown

        readonly property int readerTimeout: 15000
        property var window: null

        function initTestCase() {
            for (const serial of ["ORV-3401", "ORV-3402"]) {
                verify(simulator.plug(serial))
                tryVerify(() => simulator.device(serial) !== null, readerTimeout, serial + " is listed")
                tryCompare(simulator.device(serial), "name", "Pimrose", readerTimeout)
            }
        }

        function init() {
            failOnWarning(/.*/)
            window = createTemporaryObject(mainComponent, root)
            verify(window)
            waitForRendering(window.contentItem)
            mouseClick(item("navReadout"))
            tryCompare(item("mainViewStack"), "currentIndex", 1)
        }

        function cleanup() {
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

        // The entry of a reader once the list has placed it.
        function entry(serial) {
            tryVerify(() => findChild(window.contentItem, "readoutDevice-" + serial) !== null, 5000, serial)
            tryVerify(() => !isPolishScheduled(item("deviceList")))
            return item("readoutDevice-" + serial)
        }

        // A stored single-sample protocol: without a wavelength it lacks
        // settings, with one of the reader's wavelengths it is complete.
        function storedProtocol(name, wavelength) {
            ProtocolController.create_protocol()
            const protocol = ProtocolController.current_protocol
            verify(protocol)
            protocol.name = name
            if (wavelength !== undefined)
                protocol.wavelength = wavelength
            return protocol
        }

        // The protocol list's row of `protocol`, once it is listed.
        function protocolRow(protocol) {
            const list = item("documentList", item("protocolSelector"))
            let found = null
            tryVerify(() => {
                for (let i = 0; i < list.count; ++i) {
                    const row = list.itemAtIndex(i)
                    if (row !== null && row.document === protocol) {
                        found = row
                        return true
                    }
                }
                return false
            }, 5000, "the protocol is listed")
            tryVerify(() => !isPolishScheduled(list))
            return found
        }

        // A protocol row with errors stays on the list and shows them; one
        // without errors starts a job. A job started on the protocol page for
        // the other reader makes it current; choosing a reader shows its job
        // at once while the other one goes on.
        function test_protocol_rows_and_two_readers_with_jobs() {
            const first = entry("ORV-3401")
            const second = entry("ORV-3402")
            ReadoutController.current_device = first.device
            tryCompare(first, "current", true)
            tryCompare(stack(), "currentIndex", 1)
            const lacking = storedProtocol("Lacking a wavelength")
            const complete = storedProtocol("Complete", 405)

            mouseClick(protocolRow(lacking))
            compare(ReadoutController.current_protocol, lacking)
            const errors = ReadoutController.currentProtocolErrorsList
            verify(errors.indexOf("The wavelength is missing") >= 0, errors.join())
            tryCompare(protocolRow(lacking), "current", true)
            compare(stack().currentIndex, 1)
            compare(ReadoutController.current_workflow, null)
            verify(!item("chooseProtocolPrompt").visible)
            verify(!item("chooseProtocolIcon").visible)
            const list = item("protocolErrorList")
            tryCompare(list, "count", errors.length)
            for (let i = 0; i < errors.length; ++i) {
                tryVerify(() => list.itemAtIndex(i) !== null)
                const pane = findChild(list.itemAtIndex(i), "protocolErrorPane")
                verify(pane.visible)
                compare(pane.text, errors[i])
                verify(pane.height >= 70)
            }

            mouseClick(protocolRow(complete))
            compare(ReadoutController.current_protocol, complete)
            compare(ReadoutController.currentProtocolErrorsList, [])
            tryVerify(() => ReadoutController.current_workflow !== null, readerTimeout)
            const firstJob = ReadoutController.current_workflow
            tryCompare(stack(), "currentIndex", 3)
            compare(list.count, 0)

            ProtocolController.current_protocol = complete
            ProtocolController.run_current_protocol(second.device)
            tryCompare(ReadoutController, "current_device", second.device)
            tryVerify(() => ReadoutController.current_workflow !== null
                      && ReadoutController.current_workflow !== firstJob, readerTimeout)
            const secondJob = ReadoutController.current_workflow
            compare(second.current, true)
            compare(first.current, false)
            compare(stack().currentIndex, 3)
            const readers = createTemporaryObject(busyReadersComponent, testCase)
            tryVerify(() => readers.busyOf(first.device) === true && readers.busyOf(second.device) === true)

            const pages = createTemporaryObject(spyComponent, testCase,
                                                { target: stack(), signalName: "currentIndexChanged" })
            // The top entry is still collapsing when it is clicked.
            mouseClick(item("readoutDeviceSelect", first))
            compare(ReadoutController.current_device, first.device)
            compare(ReadoutController.current_workflow, firstJob)
            compare(stack().currentIndex, 3)
            tryCompare(item("deviceImageArea", first), "opacity", 1)

            mouseClick(item("readoutDeviceSelect", second))
            compare(ReadoutController.current_device, second.device)
            compare(ReadoutController.current_workflow, secondJob)
            compare(stack().currentIndex, 3)
            compare(pages.count, 0)
            verify(readers.busyOf(first.device))
        }
    }
}
