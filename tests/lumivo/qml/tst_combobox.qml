import QtQuick
import QtQuick.Controls
import QtTest
import Orvane.Lumivo as L

Item {
    id: root
    width: 400
    height: 400

    ListModel {
        id: fruits
        ListElement { name: "Apple"; origin: "Orchard" }
        ListElement { name: "Banana"; origin: "Plantation" }
        ListElement { name: "Cherry"; origin: "Tree" }
    }

    Component {
        id: comboComponent
        L.ComboBox {
            x: 100
            y: 20
            width: 150
        }
    }

    TestCase {
        name: "ComboBox"
        when: windowShown

        function init() {
            failOnWarning(/.*/)
        }

        function openPopup(combo) {
            combo.popup.open()
            tryCompare(combo.popup, "opened", true)
            const list = findChild(combo.popup.contentItem.parent, "comboList") || combo.popup.contentItem
            tryVerify(() => list.count === combo.count)
            return list
        }

        function closePopup(combo) {
            combo.popup.close()
            tryCompare(combo.popup, "visible", false)
        }

        function test_sizes() {
            const combo = createTemporaryObject(comboComponent, root, { model: fruits, textRole: "name" })
            compare(combo.implicitHeight, 35)
            compare(combo.implicitWidth, 100)
            compare(combo.backgroundItem.radius, 10)
            verify(Qt.colorEqual(combo.backgroundItem.color, L.Theme.shadedBackground))
            compare(findChild(combo, "rippleMask").maskSource, combo.backgroundItem)
        }

        function test_popup_alignment_data() {
            return [
                { tag: "left", alignment: Qt.AlignLeft, x: () => 0 },
                { tag: "centre", alignment: Qt.AlignHCenter, x: (combo, popup) => (combo.width - popup.width) / 2 },
                { tag: "right", alignment: Qt.AlignRight, x: (combo, popup) => combo.width - popup.width },
            ]
        }

        function test_popup_alignment(data) {
            const combo = createTemporaryObject(comboComponent, root, {
                model: fruits, textRole: "name", horizontalPopupAlignment: data.alignment, width: 100 })
            combo.secondaryTextRole = "origin"
            const list = openPopup(combo)
            const popup = combo.popup
            // Popup below the box by the spacing, at least as wide as the box.
            compare(popup.y, combo.height + L.Theme.spacing)
            verify(popup.width >= combo.width)
            compare(popup.width, Math.max(list.maxDelegateWidth, combo.width))
            compare(popup.x, data.x(combo, popup))
            closePopup(combo)
        }

        function test_popup_capped_by_short_window() {
            const many = []
            for (let i = 0; i < 40; ++i)
                many.push({ label: "Entry " + i })
            const combo = createTemporaryObject(comboComponent, root, { model: many, textRole: "label", y: 300 })
            const list = openPopup(combo)
            verify(list.contentHeight > root.Window.height)
            compare(combo.popup.height, root.Window.height - combo.popup.topMargin - combo.popup.bottomMargin)
            const indicator = findChild(combo.popup.contentItem, "comboScrollIndicator")
                || list.ScrollIndicator.vertical
            verify(indicator !== null)
            compare(list.ScrollIndicator.vertical.size < 1, true)
            closePopup(combo)
        }

        function rowTexts(list) {
            const texts = []
            for (let i = 0; i < list.count; ++i) {
                const row = list.itemAtIndex(i)
                texts.push(row.primaryLabel.text + "/" + row.secondaryLabel.text)
            }
            return texts
        }

        function test_rows_from_roles_data() {
            return [
                { tag: "list model", model: fruits },
                { tag: "array of records", model: [
                    { name: "Apple", origin: "Orchard" }, { name: "Banana", origin: "Plantation" },
                    { name: "Cherry", origin: "Tree" } ] },
            ]
        }

        function test_rows_from_roles(data) {
            const combo = createTemporaryObject(comboComponent, root, {
                model: data.model, textRole: "name", secondaryTextRole: "origin" })
            compare(combo.displayText, "Apple")
            let list = openPopup(combo)
            compare(rowTexts(list), ["Apple/Orchard", "Banana/Plantation", "Cherry/Tree"])
            // Corners: the first row rounded on top, the last at the bottom.
            compare(list.itemAtIndex(0).topRadius, 10)
            compare(list.itemAtIndex(0).bottomRadius, 0)
            compare(list.itemAtIndex(1).topRadius, 0)
            compare(list.itemAtIndex(2).bottomRadius, 10)
            // The list marks no row as current.
            compare(list.currentIndex, -1)
            closePopup(combo)
            combo.secondaryTextRole = ""
            list = openPopup(combo)
            compare(rowTexts(list), ["Apple/", "Banana/", "Cherry/"])
            closePopup(combo)
        }

        function test_index_icon_only_on_current_row() {
            const combo = createTemporaryObject(comboComponent, root, {
                model: fruits, textRole: "name", withIndexIcon: true, currentIndex: 1 })
            const list = openPopup(combo)
            for (let i = 0; i < 3; ++i) {
                const row = list.itemAtIndex(i)
                verify(row.leftIcon.visible)
                compare(row.leftIcon.name, i === 1 ? "check-circle" : "")
                compare(row.leftIcon.width, row.leftIcon.size)
                compare(row.leftRulerPadding, 20 + row.leftIcon.width + L.Theme.spacing)
            }
            closePopup(combo)
        }

        // A box narrower than its choice elides it and shows it whole in a
        // tool tip while the pointer rests on the box; a choice that fits
        // has none.
        function test_elided_choice_in_tool_tip_data() {
            return [
                { tag: "elided", choice: "None (equal weights) and more words", tip: "None (equal weights) and more words" },
                { tag: "fits", choice: "1/y", tip: "" },
            ]
        }

        function test_elided_choice_in_tool_tip(data) {
            const combo = createTemporaryObject(comboComponent, root, { model: [data.choice, "Other"], width: 100 })
            const tip = findChild(combo, "comboToolTip")
            verify(tip)
            tryCompare(findChild(combo, "comboLabel"), "truncated", data.tip !== "")
            verify(!tip.visible)
            mouseMove(combo, 20, combo.height / 2)
            tryCompare(combo, "hovered", true)
            compare(tip.text, data.tip)
            tryCompare(tip, "visible", data.tip !== "")
            mouseMove(root, root.width - 1, root.height - 1)
            tryCompare(tip, "visible", false)
        }

        function test_pick_a_row() {
            const combo = createTemporaryObject(comboComponent, root, { model: fruits, textRole: "name" })
            const spy = createTemporaryQmlObject("import QtTest; SignalSpy { signalName: 'activated' }", root)
            spy.target = combo
            const list = openPopup(combo)
            mouseClick(list.itemAtIndex(2))
            compare(spy.count, 1)
            compare(combo.currentIndex, 2)
            compare(combo.displayText, "Cherry")
            tryCompare(combo.popup, "visible", false)
        }
    }
}
