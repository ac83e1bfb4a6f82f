import QtQuick
import QtQuick.Layouts
import QtTest
import Orvane.Lumivo as L
import Orvane.App
import Orvane.TestSupport

// The application settings controls as the home view stacks them, with the
// custom CSV separators open; saved as a screenshot when ORV_SCREENSHOT_DIR
// is set.
Item {
    id: root
    width: 900
    height: 400

    Component {
        id: pageComponent
        Rectangle {
            width: 900
            height: 400
            color: L.Theme.background

            ColumnLayout {
                x: L.Theme.horizontalMargin
                y: L.Theme.verticalMargin
                width: parent.width - 2 * L.Theme.horizontalMargin
                spacing: L.Theme.spacing

                AppAutoUpdateSettingControl { Layout.fillWidth: true }
                L.Divider {}
                AppLanguageSettingsControl { Layout.fillWidth: true }
                AppCsvOptionsSettingsControl { Layout.fillWidth: true }
                AppThemeSettingsControl { Layout.fillWidth: true }
            }
        }
    }

    TestCase {
        name: "SettingsScreenshots"
        when: windowShown

        readonly property var csv: HomeController.settings.csvOptions
        property bool storedCustom: false

        function initTestCase() {
            storedCustom = csv.customEnabled
        }

        function cleanupTestCase() {
            csv.customEnabled = storedCustom
        }

        function init() {
            failOnWarning(/.*/)
        }

        function test_screenshot_settings_controls() {
            csv.customEnabled = true
            const page = createTemporaryObject(pageComponent, root)
            tryVerify(() => findChild(page, "languageBox").currentIndex === 0)
            verify(findChild(page, "delimiterGroup").visible)
            waitForRendering(page)
            verify(TestSupport.save_screenshot(page, "app-settings-controls"))
        }
    }
}
