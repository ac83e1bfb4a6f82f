import QtQuick
import QtQuick.Controls.Material
import QtTest
import Orvane.Lumivo as L

Item {
    id: root
    width: 500
    height: 200

    Component {
        id: barComponent
        L.SelectionBar {
            x: 20
            y: 20
            model: ["1", "2", "3"]
        }
    }

    // A host that sets the index while it and the bar are created, and reads
    // the value in its activation handler.
    Component {
        id: hostComponent
        Item {
            property alias bar: hostedBar
            property var written: []
            L.SelectionBar {
                id: hostedBar
                model: [{ name: "Absorbance", value: 10 }, { name: "Fluorescence", value: 20 }]
                textRole: "name"
                valueRole: "value"
                currentIndex: 1
                onActivated: parent.written.push(currentValue)
            }
        }
    }

    SignalSpy {
        id: activatedSpy
        signalName: "activated"
    }

    SignalSpy {
        id: valueSpy
        signalName: "currentValueChanged"
    }

    TestCase {
        name: "SelectionBar"
        when: windowShown

        function init() {
            failOnWarning(/.*/)
            mouseMove(root, root.width - 1, root.height - 1)
        }

        function makeBar(properties) {
            const bar = createTemporaryObject(barComponent, root, properties || {})
            activatedSpy.target = bar
            activatedSpy.clear()
            valueSpy.target = bar
            valueSpy.clear()
            return bar
        }

        function listOf(bar) {
            return findChild(bar, "selectionBarList")
        }

        function segment(bar, index) {
            return listOf(bar).itemAtIndex(index)
        }

        function buttonOf(bar, index) {
            return findChild(segment(bar, index), "segmentButton")
        }

        function marker(bar) {
            return listOf(bar).highlightItem
        }

        // One user action or host write and what the bar shows after it.
        function test_choices_data() {
            return [
                { tag: "fresh bar", start: -1, action: "none", index: -1, value: undefined, activated: [] },
                { tag: "click on a segment", start: -1, action: "click 1", index: 1, value: "2", activated: [1] },
                { tag: "click on the current segment", start: 2, action: "click 2", index: 2, value: "3",
                  activated: [2] },
                { tag: "Right with nothing current", start: -1, action: "Right", index: 0, value: "1",
                  activated: [0] },
                { tag: "Left with nothing current", start: -1, action: "Left", index: 0, value: "1",
                  activated: [0] },
                { tag: "Right", start: 0, action: "Right", index: 1, value: "2", activated: [1] },
                { tag: "Right on the last", start: 2, action: "Right", index: 2, value: "3", activated: [2] },
                { tag: "Left", start: 2, action: "Left", index: 1, value: "2", activated: [1] },
                { tag: "Left on the first", start: 0, action: "Left", index: 0, value: "1", activated: [0] },
                { tag: "host clears", start: 1, action: "host -1", index: -1, value: undefined, activated: [] },
                { tag: "host sets", start: -1, action: "host 2", index: 2, value: "3", activated: [] },
                { tag: "host beyond the last", start: 1, action: "host 5", index: 5, value: "2", activated: [] },
            ]
        }

        function test_choices(data) {
            const bar = makeBar(data.start >= 0 ? { currentIndex: data.start } : {})
            compare(bar.currentIndex, data.start)
            const list = listOf(bar)
            // Index and value as the activation handler sees them.
            let seen = null
            bar.activated.connect(index => { seen = { index: bar.currentIndex, value: bar.currentValue } })
            const words = data.action.split(" ")
            if (words[0] === "click")
                mouseClick(buttonOf(bar, Number(words[1])))
            else if (words[0] === "host")
                bar.currentIndex = Number(words[1])
            else if (words[0] !== "none") {
                list.forceActiveFocus()
                keyClick(words[0] === "Right" ? Qt.Key_Right : Qt.Key_Left)
            }
            compare(bar.currentIndex, data.index)
            compare(bar.currentValue, data.value)
            compare(activatedSpy.count, data.activated.length)
            for (let i = 0; i < data.activated.length; ++i)
                compare(activatedSpy.signalArguments[i][0], data.activated[i])
            if (data.activated.length > 0) {
                compare(seen.index, data.index)
                compare(seen.value, data.value)
            }
            const current = data.index >= 0 && data.index < 3
            compare(marker(bar) !== null && marker(bar).visible, current)
            if (current) {
                tryCompare(marker(bar), "x", segment(bar, data.index).x)
                compare(marker(bar).width, segment(bar, data.index).width)
            }
        }

        function test_value_changes_notified() {
            const bar = makeBar()
            mouseClick(buttonOf(bar, 1))
            compare(valueSpy.count, 1)
            // The same choice again changes nothing.
            mouseClick(buttonOf(bar, 1))
            compare(valueSpy.count, 1)
            compare(activatedSpy.count, 2)
            bar.currentIndex = -1
            compare(valueSpy.count, 2)
            compare(bar.currentValue, undefined)
        }

        function test_marker_slides_to_a_new_segment() {
            const bar = makeBar({ currentIndex: 0 })
            const backdrop = findChild(marker(bar), "selectionBarBackdrop")
            compare(backdrop.radius, L.Theme.radiusSmall)
            verify(Qt.colorEqual(backdrop.color, bar.Material.background))
            // Appears under the first current segment without motion.
            compare(marker(bar).x, 0)
            mouseClick(buttonOf(bar, 2))
            verify(marker(bar).x < segment(bar, 2).x)
            tryCompare(marker(bar), "x", segment(bar, 2).x)
        }

        function test_divider_rule_data() {
            return [
                { tag: "index 1", dividers: true, index: 1, shown: [false, false, false, true] },
                { tag: "nothing current", dividers: true, index: -1, shown: [false, true, true, true] },
                { tag: "first current", dividers: true, index: 0, shown: [false, false, true, true] },
                { tag: "last current", dividers: true, index: 3, shown: [false, true, true, false] },
                { tag: "no dividers", dividers: false, index: -1, shown: [false, false, false, false] },
            ]
        }

        function test_divider_rule(data) {
            const bar = makeBar({ model: ["a", "b", "c", "d"], dividers: data.dividers, currentIndex: data.index })
            for (let i = 0; i < 4; ++i) {
                const divider = findChild(segment(bar, i), "segmentDivider")
                compare(divider.visible, data.shown[i], "divider " + i)
                compare(divider.height, 20)
                compare(divider.width, 1)
                compare(divider.x, 0)
            }
        }

        function test_no_hover_tint_on_the_current_segment() {
            const bar = makeBar({ currentIndex: 1 })
            mouseMove(buttonOf(bar, 1), 10, 10)
            verify(!buttonOf(bar, 1).hovered)
            verify(!findChild(buttonOf(bar, 1), "ripple").active)
            mouseMove(buttonOf(bar, 0), 10, 10)
            tryCompare(findChild(buttonOf(bar, 0), "ripple"), "active", true)
            const ripple = findChild(buttonOf(bar, 0), "ripple")
            verify(ripple.clip)
            compare(ripple.clipRadius, L.Theme.radiusSmall)
        }

        function test_numbers_report_numbers() {
            const bar = makeBar({ model: [405, 450, 492] })
            compare(findChild(buttonOf(bar, 2), "segmentLabel").text, "492")
            mouseClick(buttonOf(bar, 1))
            compare(bar.currentValue, 450)
            compare(typeof bar.currentValue, "number")
        }

        function test_records_through_roles() {
            const bar = makeBar({ model: [{ name: "Yes", value: true }, { name: "No", value: false }, { other: 1 }],
                                  textRole: "name", valueRole: "value" })
            compare(buttonOf(bar, 0).text, "Yes")
            // A missing field: an empty segment with no value.
            compare(buttonOf(bar, 2).text, "")
            mouseClick(buttonOf(bar, 1))
            compare(bar.currentValue, false)
            mouseClick(buttonOf(bar, 2))
            compare(bar.currentValue, undefined)
            mouseClick(buttonOf(bar, 0))
            compare(bar.currentValue, true)
        }

        function test_plain_text_segments() {
            const bar = makeBar({ model: ["<b>x</b>"] })
            const label = findChild(buttonOf(bar, 0), "segmentLabel")
            compare(label.textFormat, Text.PlainText)
            compare(label.text, "<b>x</b>")
        }

        function test_host_index_before_the_segments() {
            const host = createTemporaryObject(hostComponent, root)
            compare(host.bar.currentIndex, 1)
            compare(host.bar.currentValue, 20)
            compare(buttonOf(host.bar, 1).text, "Fluorescence")
            mouseClick(buttonOf(host.bar, 1))
            compare(host.written, [20])
        }

        function test_implicit_size_follows_the_texts() {
            const bar = makeBar()
            compare(bar.implicitHeight, 35)
            compare(bar.padding, 3)
            compare(bar.background.radius, 10)
            // Short texts keep the style's minimum button width.
            compare(bar.implicitWidth, 3 * 64 + 6)
            compare(segment(bar, 0).height, 29)
            bar.model = ["Absorbance", "Fluorescence", "Luminescence and more"]
            listOf(bar).forceLayout()
            let sum = 0
            for (let i = 0; i < 3; ++i) {
                const button = buttonOf(bar, i)
                compare(button.width, Math.max(64, findChild(button, "segmentLabel").implicitWidth + 20))
                sum += button.width
            }
            verify(sum > 3 * 64)
            compare(bar.implicitWidth, sum + 6)
            bar.font.pixelSize = 30
            compare(bar.implicitHeight, 35)
            bar.model = ["a"]
            listOf(bar).forceLayout()
            compare(bar.implicitWidth, 64 + 6)
        }

        function test_replacing_the_model_resets_the_index() {
            const bar = makeBar({ currentIndex: 2 })
            bar.model = ["x", "y"]
            compare(bar.currentIndex, 0)
            compare(bar.currentValue, "x")
            bar.model = []
            compare(bar.currentIndex, -1)
            compare(bar.currentValue, undefined)
            compare(activatedSpy.count, 0)
        }

        function test_disabled_takes_no_input() {
            const bar = makeBar({ currentIndex: 0, enabled: false })
            mouseClick(buttonOf(bar, 1))
            listOf(bar).forceActiveFocus()
            verify(!listOf(bar).activeFocus)
            keyClick(Qt.Key_Right)
            compare(bar.currentIndex, 0)
            compare(activatedSpy.count, 0)
            verify(!findChild(buttonOf(bar, 1), "ripple").active)
            verify(Qt.colorEqual(findChild(buttonOf(bar, 1), "segmentLabel").color,
                                 buttonOf(bar, 1).Material.hintTextColor))
            verify(marker(bar).visible)
        }
    }
}
