import QtQuick
import QtTest
import Orvane.Lumivo as L
import Orvane.Foundation as F
import Orvane.Devices
import Orvane.App
import Orvane.TestSupport

// The device manager entry from plain values: pictures and warnings by
// device type and state, an entry without device, a network reader, the
// device error pane, the diagnostics bar driven by the device's signals and
// the border flash.
Item {
    id: root
    width: 1400
    height: 800

    // What the entry reads of a device, and the two signals it follows.
    component FakeDevice: QtObject {
        property var availableFeatures: [Device.DF_Diagnostics]
        property int errorCode: 0
        property string errorTrId: ""
        property string errorAdditionalInfoTrId: ""
        signal transientValue(int feature, var value)
        signal executed(int feature, bool ok, var result)
    }

    Component {
        id: fakeDeviceComponent
        FakeDevice {}
    }

    Component {
        id: updaterComponent
        QtObject {
            property int status: F.FirmwareUpdater.Idle
        }
    }

    Component {
        id: entryComponent
        DeviceManagerDelegate {
            width: 1300
            index: 0
            name: "Reader"
            serial: "ORV-1"
            firmware: "1.2.3"
            refNo: "R1234"
            initialized: true
            occupied: 0
            device: null
            updater: null
            similarOpenDevices: 0
            corruptedFirmware: false
            open: true
            connectionIcon: "usb"
            type: TypedDeviceModel.Pimrose
            partsAligned: false
        }
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    TestCase {
        id: testCase
        name: "DeviceManagerDelegate"
        when: windowShown

        function init() {
            failOnWarning(/.*/)
        }

        function entry(values) {
            const created = createTemporaryObject(entryComponent, root, values ?? {})
            verify(created)
            return created
        }

        function item(parent, name) {
            const found = findChild(parent, name)
            verify(found, name)
            return found
        }

        function test_pictures_and_not_initialised_warning_by_type_data() {
            return [
                { tag: "single-sample", type: TypedDeviceModel.Pimrose, refNo: "", set: "pmr", warns: true },
                { tag: "96-well absorbance", type: TypedDeviceModel.Kelvant, refNo: "", set: "kvt", warns: false },
                { tag: "96-well absorbance, automatic", type: TypedDeviceModel.KelvantAuto, refNo: "", set: "kvtauto",
                  warns: false },
                { tag: "fluorescence", type: TypedDeviceModel.Fendrix, refNo: "R7300", set: "fdx", warns: false },
                { tag: "fluorescence R7305", type: TypedDeviceModel.Fendrix, refNo: "R7305", set: "fdx-varnel",
                  warns: false },
            ]
        }

        function test_pictures_and_not_initialised_warning_by_type(data) {
            for (const initialized of [false, undefined]) {
                const subject = entry({ type: data.type, refNo: data.refNo, initialized: initialized })
                const picture = item(subject, "deviceManagerImage")
                compare(picture.width, 145)
                compare(picture.height, 82)
                compare(item(picture, "deviceImage").device, data.set)
                compare(item(subject, "notInitializedWarning").visible, data.warns, String(initialized))
                // Without calibration there is nothing to initialise.
                compare(item(subject, "deviceInitialize").visible, initialized === false)
            }
        }

        function test_unknown_type_has_no_picture_and_no_warning() {
            const subject = entry({ type: -1, initialized: false })
            verify(!item(subject, "deviceManagerImage").visible)
            compare(item(subject, "deviceManagerImage").width, 0)
            verify(!item(subject, "notInitializedWarning").visible)
        }

        function test_corrupted_firmware_replaces_the_not_initialised_warning() {
            const subject = entry({ initialized: false, corruptedFirmware: true })
            verify(item(subject, "corruptedFirmwareWarning").visible)
            compare(item(item(subject, "corruptedFirmwareWarning"), "warningLabel").text,
                    "The firmware of the the device is corrupted. Please update the device.")
            verify(!item(subject, "notInitializedWarning").visible)
        }

        function test_without_device_the_diagnostics_button_stays_hidden() {
            const subject = entry({ device: null })
            verify(!subject.diagnosticsReady)
            verify(!item(subject, "deviceDiagnostics").visible)
            verify(item(subject, "deviceInitialize").visible)

            const device = createTemporaryObject(fakeDeviceComponent, testCase, { availableFeatures: [] })
            subject.device = device
            verify(!item(subject, "deviceDiagnostics").visible)
            device.availableFeatures = [Device.DF_Calibration, Device.DF_Diagnostics]
            verify(item(subject, "deviceDiagnostics").visible)
        }

        function test_connection_icon_names_its_connection_data() {
            return [
                { tag: "usb", icon: "usb", tip: "USB" },
                { tag: "network", icon: "wifi-high", tip: "WiFi" },
            ]
        }

        function test_connection_icon_names_its_connection(data) {
            const icon = item(entry({ connectionIcon: data.icon }), "connectionIcon")
            compare(icon.name, data.icon)
            compare(icon.toolTip.text, data.tip)
        }

        function test_closed_reader_keeps_only_its_firmware_and_error_warnings() {
            const device = createTemporaryObject(fakeDeviceComponent, testCase, { errorCode: 0x8009,
                                                     errorTrId: "liborvdevices-ERROR_DEVICE_DISCONNECTED" })
            const subject = entry({ device: device, open: false, initialized: false, corruptedFirmware: true })
            subject.diagnosticsPanelVisible = true
            for (const name of ["deviceInitialize", "deviceDiagnostics", "diagnosticsPanel", "notInitializedWarning"])
                verify(!item(subject, name).visible, name)
            verify(item(subject, "corruptedFirmwareWarning").visible)
            verify(item(subject, "deviceErrorWarning").visible)

            subject.open = true
            verify(item(subject, "diagnosticsPanel").visible)
            verify(item(subject, "deviceDiagnostics").visible)
        }

        function test_device_error_shows_its_additional_information_and_hides_during_an_update() {
            const device = createTemporaryObject(fakeDeviceComponent, testCase)
            const updater = createTemporaryObject(updaterComponent, testCase)
            const subject = entry({ device: device, updater: updater })
            const pane = item(subject, "deviceErrorWarning")
            verify(!pane.visible)

            device.errorTrId = "first-error"
            device.errorCode = 0x8004
            verify(pane.visible)
            compare(pane.text, "first-error")
            device.errorAdditionalInfoTrId = "more-about-it"
            compare(pane.text, "first-error\nmore-about-it")

            updater.status = F.FirmwareUpdater.UpdateInProgress
            verify(!pane.visible)
            updater.status = F.FirmwareUpdater.Error
            verify(pane.visible)

            device.errorCode = 0
            verify(!pane.visible)
        }

        function test_diagnostics_bar_follows_only_diagnostics_while_in_progress() {
            const device = createTemporaryObject(fakeDeviceComponent, testCase)
            const subject = entry({ device: device })
            const bar = item(subject, "diagnosticsProgress")
            mouseClick(item(subject, "deviceDiagnostics"))
            verify(item(subject, "diagnosticsPanel").visible)

            // At rest the entry ignores the device.
            device.transientValue(Device.DF_Diagnostics, [1, 5])
            device.executed(Device.DF_Diagnostics, true, "")
            compare(bar.value, 0)
            compare(bar.to, 1)

            subject.diagnosticsState = { inProgress: true }
            verify(bar.visible)
            verify(!item(subject, "diagnosticsRun").visible)
            device.transientValue(Device.DF_Calibration, [3, 4])
            compare(bar.to, 1)

            // An unknown total: the bar sweeps until the device is done.
            device.transientValue(Device.DF_Diagnostics, [0, 0])
            verify(bar.indeterminate)
            device.transientValue(Device.DF_Diagnostics, [2, 5])
            verify(!bar.indeterminate)
            compare(bar.value, 2)
            compare(bar.to, 5)
            device.transientValue(Device.DF_Diagnostics, [0, 0])
            verify(bar.indeterminate)

            device.executed(Device.DF_Calibration, true, "")
            verify(bar.indeterminate)
            // The end fills the bar, also one whose total stayed unknown.
            device.executed(Device.DF_Diagnostics, false, "")
            verify(!bar.indeterminate)
            compare(bar.position, 1)
            // Reset 2 s after the end.
            tryCompare(item(subject, "diagnosticsPanel"), "visible", false, 5000)
            compare(subject.diagnosticsState.inProgress, false)
            compare(subject.diagnosticsPanelVisible, false)
            compare(bar.value, 0)
            compare(bar.to, 1)
            verify(!bar.indeterminate)
        }

        // At rest nothing animates, not even the hidden re-initialisation
        // bar; while a re-initialisation runs its bar sweeps, until it ends.
        function test_only_a_running_reinitialisation_animates() {
            const subject = entry({ initialized: false })
            waitForRendering(subject)
            // What runs while the new entry lays itself out ends by itself.
            const atRest = () => TestSupport.running_animations(subject).length === 0
            tryVerify(atRest, 5000, "at rest: " + TestSupport.running_animations(subject))

            mouseClick(item(subject, "deviceInitialize"))
            verify(item(subject, "initializeProgress").visible)
            verify(TestSupport.running_animations(subject).indexOf("progressSweepAnimation") >= 0,
                   "running: " + TestSupport.running_animations(subject))

            HomeController.device_reinitialized(null, true, "")
            verify(item(subject, "initializeDone").visible)
            verify(!item(subject, "initializeProgress").visible)
            tryVerify(atRest, 5000, "after the end: " + TestSupport.running_animations(subject))
        }

        function test_border_flash_runs_once_per_request() {
            const subject = entry()
            const frame = item(subject, "deviceFrame")
            const flash = item(subject, "borderFlash")
            compare(frame.border.width, 0)
            const spy = createTemporaryObject(spyComponent, testCase, { target: flash, signalName: "runningChanged" })

            subject.highlight()
            verify(flash.running)
            compare(frame.border.width, 2)
            subject.highlight()
            compare(spy.count, 1)

            tryCompare(flash, "running", false, 3000)
            compare(spy.count, 2)
            compare(frame.border.width, 0)
        }
    }
}
