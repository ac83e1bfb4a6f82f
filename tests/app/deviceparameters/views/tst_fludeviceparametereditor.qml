import QtQuick
import QtTest
import Orvane.App

// The fluorescence device parameter editor over new 96-well fluorescence
// protocols of the real protocol controller: the default filter set, the
// integration-time presets and custom time, orientation, automatic
// measurement and the protocol's lock.
Item {
    id: root
    width: 900
    height: 900

    readonly property int fendrix: 4
    readonly property var greenChannel: ({excitation_lower: 426, excitation_upper: 498,
                                            measurement_lower: 507, measurement_upper: 584})

    FocusScope {
        id: focusSink
    }

    Component {
        id: editorComponent
        FluDeviceParameterEditor {
            width: 800
        }
    }

    TestCase {
        id: testCase
        name: "FluDeviceParameterEditor"
        when: windowShown

        property var protocol: null

        function init() {
            failOnWarning(/.*/)
            ProtocolController.create_protocol()
            ProtocolController.set_current_protocol_type(fendrix)
            protocol = ProtocolController.current_protocol
            verify(protocol)
            compare(protocol.filterSets.length, 0)
        }

        function cleanup() {
            protocol = null
        }

        function makeEditor(over) {
            const editor = createTemporaryObject(editorComponent, root,
                                                 {protocol: over === undefined ? protocol : over})
            verify(editor)
            tryVerify(() => !isPolishScheduled(editor))
            return editor
        }

        function part(editor, name) {
            const found = findChild(editor, name)
            verify(found, name)
            return found
        }

        function filterSetOf(protocol) {
            const set = protocol.filterSets[0]
            return {excitation_lower: Number(set.excitation_lower), excitation_upper: Number(set.excitation_upper),
                    measurement_lower: Number(set.measurement_lower),
                    measurement_upper: Number(set.measurement_upper)}
        }

        // Opens the box's list and returns the row at `index` once laid out.
        function openRow(box, index) {
            mouseClick(box)
            tryCompare(box.popup, "opened", true)
            const list = box.popup.contentItem
            tryVerify(() => list.itemAtIndex(index) !== null)
            return list.itemAtIndex(index)
        }

        function choose(box, index) {
            mouseClick(openRow(box, index))
            tryCompare(box.popup, "visible", false)
        }

        function typeText(text) {
            for (const character of text)
                keyClick(character)
        }

        function test_opening_without_filter_set_stores_and_selects_the_offered_one() {
            const editor = makeEditor()
            compare(protocol.filterSets.length, 1)
            compare(filterSetOf(protocol), greenChannel)
            const box = part(editor, "fluFilterSetBox")
            tryCompare(box, "currentIndex", 0)
            compare(box.displayText, "Green Channel")
        }

        function test_the_offered_set_is_stored_also_under_the_lock_data() {
            return [{tag: "hidden", hidden: true}, {tag: "read-only", hidden: false}]
        }

        function test_the_offered_set_is_stored_also_under_the_lock(data) {
            const policy = protocol.restriction_policy(Protocol.FilterSet)
            if (data.hidden)
                policy.hidden = true
            else
                policy.read_only = true
            makeEditor()
            compare(protocol.filterSets.length, 1)
            compare(filterSetOf(protocol), greenChannel)
        }

        function test_another_filter_set_shows_no_selection_and_stays() {
            protocol.set_filter_set(400, 450, 500, 550)
            const editor = makeEditor()
            const box = part(editor, "fluFilterSetBox")
            // The delayed selections apply together: once the time box shows
            // the protocol's preset, the filter-set box has had its turn.
            tryCompare(part(editor, "fluIntegrationTimeBox"), "currentIndex", 1)
            compare(box.currentIndex, -1)
            compare(filterSetOf(protocol), {excitation_lower: 400, excitation_upper: 450,
                                            measurement_lower: 500, measurement_upper: 550})
            choose(box, 0)
            compare(filterSetOf(protocol), greenChannel)
            tryCompare(box, "currentIndex", 0)
        }

        function test_null_protocol_writes_nothing() {
            const editor = makeEditor(null)
            compare(part(editor, "fluFilterSetRow").visible, false)
            editor.protocol = protocol
            compare(protocol.filterSets.length, 0)
            tryCompare(part(editor, "fluFilterSetBox"), "currentIndex", -1)
        }

        function test_empty_offered_list_writes_nothing() {
            // Made without a protocol, the editor has stored nothing yet.
            const editor = makeEditor(null)
            editor.protocol = protocol
            editor.applyFilterSetIfNoneIsSelected([])
            compare(protocol.filterSets.length, 0)
            editor.applyFilterSetIfNoneIsSelected()
            compare(filterSetOf(protocol), greenChannel)
        }

        function test_filter_set_rows_show_their_texts() {
            const editor = makeEditor()
            const row = openRow(part(editor, "fluFilterSetBox"), 0)
            compare(row.primaryLabel.text, "Green Channel")
            compare(row.secondaryLabel.text, "Ex 426-498 nm, Em 507-584 nm")
            keyClick(Qt.Key_Escape)
        }

        function test_integration_time_selects_its_entry_data() {
            return [
                {tag: "rapid", time: 100, index: 0, custom: false},
                {tag: "sensitive", time: 2000, index: 1, custom: false},
                {tag: "ultra-sensitive", time: 20000, index: 2, custom: false},
                {tag: "other", time: 1500, index: 3, custom: true}
            ]
        }

        function test_integration_time_selects_its_entry(data) {
            protocol.integrationTime = data.time
            const editor = makeEditor()
            const box = part(editor, "fluIntegrationTimeBox")
            tryCompare(box, "currentIndex", data.index)
            compare(editor.customIntegrationTime, data.custom)
            compare(part(editor, "fluCustomTimeRow").visible, data.custom)
            if (data.custom)
                compare(part(editor, "fluCustomTimeField").text, "1500")
        }

        function test_choosing_custom_writes_nothing_and_a_preset_time_leaves_custom() {
            protocol.integrationTime = 100
            const editor = makeEditor()
            const box = part(editor, "fluIntegrationTimeBox")
            tryCompare(box, "currentIndex", 0)
            choose(box, 3)
            compare(protocol.integrationTime, 100)
            const field = part(editor, "fluCustomTimeField")
            tryCompare(part(editor, "fluCustomTimeRow"), "visible", true)
            compare(field.text, "100")

            mouseClick(field)
            tryCompare(field, "activeFocus", true)
            field.selectAll()
            typeText("20000")
            keyClick(Qt.Key_Return)
            compare(protocol.integrationTime, 20000)
            focusSink.forceActiveFocus()
            tryCompare(box, "currentIndex", 2)
            compare(part(editor, "fluCustomTimeRow").visible, false)

            choose(box, 1)
            compare(protocol.integrationTime, 2000)
        }

        function test_custom_field_refuses_values_out_of_range_data() {
            return [{tag: "zero", text: "0"}, {tag: "above 65535", text: "70000"}]
        }

        function test_custom_field_refuses_values_out_of_range(data) {
            protocol.integrationTime = 1500
            const editor = makeEditor()
            const field = part(editor, "fluCustomTimeField")
            tryCompare(part(editor, "fluCustomTimeRow"), "visible", true)
            mouseClick(field)
            tryCompare(field, "activeFocus", true)
            field.selectAll()
            typeText(data.text)
            compare(field.text, data.text)
            keyClick(Qt.Key_Return)
            focusSink.forceActiveFocus()
            compare(protocol.integrationTime, 1500)
            compare(field.text, "1500")
        }

        function test_orientation_shows_and_writes_its_value() {
            const editor = makeEditor()
            const box = part(editor, "fluOrientationBox")
            tryCompare(box, "currentIndex", 0)
            choose(box, 2)
            compare(Number(protocol.orientation), 2)
            protocol.orientation = 1
            tryCompare(box, "currentIndex", 1)
        }

        function test_check_box_writes_automatic_measurement() {
            protocol.automaticMeasurement = false
            const editor = makeEditor()
            const check = part(editor, "fluAutoMeasureCheck")
            compare(check.checked, false)
            mouseClick(check)
            compare(protocol.automaticMeasurement, true)
            protocol.automaticMeasurement = false
            compare(check.checked, false)
        }

        // Rows: filter set, time, orientation, first divider, method editor,
        // second divider, automatic measurement. Inputs: filter-set, time and
        // orientation boxes, method bar, check box.
        function test_lock_data() {
            const all = [true, true, true, true, true, true, true]
            const enabled = [true, true, true, true, true]
            return [
                {tag: "filter set hidden", keys: [Protocol.FilterSet], hidden: true,
                 rows: [false, true, true, true, true, true, true], enabled: enabled},
                {tag: "filter set read-only", keys: [Protocol.FilterSet], hidden: false,
                 rows: all, enabled: [false, true, true, true, true]},
                {tag: "time hidden", keys: [Protocol.FluorescenceIntegrationTime], hidden: true,
                 rows: [true, false, true, true, true, true, true], enabled: enabled},
                {tag: "time read-only", keys: [Protocol.FluorescenceIntegrationTime], hidden: false,
                 rows: all, enabled: [true, false, true, true, true]},
                {tag: "orientation hidden", keys: [Protocol.ReadoutOrientation], hidden: true,
                 rows: [true, true, false, true, true, true, true], enabled: enabled},
                {tag: "orientation read-only", keys: [Protocol.ReadoutOrientation], hidden: false,
                 rows: all, enabled: [true, true, false, true, true]},
                {tag: "method hidden", keys: [Protocol.MeasurementMethod], hidden: true,
                 rows: [true, true, true, false, false, false, true], enabled: enabled},
                {tag: "method read-only", keys: [Protocol.MeasurementMethod], hidden: false,
                 rows: all, enabled: [true, true, true, false, true]},
                {tag: "automatic hidden", keys: [Protocol.AutomaticMeasurement], hidden: true,
                 rows: [true, true, true, true, true, false, false], enabled: enabled},
                {tag: "automatic read-only", keys: [Protocol.AutomaticMeasurement], hidden: false,
                 rows: all, enabled: [true, true, true, true, false]},
                {tag: "readout rows hidden",
                 keys: [Protocol.FilterSet, Protocol.FluorescenceIntegrationTime, Protocol.ReadoutOrientation],
                 hidden: true, rows: [false, false, false, false, true, true, true], enabled: enabled}
            ]
        }

        function test_lock(data) {
            const editor = makeEditor()
            for (const key of data.keys) {
                const policy = protocol.restriction_policy(key)
                if (data.hidden)
                    policy.hidden = true
                else
                    policy.read_only = true
            }
            const rows = ["fluFilterSetRow", "fluIntegrationTimeRow", "fluOrientationRow", "fluMethodDivider",
                          "fluMeasurementMethodEditor", "fluAutoMeasureDivider", "fluAutoMeasureRow"]
            compare(rows.map(name => part(editor, name).visible), data.rows)
            const inputs = ["fluFilterSetBox", "fluIntegrationTimeBox", "fluOrientationBox", "measurementMethodInput",
                            "fluAutoMeasureCheck"]
            compare(inputs.map(name => part(editor, name).enabled), data.enabled)
        }
    }
}
