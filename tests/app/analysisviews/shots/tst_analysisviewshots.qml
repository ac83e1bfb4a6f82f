import QtQuick
import QtQuick.Controls
import QtTest
import Orvane.App
import Orvane.TestSupport

// Screenshots of the analysis editors (saved when ORV_SCREENSHOT_DIR is set):
// the plate protocol's analysis setup without and with a predefined curve,
// the single-sample editor in each analysis, the five formula pictures and
// the popup that loads parameters from stored results.
Item {
    id: root
    width: 1000
    height: 1100

    readonly property int kelvant: 1
    readonly property int valueRole: Qt.UserRole + 2

    Component {
        id: setupComponent
        AnalysisSetup {
            x: 20
            y: 20
            width: 900
            protocol: ProtocolController.current_protocol
        }
    }

    Component {
        id: editorComponent
        ViewContainer {
            x: 20
            y: 20
            width: 900
            title: qsTrId("analysis-parameters")
            PmrAnalysisEditor {
                protocol: ProtocolController.current_protocol
            }
        }
    }

    Component {
        id: pictureComponent
        Pane {
            x: 20
            y: 20
            property alias source: loader.source
            Loader {
                id: loader
                objectName: "pictureLoader"
            }
        }
    }

    TestCase {
        name: "AnalysisViewScreenshots"
        when: windowShown

        function init() {
            failOnWarning(/.*/)
        }

        function cleanup() {
            while (ProtocolController.protocols.rowCount() > 0) {
                const list = ProtocolController.protocols
                ProtocolController.current_protocol = list.data(list.index(0, 0), 258)
                ProtocolController.delete_current_protocol()
            }
        }

        function newProtocol(type) {
            ProtocolController.create_protocol()
            ProtocolController.set_current_protocol_type(type)
            const protocol = ProtocolController.current_protocol
            verify(protocol)
            return protocol
        }

        function setParameter(row, value) {
            const model = ProtocolController.fitting_parameter_model
            verify(model.setData(model.index(row, 1), value, valueRole))
        }

        // Waits until every parameter table has reached its width, the
        // standards table shows its rows and, for a card that fits its
        // content, until the card has grown to it.
        function settled(item, fitsContent) {
            const standards = findChild(item, "standardsEditor")
            if (standards && standards.visible)
                tryVerify(() => {
                    const view = standards.tableView
                    return view.rows === view.model.rowCount() && view.height >= view.contentHeight
                            && Math.abs(standards.width - standards.implicitWidth) < 1
                }, 5000, "the standards table shows its rows")
            const table = findChild(item, "fittingParameter")
            if (table && table.visible)
                tryVerify(() => {
                    const view = findChild(table, "fittingParameterTable")
                    const target = table.leftPadding + view.x + view.implicitWidth + table.rightPadding
                    return view.implicitWidth > 0 && Math.abs(table.width - target) < 1
                }, 5000, "the table is laid out")
            tryVerify(() => !isPolishScheduled(item))
            const holder = findChild(item, "contentHolder")
            if (holder && fitsContent)
                tryVerify(() => !isPolishScheduled(holder.contentItem)
                          && holder.implicitHeight === holder.contentItem.implicitHeight
                          && holder.height === holder.implicitHeight, 5000, "the card has grown")
        }

        function shoot(item, name, fillsPopup) {
            settled(item, !fillsPopup)
            mouseMove(root, root.width - 1, root.height - 1)
            waitForRendering(item)
            verify(TestSupport.save_screenshot(root, name))
        }

        function test_screenshot_analysis_setup_data() {
            return [
                { tag: "analysis-setup-none", evaluation: Protocol.NoEvaluation, predefined: false },
                { tag: "analysis-setup-regression", evaluation: Protocol.Quantitative, predefined: true },
            ]
        }

        function test_screenshot_analysis_setup(data) {
            const protocol = newProtocol(kelvant)
            protocol.evaluation = data.evaluation
            if (data.predefined) {
                protocol.fittingMode = Protocol.FourPLRegression
                protocol.forceZeroIntercept = false
                protocol.predefinedParameters = true
                setParameter(0, 0.05)
                setParameter(1, 1.2)
                protocol.isNew = false
            }
            const setup = createTemporaryObject(setupComponent, root)
            shoot(setup, data.tag)
        }

        function test_screenshot_single_sample_editor_data() {
            return [
                { tag: "pmr-analysis-none", evaluation: Protocol.NoEvaluation, analysis: Protocol.NoAnalysis, standard: true },
                { tag: "pmr-analysis-direct", evaluation: Protocol.Quantitative, analysis: Protocol.Direct, standard: true },
                { tag: "pmr-analysis-regression-measured", evaluation: Protocol.Quantitative, analysis: Protocol.Regression, standard: true },
                { tag: "pmr-analysis-regression-predefined", evaluation: Protocol.Quantitative, analysis: Protocol.Regression, standard: false },
                { tag: "pmr-analysis-regression-standards", evaluation: Protocol.Quantitative, analysis: Protocol.Regression, standard: true, standards: [0.5, 2] },
            ]
        }

        function test_screenshot_single_sample_editor(data) {
            const protocol = newProtocol(0)
            protocol.evaluation = data.evaluation
            protocol.analysis = data.analysis
            protocol.withStandard = data.standard
            if (data.analysis === Protocol.Regression)
                protocol.fittingMode = Protocol.LinearRegression
            for (const concentration of data.standards ?? []) {
                const standards = protocol.standardsModel
                standards.append()
                verify(standards.setData(standards.index(standards.rowCount() - 1, 1), concentration, valueRole))
            }
            protocol.isNew = false
            const editor = createTemporaryObject(editorComponent, root)
            shoot(editor, data.tag)
            // The table lets go of the standards before the protocol goes.
            const table = findChild(editor, "standardsEditor")
            if (table)
                table.model = null
        }

        function test_screenshot_formula_picture_data() {
            return ["poly1", "poly2", "poly3", "4pl", "5pl"].map(name => ({ tag: "formula-" + name, name: name }))
        }

        function test_screenshot_formula_picture(data) {
            const pane = createTemporaryObject(pictureComponent, root,
                                               { source: "qrc:/formulae/" + data.name + ".qml" })
            const loader = findChild(pane, "pictureLoader")
            tryCompare(loader, "status", Loader.Ready)
            shoot(pane, data.tag)
        }

        function test_screenshot_load_popup() {
            const protocol = newProtocol(kelvant)
            protocol.evaluation = Protocol.Quantitative
            protocol.fittingMode = Protocol.LinearRegression
            protocol.predefinedParameters = true
            setParameter(0, 1.5)
            setParameter(1, 0.2)
            verify(analysisFixtures.store_result(protocol, "Calibration March", [1.5, 0.2]))
            verify(analysisFixtures.store_result(protocol, "Calibration April", [1.4, 0.1]))
            const setup = createTemporaryObject(setupComponent, root)
            const button = findChild(setup, "fittingParameterLoad")
            tryVerify(() => !isPolishScheduled(setup) && button.width > 0)
            mouseClick(button)
            const popup = findChild(setup, "fittingParameterLoadPopup")
            tryCompare(popup, "opened", true)
            const list = findChild(popup.contentItem, "documentList")
            tryCompare(list, "count", 2)
            tryVerify(() => list.itemAtIndex(1) !== null)
            shoot(popup.contentItem, "load-popup", true)
            popup.close()
            tryCompare(popup, "visible", false)
        }
    }
}
