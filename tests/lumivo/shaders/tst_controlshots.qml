import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtTest
import Orvane.Lumivo as L
import Orvane.TestSupport

// The kit's buttons, toggles, combo box, list rows and run button on a real
// graphics back-end: the press ripples take each fill's rounded shape; saved
// as screenshots when ORV_SCREENSHOT_DIR is set.
Item {
    id: root
    width: 640
    height: 480

    Rectangle {
        anchors.fill: parent
        color: L.Theme.background
    }

    ListModel {
        id: devices
        ListElement { name: "Reader A"; serial: "ORV1"; connectionIcon: "usb"; compatible: true; busy: false }
        ListElement { name: "Reader B"; serial: "ORV2"; connectionIcon: "wifi-high"; compatible: true; busy: true }
        ListElement { name: "Reader C"; serial: "ORV3"; connectionIcon: "usb"; compatible: false; busy: false }
    }

    Component {
        id: buttonComponent
        L.Button {
            x: 40
            y: 40
            width: 160
            text: "Ripple"
            topLeftRadius: 0
        }
    }

    Component {
        id: rowListComponent
        ListView {
            property int currentHoveredIndex: -1
            x: 40
            y: 40
            width: 200
            height: 120
            currentIndex: -1
            model: 2
            delegate: L.ListSelectorDelegate {
                topRadius: index === 0 ? 20 : 0
                bottomRadius: 0
                primaryLabel.text: "Row " + index
            }
        }
    }

    Component {
        id: comboComponent
        L.ComboBox {
            x: 40
            y: 40
            width: 160
            model: ["One", "Two"]
        }
    }

    Component {
        id: runComponent
        L.RunButton {
            actionText: "Run"
            incompatibleMessage: "Filter not supported"
            busyMessage: "Device is busy"
            listHeaderText: "Available Devices"
            model: devices
        }
    }

    TestCase {
        name: "ControlShots"
        when: windowShown

        function initTestCase() {
            verify(GraphicsInfo.api !== GraphicsInfo.Software, "needs a real graphics back-end")
        }

        function init() {
            failOnWarning(/.*/)
        }

        function differ(a, b) {
            return Math.abs(a.r - b.r) + Math.abs(a.g - b.g) + Math.abs(a.b - b.b) > 3 / 255
        }

        // Hovering turns the ripple's tint on: it changes the pixels inside
        // the rounded shape and leaves the bounding corner outside it alone.
        function rippleKeepsShape(item, hoverTarget, roundCorner, squareCorner, inside) {
            waitForRendering(item)
            const before = grabImage(root)
            mouseMove(hoverTarget, 20, 10)
            const ripple = findChild(item, "ripple")
            tryCompare(ripple, "active", true)
            tryVerify(() => differ(grabImage(root).pixel(inside[0], inside[1]), before.pixel(inside[0], inside[1])))
            const after = grabImage(root)
            verify(!differ(after.pixel(roundCorner[0], roundCorner[1]), before.pixel(roundCorner[0], roundCorner[1])),
                   "round corner untouched")
            if (squareCorner)
                verify(differ(after.pixel(squareCorner[0], squareCorner[1]),
                              before.pixel(squareCorner[0], squareCorner[1])), "square corner tinted")
            mouseMove(root, root.width - 1, root.height - 1)
            tryCompare(ripple, "active", false)
        }

        function test_button_ripple_takes_fill_shape() {
            const button = createTemporaryObject(buttonComponent, root)
            rippleKeepsShape(button, button, [40 + 159, 40], [41, 41], [40 + 8, 40 + 20])
        }

        function test_row_ripple_takes_fill_shape() {
            const list = createTemporaryObject(rowListComponent, root)
            waitForRendering(list)
            const row = list.itemAtIndex(0)
            rippleKeepsShape(row, row, [40, 40], null, [40 + 100, 40 + row.height / 2])
        }

        function test_combo_ripple_takes_fill_shape() {
            const combo = createTemporaryObject(comboComponent, root)
            rippleKeepsShape(combo, combo, [40, 40], null, [40 + 60, 40 + 17])
        }

        function test_shots() {
            const page = createTemporaryQmlObject('
                import QtQuick
                import QtQuick.Controls
                import QtQuick.Layouts
                import Orvane.Lumivo as L
                Rectangle {
                    width: 640; height: 480; color: L.Theme.background
                    ColumnLayout {
                        x: 20; y: 20; spacing: 12
                        RowLayout {
                            spacing: 10
                            L.Button { text: "Plain" }
                            L.Button { text: "Highlighted"; highlighted: true }
                            L.Button { text: "Flat"; flat: true }
                            L.Button { text: "Disabled flat"; flat: true; enabled: false }
                            L.Button { icon.name: "star"; checkable: true; checked: true; flat: true }
                        }
                        RowLayout {
                            spacing: 10
                            L.Button { text: "Disabled"; enabled: false }
                            L.Button { text: "A caption far too long"; Layout.preferredWidth: 120 }
                            L.DashedButton { text: "Add step"; icon.name: "plus" }
                        }
                        RowLayout {
                            spacing: 20
                            L.CheckBox { text: "Checked"; checked: true }
                            L.CheckBox { text: "Unchecked" }
                            L.Switch { text: "On"; checked: true }
                            L.Switch { text: "Off" }
                            L.ComboBox { model: ["Absorbance", "Fluorescence"] }
                        }
                        ListView {
                            property int currentHoveredIndex: -1
                            Layout.preferredWidth: 300; Layout.preferredHeight: 150
                            currentIndex: -1
                            model: ["Protocol one", "Protocol two", "Protocol three"]
                            delegate: L.ListSelectorDelegate {
                                required property string modelData
                                current: index === 1
                                topRadius: 10; bottomRadius: 10
                                primaryLabel.text: modelData
                                secondaryLabel.text: "Last changed today"
                                secondaryLabel.font: L.Theme.font.small
                            }
                        }
                        RowLayout {
                            spacing: 20
                            L.RunButton { actionText: "Run"; model: 0 }
                            L.SelectionSlider { model: 3; value: 1 }
                            L.ProgressBar { from: 0; to: 1; value: 0.4 }
                            L.ProgressBar { indeterminate: true; Layout.preferredWidth: 120 }
                        }
                    }
                }', root)
            const runs = createTemporaryQmlObject('
                import QtQuick
                import QtQuick.Layouts
                RowLayout { x: 20; y: 420; spacing: 20 }', root)
            const noSelection = createTemporaryObject(runComponent, runs)
            const available = createTemporaryObject(runComponent, runs, { currentIndex: 0 })
            const apart = createTemporaryObject(runComponent, runs, { currentIndex: 1, spacing: 6 })
            waitForRendering(root)
            verify(noSelection.width > 0 && available.width > 0 && apart.width > 0)
            verify(TestSupport.save_screenshot(root, "lumivo-buttons-and-toggles"))
        }

        // The picture is drawn only through the box's rounded shape.
        function test_image_selector_filled_face() {
            const selector = createTemporaryQmlObject('
                import QtQuick
                import Orvane.Lumivo as L
                L.ImageSelector { x: 40; y: 40; topInset: 0; bottomInset: 0 }', root)
            selector.image = lumivoTest.solid_image(200, 100, "red")
            waitForRendering(selector)
            const image = grabImage(root)
            const middle = image.pixel(140, 90)
            verify(middle.r > 0.9 && middle.g < 0.1, "picture shown: " + middle)
            const corner = image.pixel(40, 40)
            verify(!(corner.r > 0.9 && corner.g < 0.1), "rounded corner left out: " + corner)
            verify(TestSupport.save_screenshot(selector, "lumivo-image-selector-filled"))
        }

        function test_run_button_popup_shot() {
            const button = createTemporaryObject(runComponent, root, { x: 300, y: 400, currentIndex: 0 })
            mouseClick(findChild(button, "deviceButton"))
            const popup = findChild(button, "runButtonPopup")
            tryCompare(popup, "opened", true)
            waitForRendering(root)
            verify(TestSupport.save_screenshot(root, "lumivo-run-button-popup"))
            popup.close()
            tryCompare(popup, "visible", false)
        }
    }
}
