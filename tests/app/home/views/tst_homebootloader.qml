import QtQuick
import QtTest
import Orvane.App

// A reader that stays in its bootloader: its entry warns of a corrupted
// firmware instead of a lost initialisation. An engine of its own, so the
// reader stays out of the other home page tests.
Item {
    id: root
    width: 1600
    height: 800

    Component {
        id: mainComponent
        Main {}
    }

    TestCase {
        name: "HomeViewBootloader"
        when: windowShown

        readonly property int readerTimeout: 15000
        readonly property string bootloaderSerial: "000000000001"
        property var window: null

        function init() {
            failOnWarning(/.*/)
            window = createTemporaryObject(mainComponent, root)
            verify(window)
            waitForRendering(window.contentItem)
            mouseClick(findChild(window.contentItem, "navHome"))
            tryCompare(findChild(window.contentItem, "mainViewStack"), "currentIndex", 3)
        }

        function cleanup() {
            window.close()
        }

        function entryOf(device) {
            const list = findChild(window.contentItem, "deviceListView")
            for (let row = 0; row < list.count; ++row) {
                const entry = list.itemAtIndex(row)
                if (entry && entry.device === device)
                    return entry
            }
            return null
        }

        function test_reader_in_its_bootloader_warns_of_corrupted_firmware() {
            verify(simulator.plugInBootloader(bootloaderSerial))
            tryVerify(() => simulator.device(bootloaderSerial) !== null, readerTimeout)
            const device = simulator.device(bootloaderSerial)
            tryVerify(() => entryOf(device) !== null, readerTimeout)
            const entry = entryOf(device)
            tryCompare(entry, "corruptedFirmware", true, readerTimeout)
            tryCompare(entry, "open", true, readerTimeout)
            const corrupted = findChild(entry, "corruptedFirmwareWarning")
            verify(corrupted.visible)
            compare(findChild(corrupted, "warningLabel").text,
                    "The firmware of the the device is corrupted. Please update the device.")
            verify(entry.initialized !== true)
            verify(!findChild(entry, "notInitializedWarning").visible)
            // Its serial number lacks the expected prefix.
            compare(entry.serial, "")
        }
    }
}
