import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
import QtTest
import Orvane.App
import Orvane.Devices
import Orvane.Lumivo as L
import Orvane.TestSupport

// The protocol setup page in the workspace over the real protocol
// controller, with the single-sample type only: sections of a new protocol,
// the analysis card's rule, the editing-lock popup, export, import,
// duplicate, delete, run on a simulated reader and leaving the page.
Item {
    id: root
    width: 1600
    height: 800

    // Made once the window exists: the dialogs find their window when
    // they are created.
    Component {
        id: workspaceComponent
        Workspace {
            anchors.fill: parent
        }
    }

    SignalSpy {
        id: runSpy
        signalName: "actionClicked"
    }

    TestCase {
        id: testCase
        name: "SetupView"
        when: windowShown

        readonly property int readerTimeout: 15000
        readonly property int calibration: Device.DF_Calibration
        property Item workspace: null
        property Item view: null
        property bool readerPlugged: false

        function initTestCase() {
            failOnWarning(/.*/)
            workspace = workspaceComponent.createObject(root)
            verify(workspace)
            view = item("setupView", workspace)
            waitForRendering(workspace)
        }

        function cleanupTestCase() {
            workspace.destroy()
        }

        function init() {
            // A run that is aborted drops the reader traffic still queued,
            // the heartbeat among it; every other warning fails the test.
            TestSupport.fail_on_warnings_but_aborted_reader_traffic()
            showPage(0)
        }

        function cleanup() {
            const popup = findChild(view, "restrictionPolicyPopup")
            if (popup && popup.visible)
                popup.close()
        }

        function item(name, parent) {
            const found = findChild(parent ?? view, name)
            verify(found, name)
            return found
        }

        function stack() {
            return item("mainViewStack", workspace)
        }

        function showPage(index) {
            stack().currentIndex = index
            tryCompare(stack(), "currentIndex", index)
        }

        function overlay() {
            return view.Overlay.overlay
        }

        function newProtocol(name) {
            mouseClick(item("newButton", item("protocolList")))
            tryVerify(() => ProtocolController.current_protocol !== null)
            const protocol = ProtocolController.current_protocol
            if (name !== undefined)
                protocol.name = name
            waitForRendering(view)
            return protocol
        }

        // Plugs the simulated reader once and waits until it is ready.
        function plugReader() {
            const serial = "ORV-6001"
            if (!readerPlugged)
                verify(simulator.plug(serial))
            readerPlugged = true
            tryVerify(() => {
                const device = simulator.device(serial)
                return device !== null && device.name === "Pimrose" && device.descriptor(calibration) === true
            }, readerTimeout, "the reader is ready")
        }

        // The button of the open dialog's button box in `role`.
        function dialogButton(anchorName, role) {
            const anchor = item(anchorName, overlay())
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

        // Opens the import dialog from the protocol list, picks `fileName` in
        // the test's folder among the listed files and accepts. The dialog
        // offers protocol files under `filter` (the English one unless given).
        function importThroughDialog(fileName, filter) {
            const dialog = item("fileImportDialog")
            dialog.currentFolder = setupFiles.folder
            mouseClick(item("importButton", item("protocolList")))
            tryCompare(dialog, "visible", true)
            compare(dialog.nameFilters, [filter ?? "Protocol (*.orv1p)"])
            dialog.currentFolder = setupFiles.folder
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

        // --- Sections -----------------------------------------------------

        function test_1_without_protocol_only_the_list_shows() {
            ProtocolController.current_protocol = null
            verify(item("protocolList").visible)
            verify(!item("setupViewContent").visible)
        }

        function test_2_new_gives_a_single_sample_protocol_with_its_sections() {
            const protocol = newProtocol("Sections")
            verify(protocol instanceof PimroseProtocol)
            verify(item("setupViewContent").visible)
            verify(item("protocolDetails").visible)
            const deviceLoader = item("deviceParametersLoader")
            tryVerify(() => deviceLoader.item !== null && deviceLoader.item instanceof PmrDeviceParametersEditor)
            verify(item("pmrAnalysisContainer").visible)
            verify(item("customWorkflowSetup").visible)
            verify(item("assayValidationSetup").visible)
            verify(item("setupLockButton").visible)
            verify(item("protocolActionPane").visible)
            for (const name of ["setupExport", "setupDuplicate", "setupDelete", "runButton"])
                verify(item(name).visible, name)
        }

        // A person clicks "New" and types the name at once: the name field
        // has the keys, so blanks go into the name and make no protocols.
        function test_2a_after_new_typing_names_the_protocol() {
            const count = ProtocolController.protocols.rowCount()
            mouseClick(item("newButton", item("protocolList")))
            tryVerify(() => ProtocolController.current_protocol !== null)
            const protocol = ProtocolController.current_protocol
            const nameField = item("detailsNameField")
            tryCompare(nameField, "activeFocus", true)
            for (const character of "Protein standard curve")
                keyClick(character)
            keyClick(Qt.Key_Return)
            compare(protocol.name, "Protein standard curve")
            compare(ProtocolController.current_protocol, protocol)
            compare(ProtocolController.protocols.rowCount(), count + 1)
        }

        // "New" on a page scrolled down brings the name field into view
        // before the person types the name.
        function test_2b_new_on_a_scrolled_page_shows_the_name_field() {
            newProtocol("Scrolled down")
            const flick = item("setupScroll").contentItem
            tryVerify(() => flick.contentHeight > flick.height + 200)
            flick.contentY = flick.contentHeight - flick.height
            waitForRendering(view)
            mouseClick(item("newButton", item("protocolList")))
            tryVerify(() => ProtocolController.current_protocol !== null
                            && ProtocolController.current_protocol.name === "")
            const protocol = ProtocolController.current_protocol
            const nameField = item("detailsNameField")
            tryCompare(nameField, "activeFocus", true)
            tryVerify(() => {
                const top = nameField.mapToItem(flick, 0, 0).y
                return top >= 0 && top + nameField.height <= flick.height
            }, 5000, "the name field lies in view")
            for (const character of "Seen while typed")
                keyClick(character)
            keyClick(Qt.Key_Return)
            compare(protocol.name, "Seen while typed")
        }

        function test_3_the_analysis_card_follows_method_and_lock() {
            const protocol = newProtocol("Analysis rule")
            const card = item("pmrAnalysisContainer")
            verify(card.visible)
            protocol.measurementMethod = Protocol.Kinetic
            verify(!card.visible)
            protocol.measurementMethod = Protocol.Endpoint
            verify(card.visible)
            protocol.restriction_policy(Protocol.EvaluationMethod).hidden = true
            verify(!card.visible)
            protocol.restriction_policy(Protocol.EvaluationMethod).hidden = false
            verify(card.visible)
        }

        // Scrolls the page so that `target` lies inside the viewport, as a
        // person scrolls to what they want to click, and waits for the layout.
        function reveal(target) {
            const flick = item("setupScroll").contentItem
            tryVerify(() => !isPolishScheduled(view) && target.visible && target.width > 0)
            const top = target.mapToItem(flick.contentItem, 0, 0).y
            const maxY = Math.max(0, flick.contentHeight - flick.height)
            flick.contentY = Math.min(maxY, Math.max(0, top - flick.height / 3))
            tryVerify(() => !isPolishScheduled(view))
            holdsStill(target)
            return target
        }

        // Waits until `target` stays at one place of the window over two
        // turns of the event loop: a table that grows lays its rows out at
        // its next frame, which moves what lies below it (the "Add" button)
        // after the page itself has finished its polish.
        function holdsStill(target) {
            let last = null
            let stillFor = 0
            tryVerify(() => {
                const at = target.mapToItem(null, 0, 0)
                stillFor = last !== null && at.x === last.x && at.y === last.y ? stillFor + 1 : 0
                last = at
                return stillFor >= 2
            }, 5000, "the item holds still")
        }

        function clickRevealed(target) {
            mouseClick(reveal(target))
            tryVerify(() => !isPolishScheduled(view))
        }

        // Top and bottom of `target` in the page's coordinates.
        function span(target) {
            const top = target.mapToItem(view, 0, 0).y
            return {top: top, bottom: top + target.height}
        }

        // A new linear regression made by clicks: Quantitative, Regression,
        // then the fitting method from its box.
        function linearRegression(name) {
            const protocol = newProtocol(name)
            const card = item("pmrAnalysisContainer")
            clickRevealed(item("segment1", item("evaluationBar", card)))
            clickRevealed(item("segment1", item("analysisBar", card)))
            compare(protocol.analysis, Protocol.Regression)

            const regression = item("pmrRegressionAnalysisWorkflowEditor", card)
            const methodBox = item("fittingMethodComboBox", regression)
            clickRevealed(methodBox)
            tryCompare(methodBox.popup, "opened", true)
            const methods = methodBox.popup.contentItem
            tryVerify(() => methods.itemAtIndex(Protocol.LinearRegression) !== null)
            mouseClick(methods.itemAtIndex(Protocol.LinearRegression))
            tryCompare(methodBox.popup, "visible", false)
            compare(protocol.fittingMode, Protocol.LinearRegression)
            return protocol
        }

        // Whether `count` rows show at their height inside the standards'
        // frame, one below the other and all below the header.
        function standardRowsShown(standards, count) {
            const table = standards.tableView
            if (table.rows !== count)
                return false
            const frame = span(item("tableFrame", standards))
            let above = span(item("headerView", standards)).bottom
            for (let row = 0; row < count; ++row) {
                const cell = table.itemAtCell(Qt.point(0, row))
                if (cell === null || !cell.visible || cell.height <= 0)
                    return false
                const cellSpan = span(cell)
                if (cellSpan.top < above - 0.5 || cellSpan.bottom > frame.bottom + 0.5)
                    return false
                above = cellSpan.bottom
            }
            return true
        }

        // The concentrations stored in the protocol's standards.
        function concentrations(protocol) {
            const model = protocol.standardsModel
            const values = []
            for (let row = 0; row < model.rowCount(); ++row)
                values.push(model.data(model.index(row, 1), StandardsModel.ValueRole))
            return values
        }

        function typeKeys(text) {
            for (const character of text)
                keyClick(character)
        }

        function test_3a_a_regression_built_by_clicks_lays_out_its_rows_and_options() {
            const protocol = linearRegression("Regression by clicks")
            const regression = item("pmrRegressionAnalysisWorkflowEditor")
            const standards = item("standardsEditor", regression)
            const add = item("addRowButton", standards)
            const added = 3
            for (let i = 0; i < added; ++i)
                clickRevealed(add)
            compare(protocol.standardsModel.rowCount(), added)

            // Every added row shows at its height inside the frame, one below
            // the other, once the page has settled.
            tryVerify(() => standardRowsShown(standards, added), 5000, "every added row shows inside the frame")
            const frame = span(item("tableFrame", standards))
            verify(frame.bottom <= span(add).top, "the add button lies below the frame")

            const forceZero = item("forceZeroRow", regression)
            const weighting = item("weightingRow", regression)
            verify(forceZero.visible && weighting.visible)
            verify(forceZero.height >= forceZero.implicitHeight, "the force-zero row has its height")
            verify(span(forceZero).bottom <= span(weighting).top, "the weighting row lies below the force-zero row")
        }

        // A person types five standards as fast as they type: every value
        // lands in its row, and every row shows below the header with no
        // scroll offset left in the table, whether the rows come by Return
        // on the last row or by "Add".
        function test_3b_five_standards_typed_without_pauses_data() {
            return [
                { tag: "Return on the last row", byAdd: false },
                { tag: "Add clicked five times", byAdd: true },
            ]
        }

        function test_3b_five_standards_typed_without_pauses(data) {
            const protocol = linearRegression("Typed standards " + data.tag)
            const standards = item("standardsEditor")
            const table = standards.tableView
            const add = item("addRowButton", standards)
            const values = ["0", "2.5", "5", "7.5", "10"]
            // The person scrolls to "Add", clicks it and types at once.
            mouseClick(reveal(add))
            for (let i = 0; i < values.length; ++i) {
                if (i > 0) {
                    if (data.byAdd)
                        mouseClick(reveal(add))
                    else
                        keyClick(Qt.Key_Return)
                }
                typeKeys(values[i])
            }
            // Tab leaves the last row's field, which stores its value.
            keyClick(Qt.Key_Tab)
            compare(concentrations(protocol), [0, 2.5, 5, 7.5, 10])
            tryVerify(() => standardRowsShown(standards, values.length), 5000,
                      "all five rows show below the header")
            compare(table.contentY, table.originY)
            for (let row = 0; row < values.length; ++row)
                compare(findChild(table.itemAtCell(Qt.point(1, row)), "delegateTextField").text, values[row])
        }

        // --- Keyboard and small windows ----------------------------------

        // The window at `width` x `height`; answers the function that gives
        // it its size back.
        function sizedWindow(width, height) {
            const before = {width: root.width, height: root.height}
            root.width = width
            root.height = height
            tryVerify(() => workspace.width === width && workspace.height === height && !isPolishScheduled(view))
            return () => {
                root.width = before.width
                root.height = before.height
            }
        }

        // Whether `target` lies inside the page's viewport, above its
        // floating bar.
        function inViewAboveBar(target) {
            const scroll = item("setupScroll")
            const barTop = item("protocolActionPane").mapToItem(scroll, 0, 0).y
            const area = target.mapToItem(scroll, 0, 0, target.width, target.height)
            return area.y >= -0.5 && area.y + area.height <= barTop + 0.5 && area.x >= -0.5
                && area.x + area.width <= scroll.width + 0.5
        }

        // Clicks "Add" and types `count` standards one after the other,
        // Return between them, as a person types a column of values.
        function typeStandards(standards, count, eachTyped) {
            mouseClick(reveal(item("addRowButton", standards)))
            for (let row = 0; row < count; ++row) {
                if (row > 0)
                    keyClick(Qt.Key_Return)
                typeKeys(String(row + 1))
                if (eachTyped)
                    eachTyped(row)
            }
        }

        function valueField(table, row) {
            const cell = table.itemAtCell(Qt.point(1, row))
            verify(cell, "the value cell of row " + row)
            return findChild(cell, "delegateTextField")
        }

        function inside(target, ancestor) {
            for (let node = target; node; node = node.parent) {
                if (node === ancestor)
                    return true
            }
            return false
        }

        // At 1280 x 720 the row being typed stays in view above the floating
        // bar, however many rows Return has added below the first.
        function test_d_the_row_typed_stays_in_view() {
            const restore = sizedWindow(1280, 720)
            try {
                const protocol = linearRegression("Ten typed standards")
                const standards = item("standardsEditor")
                typeStandards(standards, 10, row => {
                    const field = view.Window.activeFocusItem
                    compare(field.objectName, "delegateTextField", "row " + row + " has the cursor")
                    tryVerify(() => !isPolishScheduled(view) && inViewAboveBar(field), 5000,
                              "row " + row + " lies in view above the bar")
                })
                keyClick(Qt.Key_Tab)
                compare(concentrations(protocol), [1, 2, 3, 4, 5, 6, 7, 8, 9, 10])
            } finally {
                restore()
            }
        }

        // Ten standards typed with Return: Tab from the last row goes on to
        // its delete button, then out of the table to "Add" and past it;
        // Shift+Tab comes back the same way. Once as the person tabs on at
        // once, once after they scrolled the page to its top and clicked
        // back into the last row.
        function test_d1_tab_leaves_the_standards_table() {
            const restore = sizedWindow(1280, 720)
            try {
                linearRegression("Tabbed standards")
                const standards = item("standardsEditor")
                const table = standards.tableView
                const add = item("addRowButton", standards)
                typeStandards(standards, 10)
                const last = valueField(table, 9)
                compare(view.Window.activeFocusItem, last, "the last row's value has the cursor")
                tabThroughTheTableEnd(standards, last, "with the page where typing left it")

                const flick = item("setupScroll").contentItem
                flick.contentY = 0
                tryVerify(() => !isPolishScheduled(view))
                mouseClick(reveal(last))
                compare(view.Window.activeFocusItem, last, "the click puts the cursor into the last row")
                tabThroughTheTableEnd(standards, last, "after the page was scrolled to its top and back")
                compare(protocolStandardCount(), 10)
            } finally {
                restore()
            }
        }

        // Tab from `last`, the last row's value field, and back.
        function tabThroughTheTableEnd(standards, last, when) {
            const table = standards.tableView
            const add = item("addRowButton", standards)
            const deleteLast = findChild(table.itemAtCell(Qt.point(2, table.rows - 1)), "deleteButton")
            keyClick(Qt.Key_Tab)
            compare(view.Window.activeFocusItem, deleteLast, "Tab goes to the last row's delete button " + when)
            keyClick(Qt.Key_Tab)
            compare(view.Window.activeFocusItem, add, "Tab leaves the table for Add " + when)
            tryVerify(() => inViewAboveBar(add), 5000, "Add lies in view " + when)
            keyClick(Qt.Key_Tab)
            verify(!inside(view.Window.activeFocusItem, standards), "Tab goes on past the table " + when + ": "
                   + view.Window.activeFocusItem)
            keyClick(Qt.Key_Tab, Qt.ShiftModifier)
            compare(view.Window.activeFocusItem, add, "Shift+Tab comes back to Add " + when)
            keyClick(Qt.Key_Tab, Qt.ShiftModifier)
            compare(view.Window.activeFocusItem, deleteLast, "Shift+Tab goes into the last row " + when)
            keyClick(Qt.Key_Tab, Qt.ShiftModifier)
            compare(view.Window.activeFocusItem, last, "Shift+Tab comes back to the last value " + when)
        }

        function protocolStandardCount() {
            return ProtocolController.current_protocol.standardsModel.rowCount()
        }

        // The five-parameter warning of a new protocol shows while its
        // standards are typed, wraps inside its card in every window and
        // language, and goes with the fifth standard.
        function test_d2_the_five_parameter_warning_shows_while_typing_data() {
            return [
                {tag: "1280x720 in English", width: 1280, height: 720, language: "en_US"},
                {tag: "1280x720 in Portuguese", width: 1280, height: 720, language: "pt_PT"},
                {tag: "1024x600 in Portuguese", width: 1024, height: 600, language: "pt_PT"},
                {tag: "960x540 in German", width: 960, height: 540, language: "de_DE"}
            ]
        }

        function test_d2_the_five_parameter_warning_shows_while_typing(data) {
            const language = HomeController.settings.locale.name
            const restore = sizedWindow(data.width, data.height)
            try {
                HomeController.settings.locale = Qt.locale(data.language)
                const protocol = newProtocol("Five parameters " + data.tag)
                const card = item("pmrAnalysisContainer")
                // The page of the protocol before shrinks to the new one's.
                holdsStill(item("evaluationBar", card))
                clickRevealed(item("segment1", item("evaluationBar", card)))
                clickRevealed(item("segment1", item("analysisBar", card)))
                const regression = item("pmrRegressionAnalysisWorkflowEditor", card)
                const methodBox = item("fittingMethodComboBox", regression)
                clickRevealed(methodBox)
                tryCompare(methodBox.popup, "opened", true)
                const methods = methodBox.popup.contentItem
                tryVerify(() => methods.itemAtIndex(Protocol.FivePLRegression) !== null)
                mouseClick(methods.itemAtIndex(Protocol.FivePLRegression))
                tryCompare(methodBox.popup, "visible", false)
                const warning = item("fiveParameterStandardsWarning", regression)
                typeStandards(item("standardsEditor", regression), 4)
                verify(protocol.isNew, "the protocol is still new")
                tryCompare(warning, "visible", true)
                tryVerify(() => !isPolishScheduled(view))
                const cardArea = card.mapToItem(view, 0, 0, card.width, card.height)
                const area = warning.mapToItem(view, 0, 0, warning.width, warning.height)
                verify(area.x >= cardArea.x && area.x + area.width <= cardArea.x + cardArea.width + 0.5,
                       "the warning lies inside the card: " + JSON.stringify(area) + " in "
                       + JSON.stringify(cardArea))
                const label = item("warningLabel", warning)
                verify(label.width > 0 && label.x + label.width <= warning.width + 0.5, "its text lies inside it")
                verify(label.contentWidth <= label.width + 0.5, "its text wraps inside it")
                keyClick(Qt.Key_Return)
                typeKeys("5")
                keyClick(Qt.Key_Tab)
                tryCompare(warning, "visible", false)
            } finally {
                HomeController.settings.locale = Qt.locale(language)
                restore()
            }
        }

        // --- The editing-lock popup --------------------------------------

        function test_4_the_lock_popup_stays_within_the_page_while_content_scrolls() {
            const protocol = newProtocol("Lock popup")
            const popup = item("restrictionPolicyPopup")
            const flick = item("setupScroll").contentItem
            const lockButton = item("setupLockButton")
            flick.contentY = Math.max(0, lockButton.mapToItem(flick.contentItem, 0, 0).y - 200)
            waitForRendering(view)
            mouseClick(lockButton)
            tryCompare(popup, "opened", true)
            const viewport = popup.parent
            verify(popup.width <= 480)
            tryVerify(() => popup.height <= viewport.height - 2 * L.Theme.verticalMargin)
            compare(popup.y, L.Theme.verticalMargin)
            const x = popup.x
            flick.contentY = flick.contentY / 2
            compare(popup.x, x)
            compare(popup.y, L.Theme.verticalMargin)
            flick.contentY = 0

            // A hidden name field vanishes at once, with no password set.
            const nameField = item("detailsNameField")
            verify(nameField.visible)
            const slider = item("restrictionSlider", item("restrictionProtocolName", popup.contentItem))
            mouseClick(slider, 7.5 + 64, slider.height / 2)
            tryVerify(() => !nameField.visible)
            verify(!protocol.locked)
            keyClick(Qt.Key_Escape)
            tryCompare(popup, "visible", false)
        }

        // --- Export, import, duplicate, delete ---------------------------

        function test_5_export_proposes_the_sanitised_name_and_writes_the_file() {
            const protocol = newProtocol("Assay/Plate 1")
            const dialog = item("fileExportDialog")
            dialog.currentFolder = setupFiles.folder
            mouseClick(item("setupExport"))
            tryCompare(dialog, "visible", true)
            const proposed = setupFiles.url("Assay_Plate 1.orv1p")
            compare(String(dialog.currentFile), String(proposed))
            compare(dialog.nameFilters, ["Protocol (*.orv1p)"])
            compare(protocol.name, "Assay/Plate 1")
            mouseClick(dialogButton("fileNameTextField", DialogButtonBox.AcceptRole))
            tryCompare(dialog, "visible", false)
            tryVerify(() => setupFiles.exists(proposed))
            verify(!item("exportError").visible)
        }

        function test_6_an_unwritable_path_shows_the_export_failure() {
            newProtocol("Blocked")
            verify(setupFiles.write_file("blocker", "a file, not a folder").toString() !== "")
            const dialog = item("fileExportDialog")
            dialog.currentFolder = setupFiles.url("blocker")
            mouseClick(item("setupExport"))
            tryCompare(dialog, "visible", true)
            const target = String(dialog.currentFile)
            verify(target.startsWith("file://"))
            mouseClick(dialogButton("fileNameTextField", DialogButtonBox.AcceptRole))
            tryCompare(item("exportError"), "visible", true)
            compare(messageText(), "Export to '" + target + "' failed.")
            compare(messageDialogTexts()[0].text, "Export Protocol")
            acknowledgeMessage()
            tryCompare(item("exportError"), "visible", false)
        }

        function test_7_a_cancelled_export_does_nothing() {
            newProtocol("Cancelled")
            const dialog = item("fileExportDialog")
            dialog.currentFolder = setupFiles.folder
            mouseClick(item("setupExport"))
            tryCompare(dialog, "visible", true)
            mouseClick(dialogButton("fileNameTextField", DialogButtonBox.RejectRole))
            tryCompare(dialog, "visible", false)
            verify(!setupFiles.exists(setupFiles.url("Cancelled.orv1p")))
            verify(!item("exportError").visible)
        }

        function test_8_a_protocol_imported_through_the_dialog_becomes_current() {
            const protocol = newProtocol("Imported one")
            const file = setupFiles.url("Imported one.orv1p")
            verify(ProtocolController.export_current_protocol(file))
            importThroughDialog("Imported one.orv1p")
            tryVerify(() => ProtocolController.current_protocol !== protocol)
            compare(stack().currentIndex, 0)
            verify(ProtocolController.current_protocol !== protocol)
            compare(ProtocolController.current_protocol.name, "Imported one")
            verify(item("setupViewContent").visible)
        }

        // The column titles the standards' header shows, left to right.
        function shownTitles(standards) {
            const header = item("headerView", standards)
            const titles = []
            for (let column = 0; column < 3; ++column) {
                const title = header.itemAtCell(Qt.point(column, 0))
                if (title && title.visible && title.width > 0)
                    titles.push(title.text)
            }
            return titles
        }

        // A regression protocol with ten standards, exported and then
        // imported into a profile without protocols, shows every standard
        // row and column at once, as it does when it is opened from the list.
        function test_8a_an_imported_regression_shows_its_standards_at_once() {
            const protocol = newProtocol("Ten standards")
            protocol.wavelength = 405
            protocol.analysis = Protocol.Regression
            protocol.fittingMode = Protocol.LinearRegression
            const model = protocol.standardsModel
            for (let row = 0; row < 10; ++row) {
                model.append()
                verify(model.setData(model.index(row, 1), row * 2, StandardsModel.ValueRole))
            }
            const file = setupFiles.url("Ten standards.orv1p")
            verify(ProtocolController.export_current_protocol(file))
            while (ProtocolController.protocols.rowCount() > 0) {
                const list = ProtocolController.protocols
                ProtocolController.current_protocol = list.data(list.index(0, 0), 258)
                ProtocolController.delete_current_protocol()
            }
            tryCompare(item("setupViewContent"), "visible", false)
            waitForRendering(view)

            importThroughDialog("Ten standards.orv1p")
            tryVerify(() => ProtocolController.current_protocol !== null)
            const imported = ProtocolController.current_protocol
            compare(imported.standardsModel.rowCount(), 10)
            const standards = item("standardsEditor")
            tryVerify(() => standardRowsShown(standards, 10), 5000, "every imported standard shows")
            tryCompare(standards.tableView, "columns", 3)
            compare(shownTitles(standards), ["Standard", "Concentration", "Unit"])
            const importedTitles = shownTitles(standards)
            const importedFrame = span(item("tableFrame", standards))

            // The same protocol opened from the list lays out alike.
            ProtocolController.current_protocol = null
            ProtocolController.current_protocol = imported
            tryVerify(() => findChild(view, "standardsEditor") !== null)
            const opened = item("standardsEditor")
            tryVerify(() => standardRowsShown(opened, 10), 5000, "every standard shows")
            compare(shownTitles(opened), importedTitles)
            compare(item("tableFrame", opened).height, importedFrame.bottom - importedFrame.top)
        }

        function test_9_a_non_protocol_file_shows_the_import_failure() {
            const protocol = newProtocol("Stays")
            const file = setupFiles.write_file("notes.orv1p", "not a protocol")
            importThroughDialog("notes.orv1p")
            tryCompare(item("importError"), "visible", true)
            compare(messageText(), "Import from '" + String(file) + "' failed.")
            acknowledgeMessage()
            tryCompare(item("importError"), "visible", false)
            verify(ProtocolController.current_protocol === protocol)
        }

        // The failure is titled like the import dialog, in its header with
        // room above, the message below it, short and long file names alike
        // and in German too.
        function test_9b_the_import_failure_is_titled_with_room_above_data() {
            return [
                { tag: "short name", language: "en_US", file: "x.orv1p", title: "Import Protocol" },
                { tag: "long name", language: "en_US", title: "Import Protocol",
                  file: "a protocol whose file name runs on over several lines of the dialog.orv1p" },
                { tag: "German", language: "de_DE", file: "notes.orv1p", title: "Protokoll importieren",
                  filter: "Protokoll (*.orv1p)" },
            ]
        }

        function test_9b_the_import_failure_is_titled_with_room_above(data) {
            HomeController.settings.locale = Qt.locale(data.language)
            try {
                tryCompare(Qt.locale(), "name", data.language)
                newProtocol("Stays")
                setupFiles.write_file(data.file, "not a protocol")
                importThroughDialog(data.file, data.filter)
                tryCompare(item("importError"), "visible", true)
                waitForRendering(view)
                const texts = messageDialogTexts()
                verify(texts.length >= 2, JSON.stringify(texts))
                compare(texts[0].text, data.title)
                verify(texts[0].top >= L.Theme.spacing, "the title's top lies " + texts[0].top + " px below the frame")
                compare(texts[1].text, messageText())
                acknowledgeMessage()
                tryCompare(item("importError"), "visible", false)
            } finally {
                HomeController.settings.locale = Qt.locale("en_US")
            }
        }

        // Clicks "Delete" on the action bar; the confirmation that opens.
        function askToDelete(expectedName) {
            const dialog = item("deleteProtocolDialog")
            mouseClick(item("setupDelete"))
            tryCompare(dialog, "opened", true)
            compare(dialog.title, "Delete Protocol")
            compare(dialog.contentItem.text,
                    "'" + expectedName + "' will be deleted permanently. This cannot be undone.")
            return dialog
        }

        function test_a_duplicate_becomes_current_and_delete_leaves_the_list() {
            const protocol = newProtocol("Original")
            mouseClick(item("setupDuplicate"))
            tryVerify(() => ProtocolController.current_protocol !== protocol)
            const duplicate = ProtocolController.current_protocol
            verify(duplicate instanceof PimroseProtocol)
            const dialog = askToDelete(duplicate.name)
            mouseClick(findChild(dialog.footer, "deleteConfirmButton"))
            tryCompare(ProtocolController, "current_protocol", null)
            tryCompare(dialog, "visible", false)
            verify(!item("setupViewContent").visible)
            verify(item("protocolList").visible)
        }

        // Delete asks first: the default choice, Cancel, and Escape keep the
        // protocol; only the destructive button deletes it.
        function test_b_delete_asks_and_cancel_keeps_the_protocol() {
            const protocol = newProtocol("Kept")
            const count = ProtocolController.protocols.rowCount()
            let dialog = askToDelete("Kept")
            const cancel = findChild(dialog.footer, "deleteCancelButton")
            tryCompare(cancel, "activeFocus", true)
            verify(!findChild(dialog.footer, "deleteConfirmButton").activeFocus)
            mouseClick(cancel)
            tryCompare(dialog, "visible", false)
            compare(ProtocolController.current_protocol, protocol)
            compare(ProtocolController.protocols.rowCount(), count)

            dialog = askToDelete("Kept")
            keyClick(Qt.Key_Escape)
            tryCompare(dialog, "visible", false)
            compare(ProtocolController.current_protocol, protocol)

            protocol.name = ""
            dialog = askToDelete("Untitled Protocol")
            mouseClick(findChild(dialog.footer, "deleteConfirmButton"))
            tryCompare(ProtocolController, "current_protocol", null)
            tryCompare(dialog, "visible", false)
            compare(ProtocolController.protocols.rowCount(), count - 1)
        }

        // --- Keeping the analysis through a kinetic detour ---------------

        // Whether `target` lies whole inside every clipping item around it:
        // sections grow animated and take no clicks beyond their clip.
        function unclipped(target) {
            for (let node = target.parent; node; node = node.parent) {
                if (!node.clip)
                    continue
                const box = target.mapToItem(node, 0, 0, target.width, target.height)
                if (box.x < 0 || box.y < 0 || box.x + box.width > node.width || box.y + box.height > node.height)
                    return false
            }
            return true
        }

        // Scrolls the page until `target` lies in view, clear of the floating
        // action bar, on a page at rest (sections grow animated and the page
        // lays out again), then clicks it.
        function clickInView(target) {
            const flick = item("setupScroll").contentItem
            const pane = item("protocolActionPane")
            // A press on a moving page only stops it.
            const shown = () => {
                const top = target.mapToItem(view, 0, 0).y
                return !flick.moving && top >= 0 && top + target.height <= pane.mapToItem(view, 0, 0).y
                       && unclipped(target)
            }
            let frame = 0
            do {
                const y = target.mapToItem(flick.contentItem, 0, 0).y
                flick.contentY = Math.max(0, Math.min(y - 100, flick.contentHeight - flick.height))
                waitForRendering(view)
            } while (++frame < 100 && !shown())
            verify(shown(), target.objectName + " lies in view")
            mouseClick(target)
        }

        function clickSegment(barName, index) {
            clickInView(item("segment" + index, item(barName)))
        }

        function stepNames() {
            const steps = ProtocolController.workflow_steps_model
            const names = []
            for (let row = 0; row < steps.rowCount(); ++row)
                names.push(steps.data(steps.index(row, 0), StepsModel.Name))
            return names
        }

        // A quantitative direct protocol with two readouts, dilution, blank,
        // a formula and a validation criterion, made as a person makes it.
        function directProtocol(name) {
            const protocol = newProtocol(name)
            clickSegment("evaluationBar", 1)
            compare(protocol.analysis, Protocol.Direct)
            clickInView(item("validationAdd"))
            tryVerify(() => findChild(view, "validationFormula") !== null)
            const direct = item("pmrDirectAnalysisWorkflowEditor")
            clickInView(item("withDilutionCheckBox", direct))
            clickInView(item("withBlankCheckBox", direct))
            verify(protocol.withDilution && protocol.withBlank)
            // The formula editors write the texts into these objects.
            protocol.evaluationFormula.text = "OD[1]-OD[0]"
            item("validationFormula").formula.text = "BK[0]<0.1"
            return protocol
        }

        // What the lock keeps read-only in the scenario: analysis, workflow
        // and validation.
        function stored(protocol) {
            return {
                analysis: protocol.analysis,
                readouts: protocol.readoutCount,
                blank: protocol.withBlank,
                dilution: protocol.withDilution,
                formula: protocol.evaluationFormula.text,
                steps: stepNames(),
                criterion: item("validationFormula").formula.text
            }
        }

        function test_b_a_locked_protocol_refuses_kinetic_and_keeps_what_is_locked() {
            const protocol = directProtocol("Locked")
            for (const key of [Protocol.EvaluationMethod, Protocol.CustomWorkflow, Protocol.AssayValidation])
                protocol.restriction_policy(key).read_only = true
            verify(protocol.q_lock("secret"))
            const before = stored(protocol)
            compare(before.steps.length, 3)

            const warning = item("lockedResetWarning", item("pmrMeasurementMethodEditor"))
            verify(!warning.visible)
            clickSegment("measurementMethodInput", 1)
            compare(protocol.measurementMethod, Protocol.Endpoint)
            compare(item("measurementMethodInput").currentIndex, 0)
            tryCompare(warning, "visible", true)
            compare(warning.text, "This change would reset settings that the protocol's lock keeps. "
                                  + "Unlock the protocol to make it.")
            clickSegment("measurementMethodInput", 0)
            compare(JSON.stringify(stored(protocol)), JSON.stringify(before))
            verify(item("pmrAnalysisContainer").visible)

            // Unlocked, the warning goes and the switch is taken.
            verify(protocol.q_unlock("secret"))
            tryCompare(warning, "visible", false)
        }

        function test_bb_a_locked_validation_refuses_leaving_the_analysis() {
            const protocol = directProtocol("Locked validation")
            protocol.restriction_policy(Protocol.AssayValidation).read_only = true
            verify(protocol.q_lock("secret"))
            const before = stored(protocol)

            const selector = item("pmrAnalysisSelector")
            const warning = item("lockedResetWarning", selector)
            clickSegment("analysisBar", 1)
            compare(protocol.analysis, Protocol.Direct)
            compare(item("analysisBar").currentIndex, 0)
            tryCompare(warning, "visible", true)
            clickSegment("evaluationBar", 0)
            compare(protocol.analysis, Protocol.Direct)
            compare(item("evaluationBar").currentIndex, 1)
            compare(JSON.stringify(stored(protocol)), JSON.stringify(before))
            verify(protocol.q_unlock("secret"))
            tryCompare(warning, "visible", false)
        }

        function test_c_an_unlocked_protocol_gets_its_analysis_back_after_kinetic() {
            const protocol = directProtocol("Unlocked")
            const before = stored(protocol)

            clickSegment("measurementMethodInput", 1)
            compare(protocol.measurementMethod, Protocol.Kinetic)
            compare(protocol.analysis, Protocol.NoAnalysis)
            verify(!item("pmrAnalysisContainer").visible)
            compare(stepNames().length, 1)
            // The criterion's variables are gone, and with them its formula.
            tryCompare(item("validationFormula").formula, "text", "")

            clickSegment("measurementMethodInput", 0)
            tryVerify(() => item("pmrAnalysisContainer").visible)
            compare(JSON.stringify(stored(protocol)), JSON.stringify(before))
            verify(!item("lockedResetWarning", item("pmrMeasurementMethodEditor")).visible)
        }

        // --- Leaving the page and running --------------------------------

        function test_leaving_the_page_clears_is_new_and_the_warnings_show() {
            const protocol = newProtocol("Fresh")
            verify(protocol.isNew)
            // A new protocol lacks its wavelength; the warning waits.
            const warning = item("pmrNoWavelengthWarning")
            verify(!warning.visible)
            showPage(3)
            tryCompare(protocol, "isNew", false)
            showPage(0)
            tryCompare(warning, "visible", true)
        }

        // The lines of the running log capture at error level or above.
        function errorLines() {
            return TestSupport.log_lines().filter(line => line.level === "error" || line.level === "critical")
                                          .map(line => line.source + ": " + line.text)
        }

        // Plain use logs no error line: "New", "New" again while a
        // regression protocol is shown, then an endpoint readout of the new
        // protocol on the simulated reader until its result shows.
        function test_x_plain_use_logs_no_error_line() {
            plugReader()
            TestSupport.start_log_capture()
            const regression = newProtocol("Becomes a regression")
            compare(errorLines(), [], "New")
            regression.analysis = Protocol.Regression
            regression.fittingMode = Protocol.LinearRegression
            tryVerify(() => item("pmrRegressionAnalysisWorkflowEditor").visible)
            waitForRendering(view)

            const protocol = newProtocol("Plain endpoint")
            compare(errorLines(), [], "New after a regression")
            protocol.wavelength = 405
            const run = item("runButton")
            tryVerify(() => run.currentIndex >= 0, readerTimeout, "a compatible reader is current")
            mouseClick(item("runButton", run))
            tryCompare(stack(), "currentIndex", 1, readerTimeout)
            tryVerify(() => ReadoutController.current_workflow !== null, readerTimeout)
            const workflow = ReadoutController.current_workflow
            const readout = item("runningReadout", workspace)
            tryVerify(() => {
                const sample = item("measurementsView", readout).itemAtIndex(0)
                return sample !== null && sample.status === ReadoutsModel.WaitingForCuvette
            }, readerTimeout, "the sample waits for its cuvette")
            verify(simulator.queueReadings("ORV-6001", [0.2, 0.4]))
            verify(simulator.insertCuvette("ORV-6001"))
            tryVerify(() => {
                const sample = item("measurementsView", readout).itemAtIndex(0)
                return sample !== null && sample.status === ReadoutsModel.WaitingForCuvetteRemovalOrRemeasure
            }, readerTimeout, "the sample is measured")
            verify(simulator.removeCuvette("ORV-6001"))
            const next = item("readoutNext", workspace)
            tryCompare(next, "visible", true, readerTimeout)
            compare(next.text, "Finish Readout")
            mouseClick(next)
            tryCompare(stack(), "currentIndex", 2, readerTimeout)
            tryCompare(ReadoutController, "current_workflow", null, readerTimeout)
            waitForRendering(workspace)
            compare(errorLines(), [], "endpoint readout")
            TestSupport.stop_log_capture()
        }

        function test_y_without_compatible_reader_run_names_the_incompatibility() {
            // A reader is listed, but a new protocol lacks its wavelength.
            plugReader()
            newProtocol("No reader")
            const run = item("runButton")
            tryVerify(() => !run.empty, readerTimeout, "the reader is listed")
            compare(run.currentIndex, -1)
            verify(item("noSelectionLine", run).visible)
            verify(!item("currentTextLayout", run).visible)
            compare(item("incompatibleMessageLabel", run).text, "Filter not supported")
            runSpy.target = run
            runSpy.clear()
            mouseClick(item("runButton", run))
            tryCompare(item("attentionAnimation", run), "running", true)
            compare(runSpy.count, 0)
            compare(stack().currentIndex, 0)
        }

        function test_z_run_on_the_simulated_reader_opens_the_readout_page() {
            plugReader()
            const protocol = newProtocol("Run me")
            protocol.wavelength = 405
            const run = item("runButton")
            tryVerify(() => run.currentIndex >= 0, readerTimeout, "a compatible reader is current")
            mouseClick(item("runButton", run))
            tryCompare(stack(), "currentIndex", 1, readerTimeout)
            tryVerify(() => ReadoutController.current_workflow !== null, readerTimeout)
            verify(!protocol.isNew)
            ReadoutController.abort_current_workflow()
            tryCompare(ReadoutController, "current_workflow", null, readerTimeout)
        }
    }
}
