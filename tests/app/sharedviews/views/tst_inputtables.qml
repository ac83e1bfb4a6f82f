import QtQuick
import QtTest
import Orvane.App
import Orvane.Lumivo as L
import Orvane.TestSupport

// The input-table cells in the table editor over a plate protocol's sample
// and standard tables and the single-sample protocol's standards, driven by
// clicks and keys on the named editors.
Item {
    id: root
    width: 700
    height: 420

    readonly property int pimrose: 0
    readonly property int fendrix: 4
    readonly property int tableRole: 263

    Component {
        id: samplesComponent
        TableEditor {
            width: 600
            height: 360
            delegate: SamplesInputTableDelegate {}
        }
    }

    Component {
        id: standardsComponent
        TableEditor {
            width: 600
            height: 360
            delegate: StandardsInputTableDelegate {}
        }
    }

    // A table of fixed height on a page that scrolls as well.
    Component {
        id: scrolledPageComponent
        Flickable {
            width: 600
            height: 360
            contentHeight: 1200

            property alias editor: pageEditor

            TableEditor {
                id: pageEditor
                y: 40
                width: 600
                height: 240
                delegate: SamplesInputTableDelegate {}
            }
        }
    }

    TestCase {
        id: testCase
        name: "InputTables"
        when: windowShown

        function init() {
            failOnWarning(/.*/)
            TestSupport.set_default_locale("en_US")
        }

        // The table shown last lets go of its model before the protocols go.
        property var shownEditor: null

        function cleanup() {
            TestSupport.set_default_locale("en_US")
            if (shownEditor) {
                shownEditor.model = null
                shownEditor = null
            }
            while (ProtocolController.protocols.rowCount() > 0) {
                const list = ProtocolController.protocols
                ProtocolController.current_protocol = list.data(list.index(0, 0), 258)
                ProtocolController.delete_current_protocol()
            }
        }

        function newProtocol(type) {
            ProtocolController.create_protocol()
            ProtocolController.set_current_protocol_type(type)
            const protocol = ProtocolController.current_protocol
            verify(protocol)
            return protocol
        }

        function componentTable(components) {
            verify(components.rowCount() > 0)
            return components.data(components.index(0, 0), tableRole)
        }

        // The plate protocol's sample table with `rows` rows.
        function samplesTable(rows) {
            const protocol = newProtocol(fendrix)
            const table = componentTable(protocol.unknownComponentsModel)
            verify(table)
            for (let i = table.rowCount(); i < rows; ++i)
                table.append()
            compare(table.rowCount(), rows)
            return table
        }

        // The plate protocol's standard table (a regression protocol's).
        function knownTable(rows) {
            const protocol = newProtocol(fendrix)
            protocol.analysis = Protocol.Regression
            const table = componentTable(protocol.knownComponentsModel)
            verify(table)
            for (let i = table.rowCount(); i < rows; ++i)
                table.append()
            compare(table.rowCount(), rows)
            return table
        }

        // The single-sample protocol's standards.
        function standardsTable(rows) {
            const protocol = newProtocol(pimrose)
            // Standards belong to regression protocols.
            protocol.analysis = Protocol.Regression
            const table = protocol.standardsModel
            verify(table)
            for (let i = table.rowCount(); i < rows; ++i)
                table.append()
            compare(table.rowCount(), rows)
            return table
        }

        function editorOver(component, table) {
            const editor = createTemporaryObject(component, root, {model: table})
            verify(editor)
            shownEditor = editor
            tryCompare(editor.tableView, "rows", table.rowCount())
            return editor
        }

        function cell(editor, column, row) {
            editor.tableView.forceLayout()
            return editor.tableView.itemAtCell(Qt.point(column, row))
        }

        function field(editor, column, row, name) {
            const item = cell(editor, column, row)
            verify(item, "cell " + column + "," + row)
            return findChild(item, name)
        }

        function focusField(textField) {
            mouseClick(textField)
            tryCompare(textField, "activeFocus", true)
        }

        function typeInto(textField, text) {
            focusField(textField)
            textField.selectAll()
            typeText(text)
        }

        function typeText(text) {
            for (const character of text)
                keyClick(character)
        }

        function paste(text) {
            L.Clipboard.text = text
            keyClick(Qt.Key_V, Qt.ControlModifier)
        }

        // The last row lies fully inside the view.
        function lastRowShown(editor) {
            const view = editor.tableView
            const last = cell(editor, 0, view.rows - 1)
            return last !== null && last.y >= view.contentY - 0.5
                && last.y + last.height <= view.contentY + view.height + 0.5
        }

        function column(editor, column, property) {
            const values = []
            for (let row = 0; row < editor.tableView.rows; ++row) {
                editor.tableView.positionViewAtRow(row, TableView.Contain)
                values.push(cell(editor, column, row)[property])
            }
            return values
        }

        function test_edge_cases_data() {
            return [
                {
                    tag: "Return on the last row appends and focuses its identifier field",
                    run: function () {
                        const table = samplesTable(1)
                        const editor = editorOver(samplesComponent, table)
                        typeInto(field(editor, 1, 0, "idEditor"), "A1")
                        keyClick(Qt.Key_Return)
                        compare(table.rowCount(), 2)
                        tryVerify(() => cell(editor, 1, 1) !== null)
                        tryVerify(() => field(editor, 1, 1, "idEditor").activeFocus)
                        compare(editor.tableView.activeRow, 1)
                        compare(cell(editor, 1, 0).identifier, "A1")
                        typeText("A2")
                        keyClick(Qt.Key_Up)
                        tryVerify(() => field(editor, 1, 0, "idEditor").activeFocus)
                        compare(cell(editor, 1, 1).identifier, "A2")
                        compare(table.rowCount(), 2)
                    }
                },
                {
                    tag: "Down on the last row does nothing",
                    run: function () {
                        const table = samplesTable(2)
                        const editor = editorOver(samplesComponent, table)
                        const last = field(editor, 2, 1, "dilutionEditor")
                        focusField(last)
                        keyClick(Qt.Key_Down)
                        compare(table.rowCount(), 2)
                        compare(editor.tableView.activeRow, 1)
                        verify(last.activeFocus)
                    }
                },
                {
                    tag: "Up on row 0 does nothing",
                    run: function () {
                        const table = samplesTable(2)
                        const editor = editorOver(samplesComponent, table)
                        const first = field(editor, 1, 0, "idEditor")
                        focusField(first)
                        keyClick(Qt.Key_Up)
                        compare(editor.tableView.activeRow, 0)
                        verify(first.activeFocus)
                    }
                },
                {
                    tag: "Down from a dilution focuses the next identifier",
                    run: function () {
                        const table = samplesTable(2)
                        const editor = editorOver(samplesComponent, table)
                        focusField(field(editor, 2, 0, "dilutionEditor"))
                        keyClick(Qt.Key_Down)
                        compare(editor.tableView.activeRow, 1)
                        tryVerify(() => field(editor, 1, 1, "idEditor").activeFocus)
                    }
                },
                {
                    tag: "Tab in the last standard leaves the table",
                    run: function () {
                        const table = standardsTable(2)
                        const editor = editorOver(standardsComponent, table)
                        const last = field(editor, 1, 1, "delegateTextField")
                        focusField(last)
                        keyClick(Qt.Key_Tab)
                        verify(!last.activeFocus)
                        compare(table.rowCount(), 2)
                        compare(editor.tableView.activeRow, 1)
                    }
                },
                {
                    tag: "Tab in a standard above the last moves down",
                    run: function () {
                        const table = standardsTable(2)
                        const editor = editorOver(standardsComponent, table)
                        focusField(field(editor, 1, 0, "delegateTextField"))
                        keyClick(Qt.Key_Tab)
                        compare(editor.tableView.activeRow, 1)
                        tryVerify(() => field(editor, 1, 1, "delegateTextField").activeFocus)
                        keyClick(Qt.Key_Backtab)
                        compare(editor.tableView.activeRow, 0)
                        tryVerify(() => field(editor, 1, 0, "delegateTextField").activeFocus)
                    }
                },
                {
                    tag: "Shift+Tab in the first standard leaves the table",
                    run: function () {
                        const table = standardsTable(2)
                        const editor = editorOver(standardsComponent, table)
                        const first = field(editor, 1, 0, "delegateTextField")
                        focusField(first)
                        keyClick(Qt.Key_Backtab)
                        verify(!first.activeFocus)
                        compare(editor.tableView.activeRow, 0)
                    }
                },
                {
                    tag: "pasted lines fill rows from the cell and scroll",
                    run: function () {
                        const table = samplesTable(1)
                        const editor = editorOver(samplesComponent, table)
                        focusField(field(editor, 1, 0, "idEditor"))
                        const lines = []
                        for (let i = 1; i <= 8; ++i)
                            lines.push("S" + i + "\t" + (i + 1))
                        paste(lines.join("\r\n"))
                        compare(table.rowCount(), 8)
                        tryVerify(() => lastRowShown(editor), 5000, "the last row is in view")
                        compare(cell(editor, 1, 7).identifier, "S8")
                        compare(cell(editor, 2, 7).dilution, 9)
                        compare(column(editor, 1, "identifier"), ["S1", "S2", "S3", "S4", "S5", "S6", "S7", "S8"])
                    }
                },
                {
                    tag: "a two-cell paste into concentrations sets the unit",
                    run: function () {
                        const table = knownTable(1)
                        const editor = editorOver(standardsComponent, table)
                        focusField(field(editor, 1, 0, "delegateTextField"))
                        paste("1.5\tmg/l\n2.25")
                        compare(table.rowCount(), 2)
                        tryCompare(cell(editor, 1, 0), "value", 1.5)
                        compare(cell(editor, 1, 1).value, 2.25)
                        compare(cell(editor, 2, 0).unit, "mg/l")
                        tryCompare(field(editor, 2, 1, "unitLabel"), "text", "mg/l")
                        compare(field(editor, 1, 1, "delegateTextField").text, "2.25")
                    }
                },
                {
                    tag: "the single-sample standards consume the paste keys",
                    run: function () {
                        const table = standardsTable(1)
                        const editor = editorOver(standardsComponent, table)
                        const value = field(editor, 1, 0, "delegateTextField")
                        typeInto(value, "4")
                        paste("7\n8")
                        compare(table.rowCount(), 1)
                        verify(!value.activeFocus)
                        compare(value.text, "4")
                        compare(cell(editor, 1, 0).value, 4)
                    }
                },
                {
                    tag: "the row-0 unit relabels every row",
                    run: function () {
                        const table = standardsTable(3)
                        const editor = editorOver(standardsComponent, table)
                        verify(!field(editor, 2, 1, "unitEditor").visible)
                        typeInto(field(editor, 2, 0, "unitEditor"), "ng/ml")
                        keyClick(Qt.Key_Return)
                        tryCompare(field(editor, 2, 1, "unitLabel"), "text", "ng/ml")
                        tryCompare(field(editor, 2, 2, "unitLabel"), "text", "ng/ml")
                    }
                },
                {
                    tag: "the delete button removes exactly its row",
                    run: function () {
                        const table = samplesTable(3)
                        const editor = editorOver(samplesComponent, table)
                        table.paste(0, 1, "A\nB\nC")
                        tryCompare(cell(editor, 1, 2), "identifier", "C")
                        verify(!findChild(cell(editor, 1, 1), "deleteButton").visible)
                        verify(!findChild(cell(editor, 0, 1), "deleteButton").visible)
                        const button = findChild(cell(editor, 2, 1), "deleteButton")
                        verify(button.visible)
                        mouseClick(button)
                        compare(table.rowCount(), 2)
                        tryCompare(editor.tableView, "rows", 2)
                        compare(column(editor, 1, "identifier"), ["A", "C"])
                        compare(field(editor, 0, 1, "rowLabel").text, "Sample 2")
                    }
                },
                {
                    tag: "numbers in English",
                    run: function () {
                        const table = knownTable(2)
                        table.paste(0, 1, "0.12345\n1000")
                        const editor = editorOver(standardsComponent, table)
                        tryCompare(field(editor, 1, 0, "delegateTextField"), "text", "0.123")
                        compare(field(editor, 1, 1, "delegateTextField").text, "1,000")
                        typeInto(field(editor, 1, 0, "delegateTextField"), "2.5")
                        keyClick(Qt.Key_Return)
                        tryCompare(cell(editor, 1, 0), "value", 2.5)
                    }
                },
                {
                    tag: "numbers in German",
                    run: function () {
                        TestSupport.set_default_locale("de_DE")
                        const table = samplesTable(1)
                        table.paste(0, 2, "1.5")
                        const editor = editorOver(samplesComponent, table)
                        tryCompare(field(editor, 2, 0, "dilutionEditor"), "text", "1,5")
                        typeInto(field(editor, 2, 0, "dilutionEditor"), "2,5")
                        keyClick(Qt.Key_Return)
                        tryCompare(cell(editor, 2, 0), "dilution", 2.5)
                    }
                },
            ]
        }

        function test_edge_cases(data) {
            data.run()
        }

        function test_disabled_editing_hides_deletes_and_moves_no_rows() {
            const table = samplesTable(2)
            const editor = editorOver(samplesComponent, table)
            editor.editingEnabled = false
            verify(!findChild(editor, "addRowButton").visible)
            for (let row = 0; row < 2; ++row) {
                verify(!findChild(cell(editor, 2, row), "deleteButton").visible)
                verify(!field(editor, 1, row, "idEditor").enabled)
                verify(!field(editor, 2, row, "dilutionEditor").enabled)
            }
            const first = field(editor, 1, 0, "idEditor")
            mouseClick(first)
            verify(!first.activeFocus)
            keyClick(Qt.Key_Return)
            keyClick(Qt.Key_Down)
            compare(editor.tableView.activeRow, -1)
            compare(table.rowCount(), 2)
        }

        function test_dilution_refusal_data() {
            return [
                { tag: "typed zero", typed: "0", stored: 3 },
                { tag: "typed negative", typed: "-2", stored: 3 },
                { tag: "typed half", typed: "0.5", stored: 0.5 },
            ]
        }

        function test_dilution_refusal(data) {
            const table = samplesTable(2)
            table.paste(0, 2, "3")
            const editor = editorOver(samplesComponent, table)
            const dilution = field(editor, 2, 0, "dilutionEditor")
            tryCompare(dilution, "text", "3")
            typeInto(dilution, data.typed)
            // Leaving the field finishes the edit.
            mouseClick(field(editor, 1, 1, "idEditor"))
            tryCompare(cell(editor, 2, 0), "dilution", data.stored)
            tryCompare(dilution, "text", L.MathUtil.formatNumber(data.stored))
        }

        function test_pasted_zero_keeps_the_stored_dilution() {
            const table = samplesTable(1)
            const editor = editorOver(samplesComponent, table)
            focusField(field(editor, 2, 0, "dilutionEditor"))
            paste("0")
            compare(cell(editor, 2, 0).dilution, 1)
            compare(field(editor, 2, 0, "dilutionEditor").text, "1")
        }

        function test_refused_text_writes_nothing() {
            const table = knownTable(1)
            table.paste(0, 1, "5")
            const editor = editorOver(standardsComponent, table)
            const value = field(editor, 1, 0, "delegateTextField")
            tryCompare(value, "text", "5")
            focusField(value)
            value.selectAll()
            keyClick(Qt.Key_Backspace)
            typeText("abc")
            compare(value.text, "")
            mouseClick(field(editor, 2, 0, "unitEditor"))
            compare(cell(editor, 1, 0).value, 5)
        }

        function test_add_button_appends_scrolls_and_focuses() {
            const table = samplesTable(7)
            const editor = editorOver(samplesComponent, table)
            mouseClick(findChild(editor, "addRowButton"))
            compare(table.rowCount(), 8)
            compare(editor.tableView.activeRow, 7)
            tryVerify(() => lastRowShown(editor), 5000, "the new row is in view")
            tryVerify(() => field(editor, 1, 7, "idEditor").activeFocus)
        }

        // The wheel over a table that has more rows than room scrolls the
        // table, not the page around it.
        function test_the_wheel_over_a_scrolling_table_scrolls_the_table() {
            const table = samplesTable(12)
            const page = createTemporaryObject(scrolledPageComponent, root)
            verify(page)
            const editor = page.editor
            editor.model = table
            shownEditor = editor
            tryCompare(editor.tableView, "rows", 12)
            const view = editor.tableView
            tryVerify(() => view.height > 0 && view.contentHeight > view.height)
            waitForRendering(page)
            const over = view.mapToItem(page, view.width / 2, view.height / 2)
            mouseWheel(page, over.x, over.y, 0, -120)
            tryVerify(() => view.contentY > view.originY, 5000, "the table scrolled")
            compare(page.contentY, 0)
        }

        function test_warning_shows_its_text() {
            const table = samplesTable(1)
            const editor = editorOver(samplesComponent, table)
            const pane = findChild(editor, "warningPane")
            verify(!pane.visible)
            editor.warning = "Two samples share an identifier"
            verify(pane.visible)
            compare(findChild(pane, "warningLabel").text, "Two samples share an identifier")
        }

        function test_headers_come_from_the_model() {
            const table = samplesTable(1)
            const editor = editorOver(samplesComponent, table)
            const header = findChild(editor, "headerView")
            tryVerify(() => header.itemAtCell(Qt.point(2, 0)) !== null)
            compare(header.itemAtCell(Qt.point(1, 0)).text, "ID")
            compare(header.itemAtCell(Qt.point(2, 0)).text, "Dilution Factor")
        }
    }
}
