import QtQuick
import QtQuick.Layouts
import QtTest
import Orvane.Lumivo as L
import Orvane.App

Item {
    id: root
    width: 800
    height: 600

    Component {
        id: controlComponent
        AppAutoUpdateSettingControl {
            width: 400
        }
    }

    Component {
        id: columnComponent
        ColumnLayout {
            property alias control: hosted
            width: 300
            AppAutoUpdateSettingControl { id: hosted }
        }
    }

    TestCase {
        name: "AppAutoUpdateSettingControl"
        when: windowShown

        readonly property ApplicationSettings settings: HomeController.settings
        property bool storedAutoUpdate: false

        function initTestCase() {
            verify(settings !== null)
            storedAutoUpdate = settings.auto_update
        }

        function cleanupTestCase() {
            settings.auto_update = storedAutoUpdate
        }

        function init() {
            failOnWarning(/.*/)
            settings.auto_update = false
        }

        function checkBoxOf(control) {
            return findChild(control, "autoUpdateCheckBox")
        }

        function test_shows_the_stored_value() {
            settings.auto_update = true
            verify(checkBoxOf(createTemporaryObject(controlComponent, root)).checked)
            settings.auto_update = false
            verify(!checkBoxOf(createTemporaryObject(controlComponent, root)).checked)
        }

        function test_toggling_writes_and_a_change_from_elsewhere_shows_at_once() {
            const box = checkBoxOf(createTemporaryObject(controlComponent, root))
            mouseClick(box)
            verify(box.checked)
            compare(settings.auto_update, true)
            settings.auto_update = false
            verify(!box.checked)
            mouseClick(box)
            compare(settings.auto_update, true)
            mouseClick(box)
            compare(settings.auto_update, false)
            verify(!box.checked)
            settings.auto_update = true
            verify(box.checked)
        }

        function test_two_instances_stay_in_step() {
            const first = checkBoxOf(createTemporaryObject(controlComponent, root))
            const second = checkBoxOf(createTemporaryObject(controlComponent, root, { y: 200 }))
            mouseClick(first)
            verify(second.checked)
            mouseClick(second)
            verify(!first.checked)
            compare(settings.auto_update, false)
        }

        function test_fills_the_width_of_its_host_and_wraps_the_help() {
            const column = createTemporaryObject(columnComponent, root)
            waitForItemPolished(column)
            waitForItemPolished(column.control)
            compare(column.control.width, 300)
            const help = findChild(column.control, "autoUpdateHelp")
            compare(help.x + help.width, 300)
            verify(help.lineCount > 1)
        }

        function test_label_and_help_beside_the_check_box() {
            const control = createTemporaryObject(controlComponent, root)
            waitForItemPolished(control)
            const box = checkBoxOf(control)
            const label = findChild(control, "autoUpdateLabel")
            const help = findChild(control, "autoUpdateHelp")
            compare(label.text, "Check for Update")
            compare(help.text, "On each launch, the app checks for an update and suggests downloading it.")
            compare(box.x, 0)
            compare(box.y, 0)
            compare(label.x, box.width + L.Theme.spacing)
            compare(help.x, label.x)
            verify(help.y >= label.y + label.height)
            compare(label.width, control.width - label.x)
            compare(help.width, label.width)
            compare(help.wrapMode, Text.Wrap)
            verify(Qt.colorEqual(help.color, L.Theme.shadedForeground))
            // Narrow, the help wraps onto more lines instead of widening the control.
            control.width = 200
            waitForItemPolished(control)
            verify(help.lineCount > 1)
            compare(help.width, 200 - help.x)
        }
    }
}
