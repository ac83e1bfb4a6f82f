import QtQuick
import QtTest
import Orvane.TestSupport
import Orvane.App

// A frame from the reader that no part of the driver handles fails the view
// test that sees it, also under the filter of the tests that abort readouts.
// This program is expected to fail: CTest passes it only on that failure.
TestCase {
    id: testCase
    name: "UnhandledReport"

    readonly property string serial: "ORV-7001"
    // A report id the protocol does not define.
    readonly property int unknownReport: 0x0ABC
    readonly property int readerTimeout: 15000

    function init() {
        TestSupport.fail_on_warnings_but_aborted_reader_traffic()
    }

    function cleanup() {
        TestSupport.stop_log_capture()
    }

    function test_an_unhandled_report_fails_the_test() {
        verify(simulator.plug(serial))
        tryVerify(() => simulator.device(serial) !== null, readerTimeout, serial + " is listed")
        const device = simulator.device(serial)
        tryCompare(device, "name", "Pimrose", readerTimeout)

        TestSupport.start_log_capture()
        verify(simulator.pushReport(serial, unknownReport))
        tryVerify(() => TestSupport.log_lines().some(line => line.text.includes("Unhandled report received: ")),
                  readerTimeout, "the driver logged the unhandled report")
    }
}
