import QtQuick
import QtTest
import Orvane.App
import Orvane.Devices

// The view test rig over the real services: simulated readers reach the
// controllers' device lists through the device manager's own polling, the
// readers' knobs change what the devices report, and the catalogues and the
// seeded profile are those of a later start.
TestCase {
    id: testCase
    name: "ViewRig"

    readonly property int occupiedSlot: 1
    readonly property int plateDetection: Device.DF_PlateDetection
    readonly property int absorbance: Device.DF_AbsorbanceMeasurement
    readonly property int deviceDisconnected: 0x8009
    // Opening a reader runs its whole start-up through the driver.
    readonly property int readerTimeout: 15000

    // One object per row of a device list, with the roles the tests read.
    Component {
        id: rowsComponent
        Instantiator {
            delegate: QtObject {
                required property var device
                required property var serial
                required property var open
                required property var occupied
            }
        }
    }

    Component {
        id: spyComponent
        SignalSpy {
            signalName: "descriptorChanged"
        }
    }

    function init() {
        failOnWarning(/.*/)
    }

    function rowsOf(model) {
        return createTemporaryObject(rowsComponent, testCase, {model: model})
    }

    function rowOf(rows, serial) {
        for (let i = 0; i < rows.count; ++i) {
            const row = rows.objectAt(i)
            if (row.serial === serial)
                return row
        }
        return null
    }

    // The row of a reader once its start-up has ended: the device carries
    // the reader's own name and its slot state is known.
    function startedRow(rows, serial) {
        tryVerify(() => rowOf(rows, serial) !== null, readerTimeout, serial + " is listed")
        const row = rowOf(rows, serial)
        tryCompare(row, "open", true, readerTimeout)
        tryCompare(row.device, "name", "Pimrose", readerTimeout)
        tryVerify(() => row.occupied !== undefined, readerTimeout, serial + " reports its slot")
        return row
    }

    function test_profileIsALaterStartWithTheEnglishCatalogues() {
        const settings = AppController.settings
        compare(settings.knownProtocolTypes, [0])
        compare(settings.showWelcomePage, false)
        compare(HomeController.settings, settings)
        // The application's, the device library's and the driver's catalogues.
        compare(qsTrId("notification-title-database-from-future-version"),
                "A database from a future application version has been detected.")
        compare(qsTrId("liborvdevices-ERROR_DEVICE_DISCONNECTED"), "The device has been disconnected.")
        compare(qsTrId("com.orvane-Kvt-ERROR_AMBIENT"),
                "There was excessive ambient light. Please reduce the amount of light entering the device.")
    }

    function test_pluggedReaderIsListedAndUnpluggedReaderCloses() {
        const homeRows = rowsOf(HomeController.devices)
        const readoutRows = rowsOf(ReadoutController.devices)
        verify(simulator.plug("ORV-1001"))
        compare(simulator.readers, ["ORV-1001"])

        const row = startedRow(homeRows, "ORV-1001")
        tryVerify(() => rowOf(readoutRows, "ORV-1001") !== null, readerTimeout, "listed by the readout controller")
        compare(row.device.serial, "ORV-1001")
        compare(row.device, rowOf(readoutRows, "ORV-1001").device)

        // What the driver and the device report when a reader is pulled out.
        ignoreWarning("Error while reading from USB device: device disconnected")
        ignoreWarning(/Device error: 0x8009/)
        verify(simulator.unplug("ORV-1001"))
        compare(simulator.readers, [])
        tryCompare(row, "open", false, readerTimeout)
        tryCompare(row.device, "errorCode", deviceDisconnected, readerTimeout)
        // The list keeps the row; the device comes back on it.
        tryVerify(() => row.device.availableFeatures.length === 0, readerTimeout, "the closed device offers nothing")
        verify(simulator.plug("ORV-1001"))
        tryCompare(row, "open", true, readerTimeout)
        // Started up again: the reader lists its slot detection once more.
        tryVerify(() => row.device.availableFeatures.indexOf(plateDetection) >= 0, readerTimeout)
        compare(row.device.errorCode, 0)
        compare(rowOf(homeRows, "ORV-1001"), row)
    }

    function test_statusKnobChangesWhatTheReaderReports() {
        const rows = rowsOf(HomeController.devices)
        verify(simulator.plug("ORV-1002"))
        const row = startedRow(rows, "ORV-1002")
        compare(row.occupied, 0)

        verify(simulator.setStatus("ORV-1002", {occupied: occupiedSlot}))
        tryCompare(row, "occupied", occupiedSlot, readerTimeout)
    }

    function test_filterKnobChangesTheWavelengthsOfAConnectedReader() {
        const rows = rowsOf(HomeController.devices)
        verify(simulator.plug("ORV-1006"))
        verify(simulator.setWavelengths("ORV-1006", [405, 450]))
        const device = startedRow(rows, "ORV-1006").device
        tryVerify(() => String(device.descriptor(absorbance)) === "405,450", readerTimeout)

        const spy = createTemporaryObject(spyComponent, testCase, {target: device})
        verify(simulator.changeWavelengths("ORV-1006", [450, 620, 690]))
        // Other features' descriptors change on their own (status replies).
        tryVerify(() => spy.signalArguments.some(args => args[0] === absorbance), readerTimeout,
                  "the absorbance descriptor changed")
        compare(device.descriptor(absorbance), [450, 620, 690])

        // A reader off the bus has no host to tell.
        ignoreWarning("Error while reading from USB device: device disconnected")
        ignoreWarning(/Device error: 0x8009/)
        verify(simulator.unplug("ORV-1006"))
        tryCompare(device, "errorCode", deviceDisconnected, readerTimeout)
        ignoreWarning(/the reader ORV-1006 is not on the bus/)
        compare(simulator.changeWavelengths("ORV-1006", [405]), false)
    }

    function test_twoReadersAreListedApart() {
        const rows = rowsOf(ReadoutController.devices)
        verify(simulator.plug("ORV-1003"))
        verify(simulator.plug("ORV-1004"))
        const first = startedRow(rows, "ORV-1003")
        const second = startedRow(rows, "ORV-1004")
        verify(first.device !== second.device)
        compare(simulator.device("ORV-1003"), first.device)
        compare(simulator.device("ORV-1004"), second.device)
        compare(simulator.device("ORV-1099"), null)
        // A reader on the bus already is not plugged twice.
        compare(simulator.plug("ORV-1003"), false)
    }

    function test_unknownSerialOrFaultWarns() {
        ignoreWarning(/no reader with the serial number ORV-9999/)
        compare(simulator.setStatus("ORV-9999", {occupied: occupiedSlot}), false)
        verify(simulator.plug("ORV-1005"))
        startedRow(rowsOf(HomeController.devices), "ORV-1005")
        ignoreWarning(/no fault named Sulking/)
        compare(simulator.injectFault("ORV-1005", "Sulking"), false)
        verify(simulator.injectFault("ORV-1005", "NoAcknowledge", -1, 1))
        verify(simulator.queueReadings("ORV-1005", [0.2, 0.5]))
        compare(simulator.queuedReadings("ORV-1005"), 1)
    }
}
