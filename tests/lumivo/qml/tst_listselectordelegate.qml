import QtQuick
import QtQuick.Controls
import QtTest
import Orvane.Lumivo as L

Item {
    id: root
    width: 400
    height: 500

    ListModel {
        id: rows
    }

    Component {
        id: listComponent

        ListView {
            id: list
            property int currentHoveredIndex: -1
            property real maxDelegateWidth: 0
            property var currentRows: []
            width: 300
            height: 400
            currentIndex: -1
            model: rows
            section.property: "group"
            delegate: L.ListSelectorDelegate {
                required property string name
                required property string detail
                current: list.currentRows.indexOf(index) >= 0
                primaryLabel.text: name
                secondaryLabel.text: detail
            }
        }
    }

    Component {
        id: lonelyRowComponent
        L.ListSelectorDelegate {
            index: 0
            primaryLabel.text: "alone"
        }
    }

    TestCase {
        name: "ListSelectorDelegate"
        when: windowShown

        function init() {
            failOnWarning(/.*/)
            rows.clear()
            for (let i = 0; i < 5; ++i)
                rows.append({ name: "Row " + i, detail: "", group: i < 3 ? "a" : "b" })
        }

        function makeList() {
            const list = createTemporaryObject(listComponent, root)
            waitForRendering(list)
            return list
        }

        function rowAt(list, index) {
            return list.itemAtIndex(index)
        }

        function dividerOpacities(list) {
            const opacities = []
            for (let i = 0; i < list.count; ++i)
                opacities.push(findChild(rowAt(list, i), "rowDivider").opacity)
            return opacities
        }

        // A row reached with Tab is framed in the accent colour and is
        // chosen with Return and Enter as with Space.
        function test_a_focused_row_is_framed_and_takes_return() {
            const list = makeList()
            const row = rowAt(list, 1)
            const clicks = createTemporaryQmlObject("import QtTest; SignalSpy { signalName: \"clicked\" }", root)
            clicks.target = row
            const frame = findChild(row, "focusFrame")
            verify(!frame.visible)
            row.forceActiveFocus(Qt.TabFocusReason)
            tryCompare(row, "visualFocus", true)
            verify(frame.visible)
            compare(frame.border.color, L.Theme.accent)
            keyClick(Qt.Key_Return)
            compare(clicks.count, 1)
            keyClick(Qt.Key_Enter)
            compare(clicks.count, 2)
            keyClick(Qt.Key_Space)
            compare(clicks.count, 3)
            rowAt(list, 2).forceActiveFocus(Qt.MouseFocusReason)
            tryVerify(() => !frame.visible)
        }

        // Rows 0-2 are section "a", 3-4 section "b": row 3 starts a section.
        function test_divider_rule_data() {
            return [
                { tag: "plain", hovered: -1, current: -1, shown: [0, 1, 1, 1, 1] },
                { tag: "hovered row and the one below", hovered: 1, current: -1, shown: [0, 0, 0, 1, 1] },
                { tag: "current row and the one below", hovered: -1, current: 3, shown: [0, 1, 1, 0, 0] },
                { tag: "section start keeps its divider", hovered: 2, current: -1, shown: [0, 1, 0, 1, 1] },
                { tag: "both", hovered: 0, current: 3, shown: [0, 0, 1, 0, 0] },
            ]
        }

        function test_divider_rule(data) {
            const list = makeList()
            if (data.current >= 0)
                list.currentRows = [data.current]
            if (data.hovered >= 0) {
                const row = rowAt(list, data.hovered)
                mouseMove(row, row.width / 2, row.height / 2)
                tryCompare(row, "hovered", true)
            }
            tryVerify(() => JSON.stringify(dividerOpacities(list)) === JSON.stringify(data.shown))
            compare(list.currentIndex, data.current)
            compare(list.currentHoveredIndex, data.hovered)
            mouseMove(root, root.width - 1, root.height - 1)
        }

        function test_first_row_divider_with_show_top_ruler() {
            const list = makeList()
            rowAt(list, 0).showTopRuler = true
            tryCompare(findChild(rowAt(list, 0), "rowDivider"), "opacity", 1)
        }

        function test_selection_fill_fades_with_hover() {
            const list = makeList()
            list.currentRows = [2]
            const row = rowAt(list, 2)
            const fill = findChild(row, "selectionFill")
            verify(row.hightlightVisible)
            tryCompare(fill, "opacity", 1)
            mouseMove(row, row.width / 2, row.height / 2)
            tryCompare(row, "hightlightVisible", false)
            tryCompare(fill, "opacity", 0)
            mouseMove(root, root.width - 1, root.height - 1)
            tryCompare(row, "hightlightVisible", true)
            // It fades back in rather than jumping.
            verify(fill.opacity < 1)
            tryCompare(fill, "opacity", 1)
        }

        function test_index_sync() {
            const list = makeList()
            list.currentRows = [1]
            compare(list.currentIndex, 1)
            // Two current rows: the last change wins.
            list.currentRows = [1, 3]
            compare(list.currentIndex, 3)
            // A row that is not the list's current one leaves the index.
            list.currentRows = [3]
            compare(list.currentIndex, 3)
            list.currentRows = []
            compare(list.currentIndex, -1)
        }

        function test_max_delegate_width_never_shrinks() {
            const list = makeList()
            const before = list.maxDelegateWidth
            verify(before > 0)
            rows.setProperty(1, "name", "A much longer name than any of the others")
            const widest = list.maxDelegateWidth
            verify(widest > before)
            rows.setProperty(1, "name", "x")
            rows.remove(1)
            compare(list.maxDelegateWidth, widest)
        }

        function test_is_last_follows_appended_rows() {
            const list = makeList()
            const last = rowAt(list, 4)
            verify(last.isLast)
            verify(rowAt(list, 0).isFirst)
            rows.append({ name: "Row 5", detail: "", group: "b" })
            tryVerify(() => !last.isLast)
            tryVerify(() => rowAt(list, 5) !== null && rowAt(list, 5).isLast)
        }

        function test_implicit_height_with_secondary_text() {
            const list = makeList()
            const row = rowAt(list, 0)
            const primary = findChild(row, "primaryLabel")
            const secondary = findChild(row, "secondaryLabel")
            verify(!row.hasSecondaryText)
            verify(!secondary.visible)
            compare(row.implicitHeight, primary.implicitHeight + 2 * L.Theme.padding)
            row.lineSpacing = 3
            rows.setProperty(0, "detail", "second line")
            verify(row.hasSecondaryText)
            compare(row.implicitHeight, primary.implicitHeight + secondary.implicitHeight + 3 + 2 * L.Theme.padding)
        }

        function test_implicit_width_counts_icons_and_image() {
            const list = makeList()
            const row = rowAt(list, 0)
            const plain = row.implicitWidth
            row.leftIcon.visible = true
            row.rightImage.visible = true
            compare(row.implicitWidth, plain + row.leftIcon.implicitWidth + 2 * L.Theme.spacing + row.rightImageWidth)
        }

        function test_ripple_masked_by_the_rounded_shape() {
            const list = makeList()
            const row = rowAt(list, 1)
            row.topRadius = 10
            row.bottomRadius = 0
            const shape = findChild(row, "rippleMaskShape")
            const mask = findChild(row, "rippleMask")
            verify(mask.maskSource === shape)
            verify(mask.source === findChild(row, "ripple"))
            compare(shape.topLeftRadius, 10)
            compare(shape.topRightRadius, 10)
            compare(shape.bottomLeftRadius, 0)
            compare(findChild(row, "selectionFill").bottomRightRadius, 0)
            verify(!findChild(row, "ripple").active)
            mouseMove(row, 10, 10)
            tryCompare(findChild(row, "ripple"), "active", true)
            mouseMove(root, root.width - 1, root.height - 1)
        }

        function test_row_outside_a_list_does_nothing() {
            const row = createTemporaryObject(lonelyRowComponent, root, { x: 10, y: 10 })
            row.current = true
            mouseMove(row, 5, 5)
            tryCompare(row, "hovered", true)
            row.current = false
            compare(row.isLast, false)
            mouseMove(root, root.width - 1, root.height - 1)
        }
    }
}
