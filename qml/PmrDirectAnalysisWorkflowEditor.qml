import QtQuick
import QtQuick.Layouts
import QtQuick.Controls
import Orvane.Lumivo as L
import Orvane.App

// The settings of a direct analysis: the number of readouts, dilution, blank
// and standard, and the evaluation formula. Controls show the protocol's
// values only while the page is active.
ColumnLayout {
    id: page
    objectName: "pmrDirectAnalysisWorkflowEditor"

    required property PimroseProtocol protocol
    readonly property bool active: visible && protocol !== null && protocol.analysis === Protocol.Direct

    spacing: L.Theme.spacing

    RowLayout {
        Layout.fillWidth: true
        spacing: L.Theme.spacing

        Label {
            //% "Readouts"
            text: qsTrId("readout-count")
        }

        L.SelectionBar {
            objectName: "readoutCountBar"
            model: ["1", "2", "3"]
            // A Binding element: the bar sets its index itself on a click.
            Binding on currentIndex {
                value: page.active ? page.protocol.readoutCount - 1 : -1
            }
            onActivated: index => {
                if (page.active)
                    page.protocol.readoutCount = index + 1
            }
        }

        L.Spacer {
            Layout.fillWidth: true
        }
    }

    L.Divider {
        Layout.fillWidth: true
    }

    PmrCheckBoxSetting {
        Layout.fillWidth: true
        checkBoxName: "withDilutionCheckBox"
        //% "Dilution Factor"
        label: qsTrId("with-dilution")
        //% "During the readout process the user will be able to set the dilution factor for each sample."
        help: qsTrId("help-with-dilution")
        checked: page.active && page.protocol.withDilution
        onToggled: checked => { if (page.active) page.protocol.withDilution = checked }
    }

    PmrCheckBoxSetting {
        Layout.fillWidth: true
        checkBoxName: "withBlankCheckBox"
        //% "Measure Blank"
        label: qsTrId("with-blank")
        //% "During the readout process the user will be prompted to measure a blank control cuvette."
        help: qsTrId("help-with-blank")
        checked: page.active && page.protocol.withBlank
        onToggled: checked => { if (page.active) page.protocol.withBlank = checked }
    }

    PmrCheckBoxSetting {
        Layout.fillWidth: true
        checkBoxName: "withStandardCheckBox"
        //% "Measure Standard"
        label: qsTrId("with-standard")
        //% "During the readout process the user will be prompted to measure a standard calibration cuvette."
        help: qsTrId("help-with-standard")
        checked: page.active && page.protocol.withStandard
        onToggled: checked => { if (page.active) page.protocol.withStandard = checked }
    }

    L.Divider {
        Layout.fillWidth: true
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: L.Theme.spacing

        Label {
            id: formulaLabel
            //% "Evaluation Formula"
            text: qsTrId("evaluation-formula")
        }

        FormulaBox {
            objectName: "evaluationFormulaBox"
            Layout.maximumWidth: page.width - L.Theme.spacing - formulaLabel.width
            formula: page.active ? page.protocol.evaluationFormula : null
            expectedResultType: Formula.Numeric
            variablesModel: ProtocolController.evaluationVariableModel
            withUnit: true
            withBlank: page.active && page.protocol.withBlank
            withDilution: page.active && page.protocol.withDilution
        }

        L.Spacer {
            Layout.fillWidth: true
        }
    }
}
