import QtQuick
import QtQuick.Layouts
import QtTest
import Orvane.Lumivo as L
import Orvane.App

Item {
    id: root
    width: 900
    height: 600

    Component {
        id: controlComponent
        AppCsvOptionsSettingsControl {
            width: 800
        }
    }

    Component {
        id: columnComponent
        ColumnLayout {
            property alias control: hosted
            width: 700
            AppCsvOptionsSettingsControl { id: hosted }
        }
    }

    // Takes the focus away from a field.
    Item {
        id: elsewhere
        activeFocusOnTab: true
    }

    TestCase {
        name: "AppCsvOptionsSettingsControl"
        when: windowShown

        readonly property var csv: HomeController.settings.csvOptions
        property var storedOptions

        function initTestCase() {
            storedOptions = { customEnabled: csv.customEnabled, decimalPoint: csv.decimalPoint,
                              delimiter: csv.delimiter }
        }

        function cleanupTestCase() {
            csv.customEnabled = storedOptions.customEnabled
            csv.decimalPoint = storedOptions.decimalPoint
            csv.delimiter = storedOptions.delimiter
        }

        function init() {
            failOnWarning(/.*/)
            csv.customEnabled = false
            csv.decimalPoint = "."
            csv.delimiter = ","
        }

        function makeControl(properties) {
            return createTemporaryObject(controlComponent, root, properties || {})
        }

        function group(control, name) {
            return findChild(control, name + "Group")
        }

        // The row and its groups are laid out (after a group appeared or went).
        function settle(control) {
            for (const item of [control, group(control, "decimalPoint"), group(control, "delimiter")])
                waitForItemPolished(item)
        }

        function choose(control, index) {
            settle(control)
            mouseClick(findChild(control.optionBar, "segment" + index))
        }

        // Focuses the field with its text selected.
        function editField(field) {
            settle(field.parent.parent)
            mouseClick(field)
            verify(field.activeFocus)
            field.selectAll()
        }

        function test_custom_shows_the_stored_characters_and_default_hides_them() {
            const control = makeControl()
            compare(control.optionBar.model, ["Default", "Custom"])
            compare(control.optionBar.currentIndex, 0)
            verify(!group(control, "decimalPoint").visible)
            verify(!group(control, "delimiter").visible)

            choose(control, 1)
            compare(csv.customEnabled, true)
            compare(control.optionBar.currentIndex, 1)
            verify(group(control, "decimalPoint").visible)
            verify(group(control, "delimiter").visible)
            compare(control.decimalPointField.text, ".")
            compare(control.delimiterField.text, ",")
            compare(findChild(control, "decimalPointLabel").text, "Decimal point")
            compare(findChild(control, "delimiterLabel").text, "Delimiter")

            choose(control, 0)
            compare(csv.customEnabled, false)
            verify(!group(control, "decimalPoint").visible)
            verify(!group(control, "delimiter").visible)
            compare(csv.decimalPoint, ".")
            compare(csv.delimiter, ",")
        }

        function test_bar_follows_the_setting_while_visible() {
            const control = makeControl()
            csv.customEnabled = true
            compare(control.optionBar.currentIndex, 1)
            control.visible = false
            csv.customEnabled = false
            compare(control.optionBar.currentIndex, 1)
            control.visible = true
            compare(control.optionBar.currentIndex, 0)
            // A choice that is not written (the same value) changes nothing.
            choose(control, 0)
            compare(control.optionBar.currentIndex, 0)
            compare(csv.customEnabled, false)
        }

        function test_one_character_is_written_when_the_edit_finishes() {
            csv.customEnabled = true
            const control = makeControl()
            editField(control.delimiterField)
            keyClick(";")
            compare(csv.delimiter, ",")
            keyClick(Qt.Key_Return)
            compare(csv.delimiter, ";")
            // Losing the focus also finishes an edit.
            editField(control.decimalPointField)
            keyClick(",")
            elsewhere.forceActiveFocus()
            compare(csv.decimalPoint, ",")
            compare(control.decimalPointField.text, ",")
        }

        function test_empty_or_longer_entries_write_nothing() {
            csv.customEnabled = true
            const control = makeControl()
            const field = control.delimiterField
            editField(field)
            keyClick(Qt.Key_Backspace)
            compare(field.text, "")
            keyClick(Qt.Key_Return)
            compare(csv.delimiter, ",")
            elsewhere.forceActiveFocus()
            compare(csv.delimiter, ",")
            compare(field.text, ",")

            // A second typed character is refused; two set at once never finish.
            editField(field)
            keyClick(Qt.Key_End)
            keyClick(";")
            compare(field.text, ",")
            field.text = ";;"
            verify(!field.acceptableInput)
            keyClick(Qt.Key_Return)
            elsewhere.forceActiveFocus()
            compare(csv.delimiter, ",")
            compare(field.text, ",")

            // A line break is no acceptable character.
            editField(control.decimalPointField)
            control.decimalPointField.text = "\n"
            verify(!control.decimalPointField.acceptableInput)
            keyClick(Qt.Key_Return)
            elsewhere.forceActiveFocus()
            compare(csv.decimalPoint, ".")
        }

        function test_a_focused_field_keeps_its_text_until_the_edit_ends() {
            csv.customEnabled = true
            const control = makeControl()
            const field = control.delimiterField
            editField(field)
            keyClick("|")
            csv.delimiter = "\t"
            compare(field.text, "|")
            elsewhere.forceActiveFocus()
            compare(csv.delimiter, "|")
            csv.delimiter = "\t"
            compare(field.text, "\t")
        }

        function test_fields_are_character_input_width_wide_and_right_aligned() {
            csv.customEnabled = true
            const control = makeControl()
            settle(control)
            compare(control.characterInputWidth, 40)
            for (const field of [control.decimalPointField, control.delimiterField]) {
                compare(field.width, 40)
                compare(field.horizontalAlignment, TextInput.AlignRight)
                verify(field.selectByMouse)
            }
            control.characterInputWidth = 60
            settle(control)
            compare(control.decimalPointField.width, 60)
            compare(control.delimiterField.width, 60)
            // The spacer takes the rest of the row.
            settle(control)
            const spacer = findChild(control, "csvOptionSpacer")
            compare(spacer.x + spacer.width, control.width)
            const delimiterGroup = group(control, "delimiter")
            compare(spacer.x, delimiterGroup.x + delimiterGroup.width + L.Theme.spacing)
        }

        function test_fills_the_width_of_its_host() {
            const column = createTemporaryObject(columnComponent, root)
            waitForItemPolished(column)
            compare(column.control.width, 700)
        }

        function test_two_instances_stay_in_step() {
            const first = makeControl()
            const second = makeControl({ y: 200 })
            choose(first, 1)
            compare(second.optionBar.currentIndex, 1)
            verify(group(second, "delimiter").visible)
            editField(first.delimiterField)
            keyClick(";")
            keyClick(Qt.Key_Return)
            compare(second.delimiterField.text, ";")
            choose(second, 0)
            compare(first.optionBar.currentIndex, 0)
            verify(!group(first, "delimiter").visible)
        }
    }
}
