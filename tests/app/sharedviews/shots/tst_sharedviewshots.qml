import QtQuick
import QtQuick.Controls
import QtTest
import Orvane.App
import Orvane.Lumivo as L
import Orvane.TestSupport

// Screenshots of the shared views (saved when ORV_SCREENSHOT_DIR is set):
// the document selector grouped, filtered and with its sort popup open, the
// measurement method editor in each mode, and a samples table after a paste.
Item {
    id: root
    width: 800
    height: 700

    readonly property int pimrose: 0
    readonly property int fendrix: 4

    Component {
        id: selectorComponent

        Rectangle {
            property alias selector: selector
            width: 380
            height: 620
            color: L.Theme.background

            DocumentSelector {
                id: selector
                anchors.fill: parent
                anchors.bottomMargin: 15
                model: ProtocolController.protocols
                documentFromModelData: modelData => modelData.protocol
                currentDocument: ProtocolController.current_protocol
                onFilterTextChanged: ProtocolController.protocols.filter = filterText
                onSortingValueChanged: ProtocolController.protocols.sorting = sortingValue

                Binding {
                    target: selector
                    property: "filterText"
                    value: ProtocolController.protocols.filter
                }
                Binding {
                    target: selector
                    property: "sortingValue"
                    value: ProtocolController.protocols.sorting
                }
            }
        }
    }

    Component {
        id: editorComponent

        Rectangle {
            property alias editor: editor
            width: 760
            height: 320
            color: L.Theme.background

            MeasurementMethodEditor {
                id: editor
                x: 20
                y: 20
                width: 720
                height: implicitHeight
                showWithBlank: true
            }
        }
    }

    Component {
        id: tableComponent

        Rectangle {
            property alias table: table
            width: 520
            height: 420
            color: L.Theme.background

            TableEditor {
                id: table
                x: 20
                y: 20
                width: 480
                height: 380
                delegate: SamplesInputTableDelegate {}
            }
        }
    }

    TestCase {
        name: "SharedViewScreenshots"
        when: windowShown

        function init() {
            failOnWarning(/.*/)
        }

        // The table shown last lets go of its model before the protocols go.
        property var shownTable: null

        function cleanup() {
            if (shownTable) {
                shownTable.model = null
                shownTable = null
            }
            ProtocolController.protocols.filter = ""
            while (ProtocolController.protocols.rowCount() > 0) {
                const list = ProtocolController.protocols
                ProtocolController.current_protocol = list.data(list.index(0, 0), 258)
                ProtocolController.delete_current_protocol()
            }
        }

        function newProtocol(type, name) {
            ProtocolController.create_protocol()
            ProtocolController.set_current_protocol_type(type)
            const protocol = ProtocolController.current_protocol
            protocol.name = name
            return protocol
        }

        function listedProtocols() {
            newProtocol(pimrose, "Bradford Assay").starred = true
            newProtocol(fendrix, "ELISA Interleukin 6")
            newProtocol(pimrose, "Lowry Protein")
            newProtocol(fendrix, "BCA Protein Plate").starred = true
            newProtocol(pimrose, "Nitrate Test")
        }

        function shownSelector() {
            const host = createTemporaryObject(selectorComponent, root)
            const list = findChild(host, "documentList")
            tryCompare(list, "count", ProtocolController.protocols.rowCount())
            return host
        }

        function test_selector_grouped() {
            listedProtocols()
            const host = shownSelector()
            tryVerify(() => ProtocolController.protocols.groupFavorites)
            waitForRendering(host)
            verify(TestSupport.save_screenshot(host, "document-selector-grouped"))
        }

        function test_selector_filtered() {
            listedProtocols()
            const host = shownSelector()
            const field = findChild(host, "filterField")
            mouseClick(field)
            for (const character of "prot")
                keyClick(character)
            tryCompare(findChild(host, "documentList"), "count", 2)
            waitForRendering(host)
            verify(TestSupport.save_screenshot(host, "document-selector-filtered"))
        }

        function test_selector_sort_popup() {
            listedProtocols()
            const host = shownSelector()
            mouseClick(findChild(host, "sortButton"))
            const chooser = findChild(host, "sortingComboBox")
            tryCompare(chooser.popup, "opened", true)
            waitForRendering(host)
            verify(TestSupport.save_screenshot(root, "document-selector-sort-popup"))
            chooser.popup.close()
            tryCompare(chooser.popup, "visible", false)
        }

        function test_method_editor_data() {
            return [
                { tag: "endpoint", kinetic: false, infinite: false, name: "method-editor-endpoint" },
                { tag: "kinetic", kinetic: true, infinite: false, name: "method-editor-kinetic" },
                { tag: "indefinite", kinetic: true, infinite: true, name: "method-editor-indefinite" },
            ]
        }

        function test_method_editor(data) {
            const protocol = newProtocol(pimrose, "Kinetic")
            if (data.kinetic)
                protocol.measurementMethod = Protocol.Kinetic
            if (data.infinite)
                protocol.kineticInfiniteDuration = true
            const host = createTemporaryObject(editorComponent, root)
            host.editor.protocol = protocol
            tryCompare(findChild(host, "measurementMethodInput"), "currentIndex", data.kinetic ? 1 : 0)
            if (data.infinite) {
                const infinite = findChild(host, "enableInfiniteDuration")
                tryCompare(infinite, "checked", true)
                tryCompare(findChild(infinite, "checkMark"), "scale", 1)
            }
            waitForRendering(host)
            verify(TestSupport.save_screenshot(host, data.name))
        }

        function test_table_after_paste() {
            const protocol = newProtocol(fendrix, "Plate")
            const components = protocol.unknownComponentsModel
            const table = components.data(components.index(0, 0), 263)
            table.append()
            const host = createTemporaryObject(tableComponent, root)
            host.table.model = table
            shownTable = host.table
            tryCompare(host.table.tableView, "rows", 1)
            host.table.tableView.forceLayout()
            const idField = findChild(host.table.tableView.itemAtCell(Qt.point(1, 0)), "idEditor")
            mouseClick(idField)
            tryCompare(idField, "activeFocus", true)
            L.Clipboard.text = "P-001\t1\nP-002\t2\nP-003\t2.5\nP-004\t10\nP-005\t0.5\nP-006\t4"
            keyClick(Qt.Key_V, Qt.ControlModifier)
            tryCompare(host.table.tableView, "rows", 6)
            // The view scrolls to the last pasted row.
            const view = host.table.tableView
            tryVerify(() => {
                view.forceLayout()
                const last = view.itemAtCell(Qt.point(0, 5))
                return last !== null && last.y + last.height <= view.contentY + view.height + 0.5
            })
            waitForRendering(host)
            verify(TestSupport.save_screenshot(host, "input-table-after-paste"))
        }
    }
}
