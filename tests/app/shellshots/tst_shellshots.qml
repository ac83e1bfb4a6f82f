import QtQuick
import QtQuick.Window
import QtTest
import Orvane.Lumivo as L
import Orvane.App
import Orvane.TestSupport

// Screenshots of the application shell in its main window (saved when
// ORV_SCREENSHOT_DIR is set): the welcome page, each empty page of the
// workspace and the collapsed navigation column.
Item {
    id: root
    width: 700
    height: 400

    Component {
        id: mainComponent
        Main {}
    }

    // A card with every part of its heading row, on the pages' grey.
    Component {
        id: cardPageComponent
        Rectangle {
            width: 640
            height: 300
            color: L.Theme.shadedBackground

            ViewContainer {
                objectName: "card"
                x: 40
                y: 40
                width: 560
                title: "Devices"
                collapsible: true
                overflow: true
                Text {
                    text: "Card content"
                    font: L.Theme.font.body
                }
            }
        }
    }

    TestCase {
        name: "ShellScreenshots"
        when: windowShown

        readonly property ApplicationSettings settings: AppController.settings

        function init() {
            failOnWarning(/.*/)
        }

        property Window shown: null

        function cleanup() {
            fakes.reset()
            if (shown)
                shown.close()
            shown = null
            settings.showWelcomePage = false
        }

        function shownMain(showWelcome) {
            settings.showWelcomePage = showWelcome
            const window = createTemporaryObject(mainComponent, root)
            verify(window)
            shown = window
            tryCompare(findChild(window.contentItem, "mainLoader").item, "width", 1600)
            waitForRendering(window.contentItem)
            return window
        }

        function test_screenshot_welcome_page() {
            const window = shownMain(true)
            const page = findChild(window.contentItem, "welcomePage")
            tryVerify(() => findChild(page, "languageBox").currentIndex === 0)
            waitForRendering(window.contentItem)
            verify(TestSupport.save_screenshot(window.contentItem, "shell-welcome-page"))
        }

        function test_screenshot_pages_data() {
            return [
                { tag: "protocols", entry: "navProtocols", name: "shell-page-protocols" },
                { tag: "readout", entry: "navReadout", name: "shell-page-readout" },
                { tag: "results", entry: "navResults", name: "shell-page-results" },
                { tag: "home", entry: "navHome", name: "shell-page-home" },
            ]
        }

        function test_screenshot_pages(row) {
            const window = shownMain(false)
            const entry = findChild(window.contentItem, row.entry)
            tryVerify(() => entry.width > 0)
            mouseClick(entry)
            verify(entry.highlighted)
            waitForRendering(window.contentItem)
            verify(TestSupport.save_screenshot(window.contentItem, row.name))
        }

        function test_screenshot_collapsed_navigation() {
            const window = shownMain(false)
            const toggle = findChild(window.contentItem, "navCollapse")
            tryVerify(() => toggle.width > 0)
            mouseClick(toggle)
            tryCompare(findChild(window.contentItem, "viewNavigationPane"), "width", 58)
            const home = findChild(window.contentItem, "navHome")
            mouseMove(home, home.width / 2, home.height / 2)
            tryCompare(home.toolTip, "opened", true)
            waitForRendering(window.contentItem)
            verify(TestSupport.save_screenshot(window.contentItem, "shell-collapsed-navigation"))
        }

        function test_screenshot_database_warning() {
            fakes.addNotification(AppNotification.Warning,
                                  qsTrId("notification-title-database-from-future-version"),
                                  qsTrId("notification-message-database-from-future-version").arg("2026.7"))
            const window = shownMain(false)
            verify(findChild(window.contentItem, "notificationArea").visible)
            verify(TestSupport.save_screenshot(window.contentItem, "shell-database-warning"))
        }

        function test_screenshot_view_container() {
            const page = createTemporaryObject(cardPageComponent, root)
            waitForRendering(page)
            verify(TestSupport.save_screenshot(page, "shell-view-container"))
        }
    }
}
