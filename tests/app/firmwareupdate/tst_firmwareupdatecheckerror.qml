import QtQuick
import QtTest
import Orvane.Lumivo as L
import Orvane.Foundation as F
import Orvane.App

// A check while the update service is stopped, on an engine whose
// catalogue has never been read: the check ends in the check error, which
// shows although no newer firmware is known, until the next check.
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
        name: "FirmwareUpdateCheckError"
        when: windowShown

        readonly property int readerTimeout: 15000
        property var window: null

        function init() {
            failOnWarning(/^(?!Heartbeat NACK\.\.\?$)/)
            window = createTemporaryObject(mainComponent, root)
            verify(window)
            waitForRendering(window.contentItem)
            mouseClick(item("navHome"))
            tryCompare(item("mainViewStack"), "currentIndex", 3)
        }

        function cleanup() {
            window.close()
        }

        function item(name, parent) {
            const found = findChild(parent ?? window.contentItem, name)
            verify(found, name)
            return found
        }

        function test_stopped_service_ends_the_check_in_its_error() {
            updateService.stop()
            verify(!updateService.running)
            verify(simulator.plug("ORV-7201"))
            tryVerify(() => findChild(window.contentItem, "deviceManagerEntry-ORV-7201") !== null, readerTimeout)
            const entry = item("deviceManagerEntry-ORV-7201")
            tryCompare(entry, "open", true, readerTimeout)
            tryCompare(entry, "name", "Pimrose", readerTimeout)

            mouseClick(item("deviceCheckForUpdate", entry))
            tryCompare(entry, "updateCheckError", true, readerTimeout)
            verify(!entry.updateAvailable)
            const warning = item("updateErrorWarning", entry)
            verify(warning.visible)
            compare(item("warningLabel", warning).text, "Checking for firmware update failed. Please try again later.")
            for (const name of ["firmwareUpdatePanel", "tooManyDevicesWarning", "updateSuccessPane",
                                "deviceUpdateBadge"])
                verify(!item(name, entry).visible, name)

            // Back on: the next check learns of the newer firmware.
            verify(updateService.start())
            mouseClick(item("deviceCheckForUpdate", entry))
            verify(!warning.visible)
            tryCompare(entry, "checkDone", true, readerTimeout)
            verify(entry.updateAvailable)
            verify(item("firmwareUpdatePanel", entry).visible)
            verify(item("deviceUpdateBadge", entry).visible)
        }
    }
}
