import QtQuick
import QtTest
import Orvane.App

// The notices about storing, as a user meets them in the window at
// 1024 x 600: a refused store's banner and what becomes of it, refusals of
// one cause in one banner above the page, the damaged database's notice
// whole and found again on the home page, and the quit question's advice.
Item {
    id: root
    width: 400
    height: 300

    Component {
        id: mainComponent
        Main {}
    }

    TestCase {
        name: "StoreNotices"
        when: windowShown

        readonly property ApplicationSettings settings: AppController.settings
        readonly property string longCopy: "/home/laboratory-user/.local/share/Orvane/Pimrose/databases/archive/"
                                           + "pmr_db-damaged-2026-12-29T00-18-36.sqlite3"

        function init() {
            failOnWarning(/.*/)
        }

        function cleanup() {
            shellTest.let_writes_through()
            AppController.store_unstored_documents()
            while (AppController.notifications.length > 0)
                AppController.close_notification(0)
        }

        // The window as a small screen shows it.
        function showMain() {
            settings.showWelcomePage = false
            const window = createTemporaryObject(mainComponent, root)
            verify(window)
            // As the start-up does on a small screen; the offscreen platform
            // has no window manager to tell.
            ignoreWarning("This plugin does not support propagateSizeHints()")
            ignoreWarning("This plugin does not support propagateSizeHints()")
            window.minimumWidth = 0
            window.minimumHeight = 0
            window.width = 1024
            window.height = 600
            waitForRendering(window.contentItem)
            return window
        }

        function bannersOf(window) {
            const view = findChild(window.contentItem, "notificationsView")
            const banners = []
            for (let i = 0; i < view.count; ++i)
                banners.push(findChild(view, "notification" + i))
            return banners
        }

        function test_banner_withdrawn_after_the_retry_stored() {
            const window = showMain()
            shellTest.refuse_store_of("Lactate")
            tryVerify(() => bannersOf(window).length === 1)
            const message = findChild(bannersOf(window)[0], "notificationMessage")
            verify(message.text.includes("'Lactate'"), message.text)

            shellTest.let_writes_through()
            verify(AppController.store_unstored_documents())
            tryVerify(() => bannersOf(window).length === 0)
            tryCompare(findChild(window.contentItem, "notificationArea"), "visible", false)
        }

        // One banner names the count and every document, and the page
        // starts below it: no field of the page lies under a banner.
        function test_three_refusals_in_one_banner() {
            const window = showMain()
            for (const name of ["Lactate", "Glucose", "Urea"])
                shellTest.refuse_store_of(name)
            tryCompare(AppController, "unstored_documents", 3)
            tryVerify(() => bannersOf(window).length === 1
                      && findChild(bannersOf(window)[0], "notificationTitle").text.startsWith("3 "))
            wait(0)
            compare(bannersOf(window).length, 1)
            const banner = bannersOf(window)[0]
            compare(findChild(banner, "notificationTitle").text, "3 documents could not be stored.")
            const message = findChild(banner, "notificationMessage").text
            for (const name of ["'Lactate'", "'Glucose'", "'Urea'"])
                verify(message.includes(name), message)

            const area = findChild(window.contentItem, "notificationArea")
            const page = findChild(window.contentItem, "mainLayout")
            const pageTop = page.mapToItem(window.contentItem, 0, 0).y
            verify(area.mapToItem(window.contentItem, 0, area.height).y <= pageTop + 0.5,
                   "the page starts below the banners")
            // A refusal of another cause gets a banner of its own.
            shellTest.refuse_store_of("Creatinine", "locked")
            tryVerify(() => bannersOf(window).length === 2)
        }

        function test_damage_notice_whole_at_1024_px() {
            const window = showMain()
            shellTest.damage_database(1, longCopy)
            tryVerify(() => bannersOf(window).length === 1)
            const banner = bannersOf(window)[0]
            const message = findChild(banner, "notificationMessage")
            compare(message.text, "1 document could not be read. A copy of the damaged database was kept at "
                    + longCopy + ".")
            waitForRendering(window.contentItem)
            verify(!message.truncated)
            verify(message.lineCount > 1)
            const right = message.mapToItem(window.contentItem, message.width, 0).x
            verify(right <= window.width, "message ends at " + right)
            const openFolder = findChild(banner, "notificationOpenFolder")
            verify(openFolder.visible)
            verify(openFolder.mapToItem(window.contentItem, openFolder.width, 0).x <= window.width)

            // Closed, it is still listed on the home page.
            mouseClick(findChild(banner, "notificationClose"))
            tryVerify(() => bannersOf(window).length === 0)
            mouseClick(findChild(window.contentItem, "navHome"))
            const notices = findChild(window.contentItem, "databaseNoticesContainer")
            tryVerify(() => notices && notices.visible)
            const listed = findChild(notices, "notificationMessage")
            verify(listed.text.includes(longCopy))
            verify(findChild(notices, "notificationOpenFolder").visible)
            verify(!findChild(notices, "notificationClose").visible)
            window.close()
            tryCompare(window, "visible", false)
        }

        function test_quit_advice_follows_the_causes_data() {
            const advice = {
                "read-only": "Make the database file writable again",
                "full": "Free some disk space.",
                "locked": "Close the program that holds the database."
            }
            return Object.keys(advice).map(cause => ({ tag: cause, cause: cause, advice: advice }))
        }

        function test_quit_advice_follows_the_causes(data) {
            const window = showMain()
            shellTest.refuse_store_of("Lactate", data.cause)
            window.close()
            const loader = findChild(window, "unstoredDialogLoader")
            tryCompare(loader, "status", Loader.Ready)
            tryCompare(loader.item, "opened", true)
            const text = loader.item.contentItem.text
            verify(text.startsWith("1 document could not be stored, even now: 'Lactate'."), text)
            for (const cause in data.advice)
                compare(text.includes(data.advice[cause]), cause === data.cause, cause + ": " + text)
            mouseClick(findChild(window, "unstoredKeepOpenButton"))
            tryCompare(loader.item, "visible", false)
        }
    }
}
