import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
import QtTest
import Orvane.App
import Orvane.Devices
import Orvane.Lumivo as L

// The results page over assays that readouts on a simulated reader made
// (direct with a blank, regression with standards and a validation
// criterion, regression that fits nothing, kinetic with and without a
// blank) and over plate assays built in the test: the assay list, the
// sections of each kind of assay, the result and validation tables, the
// formula pop-ups, Save As, import and delete.
Item {
    id: root
    width: 1600
    height: 800

    Component {
        id: viewComponent
        ResultView {
            anchors.fill: parent
        }
    }

    // One object per row of a device list.
    Component {
        id: rowsComponent
        Instantiator {
            delegate: QtObject {
                required property var device
                required property var serial
                required property var open
            }
        }
    }

    TestCase {
        id: testCase
        name: "ResultView"
        when: windowShown

        // Opening a reader runs its whole start-up through the driver.
        readonly property int readerTimeout: 15000
        readonly property int calibration: Device.DF_Calibration
        readonly property int statusRole: ReadoutsModel.StatusRole
        readonly property string serial: "ORV-5001"
        property var device: null
        property var assays: ({})
        property Item view: null

        function initTestCase() {
            failOnWarning(/.*/)
            device = pluggedDevice(serial)
            assays.direct = directReadout()
            assays.regression = regressionReadout("Regression fitted", [1, 2], true)
            assays.unfitted = regressionReadout("Regression unfitted", [1, 2], false, Protocol.PointToPoint)
            // The sample's concentration reads "10.206 ug/mL".
            assays.micrograms = regressionReadout("Regression in ug/mL", [0, 20.412], false, Protocol.LinearRegression,
                                                  "ug/mL")
            assays.kineticBlank = kineticReadout("Kinetic with blank", true)
            assays.kinetic = kineticReadout("Kinetic without blank", false)
        }

        function init() {
            failOnWarning(/.*/)
            ResultController.current_assay = null
            ResultController.assays.filter = ""
            view = createTemporaryObject(viewComponent, root)
            verify(view)
            waitForRendering(view)
        }

        function cleanup() {
            ResultController.current_assay = null
        }

        // --- Readouts on the simulated reader ------------------------------

        // The device of the reader, once started and calibrated.
        function pluggedDevice(serial) {
            const rows = createTemporaryObject(rowsComponent, testCase, { model: HomeController.devices })
            verify(simulator.plug(serial))
            let row = null
            tryVerify(() => {
                for (let i = 0; i < rows.count; ++i) {
                    if (rows.objectAt(i).serial === serial)
                        row = rows.objectAt(i)
                }
                return row !== null && row.open && row.device.name === "Pimrose"
                    && row.device.descriptor(calibration) === true
            }, readerTimeout, serial + " is listed and ready")
            return row.device
        }

        // A new single-sample protocol measuring by request at 405 nm.
        function newProtocol(name) {
            ProtocolController.create_protocol()
            const protocol = ProtocolController.current_protocol
            verify(protocol)
            protocol.name = name
            protocol.wavelength = 405
            protocol.automaticMeasurement = false
            return protocol
        }

        function entryStatus(workflow) {
            const model = workflow.measurementModel
            return model.rowCount() > 0 ? model.data(model.index(0, 0), statusRole) : -1
        }

        // Measures the waiting entry with one reading.
        function measure(workflow, value) {
            tryVerify(() => entryStatus(workflow) === ReadoutsModel.WaitingForMeasurementTrigger, readerTimeout,
                      "an entry waits for its measurement")
            verify(simulator.queueReadings(serial, [value]))
            workflow.measure()
            tryVerify(() => simulator.queuedReadings(serial) === 0 && entryStatus(workflow) !== ReadoutsModel.Measuring,
                      readerTimeout, "the reading is stored")
        }

        // Runs the current protocol; `measurements` takes the readings; the
        // readout then ends. The finished assay.
        function readout(measurements) {
            tryCompare(ReadoutController, "current_workflow", null, readerTimeout)
            ProtocolController.run_current_protocol(device)
            tryVerify(() => ReadoutController.current_workflow !== null, readerTimeout)
            const workflow = ReadoutController.current_workflow
            const assay = workflow.assay
            measurements(workflow)
            tryCompare(workflow, "nextStepAvailable", true, readerTimeout)
            workflow.next_step()
            tryCompare(ReadoutController, "current_workflow", null, readerTimeout)
            return assay
        }

        // A blank, then two samples, evaluated by a formula.
        function directReadout() {
            const protocol = newProtocol("Direct")
            protocol.analysis = Protocol.Direct
            protocol.withBlank = true
            protocol.readoutCount = 1
            protocol.evaluationFormula.text = "OD[0]*10"
            protocol.evaluationUnit = "mg/l"
            return readout(workflow => {
                measure(workflow, 0.05)
                measure(workflow, 0.31)
                measure(workflow, 0.42)
            })
        }

        // Two standards of the given concentrations (in `unit`, when given),
        // then one sample; with a validation criterion when asked.
        // Point-to-point fitting has no parameters to show.
        function regressionReadout(name, concentrations, withCriterion, fitting, unit) {
            const protocol = newProtocol(name)
            protocol.analysis = Protocol.Regression
            protocol.withBlank = false
            protocol.fittingMode = fitting ?? Protocol.LinearRegression
            if (unit)
                protocol.evaluationUnit = unit
            const standards = protocol.standardsModel
            for (const concentration of concentrations) {
                standards.append()
                verify(standards.setData(standards.index(standards.rowCount() - 1, 1), concentration,
                                         Qt.UserRole + 2))
            }
            if (withCriterion) {
                const criteria = ProtocolController.validationModel
                verify(criteria.insertRows(0, 1))
                const formula = criteria.data(criteria.index(0, 0), 258)
                formula.text = "OD[0]>0"
            }
            return readout(workflow => {
                measure(workflow, 0.2)
                measure(workflow, 0.4)
                measure(workflow, 0.3)
            })
        }

        // Pauses a kinetic run and waits until its interval moves on: the
        // run then waits for its next interval with no measurement under
        // way, and a readout after it finds the reader free.
        function stopMeasuring(workflow) {
            workflow.skipMeasurements = true
            const start = workflow.subTimerStartTime.getTime()
            tryVerify(() => workflow.subTimerStartTime.getTime() !== start, readerTimeout, "the interval moves on")
        }

        // A kinetic run at one reading a second, stopped after three.
        function kineticReadout(name, withBlank) {
            const protocol = newProtocol(name)
            protocol.measurementMethod = Protocol.Kinetic
            protocol.withBlank = withBlank
            protocol.kineticIntervalUnit = Protocol.Seconds
            protocol.kineticIntervalValue = 1
            protocol.kineticInfiniteDuration = true
            return readout(workflow => {
                if (withBlank)
                    measure(workflow, 0.04)
                tryVerify(() => workflow.isKineticStartable
                          || entryStatus(workflow) === ReadoutsModel.WaitingForMeasurementTrigger, readerTimeout)
                verify(simulator.queueReadings(serial, [0.1]))
                verify(simulator.queueReadings(serial, [0.2]))
                verify(simulator.queueReadings(serial, [0.3]))
                workflow.measure()
                tryVerify(() => simulator.queuedReadings(serial) === 0, readerTimeout, "three kinetic readings")
                stopMeasuring(workflow)
            })
        }

        // --- Helpers of the page ------------------------------------------

        function item(name, parent) {
            const found = findChild(parent ?? view, name)
            verify(found, name)
            return found
        }

        // Every visible item named `name` below `parent`.
        function allShown(parent, name) {
            const found = []
            const visit = node => {
                const children = node.children ?? []
                for (let i = 0; i < children.length; ++i) {
                    const child = children[i]
                    if (child.objectName === name && child.visible)
                        found.push(child)
                    visit(child)
                }
            }
            visit(parent)
            return found
        }

        function show(assay) {
            ResultController.current_assay = assay
            compare(ResultController.current_assay, assay)
            settle()
        }

        // Waits until the page shows an assay, laid out: its column and its
        // floating bar in place.
        function settle() {
            const area = item("resultArea")
            tryCompare(area, "visible", true)
            tryVerify(() => area.height > 0 && item("actionPane").y > 0)
            // The cards grown to their content.
            const holder = findChild(item("tablesSection"), "contentHolder")
            tryVerify(() => Math.abs(holder.implicitHeight - holder.contentItem.implicitHeight) < 0.5, 5000,
                      "the tables' card has grown")
            waitForRendering(view)
        }

        function resultTable(index) {
            return item("resultTable" + index)
        }

        function overlay() {
            return view.Overlay.overlay
        }

        function listEntries() {
            const list = item("documentList", item("assaySelector"))
            list.forceLayout()
            const entries = []
            for (let i = 0; i < list.count; ++i)
                entries.push(list.itemAtIndex(i))
            return entries
        }

        // The button of the open dialog's button box in `role`.
        function dialogButton(anchorName, role) {
            const anchor = findChild(overlay(), anchorName)
            verify(anchor, anchorName)
            let box = null
            for (let node = anchor; node && !box; node = node.parent) {
                const search = n => {
                    const children = n.children ?? []
                    for (let i = 0; i < children.length; ++i) {
                        const child = children[i]
                        if (child instanceof DialogButtonBox)
                            return child
                        const inner = search(child)
                        if (inner)
                            return inner
                    }
                    return null
                }
                box = search(node)
            }
            verify(box, "the dialog's buttons")
            const buttons = box.contentChildren
            for (let i = 0; i < buttons.length; ++i) {
                const button = buttons[i]
                if (button.DialogButtonBox.buttonRole === role)
                    return button
            }
            fail("no button in role " + role)
        }

        // The shown message dialog's text and its one button.
        function messageText() {
            return item("textLabel", overlay()).text
        }

        function acknowledgeMessage() {
            const box = item("buttonBox", overlay())
            compare(box.contentChildren.length, 1)
            mouseClick(box.contentChildren[0])
        }

        // The shown texts of the open message dialog from top to bottom, each
        // with the distance of its glyphs' top from the dialog's frame.
        function messageDialogTexts() {
            let dialog = item("textLabel", overlay())
            while (dialog.parent !== overlay())
                dialog = dialog.parent
            const frameTop = dialog.background.mapToItem(dialog, 0, 0).y
            const texts = []
            const collect = node => {
                if (!node.visible)
                    return
                if (node.truncated !== undefined && node.text !== "")
                    texts.push({ text: node.text, top: node.mapToItem(dialog, 0, node.topPadding).y - frameTop })
                const children = node.children ?? []
                for (let i = 0; i < children.length; ++i)
                    collect(children[i])
            }
            collect(dialog)
            return texts.sort((a, b) => a.top - b.top)
        }

        function typeFileName(text) {
            const field = item("fileNameTextField", overlay())
            tryCompare(field, "visible", true)
            field.forceActiveFocus()
            field.selectAll()
            keyClick(Qt.Key_Backspace)
            for (const character of text)
                keyClick(character)
            compare(field.text, text)
        }

        function openExportEntry(index) {
            mouseClick(item("resultSaveAs"))
            const popup = item("exportPopup")
            tryCompare(popup, "opened", true)
            const list = popup.contentItem
            const entry = list.itemAtIndex(index)
            verify(entry)
            mouseClick(entry)
            tryCompare(popup, "visible", false)
            tryCompare(item("fileExportDialog"), "visible", true)
        }

        // --- The list ------------------------------------------------------

        function test_1_list_shows_stored_assays_and_selects_one() {
            compare(item("resultArea").visible, false)
            const list = item("documentList", item("assaySelector"))
            tryCompare(list, "count", ResultController.assays.rowCount())
            verify(list.count >= 5)
            const names = listEntries().map(entry => entry.primaryLabel.text)
            for (const name of ["Direct", "Regression fitted", "Kinetic without blank"])
                verify(names.indexOf(name) >= 0, name)

            const selector = item("assaySelector")
            selector.filterText = "kinetic"
            compare(ResultController.assays.filter, "kinetic")
            tryCompare(list, "count", 2)
            const sorting = ResultController.assays.sorting === 0 ? 1 : 0
            selector.sortingValue = sorting
            compare(ResultController.assays.sorting, sorting)
            ResultController.assays.sorting = 1
            tryCompare(selector, "sortingValue", 1)
            compare(listEntries()[0].primaryLabel.text, "Kinetic with blank")

            mouseClick(listEntries()[1])
            compare(ResultController.current_assay.name, "Kinetic without blank")
            tryCompare(listEntries()[1], "current", true)
            compare(listEntries()[0].current, false)
            verify(item("resultArea").visible)

            ResultController.current_assay = null
            compare(item("resultArea").visible, false)
            selector.filterText = ""
            ResultController.assays.sorting = 0
        }

        // --- Sections per kind of assay ------------------------------------

        function test_2_sections_data() {
            return [
                { tag: "direct", assay: "direct", plate: false, regression: false, fitted: false,
                  kinetic: false, validation: false, tables: [true, false, true], samplesTag: true },
                { tag: "regression with fitted parameters", assay: "regression", plate: false, regression: true,
                  fitted: true, kinetic: false, validation: true, tables: [false, true, true], samplesTag: true },
                { tag: "regression without fitted parameters", assay: "unfitted", plate: false, regression: true,
                  fitted: false, kinetic: false, validation: false, tables: [false, true, true], samplesTag: true },
                { tag: "kinetic with blank", assay: "kineticBlank", plate: false, regression: false,
                  fitted: false, kinetic: true, validation: false, tables: [true, false, true], samplesTag: true },
                { tag: "kinetic without blank", assay: "kinetic", plate: false, regression: false, fitted: false,
                  kinetic: true, validation: false, tables: [false, false, true], samplesTag: false },
                { tag: "plate with measurements", plate: true, measured: true, regression: false, fitted: false,
                  kinetic: false, validation: false },
                { tag: "plate without measurements", plate: false, measured: false, regression: false,
                  fitted: false, kinetic: false, validation: false },
            ]
        }

        function test_2_sections(data) {
            if (data.assay)
                show(assays[data.assay])
            else
                verify(resultFixtures.make_plate_assay_current("Plate " + data.tag, data.measured))
            tryCompare(item("resultArea"), "visible", true)
            verify(item("resultSynopsis").visible)
            compare(item("plateSection").visible, data.plate)
            compare(item("regressionSection").visible, data.regression)
            compare(item("regressionPlotLoader").active, data.regression)
            compare(item("fittedParametersRow").visible, data.fitted)
            compare(item("kineticSection").visible, data.kinetic)
            compare(item("kineticPlotLoader").active, data.kinetic)
            compare(item("validationSection").visible, data.validation)
            verify(item("tablesSection").visible)
            if (!data.tables)
                return
            for (let i = 0; i < 3; ++i)
                tryCompare(resultTable(i), "visible", data.tables[i], 5000, "table " + i)
            compare(resultTable(2).withLabel, data.samplesTag)
            compare(item("resultTableTag", resultTable(2)).visible, data.samplesTag)
            if (data.regression)
                tryVerify(() => findChild(view, "regressionPlotViewer") !== null)
            if (data.kinetic)
                tryVerify(() => findChild(view, "kineticPlotViewer") !== null)
        }

        // --- Result tables -------------------------------------------------

        function columnWidths(table) {
            const tableView = item("resultTable", table)
            const widths = []
            for (let column = 0; column < tableView.columns; ++column)
                widths.push(tableView.columnWidth(column))
            return widths
        }

        // A fit that failed says why above the curve, and goes when a fit succeeds.
        function test_2b_fitting_error_shows_above_the_curve_data() {
            return [
                { tag: "too few standards", code: 1,
                  text: "Too few standards with a reading for this fitting method: the standard curve cannot be fitted." },
                { tag: "failed fit", code: 2,
                  text: "The standard curve could not be fitted to these standards. Choose another fitting method." },
                { tag: "spline turning back", code: 3,
                  text: "The spline cannot follow these standards: its curve turns back between them. Choose another fitting method." },
            ]
        }

        function test_2b_fitting_error_shows_above_the_curve(data) {
            show(assays.regression)
            const warning = item("fittingErrorWarning")
            compare(warning.visible, false)
            resultFixtures.set_fitting_error(assays.regression, data.code)
            tryCompare(warning, "visible", true)
            compare(item("warningLabel", warning).text, data.text)
            resultFixtures.set_fitting_error(assays.regression, -1)
            tryCompare(warning, "visible", false)
        }

        function test_3_columns_follow_the_width_rules_data() {
            return [
                { tag: "with a formula column", assay: "direct", formula: true },
                { tag: "without a formula column", assay: "regression", formula: false },
            ]
        }

        // The widths the rules give a table of the view's present width.
        function expectedWidths(tableView) {
            const count = tableView.columns
            const formulaColumns = tableView.hasFormula ? 1 : 0
            const spare = tableView.width - tableView.baseColumnsWidth
            const widths = []
            for (let column = 0; column < count; ++column)
                widths.push(100)
            if (spare > 0)
                widths[0] = widths[count - 2 - formulaColumns] = 100 + spare / 2
            widths[count - 1 - formulaColumns] = 80
            if (formulaColumns)
                widths[count - 1] = 30
            return widths
        }

        function widthsFollowRules(table) {
            const tableView = item("resultTable", table)
            tryVerify(() => JSON.stringify(columnWidths(table)) === JSON.stringify(expectedWidths(tableView)), 5000,
                      JSON.stringify(columnWidths(table)) + " / " + JSON.stringify(expectedWidths(tableView)))
        }

        function test_3_columns_follow_the_width_rules(data) {
            show(assays[data.assay])
            const table = resultTable(2)
            tryCompare(table, "visible", true)
            const tableView = item("resultTable", table)
            compare(tableView.hasFormula, data.formula)
            const count = tableView.columns
            verify(count >= 3)
            const formulaColumns = data.formula ? 1 : 0
            const base = (count - 1 - formulaColumns) * 100 + 80 + formulaColumns * 30 + (count - 1) * 15
            compare(tableView.baseColumnsWidth, base)
            compare(tableView.implicitWidth, base)
            compare(table.implicitWidth, table.leftPadding + table.rightPadding + 80 + 32 + base)

            // A wide page: the first column and the one before the result
            // share the spare width.
            tryVerify(() => tableView.width > base)
            widthsFollowRules(table)
            const wide = columnWidths(table)
            compare(wide[0], 100 + (tableView.width - base) / 2)
            compare(wide[count - 1 - formulaColumns], 80)

            // A narrow page scrolls sideways: the widest table keeps its
            // base widths, and no table is squeezed below them.
            view.anchors.fill = undefined
            view.width = 600
            view.height = 800
            const content = item("resultViewContent")
            tryVerify(() => content.contentWidth > content.width)
            let widest = null
            for (let i = 0; i < 3; ++i) {
                const shown = resultTable(i)
                if (!shown.visible)
                    continue
                const shownTable = item("resultTable", shown)
                tryVerify(() => shownTable.width >= shownTable.baseColumnsWidth)
                widthsFollowRules(shown)
                if (!widest || shown.implicitWidth > widest.implicitWidth)
                    widest = shown
            }
            const widestTable = item("resultTable", widest)
            tryCompare(widestTable, "width", widestTable.baseColumnsWidth)
            widthsFollowRules(widest)
        }

        // The value labels of a table's column, loaded.
        function columnLabels(tableView, column) {
            const labels = []
            for (let row = 0; row < tableView.rows; ++row) {
                const cell = tableView.itemAtCell(column, row)
                verify(cell, "cell " + column + "," + row)
                const label = findChild(cell, "resultCell")
                if (label)
                    labels.push(label)
            }
            return labels
        }

        // Where the page has room, every column is as wide as its widest
        // text and no cell wraps; where it has not, the columns keep their
        // base widths and a long text wraps.
        function test_3b_columns_are_as_wide_as_their_widest_text() {
            show(assays.micrograms)
            const samples = resultTable(2)
            tryCompare(samples, "visible", true)
            const samplesView = item("resultTable", samples)
            const resultColumn = samplesView.resultColumn
            const concentration = () => columnLabels(samplesView, resultColumn)
                .find(label => label.text === "10.206 ug/mL") ?? null
            tryVerify(() => concentration() !== null, 5000, "the sample's concentration is shown")
            verify(concentration().implicitWidth > samplesView.resultColumnWidth, "wider than the base width")

            // The wide page: one line in every cell, one row height in every row.
            for (const table of [resultTable(1), samples]) {
                tryCompare(table, "visible", true)
                const tableView = item("resultTable", table)
                for (let column = 0; column < tableView.columns; ++column) {
                    const labels = columnLabels(tableView, column)
                    const widest = Math.max(0, ...labels.map(label => label.implicitWidth))
                    tryVerify(() => tableView.columnWidth(column) >= widest, 5000,
                              "column " + column + ": " + tableView.columnWidth(column) + " < " + widest)
                    for (const label of labels)
                        tryCompare(label, "lineCount", 1, 5000, label.text)
                }
                for (let row = 0; row < tableView.rows; ++row)
                    tryCompare(tableView.itemAtCell(0, row), "height", table.rowHeight, 5000, "row " + row)
            }
            waitForRendering(view)

            // A narrow page scrolls sideways: the columns keep their base
            // widths, and the long concentration takes two lines.
            view.anchors.fill = undefined
            view.width = 600
            view.height = 800
            const content = item("resultViewContent")
            tryVerify(() => content.contentWidth > content.width)
            widthsFollowRules(samples)
            compare(samplesView.columnWidth(resultColumn), samplesView.resultColumnWidth)
            tryCompare(concentration(), "lineCount", 2)
        }

        function test_4_label_tags_and_separators() {
            show(assays.direct)
            const tags = [
                { table: 0, text: "Blank", foreground: "#216e1a", background: "#c0f2ae" },
                { table: 2, text: "Sample", foreground: "#000000", background: "#d6d6d6" },
            ]
            for (const expected of tags) {
                const tag = item("resultTableTag", resultTable(expected.table))
                compare(tag.text, expected.text)
                compare(String(tag.foreground), expected.foreground)
                compare(String(tag.background), expected.background)
            }
            show(assays.regression)
            const standardsTag = item("resultTableTag", resultTable(1))
            compare(standardsTag.text, "Standard")
            compare(String(standardsTag.background), "#ffaaaa")

            // Separators between rows only: the samples of the direct assay.
            show(assays.direct)
            const samples = resultTable(2)
            tryVerify(() => samples.rows >= 2)
            tryCompare(allShown(samples, "resultRowDivider"), "length", samples.rows - 1)
            compare(allShown(resultTable(0), "resultRowDivider").length, resultTable(0).rows - 1)
        }

        function test_5_validation_pills_for_each_verdict() {
            show(assays.regression)
            const table = item("validationResultTable")
            tryCompare(table, "rows", 1)
            compare(allShown(table, "validationRowDivider").length, 0)
            compare(item("validationStatusPill", table).text, ResultController.validation_result_model.data(
                        ResultController.validation_result_model.index(0, 0), 0))

            resultFixtures.set_validation_verdicts(assays.regression, [
                ["pass", "Positive", "OD[0]>0"],
                ["fail", "Too high", "OD[0]>5"],
                ["doubtful", "Other", "OD[0]"],
            ])
            tryCompare(table, "rows", 3)
            tryCompare(allShown(table, "validationRowDivider"), "length", 2)
            const tableView = item("validationTable", table)
            // Columns load as the table grows to its content's width.
            tryVerify(() => tableView.itemAtCell(2, 2) !== null)
            const expected = [
                { fill: L.Theme.goodForeground, icon: "check", text: "Pass" },
                { fill: L.Theme.errorForeground, icon: "minus", text: "Fail" },
                { fill: L.Theme.warningForeground, icon: "exclamation-mark", text: "" },
            ]
            for (let row = 0; row < 3; ++row) {
                const cell = tableView.itemAtCell(0, row)
                verify(cell, "status of row " + row)
                const pill = item("validationStatusPill", cell)
                compare(pill.text, expected[row].text)
                verify(Qt.colorEqual(item("validationStatusFill", pill).color, expected[row].fill))
                compare(item("validationStatusIcon", pill).name, expected[row].icon)
                compare(pill.color, L.Theme.textColor(expected[row].fill))
                const nameCell = tableView.itemAtCell(1, row)
                compare(item("validationName", nameCell).text, ["Positive", "Too high", "Other"][row])
                verify(findChild(tableView.itemAtCell(2, row), "validationFormulaIcon"))
            }
            const titles = allShown(item("validationTableHeader", table), "validationTableTitle")
            compare(titles.map(title => title.text), ["Status", "Name"])
        }

        // --- Formula pop-ups -----------------------------------------------

        function test_6_formula_icons_show_pin_and_release() {
            show(assays.direct)
            const table = resultTable(2)
            tryVerify(() => allShown(table, "resultFormulaIcon").length === 2)
            const icons = allShown(table, "resultFormulaIcon").sort((a, b) => a.mapToItem(view, 0, 0).y
                                                                            - b.mapToItem(view, 0, 0).y)
            const first = icons[0]
            const second = icons[1]
            const away = item("assaySelector")
            // The icons in view, well above the floating bar.
            const flickable = item("resultViewContent").contentItem
            flickable.contentY = Math.max(0, first.mapToItem(flickable.contentItem, 0, 0).y - 200)
            tryVerify(() => first.mapToItem(view, 0, 0).y > 100 && first.mapToItem(view, 0, 0).y < 400)
            waitForRendering(view)

            mouseMove(first, 10, 10)
            tryCompare(first.popup, "visible", true)
            const field = item("formulaPopupField", first.popup.contentItem.parent)
            const tokens = field.tokenRow
            tryVerify(() => tokens.count === 3)
            const variable = item("variableShape", tokens)
            verify(Qt.colorEqual(variable.color, "#D6D6D6"))
            compare(item("tokenLabel", item("operatorShape", tokens)).text, "×")
            verify(first.popup.x + first.popup.width <= first.x + 1)
            compare(first.popup.y, first.height + 5)

            mouseMove(away, 10, 10)
            tryCompare(first.popup, "visible", false)
            compare(first.checked, false)

            mouseClick(first, 10, 10)
            compare(first.checked, true)
            mouseMove(away, 10, 10)
            compare(first.popup.visible, true)

            mouseMove(second, 10, 10)
            tryCompare(second.popup, "visible", true)
            tryCompare(first, "checked", false)
            tryCompare(first.popup, "visible", false)

            mouseClick(second, 10, 10)
            compare(second.checked, true)
            mouseMove(away, 10, 10)
            compare(second.popup.visible, true)
            keyClick(Qt.Key_Escape)
            tryCompare(second.popup, "visible", false)
            compare(second.checked, false)

            mouseClick(first, 10, 10)
            mouseMove(away, 10, 10)
            compare(first.popup.visible, true)
            mouseClick(away, 10, 10)
            tryCompare(first.popup, "visible", false)
            compare(first.checked, false)
        }

        // --- Save As ---------------------------------------------------------

        function test_7_export_popup_lists_csv_then_the_app_format() {
            show(assays.direct)
            mouseClick(item("resultSaveAs"))
            const popup = item("exportPopup")
            tryCompare(popup, "opened", true)
            const list = popup.contentItem
            compare(list.count, 2)
            const entries = [list.itemAtIndex(0), list.itemAtIndex(1)]
            compare(entries.map(entry => entry.primaryLabel.text), ["Export to CSV", "Save in App Format"])
            compare(entries.map(entry => entry.secondaryLabel.text), [".CSV", ".ORV1A"])
            compare(item("exportFormatsTitle", list).text, "Formats")
            // Every entry at its full width.
            for (const entry of entries)
                tryCompare(entry.primaryLabel, "truncated", false)
            verify(popup.y < 0)
            keyClick(Qt.Key_Escape)
            tryCompare(popup, "visible", false)
        }

        // The list of formats stands out from the page behind it: its glass
        // is drawn with a frame of its own colour.
        function test_7b_export_popup_is_framed() {
            show(assays.direct)
            mouseClick(item("resultSaveAs"))
            const popup = item("exportPopup")
            tryCompare(popup, "opened", true)
            const glass = popup.background
            verify(glass.visible)
            const fill = item("fill", glass)
            verify(fill.visible)
            verify(glass.border.width >= 1)
            verify(!Qt.colorEqual(glass.border.color, fill.color), String(glass.border.color))
            verify(!Qt.colorEqual(glass.border.color, L.Theme.background), String(glass.border.color))
            compare(glass.border.color.a, 1)
            keyClick(Qt.Key_Escape)
            tryCompare(popup, "visible", false)
        }

        function test_8_proposed_file_name_data() {
            return [
                { tag: "the assay's name", assayName: "Direct", proposed: "Direct" },
                { tag: "the protocol's name", assayName: "", proposed: "Direct" },
                { tag: "untitled", plate: true, assayName: "", proposed: "Untitled Result" },
                { tag: "a name leaving the folder", assayName: "../../x/y #1", proposed: "_.._x_y #1" },
            ]
        }

        function test_8_proposed_file_name(data) {
            if (data.plate) {
                verify(resultFixtures.make_plate_assay_current("", false))
                settle()
            } else {
                show(assays.direct)
            }
            const assay = ResultController.current_assay
            assay.name = data.assayName
            const dialog = item("fileExportDialog")
            dialog.currentFolder = resultFixtures.folder
            compare(item("exportPopup").currentName, data.proposed)
            openExportEntry(0)
            const proposed = resultFixtures.url(data.proposed + ".csv")
            compare(String(dialog.currentFile), String(proposed))
            compare(String(dialog.currentFolder), String(resultFixtures.folder))
            compare(dialog.format, ResultController.CSV)
            compare(dialog.nameFilters, ["CSV (*.csv)"])
            const before = resultFixtures.files()
            mouseClick(dialogButton("fileNameTextField", DialogButtonBox.RejectRole))
            tryCompare(dialog, "visible", false)
            compare(resultFixtures.files(), before)
            compare(assay.name, data.assayName)
            assay.name = data.plate ? "" : "Direct"
        }

        function test_9a_csv_without_suffix_and_app_format_are_written() {
            show(assays.direct)
            const dialog = item("fileExportDialog")
            dialog.currentFolder = resultFixtures.folder

            openExportEntry(0)
            typeFileName("typed")
            const acceptButton = dialogButton("fileNameTextField", DialogButtonBox.AcceptRole)
            mouseClick(acceptButton)
            tryCompare(dialog, "visible", false)
            tryVerify(() => resultFixtures.exists(resultFixtures.url("typed.csv")), 5000,
                      JSON.stringify(resultFixtures.files()))

            openExportEntry(1)
            compare(dialog.format, ResultController.ORVX)
            compare(dialog.nameFilters, ["Result (*.orv1a)"])
            mouseClick(dialogButton("fileNameTextField", DialogButtonBox.AcceptRole))
            tryCompare(dialog, "visible", false)
            tryVerify(() => resultFixtures.exists(resultFixtures.url("Direct.orv1a")))
            compare(item("exportError").visible, false)
        }

        function test_9b_unwritable_file_shows_the_export_failure() {
            show(assays.direct)
            verify(resultFixtures.write_file("blocker", "a file, not a folder"))
            const dialog = item("fileExportDialog")
            dialog.currentFolder = resultFixtures.url("blocker")
            openExportEntry(1)
            const target = String(dialog.currentFile)
            mouseClick(dialogButton("fileNameTextField", DialogButtonBox.AcceptRole))
            tryCompare(item("exportError"), "visible", true)
            compare(messageText(), "Export to '" + target + "' failed.")
            acknowledgeMessage()
            tryCompare(item("exportError"), "visible", false)
        }

        // --- Import and delete -------------------------------------------------

        function importThroughDialog(fileName) {
            mouseClick(item("importButton", item("assaySelector")))
            const dialog = item("fileImportDialog")
            tryCompare(dialog, "visible", true)
            compare(dialog.title, "Import Assay")
            compare(dialog.nameFilters, ["Result (*.orv1a)"])
            dialog.currentFolder = resultFixtures.folder
            let entry = null
            tryVerify(() => {
                const list = findChild(overlay(), "fileDialogListView")
                if (!list)
                    return false
                for (let i = 0; i < list.count; ++i) {
                    const candidate = list.itemAtIndex(i)
                    if (candidate && String(candidate.file).endsWith("/" + fileName))
                        entry = candidate
                }
                return entry !== null
            }, 5000, fileName + " is listed")
            mouseClick(entry)
            mouseClick(dialogButton("fileDialogListView", DialogButtonBox.AcceptRole))
            tryCompare(dialog, "visible", false)
        }

        function test_9c_import_makes_the_document_current_and_delete_removes_it() {
            show(assays.kineticBlank)
            verify(ResultController.export_current_assay(resultFixtures.url("copy.orv1a"), ResultController.ORVX))
            ResultController.current_assay = null
            const before = ResultController.assays.rowCount()

            importThroughDialog("copy.orv1a")
            verify(ResultController.current_assay !== null)
            verify(ResultController.current_assay !== assays.kineticBlank)
            compare(ResultController.current_assay.name, "Kinetic with blank")
            tryCompare(item("resultArea"), "visible", true)
            compare(ResultController.assays.rowCount(), before + 1)
            const list = item("documentList", item("assaySelector"))
            tryCompare(list, "count", before + 1)
            tryVerify(() => listEntries().some(entry => entry.current))

            // Delete asks first; Cancel keeps the result.
            const imported = ResultController.current_assay
            const dialog = item("deleteResultDialog")
            mouseClick(item("resultDelete"))
            tryCompare(dialog, "opened", true)
            compare(dialog.title, "Delete Result")
            compare(dialog.contentItem.text,
                    "'Kinetic with blank' will be deleted permanently. This cannot be undone.")
            const cancel = findChild(dialog.footer, "deleteCancelButton")
            tryCompare(cancel, "activeFocus", true)
            mouseClick(cancel)
            tryCompare(dialog, "visible", false)
            compare(ResultController.current_assay, imported)
            compare(list.count, before + 1)
            verify(item("resultArea").visible)

            mouseClick(item("resultDelete"))
            tryCompare(dialog, "opened", true)
            mouseClick(findChild(dialog.footer, "deleteConfirmButton"))
            tryCompare(dialog, "visible", false)
            compare(item("resultArea").visible, false)
            compare(ResultController.current_assay, null)
            tryCompare(list, "count", before)
        }

        function test_9d_corrupt_or_foreign_file_shows_the_import_failure_data() {
            return [
                { tag: "corrupt", file: "corrupt.orv1a" },
                { tag: "foreign", file: "foreign.orv1a" },
            ]
        }

        function test_9d_corrupt_or_foreign_file_shows_the_import_failure(data) {
            verify(resultFixtures.write_file("corrupt.orv1a", "no document"))
            ProtocolController.create_protocol()
            verify(ProtocolController.export_current_protocol(resultFixtures.url("foreign.orv1a")))
            const written = resultFixtures.files().find(file => file.startsWith("foreign"))
            verify(resultFixtures.rename_file(written, "foreign.orv1a"))
            show(assays.direct)
            const before = ResultController.assays.rowCount()
            importThroughDialog(data.file)
            tryCompare(item("importError"), "visible", true)
            compare(messageText(), "Import from '" + resultFixtures.url(data.file) + "' failed.")
            // Titled like the import dialog, with room above the title.
            waitForRendering(view)
            const texts = messageDialogTexts()
            compare(texts.map(shown => shown.text).slice(0, 2), ["Import Assay", messageText()])
            verify(texts[0].top >= L.Theme.spacing, "the title's top lies " + texts[0].top + " px below the frame")
            compare(ResultController.current_assay, assays.direct)
            compare(ResultController.assays.rowCount(), before)
            acknowledgeMessage()
            tryCompare(item("importError"), "visible", false)
        }
    }
}
