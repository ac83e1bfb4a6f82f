import QtQuick
import QtTest
import Orvane.Lumivo as L

Item {
    id: root
    width: 200
    height: 200

    Rectangle {
        anchors.fill: parent
        color: "white"
    }

    MouseArea {
        id: below
        anchors.fill: parent
        property int clicks: 0
        onClicked: clicks += 1
    }

    Component {
        id: iconComponent

        L.Icon {
            color: "red"
        }
    }

    TestCase {
        name: "Icon"
        when: windowShown


        function init() {
            // Patterns hold for one test function at a time.
            failOnWarning(/.*/)
            below.clicks = 0
        }

        function imageOf(icon) {
            return findChild(icon, "iconImage")
        }

        function isRed(c) {
            return c.r > 0.9 && c.g < 0.1 && c.b < 0.1
        }

        function isWhite(c) {
            return c.r > 0.95 && c.g > 0.95 && c.b > 0.95
        }

        function test_path_rule_data() {
            return [
                { tag: "regular", weight: L.Icon.Regular, path: "icons/regular/warning.svg" },
                { tag: "bold", weight: L.Icon.Bold, path: "icons/bold/warning-bold.svg" },
                { tag: "light", weight: L.Icon.Light, path: "icons/light/warning-light.svg" },
                { tag: "thin", weight: L.Icon.Thin, path: "icons/thin/warning-thin.svg" },
                { tag: "fill", weight: L.Icon.Fill, path: "icons/fill/warning-fill.svg" },
            ]
        }

        function test_path_rule(data) {
            const icon = createTemporaryObject(iconComponent, root, { name: "warning", weight: data.weight })
            compare(icon.path, data.path)
            tryCompare(imageOf(icon), "source", "qrc:/qt/qml/Orvane/Lumivo/" + data.path)
            tryCompare(imageOf(icon), "status", Image.Ready)
        }

        function test_defaults() {
            const icon = createTemporaryObject(iconComponent, root)
            compare(icon.size, 20)
            compare(icon.weight, L.Icon.Regular)
            compare(L.Icon.Fill, 4)
            compare(icon.implicitWidth, 20)
            compare(icon.implicitHeight, 20)
        }

        function test_name_and_weight_changed_together_load_once() {
            const icon = createTemporaryObject(iconComponent, root, { name: "check" })
            tryCompare(imageOf(icon), "status", Image.Ready)
            const spy = createTemporaryObject(signalSpy, root, { target: imageOf(icon), signalName: "sourceChanged" })
            icon.name = "x"
            icon.weight = L.Icon.Bold
            tryCompare(imageOf(icon), "source", "qrc:/qt/qml/Orvane/Lumivo/icons/bold/x-bold.svg")
            compare(spy.count, 1)
        }

        // A filled disc: the tint inside the drawing, nothing outside it,
        // centred at its size in a larger item.
        function test_tinted_and_centred_data() {
            return [
                { tag: "item at its size", itemSize: 40, size: 40 },
                { tag: "larger item", itemSize: 100, size: 40 },
            ]
        }

        function test_tinted_and_centred(data) {
            const icon = createTemporaryObject(iconComponent, root, {
                name: "circle", weight: L.Icon.Fill, size: data.size, width: data.itemSize, height: data.itemSize })
            tryCompare(imageOf(icon), "status", Image.Ready)
            waitForRendering(icon)
            const image = grabImage(icon)
            const c = data.itemSize / 2
            const half = data.size / 2
            verify(isRed(image.pixel(c, c)), "centre " + image.pixel(c, c))
            verify(isRed(image.pixel(c - half * 0.6, c)), "inside the disc")
            verify(isWhite(image.pixel(c - half + 1, c - half + 1)), "corner of the drawing")
            if (data.itemSize > data.size)
                verify(isWhite(image.pixel(c - half - 3, c)), "outside the icon")
            compare(imageOf(icon).width, data.size)
            compare(imageOf(icon).x, (data.itemSize - data.size) / 2)
        }

        function test_nothing_drawn_for_an_empty_name() {
            const icon = createTemporaryObject(iconComponent, root, { size: 40 })
            compare(icon.implicitWidth, 40)
            compare(icon.implicitHeight, 40)
            waitForRendering(icon)
            const image = grabImage(icon)
            for (let y = 2; y < 40; y += 6)
                for (let x = 2; x < 40; x += 6)
                    verify(isWhite(image.pixel(x, y)), "at " + x + "," + y)
        }

        // The image's own warning, which Qt's icon image gives for each of
        // its two load attempts; nothing else is said.
        function test_unknown_name_draws_nothing_with_the_image_warning() {
            ignoreWarning(/Cannot open: qrc:\/qt\/qml\/Orvane\/Lumivo\/icons\/regular\/no-such-icon\.svg/)
            ignoreWarning(/Cannot open: qrc:\/qt\/qml\/Orvane\/Lumivo\/icons\/regular\/no-such-icon\.svg/)
            const icon = createTemporaryObject(iconComponent, root, { name: "no-such-icon", size: 40 })
            tryCompare(imageOf(icon), "status", Image.Error)
            compare(icon.implicitWidth, 40)
            waitForRendering(icon)
            const image = grabImage(icon)
            verify(isWhite(image.pixel(20, 20)))
        }

        function test_click_reaches_the_item_below() {
            const icon = createTemporaryObject(iconComponent, root, { name: "check", x: 50, y: 50 })
            mouseClick(icon)
            compare(below.clicks, 1)
        }

        function test_tool_tip_shows_on_hover() {
            const icon = createTemporaryObject(iconComponent, root, { name: "check", x: 50, y: 50 })
            icon.toolTip.text = "Checked"
            verify(!icon.toolTip.visible)
            mouseMove(icon)
            tryCompare(icon.toolTip, "visible", true)
            mouseMove(root, 190, 190)
            tryCompare(icon.toolTip, "visible", false)
        }
    }

    Component {
        id: signalSpy
        SignalSpy {}
    }
}
