import QtQuick
import QtQuick.Controls.Material
import QtTest
import Orvane.Lumivo as L
import Orvane.App

// The kind tag and one readout entry, fed with plain row values: the tag's
// colours by kind, what an entry shows in each status, and what its name and
// dilution editors write into the row.
Item {
    id: root
    width: 800
    height: 600

    // A row of the readouts list as the list hands it to its delegates: the
    // delegate writes `name` and `sample_dilution` straight into it.
    Component {
        id: rowComponent
        QtObject {
            property int status: ReadoutsModel.Done
            property int number: 1
            property string name: "Sample #1"
            property bool with_dilution: false
            property var sample_dilution: 1
            property bool with_concentration: false
            property var concentration: NaN
            property string concentration_unit: ""
            property string measurement_value: "---"
            property var measurement_timestamp: undefined
            property var removable: false
        }
    }

    Component {
        id: entryComponent
        ReadoutDataDelegate {
            width: 425
            timerMode: false
        }
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    Component {
        id: tagComponent
        WellLabelTag {}
    }

    TestCase {
        id: testCase
        name: "ReadoutDataEntry"
        when: windowShown

        function init() {
            failOnWarning(/.*/)
        }

        function cleanup() {
            HomeController.settings.locale = Qt.locale("en")
        }

        // Types the text key by key.
        function typeText(text) {
            for (const character of text)
                keyClick(character)
        }

        function item(name, parent) {
            const found = findChild(parent, name)
            verify(found, name)
            return found
        }

        function makeEntry(type, values, properties) {
            const row = createTemporaryObject(rowComponent, testCase, values ?? {})
            const entry = createTemporaryObject(entryComponent, root,
                                                Object.assign({ model: row, type: type }, properties ?? {}))
            verify(entry)
            return entry
        }

        function test_tag_kinds_data() {
            return [
                { tag: "blank", type: ReadoutsModel.Substraction, text: "Blank", fg: "#216e1a", bg: "#c0f2ae" },
                { tag: "standard", type: ReadoutsModel.Standard, text: "Standard", fg: "#af2b2b", bg: "#ffaaaa" },
                { tag: "sample", type: ReadoutsModel.Sample, text: "Sample", fg: "#000000", bg: "#d6d6d6" },
                { tag: "B0", type: ReadoutsModel.B0, text: "", fg: "#00000000", bg: "#00000000" },
                { tag: "out of range", type: 7, text: "", fg: "#00000000", bg: "#00000000" },
                { tag: "negative", type: -1, text: "", fg: "#00000000", bg: "#00000000" },
            ]
        }

        function test_tag_kinds(data) {
            const tag = createTemporaryObject(tagComponent, root, { type: data.type })
            compare(tag.implicitWidth, 80)
            compare(tag.implicitHeight, 25)
            compare(tag.text, data.text)
            compare(String(tag.foreground), data.fg)
            compare(String(tag.background), data.bg)
            compare(String(item("wellLabelText", tag).color), data.fg)
            compare(String(item("wellLabelBackground", tag).color), data.bg)
        }

        function test_tag_overrides_one_property_at_a_time() {
            const tag = createTemporaryObject(tagComponent, root,
                                              { type: ReadoutsModel.Standard, text: "Blanks" })
            compare(tag.text, "Blanks")
            compare(String(tag.foreground), "#af2b2b")
            tag.background = "#123456"
            compare(String(item("wellLabelBackground", tag).color), "#123456")
            compare(String(tag.foreground), "#af2b2b")
        }

        // Height, inverted colours, prompt and buttons, value and time by status.
        function test_entry_statuses_data() {
            const S = ReadoutsModel
            return [
                { tag: "waiting for the cuvette", status: S.WaitingForCuvette, height: 100, inverted: true,
                  prompt: "Waiting for", start: false, remove: false, valueShown: false },
                { tag: "waiting for the trigger", status: S.WaitingForMeasurementTrigger, height: 100, inverted: true,
                  prompt: "Measure", start: true, remove: false, valueShown: false },
                { tag: "measuring", status: S.Measuring, height: 100, inverted: false,
                  prompt: "", start: false, remove: false, valueShown: true },
                { tag: "waiting for removal", status: S.WaitingForCuvetteRemovalOrRemeasure, height: 100,
                  inverted: false, prompt: "", start: false, remove: false, valueShown: true },
                { tag: "done and removable", status: S.Done, removable: true, height: 100, inverted: false,
                  prompt: "", start: false, remove: true, valueShown: true },
                { tag: "done, removable, timer running", status: S.Done, removable: true, timerMode: true,
                  height: 55, inverted: false, prompt: "", start: false, remove: false, valueShown: true },
                { tag: "done", status: S.Done, height: 55, inverted: false,
                  prompt: "", start: false, remove: false, valueShown: true },
                { tag: "done, removable role missing", status: S.Done, removable: undefined, height: 55,
                  inverted: false, prompt: "", start: false, remove: false, valueShown: true },
                { tag: "waiting, marked removable", status: S.WaitingForCuvette, removable: true, height: 100,
                  inverted: true, prompt: "Waiting for", start: false, remove: false, valueShown: false },
            ]
        }

        function test_entry_statuses(data) {
            const entry = makeEntry(ReadoutsModel.Sample,
                                    { status: data.status, removable: data.removable ?? false,
                                      measurement_value: "0.500" },
                                    { timerMode: data.timerMode ?? false })
            compare(entry.implicitHeight, data.height)
            const card = item("readoutDataCard", entry)
            if (data.inverted) {
                compare(String(card.Material.background), "#000000")
                compare(String(card.Material.foreground), "#d6d6d6")
            } else {
                verify(Qt.colorEqual(card.Material.background, L.Theme.background))
            }
            const prompt = item("readoutPrompt", entry)
            compare(prompt.visible, data.prompt !== "")
            if (data.prompt !== "")
                compare(prompt.text, data.prompt)
            compare(item("readoutStart", entry).visible, data.start)
            compare(item("readoutDelete", entry).visible, data.remove)
            compare(item("readoutActionRow", entry).opacity, entry.expanded ? 1 : 0)
            compare(item("readoutValue", entry).parent.opacity, data.valueShown ? 1 : 0)
        }

        function test_start_and_delete_buttons_emit_their_signals() {
            const row = createTemporaryObject(rowComponent, testCase,
                                              { status: ReadoutsModel.WaitingForMeasurementTrigger })
            const entry = createTemporaryObject(entryComponent, root, { model: row, type: ReadoutsModel.Sample })
            const measured = signalSpy(entry, "measurementTriggered")
            const removed = signalSpy(entry, "removeTriggered")
            waitForRendering(entry)
            mouseClick(item("readoutStart", entry))
            compare(measured.count, 1)

            row.status = ReadoutsModel.Done
            row.removable = true
            const remove = item("readoutDelete", entry)
            tryCompare(item("readoutActionRow", entry), "opacity", 1)
            mouseClick(remove)
            compare(removed.count, 1)
            compare(measured.count, 1)
        }

        function signalSpy(target, signalName) {
            return createTemporaryObject(spyComponent, testCase, { target: target, signalName: signalName })
        }

        // A change of status after creation animates; one at creation does not.
        function test_measuring_entry_loses_inverted_colours_and_shows_the_live_value() {
            const entry = makeEntry(ReadoutsModel.Sample, { status: ReadoutsModel.WaitingForMeasurementTrigger })
            verify(entry.ready)
            const row = entry.model
            row.status = ReadoutsModel.Measuring
            const card = item("readoutDataCard", entry)
            verify(Qt.colorEqual(card.Material.background, L.Theme.background))
            verify(!item("readoutStart", entry).visible)
            const value = item("readoutValue", entry)
            verify(Qt.colorEqual(value.color, L.Theme.shadedForeground))
            // No workflow runs here: the live value is empty.
            compare(value.text, " OD")
            tryCompare(value.parent, "opacity", 1)

            row.status = ReadoutsModel.Done
            row.measurement_value = "0.123"
            row.measurement_timestamp = new Date(2026, 0, 2, 9, 5, 30)
            compare(value.text, "0.123 OD")
            verify(Qt.colorEqual(value.color, card.Material.foreground))
            compare(item("readoutTime", entry).text, "09:05")
            // Collapses to its short height, the action row fading out.
            compare(entry.implicitHeight, 55)
            tryCompare(item("readoutActionRow", entry), "opacity", 0)
        }

        function test_kinds_show_their_own_fields_data() {
            return [
                { tag: "blank", type: ReadoutsModel.Substraction, name: false, number: 0, dilution: false,
                  concentration: false, height: 55 },
                { tag: "standard", type: ReadoutsModel.Standard, name: false, number: 0, dilution: false,
                  concentration: true, height: 55 },
                { tag: "sample", type: ReadoutsModel.Sample, name: true, number: 1, dilution: false,
                  concentration: false, height: 55 },
                { tag: "sample with dilution", type: ReadoutsModel.Sample, name: true, number: 1, dilution: true,
                  concentration: false, height: 90 },
            ]
        }

        function test_kinds_show_their_own_fields(data) {
            const entry = makeEntry(data.type, {
                with_dilution: data.dilution,
                with_concentration: data.concentration,
                concentration: 12.5,
                concentration_unit: "mg/l",
                number: 3,
            })
            compare(item("readoutName", entry).visible, data.name)
            compare(item("readoutDilution", entry).visible, data.dilution)
            const number = item("readoutNumber", entry)
            compare(number.opacity, data.number)
            compare(number.width, 20)
            compare(number.text, "3.")
            const concentration = item("readoutConcentration", entry)
            compare(concentration.visible, data.concentration)
            compare(concentration.text, "12.5 mg/l")
            compare(entry.implicitHeight, data.height)
            compare(item("wellLabelTag", entry).type, data.type)
        }

        // Each keystroke writes the whole name; leaving the field shows the
        // stored one again.
        function test_name_is_written_per_keystroke_and_restored_on_focus_loss() {
            const entry = makeEntry(ReadoutsModel.Sample, { name: "Sample #1" })
            const field = item("readoutName", entry)
            compare(field.text, "Sample #1")
            waitForRendering(entry)
            mouseClick(field)
            verify(field.activeFocus)
            compare(field.selectedText, "Sample #1")
            keyClick(Qt.Key_Backspace)
            compare(entry.model.name, "")
            keyClick(Qt.Key_L)
            keyClick(Qt.Key_Y)
            compare(entry.model.name, "ly")
            // A change of the stored name leaves the typed text alone.
            entry.model.name = "Lysate"
            compare(field.text, "ly")
            field.focus = false
            compare(field.text, "Lysate")
        }

        // Typed keys and the stored factor after each of them; leaving the
        // field shows the stored factor again.
        function test_dilution_input_data() {
            return [
                { tag: "zero, then one half", keys: [["0", 2], [".", 2], ["5", 0.5]], text: "0.5" },
                { tag: "negative", keys: [["-", 2], ["1", 2]], text: "-1" },
                { tag: "letters", keys: [["a", 2], ["b", 2]], text: "" },
                { tag: "emptied", keys: [], text: "" },
                { tag: "a factor", keys: [["4", 4]], text: "4" },
                { tag: "decimal comma", locale: "de", keys: [["2", 2], [",", 2], ["5", 2.5]], text: "2,5" },
                { tag: "decimal comma, lone minus", locale: "de", keys: [["-", 2]], text: "-" },
            ]
        }

        function test_dilution_input(data) {
            if (data.locale)
                HomeController.settings.locale = Qt.locale(data.locale)
            const entry = makeEntry(ReadoutsModel.Sample, { with_dilution: true, sample_dilution: 2 })
            const field = item("readoutDilution", entry)
            compare(field.text, "2")
            waitForRendering(entry)
            mouseClick(field)
            verify(field.activeFocus)
            compare(field.selectedText, "2")
            keyClick(Qt.Key_Backspace)
            compare(entry.model.sample_dilution, 2)
            for (const [key, stored] of data.keys) {
                typeText(key)
                compare(entry.model.sample_dilution, stored, key)
            }
            compare(field.text, data.text)
            const stored = entry.model.sample_dilution
            field.focus = false
            compare(field.text, String(stored))
        }
    }
}
