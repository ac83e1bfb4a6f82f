import QtQuick
import QtQuick.Controls
import QtTest
import Orvane.Lumivo as L

Item {
    id: root
    width: 300
    height: 300

    Rectangle {
        anchors.fill: parent
        color: "white"
    }

    Component {
        id: dashedComponent
        L.DashedLine {}
    }

    Component {
        id: dividerComponent
        L.Divider {}
    }

    Component {
        id: warningComponent
        L.WarningPane {}
    }

    Component {
        id: listComponent

        ListView {
            id: list
            property bool mirror: false
            LayoutMirroring.enabled: mirror
            width: 200
            height: 100
            model: 50
            delegate: Text { text: modelData; height: 20 }
            ScrollBar.vertical: L.ScrollBar { view: list }
        }
    }

    TestCase {
        name: "Decorations"
        when: windowShown

        // Warning patterns hold for one test function at a time.
        function init() {
            failOnWarning(/.*/)
        }

        function isDark(c) {
            return c.r < 0.2 && c.g < 0.2 && c.b < 0.2
        }

        function isWhite(c) {
            return c.r > 0.95 && c.g > 0.95 && c.b > 0.95
        }

        // Dashes and gaps of `density` pixels from inset to inset along the
        // middle; the first place that differs, or "" when none does.
        function dashFault(line, horizontal, density) {
            const image = grabImage(root)
            const thickness = horizontal ? line.height : line.width
            const length = horizontal ? line.width : line.height
            const inset = thickness / 2 + (thickness % 2 === 1 ? 0.5 : 0)
            const across = Math.floor(thickness / 2)
            const at = (along) => horizontal ? image.pixel(line.x + along, line.y + across)
                                             : image.pixel(line.x + across, line.y + along)
            if (!isWhite(at(Math.floor(inset) - 1)))
                return "before the start"
            if (!isWhite(at(length - 1)))
                return "after the end"
            for (let start = inset; start + density <= length - inset; start += 2 * density) {
                if (!isDark(at(Math.floor(start + density / 2))))
                    return "no dash at " + start
                if (start + 2 * density <= length - inset && !isWhite(at(Math.floor(start + density * 1.5))))
                    return "no gap after " + start
            }
            return ""
        }

        function test_dashed_line_data() {
            return [
                { tag: "horizontal 2 px", horizontal: true, width: 101, height: 2, density: 4 },
                { tag: "horizontal 4 px, density 6", horizontal: true, width: 120, height: 4, density: 6 },
                { tag: "vertical 2 px", horizontal: false, width: 2, height: 101, density: 4 },
            ]
        }

        function test_dashed_line(data) {
            const line = createTemporaryObject(dashedComponent, root, {
                x: 10, y: 10, width: data.width, height: data.height, density: data.density,
                orientation: data.horizontal ? Qt.Horizontal : Qt.Vertical })
            // The canvas paints on a later frame.
            tryVerify(() => dashFault(line, data.horizontal, data.density) === "")
            compare(dashFault(line, data.horizontal, data.density), "")
        }

        // The former line leaves no trace after a resize or a new orientation.
        function test_dashed_line_redrawn_without_trace() {
            const line = createTemporaryObject(dashedComponent, root, { x: 10, y: 10, width: 100, height: 2 })
            tryVerify(() => isDark(grabImage(root).pixel(12, 10)))
            line.orientation = Qt.Vertical
            line.width = 2
            line.height = 100
            tryVerify(() => isDark(grabImage(root).pixel(10, 12)))
            const image = grabImage(root)
            for (let x = 14; x < 110; x += 3)
                verify(isWhite(image.pixel(x, 10)), "trace at " + x)
        }

        function test_divider_gradient_ends() {
            const divider = createTemporaryObject(dividerComponent, root, {
                x: 10, y: 10, width: 200, height: 4, color: "black", gradiated: true })
            waitForRendering(divider)
            let image = grabImage(root)
            verify(isDark(image.pixel(11, 11)), "left end")
            verify(isWhite(image.pixel(208, 11)), "right end")
            divider.gradiated = false
            divider.orientation = Qt.Vertical
            divider.width = 4
            divider.height = 200
            waitForRendering(divider)
            image = grabImage(root)
            verify(isDark(image.pixel(11, 11)), "top")
            verify(isDark(image.pixel(11, 208)), "bottom")
            compare(divider.implicitWidth, 1)
        }

        function test_divider_defaults() {
            const divider = createTemporaryObject(dividerComponent, root)
            verify(Qt.colorEqual(divider.color, L.Theme.separator))
            compare(divider.implicitHeight, 1)
            compare(divider.implicitWidth, -1)
        }

        function test_warning_pane_hidden_and_wrapping() {
            const pane = createTemporaryObject(warningComponent, root, { width: 200 })
            verify(!pane.visible)
            pane.text = "A long warning text that cannot fit on one line of a pane two hundred pixels wide."
            pane.visible = true
            waitForRendering(pane)
            const label = findChild(pane, "warningLabel")
            verify(label.lineCount > 1, "lines: " + label.lineCount)
            compare(pane.width, 200)
            compare(pane.background.radius, L.Theme.radiusMedium)
        }

        // Markup is shown as written.
        function test_texts_shown_plain() {
            const pane = createTemporaryObject(warningComponent, root, { text: "<b>x</b>", visible: true })
            const label = findChild(pane, "warningLabel")
            compare(label.textFormat, Text.PlainText)
            const metrics = createTemporaryQmlObject(
                "import QtQuick; TextMetrics { text: '<b>x</b>' }", root)
            metrics.font = label.font
            fuzzyCompare(label.contentWidth, metrics.advanceWidth, 1)
            const tip = createTemporaryQmlObject("import Orvane.Lumivo as L; L.ToolTip { text: '<b>x</b>' }", root)
            compare(tip.contentItem.textFormat, Text.PlainText)
            compare(tip.contentItem.text, "<b>x</b>")
        }

        // The tip's glass frosts its parent item and follows the tip's moves.
        function test_tool_tip_glass_follows_the_tip() {
            const host = createTemporaryQmlObject(
                "import QtQuick; Rectangle { x: 40; y: 120; width: 100; height: 40; color: 'red' }", root)
            const tip = createTemporaryQmlObject(
                "import Orvane.Lumivo as L; L.ToolTip { text: 'Tip'; delay: 0 }", host)
            tip.visible = true
            tryCompare(tip, "opened", true)
            const glass = tip.background
            compare(glass.backdropSource, host)
            const texture = findChild(glass, "backdropTexture")
            const backdrop = glass.effectiveBackdropSource
            verify(backdrop !== null)
            compare(texture.sourceRect, glass.mapToItem(backdrop, 0, 0, glass.width, glass.height))
            tip.x = 30
            tip.y = 60
            compare(texture.sourceRect, glass.mapToItem(backdrop, 0, 0, glass.width, glass.height))
            compare(tip.geometry, Qt.rect(30, 60, tip.width, tip.height))
            tip.visible = false
        }

        function test_scroll_bar_edge_data() {
            return [
                { tag: "left to right", mirrored: false },
                { tag: "mirrored", mirrored: true },
            ]
        }

        function test_scroll_bar_edge(data) {
            const list = createTemporaryObject(listComponent, root, { mirror: data.mirrored })
            list.width = 220
            const bar = list.ScrollBar.vertical
            compare(bar.parent, list)
            compare(bar.x, data.mirrored ? 0 : list.width - bar.width)
            compare(bar.height, list.height)
            compare(bar.policy, ScrollBar.AsNeeded)
        }
    }
}
