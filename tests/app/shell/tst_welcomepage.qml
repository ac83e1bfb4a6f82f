import QtQuick
import QtQuick.Controls.Material
import QtTest
import Orvane.Lumivo as L
import Orvane.App

// The welcome page over the application's services and their one welcome
// device option: its steps, the planned-device box and the update check.
Item {
    id: root
    width: 1600
    height: 800

    Component {
        id: pageComponent
        WelcomePage {
            anchors.fill: parent
        }
    }

    SignalSpy {
        id: statusSpy
        signalName: "statusChanged"
    }

    SignalSpy {
        id: welcomeSpy
        signalName: "show_welcome_page_changed"
    }

    TestCase {
        name: "WelcomePage"
        when: windowShown

        readonly property ApplicationSettings settings: AppController.settings
        property Item page: null

        function cleanup() {
            statusSpy.target = null
            statusSpy.clear()
            welcomeSpy.target = null
            welcomeSpy.clear()
        }

        function init() {
            failOnWarning(/.*/)
            settings.showWelcomePage = true
            page = createTemporaryObject(pageComponent, root)
            verify(page)
        }

        function test_first_step_is_white_and_light() {
            compare(findChild(page, "welcomeStack").currentIndex, 0)
            compare(page.Material.background, Qt.color("#ffffff"))
            compare(page.Material.theme, Material.Light)
            compare(findChild(page, "welcomeSettingsHeadline").text, "Let's Get You Started")
            compare(findChild(page, "welcomeNext").text, "Next")
            verify(findChild(page, "welcomeNext").highlighted)
            verify(findChild(page, "languageBox").visible)
            verify(findChild(page, "autoUpdateCheckBox").visible)
            verify(!findChild(page, "themeBox").visible)
        }

        function test_planned_device_box_starts_empty() {
            const combo = findChild(page, "plannedDeviceCombo")
            compare(combo.currentIndex, -1)
            compare(combo.displayText, "")
            compare(combo.count, HomeController.welcome_device_options.length)
            compare(combo.width, 233)
        }

        function test_check_for_update_starts_the_update_check() {
            const handler = HomeController.update_handler
            const spy = statusSpy
            spy.target = handler
            const button = findChild(page, "welcomeCheckForUpdate")
            compare(button.text, "Check for Software Update")
            compare(button.icon.name, "arrows-clockwise")
            mouseClick(button)
            // Checking, then the answer.
            tryCompare(spy, "count", 2)
            compare(spy.signalArguments[0][0], 2) // CheckInProgress
            compare(spy.signalArguments[1][0], 0) // NoUpdateAvailable
        }

        // A check the user asked for answers beside the button.
        function test_check_for_update_shows_its_answer() {
            const button = findChild(page, "welcomeCheckForUpdate")
            const answer = findChild(button.parent, "updateCheckStatus")
            verify(answer)
            mouseClick(button)
            tryCompare(answer, "text", "No update available")
            verify(answer.visible && answer.width > 0)
        }

        // A type registered while the settings step shows (a device plugged
        // in) keeps the page.
        function test_the_settings_step_stays_however_many_types_are_known() {
            settings.register_protocol_type(0)
            verify(settings.knownProtocolTypes.indexOf(0) >= 0)
            compare(findChild(page, "welcomeStack").currentIndex, 0)
            verify(settings.showWelcomePage)
        }

        // With the one option of this build, "Next" registers it and the
        // page is dismissed straight after the second step shows.
        function test_next_registers_the_single_option_and_dismisses() {
            const dismissed = welcomeSpy
            dismissed.target = settings
            mouseClick(findChild(page, "welcomeNext"))
            compare(findChild(page, "welcomeStack").currentIndex, 1)
            compare(dismissed.count, 1)
            verify(!settings.showWelcomePage)
            verify(settings.knownProtocolTypes.indexOf(HomeController.welcome_device_options[0].protocolType) >= 0)
        }

        // By keyboard alone: Tab brings the focus to "Next", and Return
        // presses it as a click does.
        function test_return_presses_next_reached_by_tab() {
            const dismissed = welcomeSpy
            dismissed.target = settings
            const next = findChild(page, "welcomeNext")
            for (let presses = 0; presses < 20 && !next.activeFocus; ++presses)
                keyClick(Qt.Key_Tab)
            verify(next.activeFocus)
            keyClick(Qt.Key_Return)
            compare(findChild(page, "welcomeStack").currentIndex, 1)
            compare(dismissed.count, 1)
            verify(!settings.showWelcomePage)
        }

        function test_second_step_texts() {
            findChild(page, "welcomeStack").currentIndex = 1
            compare(findChild(page, "welcomeDeviceHeadline").text, "Connect Your Device")
            verify(findChild(page, "welcomeDeviceBody").text.startsWith("Connect your device via USB"))
            compare(findChild(page, "welcomeDeviceBody").color, L.Theme.shadedForeground)
            compare(findChild(page, "welcomeNoDeviceQuestion").text, "No device available?")
            compare(findChild(page, "welcomePlugsIcon").size, 104)
        }
    }
}
