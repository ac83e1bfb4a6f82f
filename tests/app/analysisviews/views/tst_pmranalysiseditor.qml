import QtQuick
import QtQuick.Controls
import QtTest
import Orvane.App
import Orvane.TestSupport

// The analysis editor of a single-sample protocol, the current protocol of
// the real protocol controller: the method choices, the three pages, their
// settings and the protocol's lock.
Item {
    id: root
    width: 1100
    height: 1200

    Component {
        id: editorComponent
        PmrAnalysisEditor {
            width: 1000
            protocol: ProtocolController.current_protocol
        }
    }

    TestCase {
        id: testCase
        name: "PmrAnalysisEditor"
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
            ProtocolController.set_current_protocol_type(0)
            protocol = ProtocolController.current_protocol
            verify(protocol)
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

        function makeEditor() {
            const editor = createTemporaryObject(editorComponent, root)
            verify(editor)
            return editor
        }

        function part(item, name) {
            const found = findChild(item, name)
            verify(found, name)
            return found
        }

        function page(editor, name) {
            return part(editor, name)
        }

        function clickLaidOut(editor, item) {
            tryVerify(() => !isPolishScheduled(editor) && item.width > 0 && item.visible)
            mouseClick(item)
            tryVerify(() => !isPolishScheduled(editor))
        }

        function choose(editor, container, barName, index) {
            clickLaidOut(editor, findChild(part(container, barName), "segment" + index))
        }

        function checkBoxes(item) {
            return ["withBlankCheckBox", "withDilutionCheckBox", "withStandardCheckBox"]
                .map(name => findChild(item, name)).filter(found => found !== null)
        }

        function test_none_shows_only_the_blank_option() {
            const editor = makeEditor()
            choose(editor, editor, "evaluationBar", 0)
            compare(protocol.evaluation, Protocol.NoEvaluation)
            compare(protocol.analysis, Protocol.NoAnalysis)
            verify(!part(editor, "analysisRow").visible)
            const noAnalysis = page(editor, "pmrNoAnalysisWorkflowEditor")
            verify(noAnalysis.visible && noAnalysis.active)
            verify(!page(editor, "pmrDirectAnalysisWorkflowEditor").visible)
            verify(!page(editor, "pmrRegressionAnalysisWorkflowEditor").visible)
            compare(checkBoxes(noAnalysis).length, 1)

            const blank = part(noAnalysis, "withBlankCheckBox")
            const before = protocol.withBlank
            clickLaidOut(editor, blank)
            compare(protocol.withBlank, !before)
            compare(blank.checked, !before)
        }

        function test_quantitative_switches_to_direct_and_regression_keeps_it() {
            const editor = makeEditor()
            choose(editor, editor, "evaluationBar", 0)
            choose(editor, editor, "evaluationBar", 1)
            compare(protocol.evaluation, Protocol.Quantitative)
            compare(protocol.analysis, Protocol.Direct)
            verify(part(editor, "analysisRow").visible)
            compare(part(editor, "analysisBar").currentIndex, 0)
            verify(page(editor, "pmrDirectAnalysisWorkflowEditor").active)

            choose(editor, editor, "analysisBar", 1)
            compare(protocol.analysis, Protocol.Regression)
            compare(protocol.evaluation, Protocol.Quantitative)
            compare(part(editor, "evaluationBar").currentIndex, 1)
            verify(page(editor, "pmrRegressionAnalysisWorkflowEditor").active)
            verify(!page(editor, "pmrDirectAnalysisWorkflowEditor").visible)
        }

        function test_readouts_bar_shows_and_writes_the_count() {
            protocol.evaluation = Protocol.Quantitative
            protocol.readoutCount = 3
            const editor = makeEditor()
            const direct = page(editor, "pmrDirectAnalysisWorkflowEditor")
            compare(part(direct, "readoutCountBar").currentIndex, 2)
            choose(editor, direct, "readoutCountBar", 0)
            compare(protocol.readoutCount, 1)
            protocol.readoutCount = 2
            compare(part(direct, "readoutCountBar").currentIndex, 1)
        }

        function test_direct_page_binds_formula_and_flags() {
            protocol.evaluation = Protocol.Quantitative
            const editor = makeEditor()
            const direct = page(editor, "pmrDirectAnalysisWorkflowEditor")
            const box = part(direct, "evaluationFormulaBox")
            compare(box.formula, protocol.evaluationFormula)
            const cases = [["withDilutionCheckBox", "withDilution"], ["withStandardCheckBox", "withStandard"],
                           ["withBlankCheckBox", "withBlank"]]
            for (const [name, flag] of cases) {
                const before = protocol[flag]
                clickLaidOut(editor, part(direct, name))
                compare(protocol[flag], !before, flag)
            }
            compare(box.withBlank, protocol.withBlank)
            compare(box.withDilution, protocol.withDilution)
        }

        function setFlags() {
            protocol.withBlank = true
            protocol.withDilution = true
            protocol.withStandard = true
            protocol.readoutCount = 2
        }

        function flags() {
            return [protocol.withBlank, protocol.withDilution, protocol.withStandard, protocol.readoutCount]
        }

        function test_pages_not_active_show_nothing_and_write_nothing() {
            protocol.evaluation = Protocol.Quantitative
            // What the switch to a regression does to the flags by itself.
            setFlags()
            protocol.analysis = Protocol.Regression
            const afterSwitch = flags()
            protocol.analysis = Protocol.Direct
            setFlags()

            const editor = makeEditor()
            const noAnalysis = page(editor, "pmrNoAnalysisWorkflowEditor")
            const regression = page(editor, "pmrRegressionAnalysisWorkflowEditor")
            for (const hidden of [noAnalysis, regression]) {
                verify(!hidden.active)
                for (const check of checkBoxes(hidden))
                    verify(!check.checked, check.objectName)
            }
            compare(part(regression, "standardBar").currentIndex, -1)
            compare(part(regression, "fittingMethodComboBox").currentIndex, -1)

            protocol.analysis = Protocol.Regression
            compare(flags(), afterSwitch)
            const direct = page(editor, "pmrDirectAnalysisWorkflowEditor")
            compare(part(direct, "readoutCountBar").currentIndex, -1)
            compare(part(direct, "evaluationFormulaBox").formula, null)
            for (const check of checkBoxes(direct))
                verify(!check.checked, check.objectName)
            compare(part(regression, "standardBar").currentIndex, protocol.withStandard ? 0 : 1)
            compare(part(regression, "withBlankCheckBox").checked, protocol.withBlank)
        }

        function test_standard_bar_switches_the_tables() {
            protocol.evaluation = Protocol.Quantitative
            protocol.analysis = Protocol.Regression
            protocol.withStandard = true
            protocol.isNew = false
            const editor = makeEditor()
            const regression = page(editor, "pmrRegressionAnalysisWorkflowEditor")
            const standards = part(regression, "standardsEditor")
            const predefined = part(regression, "predefinedParameters")
            verify(standards.visible)
            verify(!predefined.visible)
            tryVerify(() => standards.warning !== "")
            compare(standards.model, protocol.standardsModel)

            choose(editor, regression, "standardBar", 1)
            compare(protocol.withStandard, false)
            verify(predefined.visible)
            verify(!standards.visible)
            protocol.fittingMode = Protocol.FourPLRegression
            compare(part(predefined, "fittingParameter").formula_source, "4pl")
            tryCompare(part(predefined, "fittingParameter"), "rows", 4)

            choose(editor, regression, "standardBar", 0)
            compare(protocol.withStandard, true)
            verify(standards.visible)
        }

        function test_fitting_method_warning_once_not_new() {
            protocol.evaluation = Protocol.Quantitative
            protocol.analysis = Protocol.Regression
            const editor = makeEditor()
            const warning = part(page(editor, "pmrRegressionAnalysisWorkflowEditor"), "fittingMethodWarning")
            verify(!warning.visible)
            protocol.isNew = false
            tryCompare(warning, "visible", true)
            compare(warning.text, "The fitting method is missing")
        }

        // Five coefficients over four standards: accepted, with the warning
        // beside the fitting method until a fifth standard is typed in.
        function test_five_parameter_fit_over_four_standards_warns() {
            protocol.evaluation = Protocol.Quantitative
            protocol.analysis = Protocol.Regression
            protocol.withStandard = true
            protocol.isNew = false
            const editor = makeEditor()
            const warning = part(page(editor, "pmrRegressionAnalysisWorkflowEditor"), "fiveParameterStandardsWarning")
            protocol.fittingMode = Protocol.FivePLRegression
            const standards = protocol.standardsModel
            function addStandard(concentration) {
                standards.append()
                verify(standards.setData(standards.index(standards.rowCount() - 1, 1), concentration, Qt.UserRole + 2))
            }
            for (const concentration of [1, 2, 4, 8])
                addStandard(concentration)
            tryCompare(warning, "visible", true)
            compare(warning.text, "Five parameters need at least five standards: with fewer, the curve depends on chance.")
            addStandard(16)
            tryCompare(warning, "visible", false)
        }

        // Top and bottom of `item` in the editor's coordinates.
        function span(editor, item) {
            const top = item.mapToItem(editor, 0, 0).y
            return {top: top, bottom: top + item.height}
        }

        function test_standards_table_shows_header_rows_and_add_button_data() {
            return [
                {tag: "laid out freely", height: undefined, fittingMode: Protocol.NoFitting},
                {tag: "laid out freely with a method", height: undefined, fittingMode: Protocol.LinearRegression},
                // Less than it asks for, as a card still growing gives it.
                {tag: "given less height", height: 300, fittingMode: Protocol.LinearRegression}
            ]
        }

        function test_standards_table_shows_header_rows_and_add_button(data) {
            protocol.evaluation = Protocol.Quantitative
            protocol.analysis = Protocol.Regression
            protocol.withStandard = true
            protocol.fittingMode = data.fittingMode
            const editor = makeEditor()
            if (data.height !== undefined)
                editor.height = data.height
            const standards = part(editor, "standardsEditor")
            const add = part(standards, "addRowButton")
            clickLaidOut(editor, add)
            clickLaidOut(editor, add)
            compare(protocol.standardsModel.rowCount(), 2)

            const view = standards.tableView
            tryVerify(() => view.rows === 2 && !isPolishScheduled(editor) && !isPolishScheduled(view))
            verify(view.itemAtCell(Qt.point(0, 1)) !== null, "the last row is shown")
            const header = span(editor, part(standards, "headerView"))
            const frame = span(editor, part(standards, "tableFrame"))
            const firstRow = span(editor, view.itemAtCell(Qt.point(0, 0)))
            const lastRow = span(editor, view.itemAtCell(Qt.point(0, 1)))
            const button = span(editor, add)
            verify(header.bottom > header.top, "the header has its height")
            verify(header.bottom <= firstRow.top, "the header sits above the first row")
            verify(lastRow.bottom <= frame.bottom, "the frame holds every row")
            verify(frame.bottom <= button.top, "the add button lies below the frame")
            verify(view.height >= view.contentHeight, "the table is as high as its rows")
            verify(standards.height >= standards.implicitHeight, "the editor has the height it asks for")
            standards.model = null
        }

        // The texts of a table editor's column titles, left to right.
        function headerTitles(tableEditor) {
            const header = part(tableEditor, "headerView")
            const titles = []
            for (let column = 0; column < header.columns; ++column) {
                const title = header.itemAtCell(Qt.point(column, 0))
                titles.push(title ? title.text : "")
            }
            return titles
        }

        // An empty standards table shows its column titles whole in every
        // language: the table is at least as wide as its titles.
        function test_empty_standards_table_shows_whole_titles_data() {
            return [
                {tag: "en", language: "en"},
                {tag: "de", language: "de"},
                {tag: "es", language: "es"},
                {tag: "pt", language: "pt"},
                {tag: "zh", language: "zh"}
            ]
        }

        function test_empty_standards_table_shows_whole_titles(data) {
            HomeController.settings.locale = Qt.locale(data.language)
            const editor = makeEditor()
            choose(editor, editor, "evaluationBar", 1)
            choose(editor, editor, "analysisBar", 1)
            choose(editor, page(editor, "pmrRegressionAnalysisWorkflowEditor"), "standardBar", 0)
            const standards = part(editor, "standardsEditor")
            tryCompare(standards, "visible", true)
            compare(standards.tableView.rows, 0)
            const header = part(standards, "headerView")
            tryVerify(() => header.columns === 3 && !isPolishScheduled(editor))
            for (let column = 0; column < header.columns; ++column) {
                const title = header.itemAtCell(Qt.point(column, 0))
                tryVerify(() => title.x + title.implicitWidth <= header.width + 0.5, 5000,
                          title.text + " ends at " + (title.x + title.implicitWidth) + " of " + header.width)
            }
        }

        // A person shows the standards table, leaves it or keeps it in view,
        // and switches the language in the settings: the application goes
        // on, and the table shows the new language's titles. A table that is
        // gone leaves nothing listening to the protocol's standards, whose
        // titles change with every change of the language.
        function test_standards_titles_follow_a_switch_of_the_language_data() {
            return [
                {tag: "table in view", leave: false},
                {tag: "table left", leave: true}
            ]
        }

        function test_standards_titles_follow_a_switch_of_the_language(data) {
            const listeners = TestSupport.header_change_listeners(protocol.standardsModel)
            verify(listeners >= 0)
            let editor = makeEditor()
            choose(editor, editor, "evaluationBar", 1)
            choose(editor, editor, "analysisBar", 1)
            choose(editor, page(editor, "pmrRegressionAnalysisWorkflowEditor"), "standardBar", 0)
            let standards = part(editor, "standardsEditor")
            tryCompare(standards, "visible", true)
            clickLaidOut(editor, part(standards, "addRowButton"))
            tryCompare(standards.tableView, "rows", 1)
            tryVerify(() => headerTitles(standards).join("|") === "Standard|Concentration|Unit", 5000,
                      "the titles are " + headerTitles(standards))
            if (data.leave) {
                const left = editor
                left.destroy()
                tryVerify(() => !Array.from(root.children).includes(left), 5000, "the editor is gone")
                compare(TestSupport.header_change_listeners(protocol.standardsModel), listeners,
                        "listeners of the titles once the table is gone")
            }

            HomeController.settings.locale = Qt.locale("de_DE")
            tryCompare(Qt.locale(), "decimalPoint", ",")
            if (data.leave) {
                editor = makeEditor()
                standards = part(editor, "standardsEditor")
            }
            tryVerify(() => headerTitles(standards).join("|") === "Standard|Konzentration|Einheit", 5000,
                      "the titles are " + headerTitles(standards))
        }

        function test_lock_disables_or_hides_the_editor() {
            const editor = makeEditor()
            const selector = part(editor, "pmrAnalysisSelector")
            const pages = part(editor, "analysisPages")
            verify(selector.visible && selector.enabled && pages.enabled)
            const policy = protocol.restriction_policy(Protocol.EvaluationMethod)
            policy.read_only = true
            verify(selector.visible && !selector.enabled && !pages.enabled)
            policy.read_only = false
            policy.hidden = true
            verify(!selector.visible && !pages.visible)
        }
    }
}
