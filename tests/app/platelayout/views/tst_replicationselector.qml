import QtQuick
import QtTest
import Orvane.Lumivo as L
import Orvane.App

// The replication choice: the box's text, the grid popup's size and place,
// its dots while the pointer moves over them, and a click that picks a
// block and closes.
Item {
    id: root
    width: 600
    height: 500

    Component {
        id: selectorComponent
        ReplicationSelector {
            x: 20
            y: 20
            columns: 12
            rows: 8
        }
    }

    TestCase {
        name: "ReplicationSelector"
        when: windowShown

        function init() {
            failOnWarning(/.*/)
        }

        function cleanup() {
            mouseMove(root, root.width - 2, root.height - 2)
        }

        function makeSelector(properties) {
            const selector = createTemporaryObject(selectorComponent, root, properties ?? {})
            verify(selector)
            return selector
        }

        function open(selector) {
            mouseMove(selector)
            mouseClick(selector)
            tryCompare(selector.popup, "opened", true)
            return findChild(selector.popup.contentItem, "replicationGrid")
        }

        function cell(selector, column, row) {
            const found = findChild(selector.popup.contentItem, "replicationCell-" + column + "-" + row)
            verify(found, column + "," + row)
            return found
        }

        function dot(selector, column, row) {
            return findChild(cell(selector, column, row), "replicationDot")
        }

        function test_text_shows_columns_by_rows_data() {
            return [
                {tag: "default", columns: 1, rows: 1, text: "1x1"},
                {tag: "three by two", columns: 3, rows: 2, text: "3x2"},
                {tag: "counts below one show one", columns: 0, rows: -4, text: "1x1"},
            ]
        }

        function test_text_shows_columns_by_rows(data) {
            const selector = makeSelector({selectedColumns: data.columns, selectedRows: data.rows})
            compare(selector.displayText, data.text)
            compare(findChild(selector, "comboLabel").text, data.text)
            compare(selector.count, 0)
        }

        function test_popup_size_from_plate_and_cell_data() {
            return [
                {tag: "96 wells", columns: 12, rows: 8, width: 288, height: 192},
                {tag: "small plate", columns: 3, rows: 2, width: 72, height: 48},
            ]
        }

        function test_popup_size_from_plate_and_cell(data) {
            const selector = makeSelector({columns: data.columns, rows: data.rows})
            compare(selector.cellSize, 24)
            open(selector)
            const popup = selector.popup
            compare(popup.width, data.width)
            compare(popup.height, data.height)
            compare(popup.y, selector.height + L.Theme.spacing)
            compare(popup.padding, 0)
            verify(popup.modal)
            verify(!popup.dim)
            compare(popup.background.backdropSource, selector)
            compare(cell(selector, data.columns - 1, data.rows - 1).x, data.width - 24)
            compare(cell(selector, data.columns - 1, data.rows - 1).y, data.height - 24)
            compare(dot(selector, 0, 0).width, 20)
            compare(dot(selector, 0, 0).radius, 10)
            popup.close()
        }

        // While open, the text follows the hovered cell; leaving the grid
        // shows the choice again; a click picks the cell's block and closes.
        function test_hover_and_choose() {
            const selector = makeSelector({selectedColumns: 2, selectedRows: 1})
            const grid = open(selector)
            compare(selector.displayText, "2x1")
            mouseMove(cell(selector, 4, 2), 12, 12)
            tryCompare(grid, "hoveredColumn", 4)
            compare(grid.hoveredRow, 2)
            compare(selector.displayText, "5x3")
            mouseMove(cell(selector, 0, 5), 12, 12)
            tryCompare(selector, "displayText", "1x6")
            mouseMove(root, root.width - 2, root.height - 2)
            tryCompare(grid, "hoveredColumn", -1)
            compare(grid.hoveredRow, -1)
            compare(selector.displayText, "2x1")
            compare(selector.selectedColumns, 2)

            mouseMove(cell(selector, 3, 1), 12, 12)
            tryCompare(selector, "displayText", "4x2")
            mouseClick(cell(selector, 3, 1), 12, 12)
            tryCompare(selector.popup, "visible", false)
            compare(selector.selectedColumns, 4)
            compare(selector.selectedRows, 2)
            compare(selector.displayText, "4x2")
            // Reopened, the grid starts without a hovered cell.
            open(selector)
            compare(grid.hoveredColumn, -1)
            selector.popup.close()
        }

        // Dots: filled in the chosen block, opaque and accented in the
        // hovered one, thicker edged in either.
        function test_dots_show_choice_and_hover_data() {
            return [
                {tag: "chosen and hovered", column: 0, row: 0, fill: "accent", opacity: 1, border: 2,
                 borderColor: "accent"},
                {tag: "chosen only", column: 2, row: 0, fill: "accent", opacity: 0.5, border: 2,
                 borderColor: "subtle"},
                {tag: "hovered only", column: 1, row: 2, fill: "shaded", opacity: 1, border: 2,
                 borderColor: "accent"},
                {tag: "neither", column: 5, row: 5, fill: "shaded", opacity: 0.5, border: 1, borderColor: "subtle"},
                {tag: "right of the hovered", column: 2, row: 2, fill: "shaded", opacity: 0.5, border: 1,
                 borderColor: "subtle"},
            ]
        }

        function test_dots_show_choice_and_hover(data) {
            const selector = makeSelector({selectedColumns: 3, selectedRows: 1})
            const grid = open(selector)
            mouseMove(cell(selector, 1, 2), 12, 12)
            tryCompare(grid, "hoveredColumn", 1)
            const shown = dot(selector, data.column, data.row)
            const colours = {accent: L.Theme.accent, shaded: L.Theme.shadedBackground, subtle: L.Theme.subtleBorder}
            compare(shown.color, colours[data.fill])
            compare(shown.opacity, data.opacity)
            compare(shown.border.width, data.border)
            compare(shown.border.color, colours[data.borderColor])
            selector.popup.close()
        }

        function test_disabled_box_does_not_open() {
            const selector = makeSelector({enabled: false})
            mouseClick(selector)
            compare(selector.popup.visible, false)
        }
    }
}
