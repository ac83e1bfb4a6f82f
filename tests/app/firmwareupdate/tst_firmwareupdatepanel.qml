import QtQuick
import QtTest
import Orvane.Lumivo as L
import Orvane.Foundation as F
import Orvane.App

// The update part of the device manager entry over an updater of the test's:
// the calls of the check button, the badge in every status, a step without
// known maximum, the failed steps and the two animations.
Item {
    id: root
    width: 1400
    height: 800

    Component {
        id: updaterComponent
        QtObject {
            property int status: F.FirmwareUpdater.Idle
            property bool newVersionAvailable: true
            property string releaseNote: "Notes <b>as sent</b>"
            property bool needsUniqueDevice: false
            property var stepsModel: ListModel {}
            property var calls: []
            function check() { calls = calls.concat(["check"]); status = F.FirmwareUpdater.CheckInProgress }
            function execute() { calls = calls.concat(["execute"]) }
            function acknowledge() { calls = calls.concat(["acknowledge"]); status = F.FirmwareUpdater.Idle }
        }
    }

    Component {
        id: entryComponent
        DeviceManagerDelegate {
            width: 1300
            index: 0
            name: "Reader"
            serial: "ORV-1"
            firmware: "1"
            refNo: "PMR-100-200"
            initialized: true
            occupied: 0
            device: null
            similarOpenDevices: 0
            corruptedFirmware: false
            open: true
            connectionIcon: "usb"
            type: TypedDeviceModel.Pimrose
            partsAligned: false
        }
    }

    TestCase {
        name: "FirmwareUpdatePanel"
        when: windowShown

        function init() {
            failOnWarning(/.*/)
        }

        function entryWith(updater) {
            const created = createTemporaryObject(entryComponent, root, { updater: updater })
            verify(created)
            return created
        }

        function updater() {
            const created = createTemporaryObject(updaterComponent, root)
            verify(created)
            return created
        }

        function item(parent, name) {
            const found = findChild(parent, name)
            verify(found, name)
            return found
        }

        function test_check_acknowledges_first_and_only_pulses_during_an_update() {
            const fake = updater()
            const entry = entryWith(fake)
            mouseClick(item(entry, "deviceCheckForUpdate"))
            compare(fake.calls, ["acknowledge", "check"])

            fake.status = F.FirmwareUpdater.UpdateInProgress
            fake.calls = []
            const pulse = item(entry, "attentionAnimation")
            mouseClick(item(entry, "deviceCheckForUpdate"))
            compare(fake.calls, [])
            verify(pulse.running)
            // A start while it runs goes unnoticed; the pulse runs to its end.
            const box = item(entry, "updateAttentionBox")
            tryVerify(() => box.opacity > 0.5)
            mouseClick(item(entry, "deviceCheckForUpdate"))
            verify(box.opacity > 0.5)
            // Stopped, it still ends its pulse.
            pulse.stop()
            tryCompare(box, "opacity", 0, 3000)
            compare(fake.calls, [])
        }

        function test_badge_shows_in_every_status_while_a_newer_firmware_is_known() {
            const fake = updater()
            const entry = entryWith(fake)
            const badge = item(entry, "deviceUpdateBadge")
            for (let status = F.FirmwareUpdater.Idle; status <= F.FirmwareUpdater.Error; ++status) {
                fake.status = status
                verify(badge.visible, status)
                compare(item(entry, "firmwareUpdatePanel").visible, status !== F.FirmwareUpdater.Idle, status)
            }
            fake.newVersionAvailable = false
            verify(!badge.visible)
            verify(!item(entry, "firmwareUpdatePanel").visible)
            compare(item(entry, "firmwareReleaseNote").textFormat, Text.PlainText)
        }

        function test_steps_show_progress_checks_and_crosses() {
            const fake = updater()
            const entry = entryWith(fake)
            fake.status = F.FirmwareUpdater.UpdateInProgress
            fake.stepsModel.append({ name: "device-update-step-preperation", done: true, currentProgress: 1,
                                     maxProgress: 1 })
            fake.stepsModel.append({ name: "Unknown step", done: false, currentProgress: 0, maxProgress: -1 })
            const first = item(entry, "updateStep-0")
            const last = item(entry, "updateStep-1")
            // The names are the driver's translation ids.
            compare(item(first, "updateStepLabel").text, "Prepare Update")
            compare(item(last, "updateStepLabel").text, "Unknown step")
            verify(item(last, "updateStepProgress").visible)
            verify(item(last, "updateStepProgress").indeterminate)
            verify(!item(last, "updateStepIcon").visible)
            verify(item(first, "updateStepIcon").visible)

            fake.stepsModel.setProperty(1, "maxProgress", 200)
            fake.stepsModel.setProperty(1, "currentProgress", 50)
            verify(!item(last, "updateStepProgress").indeterminate)
            compare(item(last, "updateStepProgress").value, 50)

            fake.status = F.FirmwareUpdater.Error
            verify(item(last, "updateStepIcon").visible)
            compare(item(last, "updateStepIcon").name, "x-circle")
            verify(!item(last, "updateStepProgress").visible)
            compare(item(first, "updateStepIcon").name, "check-circle")
            verify(item(entry, "deviceApplyUpdate").visible)
        }

        function test_chip_shows_once_on_a_check_that_finds_nothing_newer() {
            const fake = updater()
            fake.newVersionAvailable = false
            const entry = entryWith(fake)
            const animation = item(entry, "upToDateAnimation")
            fake.status = F.FirmwareUpdater.CheckDone
            verify(animation.running)
            compare(fake.status, F.FirmwareUpdater.Idle)
            compare(fake.calls, ["acknowledge"])
            // A second finding while it shows does not restart it.
            tryVerify(() => item(entry, "upToDateChip").opacity === 1, 2000)
            fake.newVersionAvailable = false
            fake.status = F.FirmwareUpdater.CheckDone
            compare(fake.calls, ["acknowledge", "acknowledge"])
            compare(item(entry, "upToDateChip").opacity, 1)
            verify(animation.running)
        }
    }
}
