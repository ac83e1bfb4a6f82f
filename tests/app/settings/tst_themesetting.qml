import QtQuick
import QtQuick.Layouts
import QtTest
import Orvane.App

Item {
    id: root
    width: 800
    height: 600

    Component {
        id: columnComponent
        ColumnLayout {
            property alias above: above
            property alias control: control
            property alias below: below
            width: 600
            spacing: 0
            Rectangle { id: above; implicitHeight: 20; Layout.fillWidth: true }
            AppThemeSettingsControl { id: control }
            Rectangle { id: below; implicitHeight: 20; Layout.fillWidth: true }
        }
    }

    Component {
        id: controlComponent
        AppThemeSettingsControl {
            width: 600
        }
    }

    TestCase {
        name: "AppThemeSettingsControl"
        when: windowShown

        readonly property ApplicationSettings settings: HomeController.settings
        property int storedTheme: ApplicationSettings.Light

        function initTestCase() {
            storedTheme = settings.theme
        }

        function cleanupTestCase() {
            settings.theme = storedTheme
        }

        function init() {
            failOnWarning(/.*/)
            settings.theme = ApplicationSettings.Light
        }

        function openAndPick(box, row) {
            box.popup.open()
            tryCompare(box.popup, "opened", true)
            const list = box.popup.contentItem
            tryVerify(() => list.count === box.count)
            mouseClick(list.itemAtIndex(row))
            tryCompare(box.popup, "visible", false)
        }

        function test_takes_no_space_in_a_column() {
            const column = createTemporaryObject(columnComponent, root)
            verify(!column.control.visible)
            compare(column.below.y, column.above.height)
            compare(column.implicitHeight, column.above.height + column.below.height)
        }

        function test_box_over_the_two_themes() {
            const control = createTemporaryObject(controlComponent, root)
            const box = control.themeBox
            compare(box.model, ["Light", "Dark"])
            compare(box.width, 233)
            compare(findChild(control, "themeLabel").text, "Theme")
            compare(box.currentIndex, ApplicationSettings.Light)
            settings.theme = ApplicationSettings.Dark
            compare(box.currentIndex, ApplicationSettings.Dark)
            compare(box.displayText, "Dark")
        }

        function test_choosing_writes_the_theme_and_instances_stay_in_step() {
            const control = createTemporaryObject(controlComponent, root)
            const other = createTemporaryObject(controlComponent, root)
            // Shown for the pointer only: the hosts never show it.
            control.visible = true
            openAndPick(control.themeBox, 1)
            compare(settings.theme, ApplicationSettings.Dark)
            compare(other.themeBox.currentIndex, 1)
            settings.theme = ApplicationSettings.Light
            compare(control.themeBox.currentIndex, 0)
            openAndPick(control.themeBox, 1)
            compare(settings.theme, ApplicationSettings.Dark)
            compare(control.themeBox.currentIndex, 1)
        }

        function test_parts_of_the_column() {
            const control = createTemporaryObject(controlComponent, root)
            control.visible = true
            const divider = findChild(control, "themeDivider")
            verify(divider.gradiated)
            compare(divider.width, control.width)
            compare(divider.Layout.preferredWidth, 600)
            compare(control.implicitHeight, divider.height + control.themeBox.height + 16 + 2 * control.spacing)
        }
    }
}
