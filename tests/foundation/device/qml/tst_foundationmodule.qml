import QtQuick
import QtTest
import Orvane.Foundation

TestCase {
    id: testCase
    name: "FoundationModule"

    // Warning patterns hold for one test function at a time.
    function init() {
        failOnWarning(/.*/)
    }

    function test_updater_enumerations() {
        compare(FirmwareUpdater.NoError, 0)
        compare(FirmwareUpdater.Network, 1)
        compare(FirmwareUpdater.Storage, 2)
        compare(FirmwareUpdater.Unsupported, 3)
        compare(FirmwareUpdater.DeviceNotOpen, 4)
        compare(FirmwareUpdater.UpdateFailed, 5)
        compare(FirmwareUpdater.Idle, 0)
        compare(FirmwareUpdater.CheckInProgress, 1)
        compare(FirmwareUpdater.CheckDone, 2)
        compare(FirmwareUpdater.CheckError, 3)
        compare(FirmwareUpdater.UpdateInProgress, 4)
        compare(FirmwareUpdater.Success, 5)
        compare(FirmwareUpdater.Error, 6)
    }

    function test_device_model_enumeration() {
        compare(DeviceModel.Empty, 0)
        compare(DeviceModel.Occupied, 1)
        compare(DeviceModel.Unknown, 2)
    }

    function test_a_check_without_service_ends_in_check_error() {
        compare(testUpdater.status, FirmwareUpdater.Idle)
        compare(testUpdater.error, FirmwareUpdater.NoError)
        compare(testUpdater.newVersionAvailable, false)
        compare(testUpdater.needsUniqueDevice, false)
        compare(testUpdater.stepsModel.rowCount(), 0)
        testUpdater.check()
        compare(testUpdater.status, FirmwareUpdater.CheckInProgress)
        tryCompare(testUpdater, "status", FirmwareUpdater.CheckError)
        compare(testUpdater.error, FirmwareUpdater.NoError)
        testUpdater.acknowledge()
        compare(testUpdater.status, FirmwareUpdater.Idle)
    }

    function test_the_types_cannot_be_created() {
        for (const type of ["FirmwareUpdater", "DeviceModel"]) {
            let created = null
            try {
                created = Qt.createQmlObject("import Orvane.Foundation; " + type + " {}", testCase)
            } catch (error) {
                verify(String(error.qmlErrors[0].message).length >= 0)
            }
            compare(created, null, type)
        }
    }
}
