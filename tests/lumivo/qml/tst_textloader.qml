import QtQuick
import QtTest
import Orvane.Lumivo
import Orvane.TestSupport

Item {
    id: root

    // A loader that writes its notifications, in order, into `events`.
    Component {
        id: loaderComponent

        TextLoader {
            property var events: []
            onSource_changed: () => events.push("source")
            onText_changed: (text) => events.push("text:" + text)
            onStatus_changed: (status) => events.push("status:" + status)
        }
    }

    TestCase {
        name: "TextLoader"

        readonly property url documentUrl: Qt.resolvedUrl("data/document.txt")
        readonly property url documentCopyUrl: Qt.resolvedUrl("data/document-copy.txt")
        readonly property string documentText: "file text\n"

        // Warning patterns hold for one test function at a time.
        function init() {
            failOnWarning(/.*/)
        }

        function cleanup() {
            TestSupport.stop_log_capture()
            // No held request outlives its test case.
            lumivoTest.release_held()
        }

        // A loader that has been given the sources in `before`, with its
        // event record cleared.
        function makeLoader(before) {
            const loader = createTemporaryObject(loaderComponent, root)
            for (const source of before || [])
                loader.source = source
            loader.events = []
            return loader
        }

        function readTextFile(path) {
            const reader = createTemporaryObject(loaderComponent, root)
            reader.source = path
            return reader.text
        }

        function test_local_sources_data() {
            const dark = readTextFile("qrc:/qt/qml/Orvane/Lumivo/themes/Dark.theme")
            return [
                { tag: "bare path reads the resource", before: [],
                  source: "qt/qml/Orvane/Lumivo/themes/Dark.theme", text: dark, status: TextLoader.Ready,
                  events: ["source", "text:" + dark, "status:1"] },
                { tag: "bare name missing from the resources", before: [], source: "Morlace.theme",
                  warning: "TextLoader: failed to open file :/Morlace.theme.", text: "",
                  status: TextLoader.Error, events: ["source", "status:3"] },
                { tag: "qrc", before: [], source: "qrc:/qt/qml/Orvane/Lumivo/themes/Dark.theme", text: dark,
                  status: TextLoader.Ready, events: ["source", "text:" + dark, "status:1"] },
                { tag: "file", before: [], source: documentUrl, text: documentText, status: TextLoader.Ready,
                  events: ["source", "text:" + documentText, "status:1"] },
                { tag: "missing file after a good one", before: [documentUrl],
                  source: "file:///no/such/folder/document.txt",
                  warning: "TextLoader: failed to open file /no/such/folder/document.txt.", text: "",
                  status: TextLoader.Error, events: ["source", "text:", "status:3"] },
                { tag: "invalid URL", before: [documentUrl], source: "http://[::1",
                  warning: "TextLoader: invalid source.", text: "", status: TextLoader.Error,
                  events: ["source", "status:3", "text:"] },
                { tag: "FTP source", before: [documentUrl], source: "ftp://127.0.0.1/document.txt",
                  text: documentText, status: TextLoader.Ready, events: ["source"] },
                { tag: "same source twice", before: [documentUrl], source: documentUrl, text: documentText,
                  status: TextLoader.Ready, events: [] },
                { tag: "same content again", before: [documentUrl, lumivoTest.url("/held")],
                  source: documentCopyUrl, text: documentText, status: TextLoader.Ready,
                  events: ["source", "status:1"] },
            ]
        }

        function test_local_sources(data) {
            const loader = makeLoader(data.before)
            if (data.warning)
                ignoreWarning(data.warning)
            loader.source = data.source
            compare(loader.text, data.text)
            compare(loader.status, data.status)
            compare(loader.events, data.events)
        }

        function test_initial_state() {
            const loader = makeLoader([])
            compare(loader.status, TextLoader.Null)
            compare(loader.text, "")
            compare(loader.source.toString(), "")
        }

        function test_remote_document_ends_ready_with_its_body() {
            const loader = makeLoader([documentUrl])
            loader.source = lumivoTest.url("/text")
            compare(loader.status, TextLoader.Loading)
            compare(loader.text, documentText)
            tryCompare(loader, "status", TextLoader.Ready)
            compare(loader.text, "remote text")
            compare(loader.events, ["source", "status:2", "text:remote text", "status:1"])
        }

        function test_remote_error_keeps_the_text() {
            const loader = makeLoader([documentUrl])
            TestSupport.start_log_capture()
            ignoreWarning("TextLoader: failed to load remote resource.")
            loader.source = lumivoTest.url("/missing")
            tryCompare(loader, "status", TextLoader.Error)
            compare(loader.text, documentText)
            compare(loader.events, ["source", "status:2", "status:3"])
            const warnings = TestSupport.log_lines().filter(line => line.level === "warning"
                && line.text.indexOf("TextLoader: failed to load remote resource.") >= 0)
            compare(warnings.length, 1)
        }

        // The pending reply is dropped: the new source decides, no warning is
        // given, and the held answer arriving later changes nothing.
        function test_source_replaced_while_a_reply_is_pending_data() {
            return [
                { tag: "by a file", source: documentUrl, text: documentText,
                  events: ["source", "status:2", "source", "text:" + documentText, "status:1"] },
                { tag: "by another address", source: lumivoTest.url("/text"), text: "remote text",
                  events: ["source", "status:2", "source", "text:remote text", "status:1"] },
            ]
        }

        function test_source_replaced_while_a_reply_is_pending(data) {
            const loader = makeLoader([])
            loader.source = lumivoTest.url("/held")
            tryVerify(() => lumivoTest.held_count() === 1)
            loader.source = data.source
            tryCompare(loader, "status", TextLoader.Ready)
            lumivoTest.release_held()
            // One more round trip, answered after the held one was written.
            const late = createTemporaryObject(loaderComponent, root)
            late.source = lumivoTest.url("/text")
            tryCompare(late, "status", TextLoader.Ready)
            compare(loader.text, data.text)
            compare(loader.status, TextLoader.Ready)
            compare(loader.events, data.events)
        }
    }
}
