import QtQuick
import QtQuick.Controls.Material
import QtTest
import Orvane.Lumivo as L
import Orvane.App

// The shell over the fakes, on a first-start profile: notifications of every
// kind, a disabled protocols feature, a preview build's title and a welcome
// page with several device options.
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

    Component {
        id: welcomeComponent
        WelcomePage {
            anchors.fill: parent
        }
    }

    Component {
        id: mainComponent
        Main {}
    }

    // The width of a text drawn as it stands, in a label's font.
    TextMetrics {
        id: plainWidth
    }

    TestCase {
        id: testCase
        name: "ShellOverFakes"
        when: windowShown

        readonly property ApplicationSettings settings: AppController.settings

        function init() {
            failOnWarning(/.*/)
        }

        function cleanup() {
            fakes.reset()
        }

        function createWorkspace() {
            const workspace = createTemporaryObject(workspaceComponent, root)
            verify(workspace)
            waitForRendering(workspace)
            return workspace
        }

        // The notification entries shown, top to bottom.
        function entriesOf(workspace) {
            const view = findChild(workspace, "notificationsView")
            const entries = []
            for (let i = 0; i < view.count; ++i)
                entries.push(findChild(view, "notification" + i))
            return entries
        }

        function test_two_notifications_stack_and_close_one_by_one() {
            fakes.addNotification(AppNotification.Warning, "First", "Oldest")
            fakes.addNotification(AppNotification.Error, "Second", "Newest")
            const workspace = createWorkspace()
            const area = findChild(workspace, "notificationArea")
            verify(area.visible)
            compare(area.y, 0)
            compare(area.width, workspace.width)
            let entries = entriesOf(workspace)
            compare(entries.length, 2)
            compare(findChild(entries[0], "notificationTitle").text, "First")
            compare(findChild(entries[1], "notificationTitle").text, "Second")
            compare(entries[1].y - (entries[0].y + entries[0].height), L.Theme.spacing)

            mouseClick(findChild(entries[0], "notificationClose"))
            compare(AppController.notifications.length, 1)
            tryVerify(() => entriesOf(workspace).length === 1)
            entries = entriesOf(workspace)
            compare(findChild(entries[0], "notificationTitle").text, "Second")
            compare(entries[0].y, 0)

            mouseClick(findChild(entries[0], "notificationClose"))
            compare(AppController.notifications.length, 0)
            tryCompare(area, "visible", false)
        }

        function test_each_kind_has_its_background_data() {
            return [
                { tag: "error", type: AppNotification.Error, fill: "red" },
                { tag: "warning", type: AppNotification.Warning, fill: "#fff9e6" },
                { tag: "information", type: AppNotification.Info, fill: L.Theme.background },
            ]
        }

        function test_each_kind_has_its_background(row) {
            fakes.addNotification(row.type, "Title", "Message")
            const workspace = createWorkspace()
            const entry = entriesOf(workspace)[0]
            compare(entry.Material.background, Qt.color(row.fill))
            compare(entry.Material.elevation, 15)
            // Readable on its fill.
            compare(findChild(entry, "notificationTitle").color, L.Theme.textColor(row.fill))
        }

        function test_closing_past_the_end_changes_nothing() {
            fakes.addNotification(AppNotification.Warning, "Only", "One")
            const workspace = createWorkspace()
            AppController.close_notification(1)
            AppController.close_notification(7)
            compare(AppController.notifications.length, 1)
            compare(entriesOf(workspace).length, 1)
            verify(findChild(workspace, "notificationArea").visible)
        }

        // Markup in a notification is shown as it stands: neither bold text
        // nor an image that would load a file.
        function test_markup_in_a_notification_is_shown_literally() {
            const markup = "<b>Bold</b> <img src=\"file:///nonexistent/logo.png\"> &amp; more"
            fakes.addNotification(AppNotification.Warning, markup, markup)
            const workspace = createWorkspace()
            const entry = entriesOf(workspace)[0]
            for (const name of ["notificationTitle", "notificationMessage"]) {
                const label = findChild(entry, name)
                compare(label.text, markup)
                compare(label.textFormat, Text.PlainText)
                plainWidth.font = label.font
                plainWidth.text = markup
                // Every character of the markup takes its room on screen.
                compare(Math.round(label.implicitWidth), Math.round(plainWidth.advanceWidth), name)
            }
        }

        function test_without_the_protocols_feature() {
            fakes.setFeatureEnabled(AppController.Protocols, false)
            const workspace = createWorkspace()
            const stack = findChild(workspace, "mainViewStack")
            verify(!findChild(workspace, "navProtocols").visible)
            verify(findChild(workspace, "navReadout").visible)
            compare(stack.currentIndex, 1)
            verify(findChild(workspace, "navReadout").highlighted)

            mouseClick(findChild(workspace, "navHome"))
            ProtocolController.protocol_imported()
            ProtocolController.job_started(null)
            compare(stack.currentIndex, 3)
            // The other controllers still switch pages.
            ResultController.assay_imported()
            compare(stack.currentIndex, 2)
        }

        function test_preview_title_carries_the_suffix() {
            fakes.setPreviewApp(true)
            settings.showWelcomePage = false
            const window = createTemporaryObject(mainComponent, root)
            compare(window.title, "Pimrose App (PREVIEW — NOT FOR PRODUCTION USE)")
            window.close()
        }

        // Several options: "Next" registers nothing and the second step
        // stays; an unsupported type keeps it; a supported pick registers
        // its type and dismisses the page.
        function test_welcome_with_several_device_options() {
            fakes.setWelcomeDeviceOptions([{ name: "Nubrel", protocolType: 7 }, { name: "Pimrose", protocolType: 0 }])
            settings.showWelcomePage = true
            compare(settings.knownProtocolTypes, [])
            const page = createTemporaryObject(welcomeComponent, root)
            waitForRendering(page)
            mouseClick(findChild(page, "welcomeNext"))
            compare(findChild(page, "welcomeStack").currentIndex, 1)
            verify(settings.showWelcomePage)

            const combo = findChild(page, "plannedDeviceCombo")
            tryVerify(() => combo.width > 0 && combo.visible)
            compare(combo.currentIndex, -1)
            compare(combo.displayText, "")
            compare(combo.count, 2)

            combo.activated(0)
            compare(settings.knownProtocolTypes, [])
            verify(settings.showWelcomePage)

            combo.activated(5)
            combo.activated(-1)
            verify(settings.showWelcomePage)

            combo.activated(1)
            compare(settings.knownProtocolTypes, [0])
            verify(!settings.showWelcomePage)
        }
    }
}
