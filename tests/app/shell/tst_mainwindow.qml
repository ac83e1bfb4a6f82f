import QtQuick
import QtQuick.Controls as QQC
import QtQuick.Controls.Material
import QtTest
import Orvane.Lumivo as L
import Orvane.App

// The main window over the application's services: which page it shows,
// the theme it applies, and a field's edit that ends when it closes.
Item {
    id: root
    width: 400
    height: 300

    Component {
        id: mainComponent
        Main {}
    }

    Component {
        id: fieldComponent
        QQC.TextField {
            objectName: "field"
            text: "12"
        }
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    TestCase {
        name: "MainWindow"
        when: windowShown

        readonly property ApplicationSettings settings: AppController.settings
        property bool storedWelcome: false

        function initTestCase() {
            storedWelcome = settings.showWelcomePage
        }

        function init() {
            failOnWarning(/.*/)
        }

        function cleanup() {
            shellTest.set_customer_edition(false)
            settings.showWelcomePage = storedWelcome
            settings.theme = ApplicationSettings.Light
            L.Theme.themeData = L.Theme.lightThemeData
        }

        function createMain(showWelcome) {
            settings.showWelcomePage = showWelcome
            const window = createTemporaryObject(mainComponent, root)
            verify(window)
            return window
        }

        function loaderOf(window) {
            return findChild(window.contentItem, "mainLoader")
        }

        function test_window_size_title_and_welcome_page() {
            const window = createMain(true)
            compare(window.objectName, "mainWindow")
            compare(window.width, 1600)
            compare(window.height, 800)
            verify(window.visible)
            compare(window.title, "Pimrose App")
            compare(loaderOf(window).item.objectName, "welcomePage")
            tryCompare(loaderOf(window).item, "width", 1600)
            compare(loaderOf(window).item.height, 800)
            compare(findChild(window.contentItem, "backdrop").Material.background, L.Theme.shadedBackground)
        }

        // At its smallest the window keeps the setup page usable: the
        // action bar holds its buttons side by side inside the window.
        function test_smallest_window_keeps_the_setup_actions_reachable() {
            const window = createMain(false)
            verify(window.minimumWidth > 0 && window.minimumHeight > 0)
            window.width = window.minimumWidth
            window.height = window.minimumHeight
            const stack = findChild(window.contentItem, "mainViewStack")
            verify(stack)
            stack.currentIndex = 0
            ProtocolController.create_protocol()
            const protocol = ProtocolController.current_protocol
            try {
                const page = findChild(window.contentItem, "setupView")
                tryVerify(() => page.width > 0 && !isPolishScheduled(page) && window.contentItem.width === window.width)
                let right = 0
                for (const name of ["setupExport", "setupDuplicate", "setupDelete", "runButton"]) {
                    const button = findChild(page, name)
                    verify(button && button.visible, name)
                    const corner = button.mapToItem(window.contentItem, 0, 0)
                    verify(corner.x >= right, name + " lies right of the button before it")
                    verify(corner.y + button.height <= window.height, name + " lies inside the window")
                    right = corner.x + button.width
                }
                verify(right <= window.width, "the run button lies inside the window")
            } finally {
                ProtocolController.current_protocol = protocol
                ProtocolController.delete_current_protocol()
            }
        }

        function test_workspace_at_once_while_the_welcome_page_is_off() {
            const window = createMain(false)
            const loader = loaderOf(window)
            compare(loader.item.objectName, "workspace")
            verify(!findChild(window.contentItem, "welcomePage"))
        }

        // The application's window makes the page it shows first at once and
        // the workspace's other pages after its first frame.
        function test_deferred_pages_are_made_after_the_first_frame() {
            settings.showWelcomePage = false
            const window = createTemporaryObject(mainComponent, root, { deferHiddenPages: true })
            verify(window)
            const hidden = ["readoutView", "resultView", "homeView"]
            verify(findChild(window.contentItem, "setupView"))
            for (const name of hidden)
                verify(!findChild(window.contentItem, name), name + " waits for the first frame")
            waitForRendering(window.contentItem)
            for (const name of hidden)
                tryVerify(() => findChild(window.contentItem, name) !== null, 5000, name + " is made after it")
        }

        function test_leaving_the_welcome_page_brings_a_fresh_workspace() {
            const window = createMain(true)
            const loader = loaderOf(window)
            let welcome = loader.item
            compare(welcome.objectName, "welcomePage")

            settings.showWelcomePage = false
            compare(loader.item.objectName, "workspace")
            compare(findChild(loader.item, "mainViewStack").currentIndex, 0)
            verify(findChild(loader.item, "viewNavigationPane").expanded)
            // A reference to a destroyed item reads no properties any more.
            tryVerify(() => welcome === null || welcome.objectName === undefined)
        }

        function test_the_window_passes_the_kit_colours_on() {
            const window = createMain(false)
            compare(window.Material.accent, L.Theme.accent)
            compare(window.Material.foreground, L.Theme.foreground)
            compare(window.Material.background, L.Theme.background)
        }

        function test_a_change_of_theme_applies_at_once() {
            createMain(false)
            verify(L.Theme.themeData === L.Theme.lightThemeData)
            settings.theme = ApplicationSettings.Dark
            verify(L.Theme.themeData === L.Theme.darkThemeData)
            compare(L.Theme.style, "Dark")
            settings.theme = ApplicationSettings.Light
            verify(L.Theme.themeData === L.Theme.lightThemeData)
            compare(L.Theme.style, "Light")
        }

        // The customer edition's theme wins over the dark theme: its accent on
        // the light base; switched off, the chosen theme returns at once.
        function test_customer_edition_over_the_dark_theme() {
            createMain(false)
            settings.theme = ApplicationSettings.Dark
            compare(L.Theme.style, "Dark")

            shellTest.set_customer_edition(true)
            compare(L.Theme.style, "Light")
            compare(L.Theme.background, Qt.color("white"))
            // The kit animates a change of accent.
            tryCompare(L.Theme, "accent", Qt.color("#8a0035"))

            shellTest.set_customer_edition(false)
            verify(L.Theme.themeData === L.Theme.darkThemeData)
            compare(L.Theme.style, "Dark")
            tryCompare(L.Theme, "accent", Qt.color("#000FA0"))
        }

        function test_customer_theme_text_is_read_from_the_resources() {
            const window = createMain(false)
            const theme = JSON.parse(findChild(window, "morlaceThemeData").text)
            compare(theme.base, "Light")
            compare(theme.theme.accent, "#8a0035")
        }

        // Closing moves the focus away first: a field being edited finishes
        // its edit while the views still exist.
        function test_closing_finishes_the_edit_of_a_focused_field() {
            const window = createMain(false)
            const field = createTemporaryObject(fieldComponent, window.contentItem)
            const finished = createTemporaryObject(spyComponent, root, { target: field, signalName: "editingFinished" })
            window.requestActivate()
            field.forceActiveFocus()
            tryCompare(field, "activeFocus", true)

            window.close()
            compare(finished.count, 1)
            verify(!field.activeFocus)
        }

        function unstoredDialogLoaderOf(window) {
            return findChild(window, "unstoredDialogLoader")
        }

        // Closing with a document the database still refuses asks first:
        // the user can keep the window open, or quit knowing what is lost.
        function test_closing_with_an_unstored_document_asks_first() {
            const window = createMain(false)
            shellTest.refuse_store_of("Lactate")
            compare(AppController.unstored_documents, 1)

            window.close()
            verify(window.visible)
            tryCompare(unstoredDialogLoaderOf(window), "status", Loader.Ready)
            const dialog = unstoredDialogLoaderOf(window).item
            tryCompare(dialog, "opened", true)
            verify(dialog.contentItem.text.startsWith("1 document could not be stored"))
            mouseClick(findChild(window, "unstoredKeepOpenButton"))
            tryCompare(dialog, "visible", false)
            verify(window.visible)

            window.close()
            tryCompare(dialog, "opened", true)
            mouseClick(findChild(window, "unstoredQuitButton"))
            tryCompare(window, "visible", false)
            shellTest.let_writes_through()
            verify(AppController.store_unstored_documents())
        }

        // A document that can be stored by now is stored on closing, and the
        // window closes without asking.
        function test_closing_stores_what_the_database_takes_again() {
            const window = createMain(false)
            shellTest.refuse_store_of("Lactate")
            shellTest.let_writes_through()

            window.close()
            compare(AppController.unstored_documents, 0)
            verify(!window.visible)
            verify(!unstoredDialogLoaderOf(window).active)
        }
    }
}
