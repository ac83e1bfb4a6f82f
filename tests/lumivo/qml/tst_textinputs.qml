import QtQuick
import QtQuick.Controls.Material
import QtTest
import Orvane.Lumivo as L

Item {
    id: root
    width: 500
    height: 400

    Component {
        id: textFieldComponent
        L.TextField { x: 20; y: 40 }
    }

    Component {
        id: textAreaComponent
        L.TextArea { x: 20; y: 40 }
    }

    Component {
        id: searchFieldComponent
        L.SearchField { x: 20; y: 40 }
    }

    Component {
        id: passwordFieldComponent
        L.PasswordField { x: 20; y: 40 }
    }

    // Takes the focus away from the inputs.
    Item {
        id: elsewhere
        focus: true
    }

    TestCase {
        name: "TextInputs"
        when: windowShown

        readonly property var components: ({
            "TextField": textFieldComponent,
            "TextArea": textAreaComponent,
            "SearchField": searchFieldComponent,
            "PasswordField": passwordFieldComponent
        })

        function init() {
            failOnWarning(/.*/)
            mouseMove(root, root.width - 1, root.height - 1)
        }

        function makeInput(kind, properties) {
            return createTemporaryObject(components[kind], root, properties || {})
        }

        function colorsEqual(actual, expected, message) {
            verify(Qt.colorEqual(actual, expected), (message || "") + ": " + actual + " != " + expected)
        }

        function placeholderOf(input) {
            return findChild(input, "placeholder")
        }

        function hover(input) {
            mouseMove(input, input.width / 2, input.height / 2)
            tryCompare(input, "hovered", true)
        }

        // The placeholder's resting and floating places and scale.
        function expectResting(input) {
            const placeholder = placeholderOf(input)
            verify(!placeholder.displaced)
            tryCompare(placeholder, "x", input.leftPadding - 5)
            tryCompare(placeholder, "y", (input.height - placeholder.height) / 2)
            tryCompare(findChild(placeholder, "placeholderScale"), "xScale", 1)
            compare(findChild(placeholder, "placeholderScale").yScale, 1)
        }

        function expectFloating(input) {
            const placeholder = placeholderOf(input)
            verify(placeholder.displaced)
            tryCompare(placeholder, "x", input.leftInset + 10)
            tryCompare(placeholder, "y", input.topInset - placeholder.height / 2)
            const scaling = findChild(placeholder, "placeholderScale")
            tryCompare(scaling, "xScale", 10 / 13)
            compare(scaling.yScale, 10 / 13)
            compare(scaling.origin.x, 0)
            compare(scaling.origin.y, 0)
        }

        function test_placeholder_rests_and_floats_data() {
            return [{ tag: "text field", kind: "TextField" }, { tag: "text area", kind: "TextArea" },
                    { tag: "search field", kind: "SearchField" }]
        }

        function test_placeholder_rests_and_floats(data) {
            const input = makeInput(data.kind, { placeholderText: "Name" })
            const placeholder = placeholderOf(input)
            verify(placeholder.visible)
            expectResting(input)
            input.forceActiveFocus()
            expectFloating(input)
            // Its moves are animated.
            elsewhere.forceActiveFocus()
            verify(placeholder.x !== input.leftPadding - 5 || placeholder.y !== (input.height - placeholder.height) / 2)
            expectResting(input)
            input.forceActiveFocus()
            keyClick(Qt.Key_A)
            compare(input.text, "a")
            elsewhere.forceActiveFocus()
            // Text keeps it on the border without focus.
            expectFloating(input)
            input.text = ""
            expectResting(input)
        }

        function test_placeholder_follows_paddings_and_insets() {
            const input = makeInput("TextField", { placeholderText: "Name", leftPadding: 30, leftInset: 4,
                                                   topInset: 3, height: 50 })
            tryCompare(placeholderOf(input), "x", 25)
            tryCompare(placeholderOf(input), "y", (50 - placeholderOf(input).height) / 2)
            input.forceActiveFocus()
            expectFloating(input)
            compare(placeholderOf(input).x, 14)
            // The search field's placeholder rests beside the magnifying glass.
            const search = makeInput("SearchField", { placeholderText: "Search" })
            compare(search.leftPadding, 45)
            tryCompare(placeholderOf(search), "x", 40)
        }

        function test_placeholder_colour_by_state_data() {
            return [
                { tag: "idle", focus: false, hover: false, enabled: true, role: "shaded" },
                { tag: "hovered", focus: false, hover: true, enabled: true, role: "foreground" },
                { tag: "focused", focus: true, hover: false, enabled: true, role: "accent" },
                { tag: "focused and hovered", focus: true, hover: true, enabled: true, role: "accent" },
                { tag: "disabled and hovered", focus: false, hover: true, enabled: false, role: "shaded" },
            ]
        }

        function test_placeholder_colour_by_state(data) {
            const input = makeInput("TextField", { placeholderText: "Name" })
            input.Material.accent = "#ff0000"
            input.Material.foreground = "#00ff00"
            if (data.hover)
                hover(input)
            if (data.focus)
                input.forceActiveFocus()
            // Disabled after the pointer came: the field still counts as hovered.
            input.enabled = data.enabled
            compare(input.hovered, data.hover)
            const expected = { shaded: L.Theme.shadedForeground, foreground: "#00ff00", accent: "#ff0000" }
            colorsEqual(findChild(input, "placeholderLabel").color, expected[data.role], data.tag)
        }

        function test_placeholder_patch_in_host_background() {
            const input = makeInput("TextField", { placeholderText: "Name" })
            input.Material.background = "#123456"
            colorsEqual(placeholderOf(input).color, "#123456")
            compare(placeholderOf(input).radius, 4)
        }

        function test_long_placeholder_capped_and_elided() {
            const input = makeInput("TextField", { placeholderText: "A placeholder far longer than any field is wide" })
            const placeholder = placeholderOf(input)
            const label = findChild(input, "placeholderLabel")
            compare(placeholder.width, 200 - 15 - 15 + 10)
            verify(label.implicitWidth + 10 > placeholder.width)
            verify(label.truncated)
            input.placeholderText = "Short"
            compare(placeholder.width, label.implicitWidth + 10)
            verify(!label.truncated)
        }

        function test_placeholder_empty_and_plain_text() {
            const input = makeInput("TextField")
            verify(!placeholderOf(input).visible)
            input.forceActiveFocus()
            verify(!placeholderOf(input).visible)
            verify(!placeholderOf(input).displaced)
            input.placeholderText = "<b>x</b>"
            const label = findChild(input, "placeholderLabel")
            compare(label.textFormat, Text.PlainText)
            compare(label.text, "<b>x</b>")
            // Eight characters are wider than the one a rich text would show.
            const one = createTemporaryQmlObject("import QtQuick; import Orvane.Lumivo as L; "
                                                 + "Text { font: L.Theme.font.body; text: 'x' }", root)
            verify(label.implicitWidth > 4 * one.implicitWidth)
        }

        function test_implicit_sizes_data() {
            return [
                { tag: "text field", kind: "TextField", left: 15, right: 15 },
                { tag: "search field", kind: "SearchField", left: 45, right: 43 },
                { tag: "password field", kind: "PasswordField", left: 15, right: 40 },
            ]
        }

        function test_implicit_sizes(data) {
            const input = makeInput(data.kind)
            compare(input.implicitWidth, 200)
            compare(input.implicitHeight, 35)
            compare(input.leftPadding, data.left)
            compare(input.rightPadding, data.right)
            compare(input.verticalAlignment, TextInput.AlignVCenter)
            // Long text does not widen a field.
            input.text = "A text much longer than two hundred pixels of a text field can show at once"
            compare(input.implicitWidth, 200)
            compare(input.implicitHeight, 35)
        }

        function test_text_area_grows_with_its_lines() {
            const area = makeInput("TextArea")
            compare(area.implicitWidth, 200)
            compare(area.leftPadding, 15)
            compare(area.rightPadding, 15)
            compare(area.topPadding, 10)
            compare(area.bottomPadding, 10)
            compare(area.implicitHeight, Math.max(35, area.contentHeight + 20))
            const oneLine = area.implicitHeight
            area.text = "one\ntwo\nthree\nfour"
            compare(area.implicitHeight, area.contentHeight + 20)
            verify(area.implicitHeight > oneLine + 40)
        }

        // Border width and colour of each control in each state.
        function test_outline_data() {
            const mixed = L.Theme.mix(L.Theme.shadedForeground, L.Theme.foreground, 0.5)
            const rows = []
            const table = {
                TextField: { focus: "accent", hover: mixed, idle: L.Theme.inputBorder },
                PasswordField: { focus: "accent", hover: mixed, idle: L.Theme.inputBorder },
                TextArea: { focus: L.Theme.accent, hover: mixed, idle: L.Theme.inputBorder },
                SearchField: { focus: L.Theme.accent, hover: L.Theme.shadedForeground, idle: L.Theme.shadedBackground },
            }
            for (const kind in table) {
                const colours = table[kind]
                rows.push({ tag: kind + " idle", kind: kind, state: "idle", width: 1, color: colours.idle })
                rows.push({ tag: kind + " hovered", kind: kind, state: "hover", width: 1, color: colours.hover })
                rows.push({ tag: kind + " focused", kind: kind, state: "focus", width: 2, color: colours.focus })
                rows.push({ tag: kind + " disabled hovered", kind: kind, state: "disabled", width: 1,
                            color: kind === "SearchField" ? colours.hover : colours.idle })
            }
            return rows
        }

        function test_outline(data) {
            const input = makeInput(data.kind)
            // The field's own accent, not the theme's.
            input.Material.accent = "#ff00ff"
            if (data.state === "hover" || data.state === "disabled")
                hover(input)
            if (data.state === "focus")
                input.forceActiveFocus()
            if (data.state === "disabled")
                input.enabled = false
            compare(input.background.border.width, data.width)
            colorsEqual(input.background.border.color, data.color === "accent" ? "#ff00ff" : data.color, data.tag)
        }

        function test_text_colours() {
            const field = makeInput("TextField", { text: "abc" })
            field.Material.accent = "#000080"
            colorsEqual(field.color, field.Material.foreground, "enabled")
            colorsEqual(field.selectionColor, "#000080", "selection")
            colorsEqual(field.selectedTextColor, "white", "selected text")
            field.enabled = false
            colorsEqual(field.color, L.Theme.shadedForeground, "disabled")
            const area = makeInput("TextArea")
            colorsEqual(area.selectionColor, L.Theme.accent, "area selection")
            colorsEqual(area.selectedTextColor, L.Theme.textColor(L.Theme.accent), "area selected text")
            colorsEqual(area.background.color, L.Theme.background, "area fill")
        }

        function test_search_clear_button_comes_and_goes() {
            const search = makeInput("SearchField", { placeholderText: "Search" })
            const clear = findChild(search, "clearButton")
            const icon = findChild(search, "searchIcon")
            compare(icon.name, "magnifying-glass")
            compare(icon.x, 15)
            verify(!clear.visible)
            compare(clear.height, 33)
            compare(clear.width, 33)
            compare(clear.x + clear.width, search.width - 10)
            compare(search.background.radius, search.background.height)
            search.forceActiveFocus()
            keyClick(Qt.Key_A)
            keyClick(Qt.Key_B)
            verify(clear.visible)
            compare(search.rightPadding, 43)
            mouseClick(clear)
            compare(search.text, "")
            verify(!clear.visible)
            compare(search.rightPadding, 43)
            elsewhere.forceActiveFocus()
            expectResting(search)
        }

        function test_password_eye_switches_echo_and_icon() {
            const field = makeInput("PasswordField", { text: "secret" })
            const eye = findChild(field, "eyeButton")
            compare(eye.width, 40)
            compare(eye.height, 40)
            compare(eye.x + eye.width, field.width)
            verify(!field.echo)
            compare(field.echoMode, TextInput.Password)
            compare(eye.icon.name, "eye-closed")
            verify(field.displayText !== "secret")
            mouseClick(eye)
            verify(field.echo)
            compare(field.echoMode, TextInput.Normal)
            compare(eye.icon.name, "eye")
            compare(field.displayText, "secret")
            mouseClick(eye)
            verify(!field.echo)
            compare(field.echoMode, TextInput.Password)
            compare(eye.icon.name, "eye-closed")
            compare(field.text, "secret")
        }
    }
}
