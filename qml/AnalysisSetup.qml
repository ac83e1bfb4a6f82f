import QtQuick
import QtQuick.Layouts
import QtQuick.Controls
import Orvane.Lumivo as L
import Orvane.App

// The protocol setup's "Analysis Parameters" container of a plate protocol:
// the evaluation method and, for a regression, the fitting method, its
// options and an optional predefined standard curve whose parameters are
// typed in or loaded from a stored result. Shown for endpoint measurements
// unless the protocol's lock hides the evaluation method.
ViewContainer {
    id: container
    objectName: "analysisSetup"

    required property PlateProtocol protocol
    readonly property RestrictionPolicy policy: protocol ? protocol.restriction_policy(Protocol.EvaluationMethod) : null
    readonly property bool isRegression: protocol !== null && protocol.analysis === Protocol.Regression
    readonly property bool warningsShown: protocol !== null && !protocol.isNew

    visible: protocol !== null && protocol.measurementMethod === Protocol.Endpoint
             && !(policy !== null && policy.hidden)
    Layout.fillWidth: true
    //% "Analysis Parameters"
    title: qsTrId("analysis-parameters")

    ColumnLayout {
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            spacing: L.Theme.spacing

            Label {
                //% "Evaluation Method"
                text: qsTrId("evaluation-method")
            }

            L.SelectionBar {
                objectName: "evaluationBar"
                model: [
                    //% "None"
                    { name: qsTrId("evaluation-method-none"), value: Protocol.NoEvaluation },
                    //% "Quantitative"
                    { name: qsTrId("evaluation-method-quantitative"), value: Protocol.Quantitative }
                ]
                textRole: "name"
                valueRole: "value"
                // A Binding element: the bar sets its index itself on a click.
                Binding on currentIndex {
                    value: container.visible && container.protocol !== null ? container.protocol.evaluation : -1
                }
                onActivated: index => {
                    if (container.protocol)
                        container.protocol.evaluation = model[index].value
                }
            }

            L.Spacer {
                Layout.fillWidth: true
            }
        }

        L.Divider {
            Layout.fillWidth: true
            Layout.topMargin: L.Theme.spacing
            Layout.bottomMargin: L.Theme.spacing
            gradiated: true
            visible: container.isRegression
        }

        RowLayout {
            objectName: "fittingMethodRow"
            Layout.fillWidth: true
            spacing: L.Theme.spacing
            visible: container.isRegression

            Label {
                //% "Fitting Method"
                text: qsTrId("evaluation-fitting-method")
            }

            FittingMethodComboBox {
                protocol: container.protocol
                bound: container.isRegression
            }

            ProtocolErrorWarning {
                objectName: "fittingMethodWarning"
                // Wraps where the row is narrower than its text.
                Layout.fillWidth: true
                Layout.maximumWidth: implicitWidth
                errorType: ProtocolError.FittingMethodUndefined
                allowed: container.warningsShown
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

        // A standard on the plate without a concentration.
        ProtocolErrorWarning {
            objectName: "standardsWarning"
            Layout.fillWidth: true
            errorType: ProtocolError.FittingStandardUndefined
            allowed: container.warningsShown && container.isRegression
        }

        FittingCurveOptions {
            Layout.fillWidth: true
            Layout.topMargin: L.Theme.spacing
            protocol: container.protocol
            visible: container.isRegression
        }

        L.Divider {
            Layout.fillWidth: true
            Layout.topMargin: L.Theme.spacing
            Layout.bottomMargin: L.Theme.spacing
            gradiated: true
            visible: container.isRegression
        }

        L.CheckBox {
            id: predefinedCheckBox
            objectName: "predefinedCurveCheckBox"
            visible: container.isRegression
            //% "Use Predefined Standard Curve"
            text: qsTrId("use-predefined-standard-curve")
            checked: container.isRegression && container.protocol.predefinedParameters
            onToggled: {
                if (container.protocol)
                    container.protocol.predefinedParameters = checked
            }
        }

        ColumnLayout {
            objectName: "parameterBlock"
            Layout.fillWidth: true
            spacing: L.Theme.spacing
            visible: container.isRegression && predefinedCheckBox.checked

            FittingParameter {
                model: ProtocolController.fitting_parameter_model
                formula_source: container.isRegression && ProtocolController.current_protocol
                                ? ProtocolController.current_protocol.fittingFormulaSource : ""
                editable: true
                withLoadButton: true
                onLoadClicked: loadPopup.open()
            }

            ProtocolErrorWarning {
                objectName: "fittingParameterWarning"
                Layout.fillWidth: true
                errorType: ProtocolError.FittingParameterUndefined
                allowed: container.warningsShown
            }
        }

        FittingParameterLoadPopup {
            id: loadPopup
        }
    }
}
