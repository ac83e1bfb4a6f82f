import QtQuick
import QtTest
import Orvane.Foundation
import Orvane.Foundation as Again

// Qt Quick Test gives each test file its own engine: the module serves this
// second engine as well, also when imported twice.
TestCase {
    name: "SecondEngine"

    // Warning patterns hold for one test function at a time.
    function init() {
        failOnWarning(/.*/)
    }

    function test_the_module_imports_again() {
        compare(Again.FirmwareUpdater.CheckDone, 2)
        compare(Again.FirmwareUpdater.CheckDone, FirmwareUpdater.CheckDone)
        compare(testUpdater.status, Again.FirmwareUpdater.Idle)
    }
}
