import QtQuick
import QtQuick.Controls
import QtTest
import Orvane.App
import Orvane.TestSupport

// The analysis container of a 96-well absorbance protocol, the current
// protocol of the real protocol controller: visibility, the evaluation and
// fitting-method choices, the warning, the predefined curve and loading
// parameters from stored results.
Item {
    id: root
    width: 1100
    height: 900

    readonly property int kelvant: 1
    readonly property int valueRole: Qt.UserRole + 2

    Component {
        id: setupComponent
        AnalysisSetup {
            width: 1000
            protocol: ProtocolController.current_protocol
        }
    }

    TestCase {
        id: testCase
        name: "AnalysisSetup"
        when: windowShown

        property var protocol: null

        function init() {
            failOnWarning(/.*/)
            ProtocolController.create_protocol()
            ProtocolController.set_current_protocol_type(kelvant)
            protocol = ProtocolController.current_protocol
            verify(protocol)
        }

        function cleanup() {
            protocol = null
            while (ProtocolController.protocols.rowCount() > 0) {
                const list = ProtocolController.protocols
                ProtocolController.current_protocol = list.data(list.index(0, 0), 258)
                ProtocolController.delete_current_protocol()
            }
        }

        function makeSetup() {
            const setup = createTemporaryObject(setupComponent, root)
            verify(setup)
            return setup
        }

        function part(setup, name) {
            const found = findChild(setup, name)
            verify(found, name)
            return found
        }

        function clickLaidOut(setup, item) {
            tryVerify(() => !isPolishScheduled(setup) && item.width > 0 && item.visible)
            mouseClick(item)
        }

        function chooseEvaluation(setup, index) {
            clickLaidOut(setup, findChild(part(setup, "evaluationBar"), "segment" + index))
        }

        function chooseInBox(setup, box, index) {
            clickLaidOut(setup, box)
            tryCompare(box.popup, "opened", true)
            const list = box.popup.contentItem
            tryVerify(() => list.itemAtIndex(index) !== null)
            mouseClick(list.itemAtIndex(index))
            tryCompare(box.popup, "visible", false)
        }

        function parameters() {
            return ProtocolController.fitting_parameter_model
        }

        function setParameter(row, value) {
            verify(parameters().setData(parameters().index(row, 1), value, valueRole))
        }

        function parameter(row) {
            return parameters().data(parameters().index(row, 1), valueRole)
        }

        function quantitativeLinear() {
            protocol.evaluation = Protocol.Quantitative
            protocol.fittingMode = Protocol.LinearRegression
            protocol.predefinedParameters = true
            compare(parameters().rowCount(), 2)
        }

        function test_shown_for_endpoint_only_and_not_while_the_lock_hides_it() {
            const setup = makeSetup()
            compare(protocol.measurementMethod, Protocol.Endpoint)
            verify(setup.visible)
            protocol.measurementMethod = Protocol.Kinetic
            verify(!setup.visible)
            protocol.measurementMethod = Protocol.Endpoint
            verify(setup.visible)
            protocol.restriction_policy(Protocol.EvaluationMethod).hidden = true
            verify(!setup.visible)
        }

        function test_evaluation_choice_shows_or_hides_the_fitting_rows() {
            const setup = makeSetup()
            const rows = ["fittingMethodRow", "fittingCurveOptions", "predefinedCurveCheckBox"]
            chooseEvaluation(setup, 0)
            compare(protocol.evaluation, Protocol.NoEvaluation)
            verify(!setup.isRegression)
            for (const name of rows)
                verify(!part(setup, name).visible, name)
            verify(!part(setup, "parameterBlock").visible)

            chooseEvaluation(setup, 1)
            compare(protocol.evaluation, Protocol.Quantitative)
            compare(protocol.analysis, Protocol.Regression)
            compare(part(setup, "evaluationBar").currentIndex, 1)
            for (const name of rows)
                verify(part(setup, name).visible, name)
            compare(part(setup, "fittingMethodComboBox").currentIndex, -1)
        }

        function test_method_box_writes_its_index_and_warns_once_not_new() {
            const setup = makeSetup()
            chooseEvaluation(setup, 1)
            const warning = part(setup, "fittingMethodWarning")
            verify(protocol.isNew)
            verify(!warning.visible)
            protocol.isNew = false
            tryCompare(warning, "visible", true)
            compare(warning.text, "The fitting method is missing")

            const box = part(setup, "fittingMethodComboBox")
            chooseInBox(setup, box, 3)
            compare(protocol.fittingMode, Protocol.FivePLRegression)
            compare(box.currentIndex, 3)
            tryCompare(warning, "visible", false)
            protocol.fittingMode = Protocol.CubicRegression
            compare(box.currentIndex, 5)
        }

        function test_a_standard_without_concentration_is_warned_about() {
            const setup = makeSetup()
            chooseEvaluation(setup, 1)
            chooseInBox(setup, part(setup, "fittingMethodComboBox"), 0)
            protocol.isNew = false
            const warning = part(setup, "standardsWarning")
            verify(!warning.visible)

            verify(analysisFixtures.place_standards(protocol, [1.0, NaN, 4.0]))
            tryCompare(warning, "visible", true)
            compare(warning.text, "Not all standards are defined.")

            // Without a regression the standards are not asked for.
            chooseEvaluation(setup, 0)
            tryCompare(warning, "visible", false)
        }

        // Five coefficients over four standards: accepted, with the warning
        // beside the fitting method; five standards have none.
        function test_five_parameter_fit_over_four_standards_warns() {
            const setup = makeSetup()
            chooseEvaluation(setup, 1)
            chooseInBox(setup, part(setup, "fittingMethodComboBox"), 3)
            compare(protocol.fittingMode, Protocol.FivePLRegression)
            protocol.isNew = false
            const warning = part(setup, "fiveParameterStandardsWarning")
            verify(analysisFixtures.place_standards(protocol, [1.0, 2.0, 4.0, 8.0]))
            tryCompare(warning, "visible", true)
            compare(warning.text, "Five parameters need at least five standards: with fewer, the curve depends on chance.")
            verify(analysisFixtures.place_standards(protocol, [1.0, 2.0, 4.0, 8.0, 16.0]))
            tryCompare(warning, "visible", false)
        }

        function test_predefined_check_box_shows_the_parameter_block() {
            const setup = makeSetup()
            chooseEvaluation(setup, 1)
            protocol.fittingMode = Protocol.FourPLRegression
            const check = part(setup, "predefinedCurveCheckBox")
            verify(!check.checked)
            verify(!part(setup, "parameterBlock").visible)
            clickLaidOut(setup, check)
            verify(protocol.predefinedParameters)
            verify(part(setup, "parameterBlock").visible)
            const table = part(setup, "fittingParameter")
            tryCompare(table, "rows", 4)
            compare(table.formula_source, "4pl")
            // A second click at once would be a double click.
            check.forceActiveFocus()
            keyClick(Qt.Key_Space)
            verify(!protocol.predefinedParameters)
            verify(!part(setup, "parameterBlock").visible)
        }

        function test_load_popup_lists_narrows_sorts_and_loads_a_result() {
            quantitativeLinear()
            verify(analysisFixtures.store_result(protocol, "Alpha result", [1.5, 2.5]))
            verify(analysisFixtures.store_result(protocol, "Beta result", [7, 8]))
            setParameter(0, 9)
            setParameter(1, 9)

            const setup = makeSetup()
            const popup = part(setup, "fittingParameterLoadPopup")
            clickLaidOut(setup, part(setup, "fittingParameterLoad"))
            tryCompare(popup, "opened", true)
            const selector = findChild(popup.contentItem, "resultsSelector")
            verify(selector)
            const list = findChild(selector, "documentList")
            const results = ProtocolController.assays_similar_to_current_protocol
            tryCompare(list, "count", 2)

            // Sorting by name, set in the list model, shows in the list.
            results.sorting = DocumentSortFilterModel.SortByName
            compare(selector.sortingValue, DocumentSortFilterModel.SortByName)
            tryVerify(() => list.itemAtIndex(1) !== null)
            compare(list.itemAtIndex(0).primaryLabel.text, "Alpha result")
            compare(list.itemAtIndex(1).primaryLabel.text, "Beta result")
            // And a choice in the list reaches the model.
            selector.sortingValue = DocumentSortFilterModel.SortByDate
            compare(results.sorting, DocumentSortFilterModel.SortByDate)
            results.sorting = DocumentSortFilterModel.SortByName

            // The search narrows the list, both ways.
            const search = findChild(selector, "filterField")
            mouseClick(search)
            for (const character of "Beta")
                keyClick(character)
            compare(results.filter, "Beta")
            tryCompare(list, "count", 1)
            results.filter = ""
            compare(search.text, "")
            tryCompare(list, "count", 2)

            tryVerify(() => list.itemAtIndex(0) !== null && list.itemAtIndex(0).height > 0)
            mouseClick(list.itemAtIndex(0))
            tryCompare(popup, "visible", false)
            compare(parameter(0), 1.5)
            compare(parameter(1), 2.5)
        }
    }
}
