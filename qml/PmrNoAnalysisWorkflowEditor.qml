import QtQuick
import QtQuick.Layouts
import Orvane.Lumivo as L
import Orvane.App

// The settings of a single-sample protocol without analysis: only the blank.
ColumnLayout {
    id: page
    objectName: "pmrNoAnalysisWorkflowEditor"

    required property PimroseProtocol protocol
    readonly property bool active: visible && protocol !== null && protocol.analysis === Protocol.NoAnalysis

    spacing: L.Theme.spacing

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
}
