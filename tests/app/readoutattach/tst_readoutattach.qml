import QtQuick
import QtTest
import Orvane.Lumivo as L
import Orvane.App

// The readout page before any reader is found: the attach prompt and the
// panel that tunes its icon.
Item {
    id: root
    width: 1600
    height: 800

    Component {
        id: mainComponent
        Main {}
    }

    TestCase {
        name: "ReadoutAttachPrompt"
        when: windowShown

        property var window: null

        function init() {
            failOnWarning(/.*/)
            window = createTemporaryObject(mainComponent, root)
            verify(window)
            waitForRendering(window.contentItem)
            mouseClick(item("navReadout"))
            tryCompare(item("mainViewStack"), "currentIndex", 1)
        }

        // Closing moves the focus off the page's fields before the window goes.
        function cleanup() {
            window.close()
        }

        function item(name) {
            const found = findChild(window.contentItem, name)
            verify(found, name)
            return found
        }

        function typeInto(field, text) {
            field.forceActiveFocus()
            field.selectAll()
            for (const ch of text)
                keyClick(ch)
        }

        // Every edit renames the icon at once, so each prefix of a name that
        // no icon bears is looked up and reported missing.
        function expectMissingIcons(names) {
            for (const name of names)
                ignoreWarning(new RegExp("Cannot open: .*/icons/regular/" + name + "\\.svg$"))
        }

        function prefixes(text) {
            const list = []
            for (let i = 1; i <= text.length; ++i)
                list.push(text.substring(0, i))
            return list
        }

        function test_no_reader_shows_the_attach_prompt_with_its_icon() {
            compare(item("readoutStack").currentIndex, 0)
            compare(item("deviceList").count, 0)
            const icon = item("attachPromptIcon")
            compare(icon.name, "plugs")
            compare(icon.size, 50)
            compare(icon.weight, L.Icon.Regular)
            compare(item("attachPromptLabel").text, "Attach Device")
            verify(icon.visible)
        }

        function test_size_box_sets_the_icon_size_within_its_bounds_data() {
            return [
                { tag: "largest", typed: "128", size: 128 },
                { tag: "above the top", typed: "500", size: 128 },
                { tag: "below the bottom", typed: "0", size: 1 },
                { tag: "in between", typed: "72", size: 72 },
            ]
        }

        function test_size_box_sets_the_icon_size_within_its_bounds(row) {
            const box = item("iconSize")
            typeInto(box.contentItem, row.typed)
            keyClick(Qt.Key_Return)
            compare(item("attachPromptIcon").size, row.size)
            compare(box.value, row.size)
        }

        function test_weight_box_names_the_weights_and_sets_them() {
            const box = item("iconWeight")
            const icon = item("attachPromptIcon")
            compare(box.displayText, "Regular")
            const names = ["Bold", "Light", "Thin", "Fill"]
            for (let weight = 1; weight <= 4; ++weight) {
                mouseClick(box.up.indicator)
                compare(icon.weight, weight)
                compare(box.displayText, names[weight - 1])
            }
            // The top of the range: a further click changes nothing.
            mouseClick(box.up.indicator)
            compare(icon.weight, L.Icon.Fill)
        }

        function test_name_field_renames_the_icon_and_an_unknown_name_leaves_it_blank() {
            const field = item("iconName")
            const icon = item("attachPromptIcon")
            compare(field.text, "plugs")
            expectMissingIcons(["u", "us"])
            typeInto(field, "usb")
            compare(icon.name, "usb")
            expectMissingIcons(prefixes("no-such-icon"))
            typeInto(field, "no-such-icon")
            compare(icon.name, "no-such-icon")
            tryCompare(findChild(icon, "iconImage"), "status", Image.Error)
        }
    }
}
