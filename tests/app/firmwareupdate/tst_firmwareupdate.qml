import QtQuick
import QtTest
import Orvane.Lumivo as L
import Orvane.Foundation as F
import Orvane.Devices
import Orvane.App

// The firmware update of a reader in the device manager of the home page,
// over simulated USB readers and the rig's update service: a newer firmware
// checked and applied, a refused package and its retry, a reader that has
// the newest firmware, two readers of one driver, and a reader that closes.
// Each test unplugs its readers, so that the next one's reader is the only
// open one.
Item {
    id: root
    width: 1600
    height: 800

    Component {
        id: mainComponent
        Main {}
    }

    // What the step list showed as each row came, and whether the device
    // error pane ever showed while the update ran.
    QtObject {
        id: journal
        property var rows: []
        property int errorPaneDuringUpdate: 0
        property var entry: null
    }

    Connections {
        id: stepWatch
        target: null
        ignoreUnknownSignals: true
        function onItemAdded(index, item) {
            const rows = journal.rows
            rows.push({
                index: index,
                label: testCase.item("updateStepLabel", item).text,
                rowsBefore: index
            })
            journal.rows = rows
        }
    }

    Connections {
        id: errorPaneWatch
        target: null
        ignoreUnknownSignals: true
        function onVisibleChanged() {
            if (target.visible && journal.entry && journal.entry.updateInProgress)
                ++journal.errorPaneDuringUpdate
        }
    }

    TestCase {
        id: testCase
        name: "FirmwareUpdate"
        when: windowShown

        // Opening a reader runs its whole start-up through the driver.
        readonly property int readerTimeout: 15000
        // An update reboots the reader twice.
        readonly property int updateTimeout: 60000
        readonly property var driverSteps: ["Prepare Update", "Transfer Data To Device", "Restart",
                                            "Initialize device"]
        property var window: null
        property var entries: []

        function init() {
            // Every warning but those of a reader that leaves the bus, as it
            // does for each reboot of an update.
            // The bootloader knows fewer data fields than the firmware.
            failOnWarning(/^(?!Heartbeat NACK\.\.\?$|Device error: 0x8009|Error while reading from USB device|Read request for an unknown data field\.$)/)
            window = createTemporaryObject(mainComponent, root)
            verify(window)
            waitForRendering(window.contentItem)
            mouseClick(item("navHome"))
            tryCompare(item("mainViewStack"), "currentIndex", 3)
            journal.rows = []
            journal.errorPaneDuringUpdate = 0
            journal.entry = null
            entries = []
        }

        function cleanup() {
            stepWatch.target = null
            errorPaneWatch.target = null
            for (const entry of entries) {
                if (simulator.readers.indexOf(entry.serial) >= 0)
                    unplug(entry.serial)
                tryCompare(entry, "open", false, readerTimeout)
            }
            window.close()
        }

        function item(name, parent) {
            const found = findChild(parent ?? window.contentItem, name)
            verify(found, name)
            return found
        }

        function stepAt(index) {
            return item("updateStep-" + index, journal.entry)
        }

        // A new reader that offers the firmware update, once started.
        function startedEntry(serial) {
            verify(simulator.plug(serial))
            verify(updateService.makeUpdatable(serial))
            tryVerify(() => findChild(window.contentItem, "deviceManagerEntry-" + serial) !== null, readerTimeout,
                      serial + " is listed")
            const entry = item("deviceManagerEntry-" + serial)
            tryCompare(entry, "name", "Pimrose", readerTimeout)
            tryCompare(entry, "open", true, readerTimeout)
            tryCompare(entry, "firmware", "1", readerTimeout)
            entries.push(entry)
            return entry
        }

        function unplug(serial) {
            ignoreWarning("Error while reading from USB device: device disconnected")
            ignoreWarning(/Device error: 0x8009/)
            verify(simulator.unplug(serial))
        }

        // Clicks an item of the page once the page shows it: the page is
        // scrolled so that the item lies in the viewport.
        function clickInPage(target) {
            const flickable = item("homeScrollView").contentItem
            tryVerify(() => {
                const top = target.mapToItem(flickable.contentItem, 0, 0).y
                flickable.contentY = Math.max(0, Math.min(top - 100, flickable.contentHeight - flickable.height))
                return wholeInView(target)
            }, 5000, target.objectName + " is shown whole")
            mouseClick(target)
        }

        // Whether no clipping ancestor cuts the item off (a card clips its
        // content while its height animates).
        function wholeInView(target) {
            for (let ancestor = target.parent; ancestor; ancestor = ancestor.parent) {
                if (!ancestor.clip)
                    continue
                const corner = target.mapToItem(ancestor, 0, 0)
                if (corner.x < 0 || corner.y < 0 || corner.x + target.width > ancestor.width
                        || corner.y + target.height > ancestor.height)
                    return false
            }
            return true
        }

        function shown(entry, names) {
            return names.filter(name => item(name, entry).visible)
        }

        function checkAndWait(entry) {
            clickInPage(item("deviceCheckForUpdate", entry))
            tryVerify(() => entry.updater.status !== F.FirmwareUpdater.CheckInProgress, readerTimeout)
        }

        function applyAndWait(entry) {
            clickInPage(item("deviceApplyUpdate", entry))
            compare(entry.updater.status, F.FirmwareUpdater.UpdateInProgress)
            tryVerify(() => entry.updateDone || entry.updateError, updateTimeout, "the update ends")
        }

        function stepLabels(entry) {
            const labels = []
            for (let i = 0; i < item("updateStepRepeater", entry).count; ++i)
                labels.push(item("updateStepLabel", item("updateStep-" + i, entry)).text)
            return labels
        }

        function test_01_newer_firmware_is_checked_applied_and_then_reported() {
            verify(updateService.offer(7, "Steadier readings and a faster start."))
            const entry = startedEntry("ORV-7101")
            const panel = item("firmwareUpdatePanel", entry)
            const badge = item("deviceUpdateBadge", entry)
            const apply = item("deviceApplyUpdate", entry)
            const warnings = ["tooManyDevicesWarning", "updateErrorWarning", "updateSuccessPane"]

            // Known from the catalogue, as the start-up fetches it: the badge alone.
            updateService.fetchCatalogue()
            tryCompare(entry, "updateAvailable", true, readerTimeout)
            verify(badge.visible)
            verify(!panel.visible)
            compare(shown(entry, warnings), [])

            // The check opens the panel with its heading, then the note and Apply.
            clickInPage(item("deviceCheckForUpdate", entry))
            compare(entry.updater.status, F.FirmwareUpdater.CheckInProgress)
            verify(panel.visible)
            verify(item("firmwareUpdateDivider", entry).visible)
            compare(item("firmwareUpdateHeading", entry).text, "Firmware Update")
            verify(!apply.visible)
            tryCompare(entry, "checkDone", true, readerTimeout)
            compare(item("firmwareReleaseNote", entry).text, "Steadier readings and a faster start.")
            verify(apply.visible)
            compare(apply.text, "Apply Update")
            compare(shown(entry, warnings), [])

            // Applied: the rows come one by one, each the last with its
            // progress, and the device error pane stays away through the reboots.
            journal.entry = entry
            stepWatch.target = item("updateStepRepeater", entry)
            errorPaneWatch.target = item("deviceErrorWarning", entry)
            clickInPage(apply)
            compare(entry.updater.status, F.FirmwareUpdater.UpdateInProgress)
            verify(!apply.visible)
            tryVerify(() => entry.updateDone || entry.updateError, updateTimeout, "the update ends")
            verify(entry.updateDone, "status " + entry.updater.status)
            compare(journal.rows.map(row => row.label), driverSteps)
            // Each row came last, after the rows before it.
            compare(journal.rows.map(row => row.rowsBefore), [0, 1, 2, 3])
            compare(journal.errorPaneDuringUpdate, 0)
            // Every step done (the panel itself may have gone already, once
            // the reader reported its new firmware).
            for (let i = 0; i < driverSteps.length; ++i) {
                const row = item("updateStep-" + i, entry)
                verify(row.done, i)
                compare(item("updateStepIcon", row).name, "check-circle")
            }
            compare(shown(entry, warnings), ["updateSuccessPane"])
            compare(item("updateSuccessLabel", entry).text, "The firmware was successfully updated.")

            // The reader runs the new firmware: nothing newer is known.
            tryCompare(entry, "firmware", "7", updateTimeout)
            tryCompare(entry, "updateAvailable", false, readerTimeout)
            verify(!badge.visible)
            verify(!panel.visible)
            verify(item("updateSuccessPane", entry).visible)

            // The next check hides the pane and starts afresh.
            clickInPage(item("deviceCheckForUpdate", entry))
            verify(!item("updateSuccessPane", entry).visible)
            compare(entry.updater.status, F.FirmwareUpdater.CheckInProgress)
            tryCompare(entry.updater, "status", F.FirmwareUpdater.Idle, readerTimeout)
        }

        function test_02_refused_package_fails_and_a_good_one_then_updates() {
            // Made for another product reference number.
            verify(updateService.offer(8, "For another reader.", "PMR-999-999"))
            const entry = startedEntry("ORV-7102")
            checkAndWait(entry)
            compare(entry.updater.status, F.FirmwareUpdater.CheckDone)
            ignoreWarning(/^Ref# of is not supported\. Expected PMR-100-200, but found PMR-999-999\.$/)
            applyAndWait(entry)

            verify(entry.updateError)
            const warning = item("updateErrorWarning", entry)
            verify(warning.visible)
            compare(item("warningLabel", warning).text,
                    "Firmware update failed. Please try again. Keep the device connected throughout the process "
                    + "and do not connect or disconnect any other devices.")
            // The package is refused before the first step ends: any row
            // shown that did not finish carries the cross.
            const count = item("updateStepRepeater", entry).count
            for (let i = 0; i < count; ++i) {
                const row = item("updateStep-" + i, entry)
                verify(item("updateStepIcon", row).visible)
                verify(!item("updateStepProgress", row).visible)
                compare(item("updateStepIcon", row).name, row.done ? "check-circle" : "x-circle")
            }
            verify(item("deviceApplyUpdate", entry).visible)
            verify(!item("updateSuccessPane", entry).visible)

            // A good package: a check and Apply update the reader.
            verify(updateService.offer(8, "For this reader."))
            checkAndWait(entry)
            verify(!warning.visible)
            compare(item("updateStepRepeater", entry).count, 0)
            compare(item("firmwareReleaseNote", entry).text, "For this reader.")
            applyAndWait(entry)
            verify(entry.updateDone, "status " + entry.updater.status)
            compare(stepLabels(entry), driverSteps)
            verify(item("updateSuccessPane", entry).visible)
            tryCompare(entry, "firmware", "8", updateTimeout)
            tryCompare(entry, "updateAvailable", false, readerTimeout)
        }

        function test_03_a_check_during_an_update_only_pulses_the_attention_box() {
            verify(updateService.offer(9, "Quieter fan."))
            const entry = startedEntry("ORV-7103")
            checkAndWait(entry)
            const pulse = item("attentionAnimation", entry)
            const box = item("updateAttentionBox", entry)
            compare(box.opacity, 0)
            clickInPage(item("deviceApplyUpdate", entry))
            compare(entry.updater.status, F.FirmwareUpdater.UpdateInProgress)
            const steps = item("updateStepRepeater", entry).count

            mouseClick(item("deviceCheckForUpdate", entry))
            verify(pulse.running)
            compare(entry.updater.status, F.FirmwareUpdater.UpdateInProgress)
            // Nothing acknowledged: the steps so far stay.
            verify(item("updateStepRepeater", entry).count >= steps)
            tryVerify(() => box.opacity > 0.5, 2000)
            tryCompare(pulse, "running", false, 3000)
            compare(box.opacity, 0)
            tryVerify(() => entry.updateDone || entry.updateError, updateTimeout, "the update ends")
            verify(entry.updateDone, "status " + entry.updater.status)
            tryCompare(entry, "firmware", "9", updateTimeout)
        }

        function test_04_newest_firmware_shows_the_chip_and_returns_to_idle() {
            verify(updateService.offer(1, "The firmware of the first readers."))
            const entry = startedEntry("ORV-7104")
            const chip = item("upToDateChip", entry)
            const animation = item("upToDateAnimation", entry)
            compare(chip.opacity, 0)
            compare(chip.text, "Up-to-date")

            clickInPage(item("deviceCheckForUpdate", entry))
            tryCompare(animation, "running", true, readerTimeout)
            compare(entry.updater.status, F.FirmwareUpdater.Idle)
            tryCompare(chip, "opacity", 1, 2000)
            for (const name of ["firmwareUpdatePanel", "tooManyDevicesWarning", "updateErrorWarning",
                                "updateSuccessPane", "deviceUpdateBadge"])
                verify(!item(name, entry).visible, name)
            // Waited out: the chip fades after its time.
            tryCompare(animation, "running", false, 8000)
            compare(chip.opacity, 0)
            compare(entry.updater.status, F.FirmwareUpdater.Idle)
        }

        function test_05_two_readers_of_one_driver_withhold_the_update() {
            verify(updateService.offer(10, "Brighter lamp."))
            startedEntry("ORV-7105")
            const entry = startedEntry("ORV-7106")
            compare(entry.similarOpenDevices, 1)
            verify(entry.updater.needsUniqueDevice)
            checkAndWait(entry)
            verify(entry.checkDone)
            const warning = item("tooManyDevicesWarning", entry)
            verify(warning.visible)
            compare(item("warningLabel", warning).text,
                    "The update can only work if this is the only connected device. Please disconnect other "
                    + "Pimrose devices.")
            verify(item("firmwareUpdatePanel", entry).visible)
            verify(!item("deviceApplyUpdate", entry).visible)
        }

        function test_06_closed_reader_hides_its_actions_and_keeps_the_panel_state() {
            verify(updateService.offer(11, "Longer lamp life."))
            const entry = startedEntry("ORV-7107")
            checkAndWait(entry)
            verify(entry.checkDone)
            for (const name of ["deviceCheckForUpdate", "deviceUpdateBadge", "deviceApplyUpdate",
                                "firmwareUpdatePanel"])
                verify(item(name, entry).visible, name)

            unplug("ORV-7107")
            tryCompare(entry, "open", false, readerTimeout)
            for (const name of ["deviceCheckForUpdate", "deviceUpdateBadge", "deviceApplyUpdate"])
                verify(!item(name, entry).visible, name)
            compare(item("firmwareUpdatePanel", entry).visible, entry.showUpdater)
            compare(entry.updater.status, F.FirmwareUpdater.CheckDone)
            // Applied while closed, the update fails at once; its warning shows.
            entry.updater.execute()
            verify(entry.updateError)
            verify(item("updateErrorWarning", entry).visible)
            verify(!item("deviceApplyUpdate", entry).visible)
        }
    }
}
