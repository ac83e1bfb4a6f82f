import QtQuick
import QtQuick.Layouts
import QtQuick.Controls
import Orvane.Lumivo as L
import Orvane.App

// The settings of a regression: the fitting method and its options, the
// standards (measured in a table or a predefined curve's parameters), the
// dilution and the blank. Controls show the protocol's values only while the
// page is active.
ColumnLayout {
    id: page
    objectName: "pmrRegressionAnalysisWorkflowEditor"

    required property PimroseProtocol protocol
    readonly property bool active: visible && protocol !== null && protocol.analysis === Protocol.Regression
    readonly property bool warningsShown: protocol !== null && !protocol.isNew

    spacing: L.Theme.spacing

    L.Divider {
        Layout.fillWidth: true
        Layout.topMargin: 5
        Layout.bottomMargin: 5
        gradiated: true
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: L.Theme.spacing

        Label {
            //% "Fitting Method"
            text: qsTrId("evaluation-fitting-method")
        }

        FittingMethodComboBox {
            protocol: page.protocol
            bound: page.active
        }

        ProtocolErrorWarning {
            objectName: "fittingMethodWarning"
            // Wraps where the row is narrower than its text.
            Layout.fillWidth: true
            Layout.maximumWidth: implicitWidth
            errorType: ProtocolError.FittingMethodUndefined
            allowed: page.warningsShown
        }

        // Accepted, but five coefficients need five standards. Shown
        // while the standards are typed, on a new protocol too: it says
        // what the standards typed so far do to the fit.
        ProtocolErrorWarning {
            objectName: "fiveParameterStandardsWarning"
            Layout.fillWidth: true
            Layout.maximumWidth: implicitWidth
            errorType: ProtocolError.FittingStandardsFew
            warning: true
        }

        L.Spacer {
            Layout.fillWidth: true
        }
    }

    FittingCurveOptions {
        Layout.fillWidth: true
        protocol: page.protocol
        visible: page.active
    }

    L.Divider {
        Layout.fillWidth: true
        Layout.topMargin: 5
        Layout.bottomMargin: 5
        gradiated: true
    }

    GridLayout {
        Layout.fillWidth: true
        columns: 2
        columnSpacing: L.Theme.spacing
        rowSpacing: L.Theme.spacing

        Label {
            //% "Standard"
            text: qsTrId("standard")
        }

        L.SelectionBar {
            id: standardBar
            objectName: "standardBar"
            model: [
                //% "Measured"
                { name: qsTrId("standard-input-measure"), value: true },
                //% "Predefined"
                { name: qsTrId("standard-input-predefined"), value: false }
            ]
            textRole: "name"
            valueRole: "value"
            // A Binding element: the bar sets its index itself on a click.
            Binding on currentIndex {
                value: page.active ? (page.protocol.withStandard ? 0 : 1) : -1
            }
            onActivated: index => {
                if (page.active)
                    page.protocol.withStandard = model[index].value
            }
        }

        Item {
            implicitWidth: 1
        }

        // The measured standards or the predefined curve, the one the bar
        // names; the other is hidden and takes no room. A column, not a
        // stack layout: the stack kept the height its page had while the
        // page was hidden, so standards that arrived then (an imported
        // protocol) showed as an empty table.
        ColumnLayout {
            id: standardStack
            objectName: "standardStack"

            readonly property int currentIndex: standardBar.currentIndex

            Layout.fillWidth: true
            spacing: 0

            TableEditor {
                id: standardsEditor
                objectName: "standardsEditor"
                visible: standardStack.currentIndex === 0
                Layout.maximumWidth: implicitWidth
                // Every row shows: a card still growing to the page clips the
                // table rather than squeezing it.
                Layout.minimumHeight: implicitHeight
                Layout.preferredHeight: implicitHeight
                model: page.active ? page.protocol.standardsModel : null
                delegate: StandardsInputTableDelegate {}
                warning: page.warningsShown ? standardError.errorText : ""
            }

            ColumnLayout {
                objectName: "predefinedParameters"
                visible: standardStack.currentIndex === 1
                spacing: L.Theme.spacing

                RowLayout {
                    Layout.fillWidth: true

                    FittingParameter {
                        id: parameterTable
                        model: ProtocolController.fitting_parameter_model
                        // The analysis is asked with the value: a new current
                        // protocol may come before `active` follows it.
                        formula_source: {
                            const current = ProtocolController.current_protocol
                            return page.active && current !== null && current.analysis === Protocol.Regression
                                   ? current.fittingFormulaSource : ""
                        }
                        editable: true
                        withLoadButton: true
                        onLoadClicked: loadPopup.open()
                    }

                    L.Spacer {
                        Layout.fillWidth: true
                    }
                }

                ProtocolErrorWarning {
                    objectName: "fittingParameterWarning"
                    Layout.preferredWidth: parameterTable.width
                    errorType: ProtocolError.FittingParameterUndefined
                    allowed: page.warningsShown
                }
            }
        }
    }

    L.Divider {
        Layout.fillWidth: true
        Layout.topMargin: 5
        Layout.bottomMargin: 5
        gradiated: true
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

    // The standards' error, shown as the table editor's own warning text.
    ProtocolErrorWarning {
        id: standardError
        objectName: "standardErrorReader"
        errorType: ProtocolError.FittingStandardUndefined
        visible: false
    }

    FittingParameterLoadPopup {
        id: loadPopup
    }
}
