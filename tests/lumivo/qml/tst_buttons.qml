import QtQuick
import QtQuick.Controls
import QtTest
import Orvane.Lumivo as L

Item {
    id: root
    width: 500
    height: 300

    Rectangle {
        anchors.fill: parent
        color: "white"
    }

    Component {
        id: buttonComponent
        L.Button {}
    }

    Component {
        id: dashedComponent
        L.DashedButton {}
    }

    SignalSpy {
        id: clickSpy
        signalName: "clicked"
    }

    Component {
        id: checkBoxComponent
        L.CheckBox {}
    }

    Component {
        id: fieldComponent
        TextField {}
    }

    Component {
        id: switchComponent
        L.Switch {}
    }

    TestCase {
        name: "Buttons"
        when: windowShown

        function init() {
            failOnWarning(/.*/)
        }

        function test_button_sizes_data() {
            return [
                { tag: "icon only", text: "", iconName: "play", width: 40 },
                { tag: "short text", text: "Run", iconName: "", width: 120 },
                { tag: "long text", text: "A caption much wider than one hundred and twenty", iconName: "play",
                  width: -1 },
            ]
        }

        function test_button_sizes(data) {
            const button = createTemporaryObject(buttonComponent, root, { text: data.text, "icon.name": data.iconName })
            compare(button.implicitHeight, 40)
            compare(button.hasText, data.text !== "")
            compare(button.hasIcon, data.iconName !== "")
            const icon = findChild(button, "buttonIcon")
            if (data.width > 0) {
                compare(button.implicitWidth, data.width)
            } else {
                const label = findChild(button, "buttonLabel")
                fuzzyCompare(button.implicitWidth, 15 + 20 + 5 + label.implicitWidth + 15, 1)
                verify(button.implicitWidth > 120)
            }
            if (data.text === "") {
                waitForRendering(button)
                // The icon fills the content area.
                compare(icon.width, button.availableWidth)
                compare(icon.height, button.availableHeight)
            }
        }

        function test_checked_checkable_button_fills_icon_in_accent() {
            const button = createTemporaryObject(buttonComponent, root, { text: "Pin", "icon.name": "star",
                                                                          checkable: true })
            const icon = findChild(button, "buttonIcon")
            compare(icon.weight, L.Icon.Bold)
            verify(Qt.colorEqual(icon.color, findChild(button, "buttonLabel").color))
            mouseClick(button)
            verify(button.checked)
            compare(icon.weight, L.Icon.Fill)
            verify(Qt.colorEqual(icon.color, button.Material.accent))
            verify(Qt.colorEqual(button.Material.accent, L.Theme.accent))
        }

        function test_fill_by_state_data() {
            return [
                { tag: "plain", flat: false, highlighted: false, enabled: true,
                  solid: true, opacity: 0.1, border: 0 },
                { tag: "highlighted", flat: false, highlighted: true, enabled: true,
                  solid: true, opacity: 1, border: 0 },
                { tag: "flat", flat: true, highlighted: false, enabled: true,
                  solid: false, opacity: 0.1, border: 0 },
                { tag: "disabled flat", flat: true, highlighted: false, enabled: false,
                  solid: false, opacity: 0.1, border: 1 },
                { tag: "disabled", flat: false, highlighted: false, enabled: false,
                  solid: false, opacity: 0.1, border: 1 },
            ]
        }

        function test_fill_by_state(data) {
            const button = createTemporaryObject(buttonComponent, root, {
                text: "Go", flat: data.flat, highlighted: data.highlighted, enabled: data.enabled })
            const fill = findChild(button, "buttonFill")
            const label = findChild(button, "buttonLabel")
            compare(fill.color.a > 0, data.solid)
            compare(fill.opacity, data.opacity)
            compare(fill.border.width, data.border)
            compare(findChild(button, "rippleMask").visible, data.solid)
            compare(findChild(button, "ripple").visible, !data.solid)
            if (!data.enabled) {
                verify(Qt.colorEqual(label.color, L.Theme.shadedBackground))
                verify(Qt.colorEqual(fill.border.color, L.Theme.shadedBackground))
            } else if (data.highlighted) {
                verify(Qt.colorEqual(label.color, button.Material.background))
            } else {
                verify(Qt.colorEqual(label.color, button.Material.accent))
            }
            verify(Qt.colorEqual(button.Material.accent, data.flat ? L.Theme.foreground : L.Theme.accent))
        }

        function test_fill_radii() {
            const button = createTemporaryObject(buttonComponent, root, { text: "Go" })
            const fill = findChild(button, "buttonFill")
            const shape = findChild(button, "rippleMaskShape")
            compare(fill.radius, 20)
            compare(fill.topLeftRadius, 20)
            button.topRightRadius = 4
            button.bottomLeftRadius = 0
            compare(fill.topRightRadius, 4)
            compare(shape.topRightRadius, 4)
            compare(shape.bottomLeftRadius, 0)
            compare(shape.bottomRightRadius, 20)
            verify(findChild(button, "rippleMask").maskSource === shape)
        }

        function test_ripple_active_on_hover_and_press() {
            const button = createTemporaryObject(buttonComponent, root, { text: "Go", x: 10, y: 10 })
            const ripple = findChild(button, "ripple")
            verify(!ripple.active)
            mouseMove(button, 20, 20)
            tryCompare(ripple, "active", true)
            mousePress(button, 20, 20)
            verify(ripple.pressed)
            mouseRelease(button, 20, 20)
            verify(!ripple.pressed)
            button.enabled = false
            verify(!ripple.active)
            mouseMove(root, root.width - 1, root.height - 1)
        }

        function test_elided_text_in_tool_tip() {
            const button = createTemporaryObject(buttonComponent, root, {
                text: "A caption far too long for the button", width: 120, x: 10, y: 10 })
            const tip = findChild(button, "buttonToolTip")
            tryCompare(findChild(button, "buttonLabel"), "truncated", true)
            compare(tip.text, "A caption far too long for the button")
            verify(!tip.visible)
            mouseMove(button, 30, 20)
            tryCompare(tip, "visible", true)
            button.toolTip.text = "Something else"
            compare(tip.text, "Something else")
            mouseMove(root, root.width - 1, root.height - 1)
            tryCompare(tip, "visible", false)
        }

        // A button reached by Tab is pressed by Return and Enter as by Space,
        // once per press; a checkable one toggles as a click does.
        function test_return_and_enter_press_the_focused_button_data() {
            return [
                { tag: "Return", key: Qt.Key_Return, checkable: false },
                { tag: "Enter", key: Qt.Key_Enter, checkable: false },
                { tag: "Space", key: Qt.Key_Space, checkable: false },
                { tag: "Return on a checkable button", key: Qt.Key_Return, checkable: true },
                { tag: "dashed button", key: Qt.Key_Return, checkable: false, dashed: true }
            ]
        }

        function test_return_and_enter_press_the_focused_button(data) {
            const field = createTemporaryObject(fieldComponent, root, { x: 10, y: 10 })
            const button = createTemporaryObject(data.dashed ? dashedComponent : buttonComponent, root,
                                                 { text: "Go", x: 10, y: 80, checkable: data.checkable })
            clickSpy.clear()
            clickSpy.target = button
            mouseClick(field)
            verify(field.activeFocus)
            keyClick(Qt.Key_Tab)
            verify(button.activeFocus)
            keyClick(data.key)
            compare(clickSpy.count, 1)
            compare(button.checked, data.checkable)
            clickSpy.target = null
        }

        function test_short_text_has_no_tool_tip() {
            const button = createTemporaryObject(buttonComponent, root, { text: "Go", x: 10, y: 10 })
            mouseMove(button, 30, 20)
            const tip = findChild(button, "buttonToolTip")
            compare(tip.text, "")
            verify(!tip.visible)
            mouseMove(root, root.width - 1, root.height - 1)
        }

        function test_markup_shown_as_text() {
            const button = createTemporaryObject(buttonComponent, root, { text: "<b>x</b>" })
            const label = findChild(button, "buttonLabel")
            compare(label.textFormat, Text.PlainText)
            compare(label.text.length, 8)
            const plain = createTemporaryObject(buttonComponent, root, { text: "<b>x</b>" })
            verify(label.implicitWidth > 3 * findChild(plain, "buttonLabel").font.pixelSize)
        }

        function isDark(c) {
            return c.r < 0.85 && c.g < 0.85 && c.b < 0.85
        }

        function isWhite(c) {
            return c.r > 0.95 && c.g > 0.95 && c.b > 0.95
        }

        // 120 x 40, thickness 1: the border lies at 1.5 pixels in from each
        // edge, dashes and gaps of 4 along the straight top edge.
        function test_dashed_button_border() {
            const button = createTemporaryObject(dashedComponent, root, { x: 20, y: 20, width: 120, height: 40 })
            const y = 20 + 1
            tryVerify(() => isDark(grabImage(root).pixel(20 + 1 + 10 + 2, y)))
            const image = grabImage(root)
            // Outside the border and inside it: nothing.
            verify(isWhite(image.pixel(20 + 60, 20 - 1)), "above")
            verify(isWhite(image.pixel(20 + 60, 20 + 5)), "inside")
            // Dash, gap, dash from the start of the straight edge at x + r.
            const start = 20 + 1.5 + 10
            for (let k = 0; k < 8; ++k) {
                const dashX = Math.floor(start + 8 * k + 2)
                const gapX = Math.floor(start + 8 * k + 6)
                verify(isDark(image.pixel(dashX, y)), "dash at " + dashX)
                verify(isWhite(image.pixel(gapX, y)), "gap at " + gapX)
            }
            // The corner is rounded: the bounding corner stays empty.
            verify(isWhite(image.pixel(21, 21)), "rounded corner")
            compare(button.radius, 10)
            compare(button.labelItem.horizontalAlignment, Text.AlignLeft)
        }

        function test_dashed_button_colour_follows_hover() {
            const button = createTemporaryObject(dashedComponent, root, { x: 20, y: 20, text: "Add" })
            verify(Qt.colorEqual(button.borderColor, L.Theme.shadedForeground))
            mouseMove(button, 10, 10)
            tryVerify(() => Qt.colorEqual(button.borderColor, L.Theme.foreground))
            verify(Qt.colorEqual(button.labelItem.color, L.Theme.foreground))
            mouseMove(root, root.width - 1, root.height - 1)
            tryVerify(() => Qt.colorEqual(button.borderColor, L.Theme.shadedForeground))
        }

        function test_check_box_sizes() {
            const box = createTemporaryObject(checkBoxComponent, root)
            compare(box.implicitWidth, 18)
            compare(box.implicitHeight, 18)
            box.text = "Blank"
            const label = findChild(box, "checkLabel")
            compare(box.implicitWidth, 18 + label.contentWidth + 15)
            compare(label.x + label.leftPadding, 18 + 15)
            compare(box.implicitHeight, 18 + label.implicitHeight + 15)
        }

        // Counts the dips of the indicator's scale below 1.
        function bounces(box, action) {
            const indicator = findChild(box, "checkIndicator")
            let dips = 0
            let down = false
            const watch = () => {
                if (indicator.scale < 1 && !down) {
                    down = true
                    ++dips
                } else if (indicator.scale === 1) {
                    down = false
                }
            }
            indicator.scaleChanged.connect(watch)
            action()
            tryVerify(() => dips > 0)
            tryCompare(indicator, "scale", 1)
            indicator.scaleChanged.disconnect(watch)
            return dips
        }

        function test_check_box_bounces_once_per_toggle() {
            const box = createTemporaryObject(checkBoxComponent, root, { x: 10, y: 10 })
            const mark = findChild(box, "checkMark")
            compare(bounces(box, () => mouseClick(box)), 1)
            verify(box.checked)
            tryCompare(mark, "scale", 1)
            compare(findChild(box, "checkCircle").border.width, 0)
            compare(bounces(box, () => mouseClick(box)), 1)
            tryCompare(mark, "scale", 0)
            tryCompare(findChild(box, "checkCircle").border, "width", 2)
        }

        function test_switch_knob_and_track() {
            const control = createTemporaryObject(switchComponent, root, { x: 10, y: 10 })
            const knob = findChild(control, "switchKnob")
            const track = findChild(control, "switchTrack")
            compare(knob.x, 1)
            verify(Qt.colorEqual(track.color, L.Theme.shadedForeground))
            compare(findChild(control, "switchIndicator").width, 28)
            control.toggle()
            tryCompare(knob, "x", 11)
            tryVerify(() => Qt.colorEqual(track.color, control.Material.accent))
            compare(findChild(control, "knobShadow").offsetX, -1)
            control.toggle()
            tryCompare(knob, "x", 1)
            tryVerify(() => Qt.colorEqual(track.color, L.Theme.shadedForeground))
            compare(findChild(control, "knobShadow").offsetX, 1)
        }
    }
}
