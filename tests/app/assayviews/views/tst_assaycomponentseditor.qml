import QtQuick
import QtTest
import Orvane.App
import Orvane.Lumivo as L
import Orvane.TestSupport

// The assay components editor and its container over 96-well absorbance
// protocols with a standard, a sample and a blank: the lists by category and
// lock, the single selection, the component's setting and table.
Item {
    id: root
    width: 900
    height: 600

    readonly property int idRole: 259
    readonly property int configRole: 262

    Component {
        id: setupComponent
        AssayComponentsSetup {
            width: 860
            height: 500
        }
    }

    TestCase {
        id: testCase
        name: "AssayComponentsEditor"
        when: windowShown

        function init() {
            failOnWarning(/.*/)
        }

        function setupOver(protocol) {
            const setup = createTemporaryObject(setupComponent, root, {protocol: protocol})
            verify(setup)
            return setup
        }

        function editorOf(setup) {
            const editor = findChild(setup, "assayComponentsEditor")
            verify(editor)
            return editor
        }

        function list(editor, name) {
            const found = findChild(editor, name)
            verify(found, name)
            return found
        }

        function tile(editor, listName, row) {
            const view = list(editor, listName).listView
            view.forceLayout()
            const item = view.itemAtIndex(row)
            verify(item, listName + " row " + row)
            return item
        }

        function clickTile(item) {
            waitForRendering(item)
            mouseClick(item)
        }

        function idOf(model, row) {
            return model.data(model.index(row, 0), idRole)
        }

        function test_a_protocol_without_controls_shows_two_lists() {
            const protocol = assayFixtures.kelvant_protocol("Two lists")
            assayFixtures.remove_control_components(protocol)
            const editor = editorOf(setupOver(protocol))
            tryCompare(list(editor, "knownComponentsList"), "visible", true)
            tryCompare(list(editor, "unknownComponentsList"), "visible", true)
            compare(list(editor, "controlComponentsList").visible, false)
            compare(findChild(editor, "componentsDivider").visible, true)
        }

        function test_container_follows_the_three_keys_data() {
            return [
                {tag: "all hidden", hidden: [true, true, true], visible: false},
                {tag: "known shown", hidden: [false, true, true], visible: true},
                {tag: "unknown shown", hidden: [true, false, true], visible: true},
                {tag: "control shown", hidden: [true, true, false], visible: true},
            ]
        }

        function test_container_follows_the_three_keys(data) {
            const protocol = assayFixtures.kelvant_protocol("Locked")
            const setup = setupOver(protocol)
            compare(setup.visible, true)
            const keys = [Protocol.AssayKnownComponents, Protocol.AssayUnknownComponents,
                          Protocol.AssayControlComponents]
            const lists = ["knownComponentsList", "unknownComponentsList", "controlComponentsList"]
            for (let i = 0; i < 3; ++i)
                protocol.restriction_policy(keys[i]).hidden = data.hidden[i]
            compare(setup.visible, data.visible)
            for (let i = 0; i < 3; ++i)
                compare(list(editorOf(setup), lists[i]).visible, !data.hidden[i], lists[i])
        }

        function test_a_click_moves_the_single_selection() {
            const protocol = assayFixtures.kelvant_protocol("Selection")
            const setup = setupOver(protocol)
            const editor = editorOf(setup)
            const sample = tile(editor, "unknownComponentsList", 0)
            const standard = tile(editor, "knownComponentsList", 0)
            compare(editor.currentComponentUuid, "")
            compare(editor.current, null)

            clickTile(sample)
            compare(editor.current, sample)
            compare(setup.currentComponentUuid, idOf(protocol.unknownComponentsModel, 0))
            verify(sample.selected)

            clickTile(standard)
            compare(editor.current, standard)
            compare(editor.currentComponentUuid, idOf(protocol.knownComponentsModel, 0))
            verify(standard.selected)
            verify(!sample.selected)
            compare(list(editor, "unknownComponentsList").currentIndex, -1)

            clickTile(standard)
            compare(editor.current, standard)
            verify(standard.selected)
        }

        function test_select_by_id() {
            const protocol = assayFixtures.kelvant_protocol("By id")
            const setup = setupOver(protocol)
            const editor = editorOf(setup)
            const blankId = idOf(protocol.controlComponentsModel, 0)
            setup.selectComponentByUuid(blankId)
            compare(editor.currentComponentUuid, blankId)
            const blank = editor.current
            verify(blank)

            const spy = createTemporaryObject(signalSpyComponent, testCase,
                                              {target: editor, signalName: "currentComponentUuidChanged"})
            setup.selectComponentByUuid(blankId)
            compare(spy.count, 0)
            compare(editor.current, blank)
            compare(list(editor, "controlComponentsList").currentIndex, 0)

            setup.selectComponentByUuid("{00000000-0000-0000-0000-000000000001}")
            compare(editor.currentComponentUuid, "")
            compare(editor.current, null)
            compare(list(editor, "controlComponentsList").currentIndex, -1)
        }

        Component {
            id: signalSpyComponent
            SignalSpy {}
        }

        function test_a_new_protocol_clears_the_selection_a_pass_later() {
            const first = assayFixtures.kelvant_protocol("First")
            const second = assayFixtures.kelvant_protocol("Second")
            const setup = setupOver(first)
            const editor = editorOf(setup)
            clickTile(tile(editor, "unknownComponentsList", 0))
            verify(editor.currentComponentUuid !== "")
            setup.protocol = second
            compare(list(editor, "unknownComponentsList").currentIndex, 0, "kept until the loop turns")
            tryCompare(editor, "currentComponentUuid", "")
            compare(editor.current, null)
        }

        function test_a_b0_control_shows_only_its_check_box() {
            const protocol = assayFixtures.kelvant_protocol("B0")
            assayFixtures.add_b0_control(protocol, "Zero")
            const editor = editorOf(setupOver(protocol))
            const controls = protocol.controlComponentsModel
            compare(controls.rowCount(), 2)
            clickTile(tile(editor, "controlComponentsList", 1))
            const configLoader = findChild(editor, "configLoader")
            tryCompare(configLoader, "visible", true)
            const checkBox = configLoader.item
            compare(checkBox.text, "Calculate %B0")
            compare(checkBox.checked, false)
            compare(findChild(editor, "tableLoader").visible, false)

            const config = controls.data(controls.index(1, 0), configRole)
            mouseClick(checkBox)
            compare(config.applyB0, true)
            compare(checkBox.checked, true)

            // A read-only control key keeps the value and refuses the toggle.
            protocol.restriction_policy(Protocol.AssayControlComponents).read_only = true
            compare(checkBox.enabled, false)
            mouseClick(checkBox)
            compare(config.applyB0, true)
            protocol.restriction_policy(Protocol.AssayControlComponents).read_only = false
            compare(checkBox.enabled, true)

            // The blank carries the subtraction setting.
            clickTile(tile(editor, "controlComponentsList", 0))
            tryCompare(configLoader.item, "text", "Subtract average measured value from all other measurements")
        }

        function test_tables_follow_their_category_lock() {
            const protocol = assayFixtures.kelvant_protocol("Tables")
            protocol.restriction_policy(Protocol.AssayUnknownComponents).read_only = true
            const editor = editorOf(setupOver(protocol))
            const tableLoader = findChild(editor, "tableLoader")

            clickTile(tile(editor, "unknownComponentsList", 0))
            tryCompare(tableLoader, "visible", true)
            compare(tableLoader.item.model, protocol.unknownComponentsModel.data(
                        protocol.unknownComponentsModel.index(0, 0), 263))
            compare(tableLoader.item.editingEnabled, false)

            clickTile(tile(editor, "knownComponentsList", 0))
            tryCompare(tableLoader.item, "editingEnabled", true)
            compare(tableLoader.item.model, protocol.knownComponentsModel.data(
                        protocol.knownComponentsModel.index(0, 0), 263))

            // A control component has no table.
            clickTile(tile(editor, "controlComponentsList", 0))
            tryCompare(findChild(editor, "configLoader"), "visible", true)
            compare(tableLoader.visible, false)
        }

        function test_a_component_name_shows_as_plain_text() {
            const protocol = assayFixtures.kelvant_protocol("Markup")
            const samples = protocol.unknownComponentsModel
            verify(samples.setData(samples.index(0, 0), "<b>x</b>", 0))
            verify(samples.setData(samples.index(0, 0), "<i>y</i>", 257))
            const editor = editorOf(setupOver(protocol))
            const sample = tile(editor, "unknownComponentsList", 0)
            const name = findChild(sample, "tileName")
            const label = findChild(sample, "tileLabel")
            compare(name.text, "<b>x</b>")
            compare(name.textFormat, Text.PlainText)
            compare(label.text, "<i>y</i>")
            compare(label.textFormat, Text.PlainText)
        }

        function test_tile_text_is_readable_on_its_colour() {
            const protocol = assayFixtures.kelvant_protocol("Colours")
            const editor = editorOf(setupOver(protocol))
            const sample = tile(editor, "unknownComponentsList", 0)
            compare(sample.textColor, L.Theme.textColor(sample.color))
            compare(findChild(sample, "tileName").color, sample.textColor)
        }

        function test_no_protocol_leaves_everything_empty() {
            const setup = setupOver(null)
            compare(setup.visible, false)
            const editor = editorOf(setup)
            for (const name of ["knownComponentsList", "unknownComponentsList", "controlComponentsList"])
                compare(list(editor, name).visible, false, name)
            compare(findChild(editor, "componentsDivider").visible, false)
            compare(findChild(editor, "configLoader").visible, false)
            compare(findChild(editor, "tableLoader").visible, false)
            compare(editor.currentComponentUuid, "")
            verify(editor.categoryDetailEditable(WellDataComponentModel.Unknown))
            editor.selectComponentByUuid("{00000000-0000-0000-0000-000000000001}")
            compare(editor.current, null)
        }
    }
}
