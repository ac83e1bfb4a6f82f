import QtQuick
import QtQuick.Controls
import QtTest
import Orvane.App
import Orvane.TestSupport

// The fitting options and the fitting-parameter table over the current
// 96-well absorbance protocol of the real protocol controller, and the five
// formula pictures.
Item {
    id: root
    width: 1000
    height: 800

    readonly property int kelvant: 1
    readonly property int valueRole: Qt.UserRole + 2

    Component {
        id: optionsComponent
        FittingCurveOptions {
            width: 700
            protocol: ProtocolController.current_protocol
        }
    }

    Component {
        id: methodComponent
        FittingMethodComboBox {
            y: 300
            protocol: ProtocolController.current_protocol
        }
    }

    Component {
        id: parameterComponent
        FittingParameter {
            model: ProtocolController.fitting_parameter_model
            formula_source: ProtocolController.current_protocol
                            ? ProtocolController.current_protocol.fittingFormulaSource : ""
            editable: true
            withLoadButton: true
        }
    }

    Component {
        id: pictureComponent
        Loader {}
    }

    // Takes the focus from a field, so that its edit finishes.
    TextInput {
        id: focusSink
        objectName: "focusSink"
        y: 700
        width: 100
        height: 20
    }

    SignalSpy {
        id: loadSpy
        signalName: "loadClicked"
    }

    TestCase {
        id: testCase
        name: "FittingViews"
        when: windowShown

        property var protocol: null
        property string startLocale: ""
        property string storedLanguage: ""

        function initTestCase() {
            startLocale = Qt.locale().name
            storedLanguage = HomeController.settings.locale.name
        }

        function init() {
            failOnWarning(/.*/)
            ProtocolController.create_protocol()
            ProtocolController.set_current_protocol_type(kelvant)
            protocol = ProtocolController.current_protocol
            verify(protocol)
            protocol.evaluation = Protocol.Quantitative
        }

        function cleanup() {
            HomeController.settings.locale = Qt.locale(storedLanguage)
            TestSupport.set_default_locale(startLocale)
            protocol = null
            while (ProtocolController.protocols.rowCount() > 0) {
                const list = ProtocolController.protocols
                ProtocolController.current_protocol = list.data(list.index(0, 0), 258)
                ProtocolController.delete_current_protocol()
            }
        }

        function parameters() {
            return ProtocolController.fitting_parameter_model
        }

        function parameter(row) {
            return parameters().data(parameters().index(row, 1), valueRole)
        }

        function setParameter(row, value) {
            verify(parameters().setData(parameters().index(row, 1), value, valueRole))
        }

        function makeTable(properties) {
            const table = createTemporaryObject(parameterComponent, root, properties || {})
            verify(table)
            return table
        }

        function cell(table, row, column) {
            const view = findChild(table, "fittingParameterTable")
            tryVerify(() => view.itemAtCell(Qt.point(column, row)) !== null)
            return view.itemAtCell(Qt.point(column, row))
        }

        function field(table, row) {
            const found = findChild(cell(table, row, 1), "parameterField")
            verify(found)
            return found
        }

        function typeInto(textField, keys) {
            tryVerify(() => !isPolishScheduled(textField.parent) && textField.width > 0)
            textField.forceActiveFocus()
            tryCompare(textField, "activeFocus", true)
            textField.selectAll()
            keyClick(Qt.Key_Backspace)
            for (const character of keys)
                keyClick(character)
            focusSink.forceActiveFocus()
            tryCompare(textField, "activeFocus", false)
        }

        // FittingCurveOptions

        function test_options_rows_by_method_data() {
            return [
                { tag: "no fitting", mode: Protocol.NoFitting, forceZero: false, weighting: false },
                { tag: "point to point", mode: Protocol.PointToPoint, forceZero: false, weighting: false },
                { tag: "linear", mode: Protocol.LinearRegression, forceZero: true, weighting: true },
                { tag: "4pl", mode: Protocol.FourPLRegression, forceZero: false, weighting: true },
                { tag: "5pl", mode: Protocol.FivePLRegression, forceZero: false, weighting: true },
                { tag: "quadratic", mode: Protocol.QuadraticRegression, forceZero: true, weighting: true },
                { tag: "cubic", mode: Protocol.CubicRegression, forceZero: true, weighting: true },
                { tag: "natural spline", mode: Protocol.NaturalSplineInterpolation, forceZero: false, weighting: false },
            ]
        }

        function test_options_rows_by_method(data) {
            protocol.fittingMode = data.mode
            const options = createTemporaryObject(optionsComponent, root)
            compare(findChild(options, "forceZeroRow").visible, data.forceZero)
            compare(findChild(options, "weightingRow").visible, data.weighting)
        }

        function test_force_zero_writes_and_reads_back() {
            protocol.fittingMode = Protocol.QuadraticRegression
            const options = createTemporaryObject(optionsComponent, root)
            const check = findChild(options, "forceZeroCheckBox")
            verify(!check.checked)
            tryVerify(() => !isPolishScheduled(options) && check.width > 0)
            mouseClick(check)
            verify(protocol.forceZeroIntercept)
            protocol.forceZeroIntercept = false
            verify(!check.checked)
            protocol.forceZeroIntercept = true
            verify(check.checked)
        }

        function test_weighting_shows_and_writes_the_mode() {
            protocol.fittingMode = Protocol.FourPLRegression
            protocol.fittingWeightMode = Protocol.InverseY
            const options = createTemporaryObject(optionsComponent, root)
            const box = findChild(options, "weightModeComboBox")
            compare(box.currentIndex, 1)
            protocol.fittingWeightMode = Protocol.Unit
            compare(box.currentIndex, 0)

            tryVerify(() => !isPolishScheduled(options) && box.width > 0)
            mouseClick(box)
            tryCompare(box.popup, "opened", true)
            const list = box.popup.contentItem
            tryVerify(() => list.itemAtIndex(2) !== null)
            mouseClick(list.itemAtIndex(2))
            tryCompare(box.popup, "visible", false)
            compare(protocol.fittingWeightMode, Protocol.InverseYSquared)
            compare(box.currentIndex, 2)
        }

        // The weighting is chosen by a click, then the language is switched
        // while the options and the method show: the boxes keep showing the
        // chosen weighting and method in the new language (a rebuilt list of
        // choices must not fall back to its first entry), wide enough for it.
        function test_chosen_weighting_stays_shown_after_a_switch_of_the_language() {
            protocol.fittingMode = Protocol.FourPLRegression
            const method = createTemporaryObject(methodComponent, root)
            compare(method.displayText, "4PL Regression")
            const options = createTemporaryObject(optionsComponent, root)
            const box = findChild(options, "weightModeComboBox")
            tryVerify(() => !isPolishScheduled(options) && box.width > 0)
            mouseClick(box)
            tryCompare(box.popup, "opened", true)
            const list = box.popup.contentItem
            tryVerify(() => list.itemAtIndex(1) !== null)
            mouseClick(list.itemAtIndex(1))
            tryCompare(box.popup, "visible", false)
            compare(protocol.fittingWeightMode, Protocol.InverseY)

            HomeController.settings.locale = Qt.locale("de_DE")
            tryCompare(Qt.locale(), "name", "de_DE")
            tryCompare(box, "displayText", "1/y")
            compare(box.currentIndex, 1)
            compare(method.displayText, "4PL-Regression")
            compare(protocol.fittingWeightMode, Protocol.InverseY)
            protocol.fittingWeightMode = Protocol.Unit
            tryCompare(box, "displayText", "Keine (gleiche Gewichte)")
            const label = findChild(box, "comboLabel")
            tryVerify(() => !isPolishScheduled(options) && !label.truncated, 5000,
                      "the weighting shows cut off at " + label.width + " px")
        }

        function test_hidden_options_show_nothing_and_write_nothing() {
            protocol.fittingMode = Protocol.LinearRegression
            protocol.forceZeroIntercept = true
            protocol.fittingWeightMode = Protocol.InverseY
            const options = createTemporaryObject(optionsComponent, root, { visible: false })
            compare(findChild(options, "weightModeComboBox").currentIndex, -1)
            verify(!findChild(options, "forceZeroCheckBox").checked)
            compare(protocol.forceZeroIntercept, true)
            compare(protocol.fittingWeightMode, Protocol.InverseY)
            options.visible = true
            compare(findChild(options, "weightModeComboBox").currentIndex, 1)
            verify(findChild(options, "forceZeroCheckBox").checked)
        }

        // FittingParameter

        function test_one_divider_fewer_than_rows_data() {
            return [
                { tag: "linear", mode: Protocol.LinearRegression, rows: 2 },
                { tag: "4pl", mode: Protocol.FourPLRegression, rows: 4 },
                { tag: "none", mode: Protocol.NoFitting, rows: 0 },
            ]
        }

        function test_one_divider_fewer_than_rows(data) {
            protocol.fittingMode = data.mode
            const table = makeTable()
            tryCompare(table, "rows", data.rows)
            compare(findChild(table, "rowDividers").count, Math.max(0, data.rows - 1))
        }

        function test_editable_cells_show_formatted_values_or_nothing() {
            protocol.fittingMode = Protocol.FourPLRegression
            setParameter(0, 12.5)
            setParameter(1, 0.25)
            const table = makeTable()
            compare(field(table, 0).text, "12.5")
            compare(field(table, 1).text, "0.25")
            compare(field(table, 2).text, "")
            verify(field(table, 2).visible)
            verify(!findChild(cell(table, 0, 0), "parameterField").visible)
            verify(findChild(cell(table, 0, 0), "parameterLabel").visible)
        }

        function test_edited_number_is_stored_in_the_locale_notation_data() {
            return [
                { tag: "English", locale: "en_US", keys: "1.5e3", stored: 1500 },
                { tag: "German", locale: "de_DE", keys: "2,25", stored: 2.25 },
            ]
        }

        function test_edited_number_is_stored_in_the_locale_notation(data) {
            TestSupport.set_default_locale(data.locale)
            protocol.fittingMode = Protocol.LinearRegression
            const table = makeTable()
            typeInto(field(table, 0), data.keys)
            compare(parameter(0), data.stored)
        }

        function test_incomplete_entry_writes_nothing_data() {
            return [
                { tag: "emptied", keys: "" },
                { tag: "exponent without digits", keys: "1e" },
                { tag: "sign alone", keys: "-" },
            ]
        }

        function test_incomplete_entry_writes_nothing(data) {
            protocol.fittingMode = Protocol.LinearRegression
            setParameter(0, 4.5)
            const table = makeTable()
            typeInto(field(table, 0), data.keys)
            compare(parameter(0), 4.5)
        }

        function test_untouched_field_keeps_the_unrounded_value() {
            protocol.fittingMode = Protocol.LinearRegression
            setParameter(0, 1.23456)
            const table = makeTable()
            const input = field(table, 0)
            compare(input.text, "1.23")
            input.forceActiveFocus()
            tryCompare(input, "activeFocus", true)
            focusSink.forceActiveFocus()
            tryCompare(input, "activeFocus", false)
            compare(parameter(0), 1.23456)
        }

        function test_read_only_table_shows_labels() {
            protocol.fittingMode = Protocol.LinearRegression
            setParameter(0, 3)
            const table = makeTable({ editable: false })
            const valueCell = cell(table, 0, 1)
            verify(!findChild(valueCell, "parameterField").visible)
            const label = findChild(valueCell, "parameterLabel")
            verify(label.visible)
            compare(label.text, parameters().data(parameters().index(0, 1), Qt.UserRole + 1))
            verify(label.text !== "")
        }

        // The language is switched in the settings while the table is in
        // view: its values change to the new language's decimal sign, read
        // only and editable alike.
        function test_values_follow_a_switch_of_the_language_data() {
            return [
                { tag: "read only", editable: false },
                { tag: "editable", editable: true },
            ]
        }

        function test_values_follow_a_switch_of_the_language(data) {
            protocol.fittingMode = Protocol.LinearRegression
            setParameter(0, 0.0197)
            const table = makeTable({ editable: data.editable })
            const valueCell = cell(table, 0, 1)
            const shown = findChild(valueCell, data.editable ? "parameterField" : "parameterLabel")
            verify(shown.visible)
            verify(shown.text.startsWith("0.0197"), shown.text)
            HomeController.settings.locale = Qt.locale("de_DE")
            tryCompare(Qt.locale(), "decimalPoint", ",")
            tryVerify(() => shown.text.startsWith("0,0197"), 5000, "the value is shown as " + shown.text)
            compare(parameter(0), 0.0197)
        }

        function test_picture_for_each_source_data() {
            return [
                { tag: "linear", mode: Protocol.LinearRegression, source: "poly1" },
                { tag: "quadratic", mode: Protocol.QuadraticRegression, source: "poly2" },
                { tag: "cubic", mode: Protocol.CubicRegression, source: "poly3" },
                { tag: "4pl", mode: Protocol.FourPLRegression, source: "4pl" },
                { tag: "5pl", mode: Protocol.FivePLRegression, source: "5pl" },
                { tag: "point to point", mode: Protocol.PointToPoint, source: "" },
            ]
        }

        function test_picture_for_each_source(data) {
            protocol.fittingMode = data.mode
            const table = makeTable()
            compare(table.formula_source, data.source)
            const loader = findChild(table, "formulaLoader")
            if (data.source === "") {
                compare(loader.item, null)
            } else {
                tryCompare(loader, "status", Loader.Ready)
                verify(loader.item.implicitWidth > 0)
            }
        }

        function test_load_button_emits_load_clicked() {
            protocol.fittingMode = Protocol.LinearRegression
            const table = makeTable()
            loadSpy.clear()
            loadSpy.target = table
            const button = findChild(table, "fittingParameterLoad")
            tryVerify(() => !isPolishScheduled(table) && button.width > 0)
            mouseClick(button)
            compare(loadSpy.count, 1)
            const hidden = makeTable({ withLoadButton: false })
            verify(!findChild(hidden, "fittingParameterLoad").visible)
        }

        // Formula pictures

        function test_pictures_load_data() {
            return [
                { tag: "poly1", fractions: false },
                { tag: "poly2", fractions: false },
                { tag: "poly3", fractions: false },
                { tag: "4pl", fractions: true },
                { tag: "5pl", fractions: true },
            ]
        }

        function test_pictures_load(data) {
            const loader = createTemporaryObject(pictureComponent, root,
                                                 { source: "qrc:/formulae/" + data.tag + ".qml" })
            tryCompare(loader, "status", Loader.Ready)
            const picture = loader.item
            verify(picture.implicitWidth > 0 && picture.implicitHeight > 0)
            if (!data.fractions)
                return
            const body = findChild(picture, "bodyLabel").font.pixelSize
            for (const name of ["superscriptLabel", "fractionLabel"]) {
                const small = findChild(picture, name)
                verify(small, name)
                verify(small.font.pixelSize < body, name)
            }
        }
    }
}
