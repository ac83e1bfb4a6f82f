import QtQuick
import QtQuick.Controls
import QtQuick.Window
import QtTest
import Orvane.App
import Orvane.Devices
import Orvane.Lumivo as L
import Orvane.TestSupport

// The main window on screens smaller than its design size, as the start-up
// fits it there (its minimum lowered to the screen): at 1024 x 600 and
// 1280 x 720, and at 960 x 540 where the screen is scaled by two (the same
// program run with QT_SCALE_FACTOR=2). On every page each control of the
// floating action bars lies whole inside the window, every text can be
// scrolled to, and the five-parameter warning lies inside its card. The
// pages are pictured at each size (saved when ORV_SCREENSHOT_DIR is set).
Item {
    id: root
    width: 400
    height: 300

    Component {
        id: mainComponent
        Main {}
    }

    TestCase {
        id: testCase
        name: "SmallScreens"
        when: windowShown

        readonly property int readerTimeout: 15000
        readonly property int calibration: Device.DF_Calibration
        readonly property string serial: "ORV-7001"
        readonly property bool scaled: Screen.devicePixelRatio > 1.5
        property var device: null
        property var assay: null
        property var fivePl: null
        property Window window: null

        function initTestCase() {
            failOnWarning(/.*/)
            AppController.settings.showWelcomePage = false
            window = mainComponent.createObject(root)
            verify(window)
            // As the start-up lowers it on a small screen; the offscreen
            // platform says once for each that it passes no size hints on.
            ignoreWarning("This plugin does not support propagateSizeHints()")
            ignoreWarning("This plugin does not support propagateSizeHints()")
            window.minimumWidth = 960
            window.minimumHeight = 540
            waitForRendering(window.contentItem)
            device = pluggedDevice()
            assay = regressionReadout()
            fivePl = fivePlProtocol()
        }

        // Closed as a person closes it: the pages go before the window.
        function cleanupTestCase() {
            window.close()
            tryCompare(item("mainLoader"), "active", false)
            window.destroy()
        }

        function init() {
            failOnWarning(/.*/)
        }

        function item(name, parent) {
            const found = findChild(parent ?? window.contentItem, name)
            verify(found, name)
            return found
        }

        // --- What the pages show ------------------------------------------

        function pluggedDevice() {
            verify(simulator.plug(serial))
            tryVerify(() => {
                const found = simulator.device(serial)
                return found !== null && found.name === "Pimrose" && found.descriptor(calibration) === true
            }, readerTimeout, "the reader is ready")
            return simulator.device(serial)
        }

        function newProtocol(name) {
            ProtocolController.create_protocol()
            const protocol = ProtocolController.current_protocol
            verify(protocol)
            protocol.name = name
            protocol.wavelength = 405
            protocol.automaticMeasurement = false
            return protocol
        }

        function addStandards(protocol, concentrations) {
            const standards = protocol.standardsModel
            for (const concentration of concentrations) {
                standards.append()
                verify(standards.setData(standards.index(standards.rowCount() - 1, 1), concentration,
                                         Qt.UserRole + 2))
            }
        }

        function entryStatus(workflow) {
            const model = workflow.measurementModel
            return model.rowCount() > 0 ? model.data(model.index(0, 0), ReadoutsModel.StatusRole) : -1
        }

        function measure(workflow, value) {
            tryVerify(() => entryStatus(workflow) === ReadoutsModel.WaitingForMeasurementTrigger, readerTimeout,
                      "an entry waits for its measurement")
            verify(simulator.queueReadings(serial, [value]))
            workflow.measure()
            tryVerify(() => simulator.queuedReadings(serial) === 0 && entryStatus(workflow) !== ReadoutsModel.Measuring,
                      readerTimeout, "the reading is stored")
        }

        // A linear regression over two standards and one sample, measured
        // on the reader: the results page shows its plot, its parameters
        // and its tables.
        function regressionReadout() {
            const protocol = newProtocol("Regression on a small screen")
            protocol.analysis = Protocol.Regression
            protocol.withBlank = false
            protocol.fittingMode = Protocol.LinearRegression
            protocol.evaluationUnit = "ug/mL"
            addStandards(protocol, [1, 2])
            ProtocolController.run_current_protocol(device)
            tryVerify(() => ReadoutController.current_workflow !== null, readerTimeout)
            const workflow = ReadoutController.current_workflow
            const made = workflow.assay
            for (const value of [0.2, 0.4, 0.3])
                measure(workflow, value)
            tryCompare(workflow, "nextStepAvailable", true, readerTimeout)
            workflow.next_step()
            tryCompare(ReadoutController, "current_workflow", null, readerTimeout)
            return made
        }

        // The setup page's protocol: a five-parameter fit over four
        // standards, which warns beside the fitting method.
        function fivePlProtocol() {
            const protocol = newProtocol("Five parameters over four standards")
            protocol.analysis = Protocol.Regression
            protocol.fittingMode = Protocol.FivePLRegression
            addStandards(protocol, [1, 2, 4, 8])
            return protocol
        }

        // --- Sizes and pages ----------------------------------------------

        function sizes() {
            return scaled ? [{tag: "960x540 at scale 2", width: 960, height: 540}]
                          : [{tag: "1024x600", width: 1024, height: 600},
                             {tag: "1280x720", width: 1280, height: 720}]
        }

        function resize(size) {
            window.width = size.width
            window.height = size.height
            tryVerify(() => window.contentItem.width === size.width && window.contentItem.height === size.height)
        }

        // The pages, each with what makes it show its content, the names of
        // its floating bars and its own checks.
        function pages() {
            return [
                {page: "protocols", index: 0, view: "setupView", bars: ["protocolActionPane", "actionPane"],
                 prepare: () => { ProtocolController.current_protocol = fivePl }},
                {page: "readout", index: 1, view: "readoutView", bars: [],
                 prepare: () => { ReadoutController.current_device = device }},
                {page: "results", index: 2, view: "resultView", bars: ["actionPane"],
                 prepare: () => { ResultController.current_assay = assay }},
                {page: "home", index: 3, view: "homeView", bars: [], prepare: () => {}}
            ]
        }

        function test_every_page_fits_data() {
            const rows = []
            for (const size of sizes()) {
                for (const page of pages())
                    rows.push(Object.assign({tag: page.page + " at " + size.tag, size: size}, page))
            }
            return rows
        }

        function test_every_page_fits(data) {
            resize(data.size)
            data.prepare()
            item("mainViewStack").currentIndex = data.index
            const view = item(data.view)
            tryVerify(() => view.visible && view.width > 0 && !isPolishScheduled(view))
            waitForRendering(window.contentItem)
            TestSupport.save_screenshot(window.contentItem, "smallscreen-" + data.page + "-" + data.size.width
                                        + "x" + data.size.height)
            for (const bar of data.bars)
                barControlsInside(view, bar)
            textsReachable(view)
            if (data.page === "protocols")
                warningInsideItsCard(view)
        }

        // --- The checks ---------------------------------------------------

        function shown(target) {
            for (let node = target; node; node = node.parent) {
                if (!node.visible || node.opacity <= 0)
                    return false
            }
            return true
        }

        // Every control of the shown bar named `name` in `view` lies whole
        // inside the window, none squeezed below its own width.
        function barControlsInside(view, name) {
            const bars = []
            collect(view, node => node.objectName === name && shown(node), bars)
            verify(bars.length > 0, "the bar " + name + " shows")
            for (const bar of bars) {
                const controls = []
                collect(bar, node => (typeof node.clicked === "function" || typeof node.actionClicked === "function")
                                     && shown(node) && node.width > 0, controls)
                verify(controls.length > 0, name + " holds controls")
                for (const control of controls) {
                    const corner = control.mapToItem(window.contentItem, 0, 0)
                    const label = control.objectName + " of " + name
                    verify(corner.x >= -0.5 && corner.y >= -0.5, label + " starts inside the window")
                    verify(corner.x + control.width <= window.width + 0.5, label + " ends inside the window: "
                           + (corner.x + control.width) + " of " + window.width)
                    verify(corner.y + control.height <= window.height + 0.5, label + " lies above the lower edge")
                    verify(control.width >= control.implicitWidth - 0.5 || control.labelItem?.truncated === false,
                           label + " has its width: " + control.width + " of " + control.implicitWidth)
                }
            }
        }

        // Calls `take` for every item below `node` that `wanted` accepts.
        function collect(node, wanted, found) {
            const children = node.children ?? []
            for (let i = 0; i < children.length; ++i) {
                const child = children[i]
                if (wanted(child))
                    found.push(child)
                collect(child, wanted, found)
            }
        }

        // Every shown text of `view` lies where scrolling reaches it: inside
        // the content of each view that scrolls it, inside every ancestor
        // that clips it, and finally inside the window.
        function textsReachable(view) {
            const texts = []
            collect(view, node => (node instanceof Text || node instanceof TextInput) && node.text !== ""
                                  && node.width > 0 && node.height > 0 && shown(node), texts)
            verify(texts.length > 0)
            // A card still growing clips its content for a moment.
            let problem = ""
            tryVerify(() => {
                problem = firstUnreachable(texts)
                return problem === ""
            }, 5000)
            verify(problem === "", problem)
        }

        function firstUnreachable(texts) {
            for (const text of texts) {
                const where = reachableProblem(text)
                if (where !== "")
                    return "\"" + text.text + "\" (" + text.objectName + "): " + where
                if (text instanceof Text && text.elide !== Text.ElideNone && text.truncated)
                    return "\"" + text.text + "\" is elided"
            }
            return ""
        }

        // Why `text` cannot be reached, or the empty text.
        function reachableProblem(text) {
            let subject = text
            for (let node = text.parent; node; node = node.parent) {
                if (node instanceof Flickable) {
                    const area = subject.mapToItem(node.contentItem, 0, 0, subject.width, subject.height)
                    // A list that leaves a content size unset is as large as itself that way.
                    const contentWidth = node.contentWidth >= 0 ? node.contentWidth : node.width
                    const contentHeight = node.contentHeight >= 0 ? node.contentHeight : node.height
                    if (!within(area, node.originX, node.originY, contentWidth, contentHeight))
                        return "outside the scrolled content of " + node + " " + JSON.stringify(area)
                               + " in " + node.contentWidth + " x " + node.contentHeight
                    subject = node
                } else if (node.clip) {
                    const area = subject.mapToItem(node, 0, 0, subject.width, subject.height)
                    if (!within(area, 0, 0, node.width, node.height))
                        return "clipped by " + node + " (" + node.objectName + ") " + JSON.stringify(area)
                }
            }
            const area = subject.mapToItem(window.contentItem, 0, 0, subject.width, subject.height)
            if (!within(area, 0, 0, window.width, window.height))
                return "outside the window " + JSON.stringify(area)
            return ""
        }

        function within(area, x, y, width, height) {
            return area.x >= x - 1 && area.y >= y - 1 && area.x + area.width <= x + width + 1
                && area.y + area.height <= y + height + 1
        }

        // The five-parameter warning wraps inside the analysis card.
        function warningInsideItsCard(view) {
            const card = item("pmrAnalysisContainer", view)
            const warning = item("fiveParameterStandardsWarning", card)
            tryVerify(() => warning.visible, 5000, "the warning shows")
            const cardArea = card.mapToItem(view, 0, 0, card.width, card.height)
            const area = warning.mapToItem(view, 0, 0, warning.width, warning.height)
            verify(area.x >= cardArea.x && area.x + area.width <= cardArea.x + cardArea.width + 0.5,
                   "the warning lies inside the card: " + JSON.stringify(area) + " in " + JSON.stringify(cardArea))
            const label = item("warningLabel", warning)
            verify(label.x + label.width <= warning.width + 0.5, "its text lies inside the warning")
        }
    }
}
