import QtQuick
import QtQuick.Controls
import QtTest
import Orvane.Lumivo as L

Item {
    id: root
    width: 500
    height: 400

    QtObject { id: deviceA; objectName: "A" }
    QtObject { id: deviceB; objectName: "B" }
    QtObject { id: deviceC; objectName: "C" }
    QtObject { id: deviceD; objectName: "D" }

    ListModel {
        id: devices
    }

    Component {
        id: runComponent
        L.RunButton {
            x: 250
            y: 340
            actionText: "Run"
            incompatibleMessage: "Filter not supported"
            busyMessage: "Device is busy"
            listHeaderText: "Available Devices"
            model: devices
        }
    }

    SignalSpy {
        id: actionSpy
        signalName: "actionClicked"
    }

    SignalSpy {
        id: itemSpy
        signalName: "itemActivated"
    }

    TestCase {
        name: "RunButton"
        when: windowShown

        function init() {
            failOnWarning(/.*/)
            devices.clear()
            devices.append({ name: "Reader A", serial: "ORV1", connectionIcon: "usb", compatible: true,
                             busy: false, device: deviceA })
            devices.append({ name: "Reader B", serial: "ORV2", connectionIcon: "wifi-high", compatible: true,
                             busy: true, device: deviceB })
            devices.append({ name: "Reader C", serial: "ORV3", connectionIcon: "usb", compatible: false,
                             busy: false, device: deviceC })
        }

        function makeButton(properties) {
            const button = createTemporaryObject(runComponent, root, properties || {})
            actionSpy.target = button
            itemSpy.target = button
            actionSpy.clear()
            itemSpy.clear()
            waitForRendering(button)
            return button
        }

        function part(button, name) {
            return findChild(button, name)
        }

        function test_state_table_data() {
            return [
                { tag: "no current row", index: -1, emits: false, busyNotice: false,
                  primary: "", secondary: "" },
                { tag: "available", index: 0, emits: true, busyNotice: false, primary: "Reader A",
                  secondary: "ORV1" },
                { tag: "busy", index: 1, emits: false, busyNotice: true, primary: "Reader B", secondary: "ORV2" },
                { tag: "incompatible", index: 2, emits: false, busyNotice: false, primary: "Reader C",
                  secondary: "ORV3" },
            ]
        }

        function test_state_table(data) {
            const button = makeButton({ currentIndex: data.index })
            compare(button.primaryText, data.primary)
            compare(button.secondaryText, data.secondary)
            compare(part(button, "currentTextLayout").visible, data.index >= 0)
            compare(part(button, "noSelectionLine").visible, data.index < 0)
            compare(part(button, "busyMessage").visible, data.busyNotice)
            verify(part(button, "deviceButton").visible)
            mouseClick(part(button, "runButton"))
            compare(actionSpy.count, data.emits ? 1 : 0)
            const animation = part(button, "attentionAnimation")
            compare(animation.running, !data.emits)
            if (!data.emits) {
                tryVerify(() => part(button, "warningAttentionBox").opacity > 0)
                if (data.index >= 0)
                    tryVerify(() => part(button, "currentTextLayout").opacity < 1)
                if (data.busyNotice)
                    tryVerify(() => part(button, "busyMessage").opacity > 0)
                tryCompare(animation, "running", false, 4000)
                compare(part(button, "warningAttentionBox").opacity, 0)
                compare(part(button, "busyMessage").opacity, 0)
                compare(part(button, "currentTextLayout").opacity, 1)
            }
        }

        function test_empty_model_refuses_silently() {
            devices.clear()
            const button = makeButton()
            compare(button.count, 0)
            verify(button.empty)
            verify(!part(button, "deviceButton").visible)
            verify(!part(button, "separator").visible)
            mouseClick(part(button, "runButton"))
            compare(actionSpy.count, 0)
            button.emptyMessage = "Nothing here"
            compare(findChild(button, "emptyMessage"), null)
        }

        function test_repeated_refusals_restart_the_animation() {
            const button = makeButton({ currentIndex: 1 })
            const notice = part(button, "busyMessage")
            const animation = part(button, "attentionAnimation")
            mouseClick(part(button, "runButton"))
            tryCompare(notice, "opacity", 1)
            mouseClick(part(button, "runButton"))
            // Back to the first step: the notice starts transparent again.
            verify(notice.opacity < 1)
            verify(animation.running)
            tryCompare(notice, "opacity", 1)
            tryCompare(animation, "running", false, 4000)
            compare(notice.opacity, 0)
            compare(actionSpy.count, 0)
        }

        function test_item_activated() {
            const button = makeButton()
            button.currentIndex = 0
            compare(itemSpy.count, 1)
            verify(itemSpy.signalArguments[0][0].device === deviceA)
            // The current row's own busy flag.
            devices.setProperty(0, "busy", true)
            compare(itemSpy.count, 2)
            compare(itemSpy.signalArguments[1][0].busy, true)
            mouseClick(part(button, "runButton"))
            compare(actionSpy.count, 0)
            // Other rows' flags: nothing.
            devices.setProperty(1, "busy", false)
            devices.setProperty(2, "compatible", true)
            compare(itemSpy.count, 2)
            // Rows moved so that another record stands at the index.
            devices.move(1, 0, 1)
            compare(itemSpy.count, 3)
            compare(button.primaryText, "Reader B")
            // Back to no current row.
            button.currentIndex = -1
            compare(itemSpy.count, 4)
            compare(itemSpy.signalArguments[3][0], undefined)
            compare(button.primaryText, "")
        }

        function test_current_value_device() {
            const button = makeButton({ currentIndex: 2 })
            verify(button.currentValue.device === deviceC)
            compare(button.currentValue.serial, "ORV3")
            button.currentIndex = -1
            compare(button.currentValue, undefined)
        }

        function openPopup(button) {
            mouseClick(part(button, "deviceButton"))
            const popup = part(button, "runButtonPopup")
            tryCompare(popup, "opened", true)
            const list = popup.contentItem
            tryVerify(() => list.count === devices.count && list.itemAtIndex(0) !== null)
            return popup
        }

        function test_popup_geometry() {
            const button = makeButton({ currentIndex: 0 })
            const popup = openPopup(button)
            compare(popup.x + popup.width, button.width)
            compare(popup.y, -(popup.height + L.Theme.spacing))
            const list = popup.contentItem
            compare(list.currentIndex, -1)
            compare(popup.width, list.implicitWidth)
            compare(popup.height, list.implicitHeight)
            // Rows: texts, icon, the warning line where not available.
            const rowB = list.itemAtIndex(1)
            compare(rowB.primaryLabel.text, "Reader B")
            compare(rowB.leftIcon.name, "wifi-high")
            verify(findChild(rowB, "warningMessage").visible)
            compare(findChild(rowB, "warningLabel").text, "Device is busy")
            compare(findChild(list.itemAtIndex(2), "warningLabel").text, "Filter not supported")
            verify(!findChild(list.itemAtIndex(0), "warningMessage").visible)
            verify(list.itemAtIndex(2).isLast)
            compare(list.itemAtIndex(2).bottomRadius, 10)
            compare(list.itemAtIndex(0).bottomRadius, 0)
            popup.close()
            tryCompare(popup, "visible", false)
        }

        function test_popup_capped_by_short_window() {
            for (let i = 0; i < 40; ++i)
                devices.append({ name: "Extra " + i, serial: "X" + i, connectionIcon: "usb", compatible: true,
                                 busy: false, device: deviceD })
            const button = makeButton({ currentIndex: 0 })
            const popup = openPopup(button)
            verify(popup.contentItem.contentHeight > root.Window.height)
            compare(popup.height, root.Window.height - popup.topMargin - popup.bottomMargin)
            verify(popup.contentItem.ScrollIndicator.vertical.size < 1)
            popup.close()
            tryCompare(popup, "visible", false)
        }

        function test_pick_rows_data() {
            return [
                { tag: "compatible", row: 0, picked: true },
                { tag: "compatible and busy", row: 1, picked: true },
                { tag: "not compatible", row: 2, picked: false },
                { tag: "without compatible role", row: 3, picked: false },
            ]
        }

        function test_pick_rows(data) {
            devices.append({ name: "Reader D", serial: "ORV4", connectionIcon: "usb", busy: false,
                             device: deviceD })
            const button = makeButton()
            const popup = openPopup(button)
            const row = popup.contentItem.itemAtIndex(data.row)
            const frame = findChild(row, "delegateWarningAttentionBox")
            mouseClick(row, row.width / 2, 10)
            if (data.picked) {
                tryCompare(popup, "visible", false)
                compare(button.currentIndex, data.row)
                compare(itemSpy.count, 1)
            } else {
                tryVerify(() => frame.opacity > 0)
                verify(popup.visible)
                compare(button.currentIndex, -1)
                compare(itemSpy.count, 0)
                popup.close()
                tryCompare(popup, "visible", false)
            }
        }

        function test_repicking_current_row_emits_nothing() {
            const button = makeButton({ currentIndex: 0 })
            itemSpy.clear()
            const popup = openPopup(button)
            mouseClick(popup.contentItem.itemAtIndex(0), 30, 10)
            tryCompare(popup, "visible", false)
            compare(itemSpy.count, 0)
        }

        function test_emptying_the_model() {
            const button = makeButton({ currentIndex: 0 })
            const run = part(button, "runButton")
            verify(part(button, "separator").visible)
            compare(run.topRightRadius, 0)
            devices.clear()
            compare(button.count, 0)
            verify(!part(button, "deviceButton").visible)
            verify(!part(button, "separator").visible)
            compare(run.topRightRadius, run.radius)
            compare(run.bottomRightRadius, run.radius)
            // The width shrinks over the animation to the action part alone.
            tryCompare(button, "implicitWidth", run.implicitWidth)
        }

        function test_spacing_data() {
            return [
                { tag: "joined", spacing: 0, separator: true, inner: 0 },
                { tag: "apart", spacing: 6, separator: false, inner: 4 },
            ]
        }

        function test_spacing(data) {
            const button = makeButton({ currentIndex: 0, spacing: data.spacing })
            compare(part(button, "separator").visible, data.separator)
            compare(button.innerRadius, data.inner)
            const run = part(button, "runButton")
            const device = part(button, "deviceButton")
            compare(run.topRightRadius, data.inner)
            compare(device.topLeftRadius, data.inner)
            compare(device.bottomLeftRadius, data.inner)
            compare(run.topLeftRadius, run.radius)
            compare(device.topRightRadius, device.radius)
            if (data.separator)
                compare(part(button, "separatorLine").height, 21)
            else
                compare(device.x - (run.x + run.width), data.spacing)
        }
    }
}
