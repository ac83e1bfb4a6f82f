import QtQuick
import QtTest
import Orvane.Lumivo

Item {
    SignalSpy {
        id: clipboardSpy
        target: Clipboard
        signalName: "text_changed"
    }

    TestCase {
        name: "Clipboard"


        function init() {
            // Patterns hold for one test function at a time.
            failOnWarning(/.*/)
            clipboardSpy.clear()
        }

        // The notification of a write comes from the system clipboard.
        function test_written_text_reads_back() {
            Clipboard.text = "written from a view"
            compare(Clipboard.text, "written from a view")
            tryCompare(clipboardSpy, "count", 1)
            compare(clipboardSpy.signalArguments[0][0], "written from a view")
        }

        function test_system_clipboard_changes_notify() {
            lumivoTest.set_system_clipboard("copied elsewhere")
            tryCompare(clipboardSpy, "count", 1)
            compare(clipboardSpy.signalArguments[0][0], "copied elsewhere")
            compare(Clipboard.text, "copied elsewhere")
        }
    }
}
