import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtTest
import Orvane.Lumivo as L
import Orvane.TestSupport

// The kit's text inputs, selection bars and geometry debugger on a real
// graphics back-end: the floating label cuts its gap into the border, a
// segment's ripple keeps the marker's corners; saved as screenshots when
// ORV_SCREENSHOT_DIR is set.
Item {
    id: root
    width: 640
    height: 480

    Rectangle {
        anchors.fill: parent
        color: L.Theme.background
    }

    Component {
        id: fieldComponent
        L.TextField {
            x: 40
            y: 40
            placeholderText: "Name"
            Material.background: L.Theme.background
            Material.accent: "#0000ff"
        }
    }

    Component {
        id: barComponent
        L.SelectionBar {
            x: 40
            y: 40
            model: ["One", "Two", "Three"]
            currentIndex: 2
        }
    }

    TestCase {
        name: "InputShots"
        when: windowShown

        function initTestCase() {
            verify(GraphicsInfo.api !== GraphicsInfo.Software, "needs a real graphics back-end")
        }

        function init() {
            failOnWarning(/.*/)
            mouseMove(root, root.width - 1, root.height - 1)
        }

        function differ(a, b) {
            return Math.abs(a.r - b.r) + Math.abs(a.g - b.g) + Math.abs(a.b - b.b) > 3 / 255
        }

        // The floating label's patch hides the border behind it; beside it
        // the accent border shows. Before focus the border runs there.
        function test_floating_label_cuts_the_border() {
            const field = createTemporaryObject(fieldComponent, root)
            waitForRendering(field)
            verify(differ(grabImage(root).pixel(40 + 11, 40), L.Theme.background), "border before focus")
            field.forceActiveFocus()
            const scaling = findChild(field, "placeholderScale")
            tryCompare(scaling, "xScale", 10 / 13)
            tryCompare(findChild(field, "placeholder"), "y", -findChild(field, "placeholder").height / 2)
            waitForRendering(field)
            const image = grabImage(root)
            // In the patch's left margin, before the label's first letter.
            const gap = image.pixel(40 + 11, 40)
            verify(!differ(gap, L.Theme.background), "gap in the border: " + gap)
            const border = image.pixel(40 + 150, 40)
            verify(border.b > 0.8 && border.r < 0.3, "accent border: " + border)
        }

        // Hovering a segment tints its ripple inside the marker's rounded
        // corners only.
        function test_segment_ripple_keeps_the_corners() {
            const bar = createTemporaryObject(barComponent, root)
            const button = findChild(bar.contentItem.itemAtIndex(0), "segmentButton")
            waitForRendering(bar)
            const before = grabImage(root)
            mouseMove(button, 32, 14)
            const ripple = findChild(button, "ripple")
            tryCompare(ripple, "active", true)
            const inside = [43 + 32, 43 + 14]
            tryVerify(() => differ(grabImage(root).pixel(inside[0], inside[1]), before.pixel(inside[0], inside[1])))
            const after = grabImage(root)
            verify(!differ(after.pixel(43, 43), before.pixel(43, 43)), "rounded corner untouched")
            verify(differ(after.pixel(43 + 8, 43 + 1), before.pixel(43 + 8, 43 + 1)), "top edge tinted")
        }

        function test_shots() {
            const page = createTemporaryQmlObject('
                import QtQuick
                import QtQuick.Layouts
                import Orvane.Lumivo as L
                Rectangle {
                    width: 640; height: 480; color: L.Theme.background
                    ColumnLayout {
                        x: 20; y: 20; spacing: 16
                        RowLayout {
                            spacing: 10
                            L.TextField { placeholderText: "Resting" }
                            L.TextField { placeholderText: "Floating"; text: "With text" }
                            L.TextField { placeholderText: "Disabled"; text: "Disabled"; enabled: false }
                        }
                        RowLayout {
                            spacing: 10
                            L.SearchField { placeholderText: "Search" }
                            L.SearchField { placeholderText: "Search"; text: "plate" }
                            L.PasswordField { placeholderText: "Password"; text: "secret" }
                        }
                        RowLayout {
                            spacing: 10
                            L.PasswordField { placeholderText: "Password"; text: "secret"; echo: true }
                            L.TextField {
                                id: focused
                                objectName: "focusedField"
                                placeholderText: "Focused"
                            }
                            L.TextArea { placeholderText: "Description"; text: "First line\\nSecond line\\nThird line" }
                        }
                        L.SelectionBar { model: ["1", "2", "3"] }
                        L.SelectionBar { model: ["Absorbance", "Fluorescence", "Luminescence"]; currentIndex: 1 }
                        L.SelectionBar { model: [405, 450, 492, 620]; dividers: true; currentIndex: 1 }
                        L.SelectionBar { model: ["Measured", "Predefined"]; currentIndex: 0; enabled: false }
                        Rectangle {
                            objectName: "inspected"
                            implicitWidth: 120; implicitHeight: 35; color: L.Theme.shadedBackground
                            L.GeometryDebugger {}
                        }
                    }
                }', root)
            findChild(page, "focusedField").forceActiveFocus()
            tryCompare(findChild(findChild(page, "focusedField"), "placeholderScale"), "xScale", 10 / 13)
            const inspected = findChild(page, "inspected")
            const centre = inspected.mapToItem(root, 60, 17)
            // The debugger finds its place on its first timer run after the layout.
            tryVerify(() => inspected.mapToItem(null, 0, 0).y > 0)
            mouseMove(root, centre.x, centre.y)
            mousePress(root, centre.x, centre.y)
            for (let i = 1; i <= 6; ++i)
                mouseMove(root, centre.x + 20 * i, centre.y - 5 * i)
            waitForRendering(root)
            verify(TestSupport.save_screenshot(root, "lumivo-inputs-and-selection-bars"))
            mouseRelease(root, centre.x + 120, centre.y - 30)
        }
    }
}
