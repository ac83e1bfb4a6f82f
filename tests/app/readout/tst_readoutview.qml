import QtQuick
import QtTest
import Orvane.TestSupport
import Orvane.Lumivo as L
import Orvane.App

// The readout page in the main window over simulated USB readers: the device
// column, the choice of reader, and the protocol list that starts jobs.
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

    TestCase {
        id: testCase
        name: "ReadoutView"
        when: windowShown

        // Opening a reader runs its whole start-up through the driver.
        readonly property int readerTimeout: 15000
        readonly property int deviceDisconnected: 0x8009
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
            // Closing moves the focus off the page's fields before the window goes.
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

        // The entry of a reader once its start-up has ended.
        function startedEntry(serial) {
            if (simulator.readers.indexOf(serial) < 0)
                verify(simulator.plug(serial))
            tryVerify(() => findChild(window.contentItem, "readoutDevice-" + serial) !== null, readerTimeout,
                      serial + " is listed")
            const entry = item("readoutDevice-" + serial)
            tryCompare(entry, "name", "Pimrose", readerTimeout)
            return entry
        }

        function expandedEntry(serial) {
            const entry = startedEntry(serial)
            // The click on a collapsed entry is tested with two readers; here
            // the reader is chosen as the controller's own choice would.
            if (!entry.current)
                ReadoutController.current_device = entry.device
            tryCompare(entry, "current", true)
            tryCompare(item("deviceImageArea", entry), "opacity", 1)
            return entry
        }

        function pictureLayer(entry, file) {
            return item("deviceImageLayer-" + file, entry)
        }

        // How many absorbance wavelengths the reader's device offers now.
        function offeredWavelengths(serial) {
            const offered = simulator.device(serial).descriptor(2) // Device.DF_AbsorbanceMeasurement
            return offered === undefined || offered.length === undefined ? 0 : offered.length
        }

        function unplug(serial) {
            ignoreWarning("Error while reading from USB device: device disconnected")
            ignoreWarning(/Device error: 0x8009/)
            verify(simulator.unplug(serial))
        }

        function test_1_plugged_reader_becomes_current_and_expands() {
            const entry = startedEntry("ORV-3001")
            tryCompare(entry, "current", true)
            compare(ReadoutController.current_device, simulator.device("ORV-3001"))
            tryCompare(stack(), "currentIndex", 1)
            verify(item("chooseProtocolPrompt").visible)
            tryCompare(item("deviceImageArea", entry), "opacity", 1)
            compare(item("deviceName", entry).text, "Pimrose")
            compare(item("deviceSerial", entry).text, "ORV-3001")
            compare(item("connectionIcon", entry).name, "usb")
            verify(item("occupiedMark", entry).visible)
            verify(!item("readoutDeviceSelect", entry).visible)
            compare(entry.state, "expanded")
        }

        function test_2_cuvette_in_and_out_fades_the_picture() {
            const entry = expandedEntry("ORV-3001")
            verify(simulator.removeCuvette("ORV-3001"))
            tryCompare(pictureLayer(entry, "beside"), "opacity", 1, readerTimeout)
            compare(pictureLayer(entry, "inside").opacity, 0)
            verify(!item("occupiedMark", entry).checked)

            verify(simulator.insertCuvette("ORV-3001"))
            tryCompare(item("occupiedMark", entry), "checked", true, readerTimeout)
            tryCompare(pictureLayer(entry, "inside"), "opacity", 1)
            tryCompare(pictureLayer(entry, "beside"), "opacity", 0)
            compare(pictureLayer(entry, "none").opacity, 1)

            verify(simulator.removeCuvette("ORV-3001"))
            tryCompare(item("occupiedMark", entry), "checked", false, readerTimeout)
            tryCompare(pictureLayer(entry, "beside"), "opacity", 1)
            tryCompare(pictureLayer(entry, "inside"), "opacity", 0)
        }

        function test_3_uncalibrated_reader_leads_to_the_device_manager() {
            const entry = expandedEntry("ORV-3001")
            const spy = createTemporaryObject(spyComponent, testCase,
                                              { target: ReadoutController, signalName: "device_manager_requested" })
            verify(simulator.setStatus("ORV-3001", { initialized: false }))
            tryCompare(item("initializedMark", entry), "name", "warning-circle", readerTimeout)
            compare(item("initializedMark", entry).color, L.Theme.warningForeground)
            tryCompare(pictureLayer(entry, "beside"), "opacity", 0)
            compare(pictureLayer(entry, "inside").opacity, 0)
            compare(pictureLayer(entry, "none").opacity, 1)
            const button = item("readoutDeviceManager", entry)
            verify(button.visible)
            compare(button.text, "Go to Device Manager")

            mouseClick(button)
            compare(spy.count, 1)
            compare(spy.signalArguments[0][0], simulator.device("ORV-3001"))
            tryCompare(item("mainViewStack"), "currentIndex", 3)

            verify(simulator.setStatus("ORV-3001", { initialized: true }))
            tryCompare(item("initializedMark", entry), "name", "check-circle", readerTimeout)
            verify(!button.visible)
        }

        function test_4_two_readers_switch_on_a_click_and_drop_the_protocol() {
            const first = expandedEntry("ORV-3001")
            const second = startedEntry("ORV-3002")
            compare(second.current, false)
            compare(item("deviceImageArea", second).visible, false)
            ReadoutController.set_default_device_protocol()
            verify(ReadoutController.current_protocol !== null)

            mouseClick(item("readoutDeviceSelect", second))
            tryCompare(second, "current", true)
            compare(first.current, false)
            compare(ReadoutController.current_protocol, null)
            tryCompare(item("deviceImageArea", first), "visible", false)
            tryCompare(item("deviceImageArea", second), "opacity", 1)
            verify(item("readoutDeviceSelect", first).visible)
            verify(item("chooseProtocolPrompt").visible)
        }

        // The top entry is clicked as soon as a new window has laid out the
        // page; the entry below it is the current one. The list makes each
        // entry once: no second copy of the top entry stands in the way.
        function test_5_click_on_the_top_entry_in_a_new_window_selects_it() {
            expandedEntry("ORV-3001")
            startedEntry("ORV-3002")
            const top = simulator.device("ORV-3001")
            const below = simulator.device("ORV-3002")
            for (let round = 0; round < 3; ++round) {
                ReadoutController.current_device = below
                window.close()
                window = createTemporaryObject(mainComponent, root)
                waitForRendering(window.contentItem)
                mouseClick(item("navReadout"))
                tryCompare(item("mainViewStack"), "currentIndex", 1)
                // Rows of a list made on a hidden page are placed, and take
                // presses, once the shown page is laid out.
                const list = item("deviceList")
                tryVerify(() => !isPolishScheduled(list))
                const entries = Array.from(list.contentItem.children).filter(
                    child => child.objectName === "readoutDevice-ORV-3001")
                compare(entries.length, 1, "one entry of the top reader")
                mouseClick(item("readoutDeviceSelect", entries[0]))
                compare(ReadoutController.current_device, top, "round " + round)
            }
        }

        function test_6_click_on_an_entry_still_collapsing_selects_it() {
            const first = expandedEntry("ORV-3001")
            const second = startedEntry("ORV-3002")
            mouseClick(item("navHome"))
            tryCompare(item("mainViewStack"), "currentIndex", 3)
            ReadoutController.current_device = second.device
            mouseClick(item("navReadout"))
            tryCompare(item("mainViewStack"), "currentIndex", 1)
            mouseClick(item("readoutDeviceSelect", first))
            compare(ReadoutController.current_device, first.device, "the top entry at once")
            for (let round = 0; round < 5; ++round) {
                mouseClick(item("readoutDeviceSelect", second))
                compare(ReadoutController.current_device, second.device, "round " + round)
                mouseClick(item("readoutDeviceSelect", first))
                compare(ReadoutController.current_device, first.device, "round " + round)
            }
            tryCompare(item("deviceImageArea", first), "opacity", 1)
            tryCompare(item("deviceImageArea", second), "visible", false)
        }

        function test_9_reader_error_shows_in_entries_and_unplugged_reader_stays_current() {
            const current = expandedEntry("ORV-3002")
            const other = item("readoutDevice-ORV-3001")
            unplug("ORV-3002")
            unplug("ORV-3001")
            for (const entry of [current, other]) {
                const pane = item("deviceErrorPane", entry)
                tryCompare(pane, "visible", true, readerTimeout)
                compare(pane.text, "The device has been disconnected.")
            }
            compare(current.current, true)
            compare(ReadoutController.current_device, simulator.device("ORV-3002"))
            compare(stack().currentIndex, 1)

            verify(simulator.plug("ORV-3002"))
            verify(simulator.plug("ORV-3001"))
            tryCompare(item("deviceErrorPane", current), "visible", false, readerTimeout)
            tryCompare(item("deviceErrorPane", other), "visible", false, readerTimeout)
            tryCompare(current, "name", "Pimrose", readerTimeout)
            tryCompare(other, "name", "Pimrose", readerTimeout)
        }

        function test_z_readout_without_protocol_starts_at_once_and_an_abort_returns() {
            expandedEntry("ORV-3001")
            tryCompare(stack(), "currentIndex", 1)
            mouseClick(item("topButton", item("readoutView")))
            verify(ReadoutController.current_protocol !== null)
            compare(ReadoutController.currentProtocolErrorsList, [])
            tryVerify(() => ReadoutController.current_workflow !== null, readerTimeout)
            compare(stack().currentIndex, 3)
            verify(item("runningReadout").visible)

            ReadoutController.abort_current_workflow()
            tryCompare(stack(), "currentIndex", 1)
            compare(item("readoutView").quickProtocolNeedsSetup, false)
        }

        function test_7_reader_without_wavelengths_keeps_a_protocol_with_errors_in_the_list() {
            // The reader reports no wavelengths from its next start-up on.
            verify(simulator.setWavelengths("ORV-3001", []))
            unplug("ORV-3001")
            tryVerify(() => simulator.device("ORV-3001").errorCode === deviceDisconnected, readerTimeout)
            verify(simulator.plug("ORV-3001"))
            tryCompare(simulator.device("ORV-3001"), "errorCode", 0, readerTimeout)
            tryVerify(() => offeredWavelengths("ORV-3001") === 0, readerTimeout, "the reader offers no wavelengths")
            const entry = expandedEntry("ORV-3001")
            tryCompare(entry, "name", "Pimrose", readerTimeout)

            // A protocol with errors is current; the reader offers no default.
            ProtocolController.create_protocol()
            const protocol = ProtocolController.current_protocol
            verify(protocol)
            ReadoutController.set_current_protocol(protocol)
            const errors = ReadoutController.currentProtocolErrorsList
            verify(errors.length > 0, "the new protocol lacks settings")

            mouseClick(item("topButton", item("readoutView")))
            compare(ReadoutController.current_protocol, protocol)
            compare(ReadoutController.currentProtocolErrorsList, errors)
            const view = item("readoutView")
            compare(view.quickProtocolNeedsSetup, false)
            compare(stack().currentIndex, 1)
            verify(!item("chooseProtocolPrompt").visible)
            const list = item("protocolErrorList")
            tryCompare(list, "count", errors.length)
            const pane = findChild(list.itemAtIndex(0), "protocolErrorPane")
            compare(pane.text, errors[0])
            verify(pane.visible)
            compare(ReadoutController.current_workflow, null)

            // Back to a reader with wavelengths for the tests that follow.
            verify(simulator.setWavelengths("ORV-3001", [340, 405, 450, 490, 540, 560, 600, 620]))
            unplug("ORV-3001")
            tryVerify(() => simulator.device("ORV-3001").errorCode === deviceDisconnected, readerTimeout)
            verify(simulator.plug("ORV-3001"))
            tryCompare(simulator.device("ORV-3001"), "errorCode", 0, readerTimeout)
            tryCompare(entry, "name", "Pimrose", readerTimeout)
            tryVerify(() => offeredWavelengths("ORV-3001") === 8, readerTimeout, "the reader offers its wavelengths")
        }

        function test_8_search_text_and_sort_order_survive_leaving_the_page() {
            expandedEntry("ORV-3001")
            tryCompare(stack(), "currentIndex", 1)
            const selector = item("protocolSelector")
            selector.filterText = "abc"
            compare(ReadoutController.protocols.filter, "abc")
            const sorting = ReadoutController.protocols.sorting === 0 ? 1 : 0
            selector.sortingValue = sorting
            compare(ReadoutController.protocols.sorting, sorting)

            mouseClick(item("navHome"))
            tryCompare(item("mainViewStack"), "currentIndex", 3)
            mouseClick(item("navReadout"))
            tryCompare(item("mainViewStack"), "currentIndex", 1)
            compare(item("protocolSelector").filterText, "abc")
            compare(item("protocolSelector").sortingValue, sorting)
            selector.filterText = ""
        }
    }
}
