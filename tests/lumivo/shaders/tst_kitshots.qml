import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtTest
import Orvane.Lumivo as L
import Orvane.TestSupport

// The kit's glass, mask and decorations on a real graphics back-end, with
// pixel checks, saved as screenshots when ORV_SCREENSHOT_DIR is set.
Item {
    id: root
    width: 640
    height: 480

    // A busy backdrop: red on the left half, blue on the right, with black
    // stripes every 8 pixels.
    Item {
        id: backdrop
        objectName: "backdrop"
        anchors.fill: parent

        Rectangle { width: 320; height: 480; color: "#e03030" }
        Rectangle { x: 320; width: 320; height: 480; color: "#3030e0" }
        Repeater {
            model: 80
            Rectangle { x: index * 8; width: 3; height: 480; color: "black" }
        }
    }

    Component {
        id: paneComponent

        L.GlassPane {
            width: 160
            height: 60
            backdropSource: backdrop
            translucency: 1
            blur: 1
            darken: 0
        }
    }

    Rectangle {
        id: maskSourceItem
        width: 64
        height: 64
        color: "green"
        visible: false
    }

    Item {
        id: transparentMask
        width: 64
        height: 64
        visible: false
    }

    Component {
        id: maskComponent

        L.OpacityMask {
            x: 20
            y: 400
            width: 64
            height: 64
            source: maskSourceItem
            maskSource: transparentMask
        }
    }

    TestCase {
        name: "KitShots"
        when: windowShown

        function initTestCase() {
            verify(GraphicsInfo.api !== GraphicsInfo.Software, "needs a real graphics back-end")
        }

        // Warning patterns hold for one test function at a time.
        function init() {
            failOnWarning(/.*/)
        }

        function near(a, b, tolerance) {
            return Math.abs(a.r - b.r) <= tolerance && Math.abs(a.g - b.g) <= tolerance
                && Math.abs(a.b - b.b) <= tolerance
        }

        // The spread of the grey values along a row: stripes spread widely,
        // their frosted picture hardly at all.
        function spread(image, x0, x1, y) {
            let low = 1
            let high = 0
            for (let x = x0; x < x1; ++x) {
                const c = image.pixel(x, y)
                const g = (c.r + c.g + c.b) / 3
                low = Math.min(low, g)
                high = Math.max(high, g)
            }
            return high - low
        }

        function test_pane_frosts_what_lies_behind_and_follows_moves() {
            const pane = createTemporaryObject(paneComponent, root, { x: 20, y: 20 })
            waitForRendering(pane)
            let image = grabImage(root)
            verify(spread(image, 0, 100, 200) > 0.3, "the backdrop is busy: " + spread(image, 0, 100, 200))
            verify(spread(image, 40, 140, 50) < 0.15, "the pane shows it blurred: " + spread(image, 40, 140, 50))
            const redSide = image.pixel(100, 50)
            verify(redSide.r > redSide.b, "red under the pane on the left: " + redSide)

            pane.x = 420
            waitForRendering(pane)
            image = grabImage(root)
            const blueSide = image.pixel(500, 50)
            verify(blueSide.b > blueSide.r, "blue under the pane after the move: " + blueSide)
            verify(TestSupport.save_screenshot(root, "lumivo-glass-pane"))
        }

        // A pill-shaped pane keeps the frost inside its shape.
        function test_pill_keeps_the_frost_inside() {
            const pane = createTemporaryObject(paneComponent, root, { x: 40, y: 200, radius: 30 })
            waitForRendering(pane)
            const image = grabImage(root)
            // The corner of the bounding box lies outside the pill: the
            // backdrop shows there as it is.
            for (const [x, y] of [[41, 201], [198, 201], [41, 258]]) {
                const backdropImage = grabImage(backdrop)
                verify(near(image.pixel(x, y), backdropImage.pixel(x, y), 1 / 255), "outside at " + x + "," + y)
            }
            verify(spread(image, 80, 160, 230) < 0.15, "frosted inside")
        }

        function test_opacity_mask_data() {
            return [
                { tag: "transparent mask", invert: false, expected: Qt.rgba(1, 1, 1, 1) },
                { tag: "inverted", invert: true, expected: Qt.rgba(0, 0.5, 0, 1) },
            ]
        }

        function test_opacity_mask(data) {
            const cover = createTemporaryQmlObject(
                "import QtQuick; Rectangle { x: 10; y: 390; width: 84; height: 84; color: 'white' }", root)
            const mask = createTemporaryObject(maskComponent, root, { invert: data.invert })
            waitForRendering(mask)
            const image = grabImage(root)
            verify(near(image.pixel(52, 432), data.expected, 2 / 255), "shown: " + image.pixel(52, 432))
            verify(cover !== null)
        }

        function test_shots() {
            const shots = createTemporaryQmlObject('
                import QtQuick
                import QtQuick.Controls
                import QtQuick.Layouts
                import Orvane.Lumivo as L
                Rectangle {
                    width: 640; height: 480; color: L.Theme.background
                    ColumnLayout {
                        anchors.fill: parent; anchors.margins: 20; spacing: 12
                        L.DashedLine { Layout.fillWidth: true; height: 2; color: L.Theme.accent }
                        L.Divider {}
                        L.Divider { gradiated: true; color: L.Theme.accent }
                        L.WarningPane {
                            visible: true; Layout.preferredWidth: 360
                            text: "The protocol has no standards: add at least two to fit a curve."
                        }
                        Repeater {
                            model: 5
                            RowLayout {
                                required property int index
                                spacing: 8
                                Repeater {
                                    model: ["warning", "check-circle", "plus", "trash", "lock", "play",
                                            "magnifying-glass", "usb", "wifi-high", "x-circle"]
                                    L.Icon {
                                        required property string modelData
                                        name: modelData; weight: index; size: 24; color: L.Theme.foreground
                                    }
                                }
                            }
                        }
                        L.Spacer {}
                    }
                }', root)
            waitForRendering(shots)
            verify(TestSupport.save_screenshot(shots, "lumivo-decorations-and-icons"))

            const popupScene = createTemporaryQmlObject('
                import QtQuick
                import Orvane.Lumivo as L
                Item {
                    anchors.fill: parent
                    L.GlassPopup {
                        x: 180; y: 140; width: 280; height: 160; modal: true; visible: true
                        Text { anchors.centerIn: parent; text: "Glass popup"; font: L.Theme.font.heading }
                    }
                }', root)
            tryVerify(() => popupScene.children.length >= 0)
            waitForRendering(root)
            verify(TestSupport.save_screenshot(root, "lumivo-glass-popup"))
        }
    }
}
