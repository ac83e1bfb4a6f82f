import QtQuick
import QtQuick.Controls.Material
import QtTest
import Orvane.Lumivo as L
import Orvane.App

// The workspace over the application's services: its navigation column and
// the pages it shows.
Item {
    id: root
    width: 1600
    height: 800

    Component {
        id: workspaceComponent
        Workspace {
            anchors.fill: parent
        }
    }

    TestCase {
        name: "WorkspaceNavigation"
        when: windowShown

        property Item workspace: null

        function init() {
            failOnWarning(/.*/)
            workspace = createTemporaryObject(workspaceComponent, root)
            verify(workspace)
            // Laid out and drawn once, so that clicks reach the column.
            waitForRendering(workspace)
        }

        function stack() {
            return findChild(workspace, "mainViewStack")
        }

        readonly property var entries: ["navProtocols", "navReadout", "navResults", "navHome"]
        readonly property var pages: ["setupView", "readoutView", "resultView", "homeView"]

        function test_opens_on_the_protocol_page() {
            compare(stack().currentIndex, 0)
            verify(findChild(workspace, "setupView").visible)
            verify(findChild(workspace, "navProtocols").highlighted)
            verify(findChild(workspace, "mainLayout"))
        }

        function test_each_entry_shows_its_page_and_is_highlighted_data() {
            return [
                { tag: "Home", entry: "navHome", page: 3, title: "Home", icon: "house" },
                { tag: "Protocols", entry: "navProtocols", page: 0, title: "Protocols", icon: "clipboard" },
                { tag: "Readout", entry: "navReadout", page: 1, title: "Readout", icon: "play" },
                { tag: "Results", entry: "navResults", page: 2, title: "Results", icon: "clipboard-text" },
            ]
        }

        function test_each_entry_shows_its_page_and_is_highlighted(row) {
            // Start elsewhere, so every click changes the page.
            stack().currentIndex = row.page === 1 ? 2 : 1
            const entry = findChild(workspace, row.entry)
            compare(entry.text, row.title)
            compare(entry.icon.name, row.icon)
            mouseClick(entry)
            compare(stack().currentIndex, row.page)
            for (let i = 0; i < pages.length; ++i) {
                compare(findChild(workspace, pages[i]).visible, i === row.page, pages[i])
                compare(findChild(workspace, entries[i]).highlighted, i === row.page, entries[i])
            }
            // The highlighted entry is the filled accent pill with its text in
            // the background colour; the others are plain in the foreground.
            compare(entry.Material.accent, L.Theme.accent)
            compare(findChild(entry, "buttonLabel").color, L.Theme.background)
            const other = findChild(workspace, row.entry === "navHome" ? "navReadout" : "navHome")
            compare(findChild(other, "buttonLabel").color, L.Theme.foreground)
        }

        // The results page's document list lays out its search row at the
        // page's first showing: the sort button right of the search field,
        // clear of its magnifier.
        function test_sort_button_lies_right_of_the_search_field_at_first_showing() {
            mouseClick(findChild(workspace, "navResults"))
            const selector = findChild(workspace, "assaySelector")
            tryVerify(() => selector.visible)
            const field = findChild(selector, "filterField")
            const button = findChild(selector, "sortButton")
            tryVerify(() => !isPolishScheduled(selector) && button.visible && button.width > 0)
            waitForRendering(selector)
            const fieldRight = field.mapToItem(selector, field.width, 0).x
            const buttonLeft = button.mapToItem(selector, 0, 0).x
            verify(buttonLeft >= fieldRight, "the sort button (" + buttonLeft + ") lies right of the field ("
                   + fieldRight + ")")
        }

        function test_collapsed_column_shows_icons_with_titles_as_tooltips() {
            const pane = findChild(workspace, "viewNavigationPane")
            const toggle = findChild(workspace, "navCollapse")
            compare(pane.width, 160)
            compare(toggle.icon.name, "caret-left")
            compare(toggle.toolTip.text, "Toggle navigation")

            mouseClick(toggle)
            compare(pane.expanded, false)
            tryCompare(pane, "width", 58)
            compare(toggle.icon.name, "caret-right")
            const titles = ["Protocols", "Readout", "Results", "Home"]
            for (let i = 0; i < entries.length; ++i) {
                const entry = findChild(workspace, entries[i])
                compare(entry.text, "", entries[i])
                compare(entry.toolTip.text, titles[i], entries[i])
                verify(findChild(entry, "buttonIcon").visible, entries[i])
                compare(entry.width, 58, entries[i])
            }
            const home = findChild(workspace, "navHome")
            mouseMove(home, home.width / 2, home.height / 2)
            tryCompare(home.toolTip, "visible", true)
            mouseMove(workspace, workspace.width / 2, workspace.height / 2)
            tryCompare(home.toolTip, "visible", false)

            mouseClick(toggle)
            tryCompare(pane, "width", 160)
            compare(home.text, "Home")
            compare(home.toolTip.text, "")
        }

        // The language is switched while the workspace shows: every entry of
        // the open column shows its whole title ("Protocoles", "Protocolos"
        // are wider than the column's usual width), and the column stays
        // as narrow as its widest entry allows.
        function test_entries_show_their_whole_title_in_every_language_data() {
            return ["de_DE", "en_US", "es_ES", "fr_FR", "ja_JP", "ko_KR", "pt_PT", "zh_CN"].map(
                        language => ({ tag: language, language: language }))
        }

        function test_entries_show_their_whole_title_in_every_language(data) {
            const pane = findChild(workspace, "viewNavigationPane")
            HomeController.settings.locale = Qt.locale(data.language)
            try {
                tryCompare(Qt.locale(), "name", data.language)
                waitForRendering(workspace)
                let widest = 0
                for (const name of entries) {
                    const entry = findChild(workspace, name)
                    const label = findChild(entry, "buttonLabel")
                    tryVerify(() => !isPolishScheduled(entry.contentItem) && !isPolishScheduled(pane.parent))
                    verify(!label.truncated, name + " shows " + entry.text + " cut off at " + label.width + " px")
                    verify(entry.x + entry.width <= pane.width, name + " reaches beyond the column")
                    widest = Math.max(widest, entry.implicitWidth)
                }
                compare(pane.width, Math.max(160, widest))
            } finally {
                HomeController.settings.locale = Qt.locale("en_US")
            }
        }

        // The first gap takes a third of the spare height, at most 20; the
        // second the rest.
        function test_gaps_share_the_spare_height_data() {
            return [
                { tag: "tall window", height: 800, firstGap: 20 },
                { tag: "short window", height: 300, firstGap: 9 },
            ]
        }

        function test_gaps_share_the_spare_height(row) {
            workspace.anchors.fill = undefined
            workspace.width = 1600
            workspace.height = row.height
            const top = findChild(workspace, "navTopGap")
            const bottom = findChild(workspace, "navBottomGap")
            const pane = findChild(workspace, "viewNavigationPane")
            tryCompare(pane, "height", row.height - 2 * L.Theme.padding)
            // The two gaps take what the fixed parts leave.
            tryVerify(() => Math.abs(top.height + bottom.height - pane.spareHeight) < 0.5)
            tryVerify(() => Math.abs(top.height - Math.min(20, pane.spareHeight / 3)) < 0.5,
                      5000, "first gap " + top.height + " of " + pane.spareHeight)
            compare(top.height, row.firstGap)
            verify(bottom.height >= 2 * top.height)
        }

        function test_each_page_fills_the_content_area() {
            const content = findChild(workspace, "viewContentPane")
            for (let i = 0; i < pages.length; ++i) {
                stack().currentIndex = i
                const page = findChild(workspace, pages[i])
                tryCompare(page, "width", content.width)
                compare(page.height, content.height)
            }
        }
    }
}
