import QtQuick
import QtQuick.Layouts
import QtQuick.Controls
import Orvane.Lumivo as L
import Orvane.App

// The editing lock of one protocol: a slider row per lockable value, grouped
// by section for the protocol's kind, and the password that guards these
// flags. While a password is set only the password row shows. The typed
// password goes to the protocol and nowhere else.
ScrollView {
    id: control
    objectName: "restrictionPolicyEditor"

    required property BaseProtocol protocol

    readonly property bool isPmrProtocol: protocol instanceof PimroseProtocol
    readonly property bool isFluProtocol: protocol instanceof FendrixProtocol
    readonly property bool isKvtProtocol: protocol instanceof KelvantProtocol
    readonly property bool isPlateProtocol: isFluProtocol || isKvtProtocol
    readonly property bool locked: protocol !== null && protocol.locked

    function hideErrors() {
        wrongPassword.visible = false
        emptyPassword.visible = false
    }

    function toggleLock() {
        hideErrors()
        if (!protocol)
            return
        if (protocol.locked) {
            if (!protocol.q_unlock(passwordField.text))
                wrongPassword.visible = true
        } else if (!protocol.q_lock(passwordField.text)) {
            emptyPassword.visible = true
        }
    }

    // Opening or closing the popup starts over: no messages, no password.
    function reset() {
        hideErrors()
        passwordField.clear()
        passwordField.echo = false
    }

    onVisibleChanged: reset()

    contentHeight: content.implicitHeight
    contentWidth: content.implicitWidth + 2 * L.Theme.spacing
    ScrollBar.vertical.policy: ScrollBar.AlwaysOff
    ScrollBar.horizontal: L.ScrollBar {
        view: control
    }

    component GroupHeading: ColumnLayout {
        property alias text: heading.text
        Layout.fillWidth: true
        spacing: 0

        L.Divider {
            Layout.topMargin: L.Theme.spacing
            Layout.bottomMargin: 5
        }
        Label {
            id: heading
            font: L.Theme.font.small
            color: L.Theme.shadedForeground
        }
    }

    component LegendIcon: L.Icon {
        size: 14
        weight: L.Icon.Bold
        color: L.Theme.shadedForeground
        toolTip.delay: 100
    }

    ColumnLayout {
        id: content
        objectName: "restrictionContent"
        x: L.Theme.spacing
        width: control.width - 2 * L.Theme.spacing
        spacing: 0

        ColumnLayout {
            objectName: "restrictionFlags"
            visible: !control.locked
            Layout.fillWidth: true
            spacing: 0

            RowLayout {
                objectName: "restrictionLegend"
                Layout.fillWidth: true

                Label {
                    font: L.Theme.font.small
                    color: L.Theme.shadedForeground
                    //% "Protocol Details"
                    text: qsTrId("protocol-details")
                }
                L.Spacer {}
                Row {
                    spacing: 18
                    LegendIcon {
                        objectName: "legendEditable"
                        name: "pencil-simple"
                        //% "Editable"
                        toolTip.text: qsTrId("restriction-policy-option-editable")
                    }
                    LegendIcon {
                        objectName: "legendReadOnly"
                        name: "lock"
                        //% "Read-only"
                        toolTip.text: qsTrId("restriction-policy-option-lock")
                    }
                    LegendIcon {
                        objectName: "legendHidden"
                        name: "eye-closed"
                        //% "Hidden"
                        toolTip.text: qsTrId("restriction-policy-option-hide")
                    }
                }
            }

            RestrictionPolicyDelegate {
                objectName: "restrictionProtocolName"
                protocol: control.protocol
                //% "Protocol Name"
                model: ({name: qsTrId("protocol-name"), policy: Protocol.ProtocolName})
            }
            RestrictionPolicyDelegate {
                objectName: "restrictionProtocolDescription"
                protocol: control.protocol
                //% "Protocol Description"
                model: ({name: qsTrId("protocol-description"), policy: Protocol.ProtocolDescription})
            }
            RestrictionPolicyDelegate {
                objectName: "restrictionManualLink"
                protocol: control.protocol
                //% "Manual Link"
                model: ({name: qsTrId("protocol-manual-link"), policy: Protocol.ManualLink})
            }
            RestrictionPolicyDelegate {
                objectName: "restrictionSupplier"
                protocol: control.protocol
                //% "Supplier Name"
                model: ({name: qsTrId("protocol-supplier-name"), policy: Protocol.Supplier})
            }
            RestrictionPolicyDelegate {
                objectName: "restrictionLogo"
                protocol: control.protocol
                //% "Supplier logo"
                model: ({name: qsTrId("protocol-supplier-logo"), policy: Protocol.Logo})
            }

            GroupHeading {
                objectName: "restrictionDeviceHeading"
                //% "Device Parameters"
                text: qsTrId("device-parameters")
            }
            RestrictionPolicyDelegate {
                objectName: "restrictionWavelength"
                visible: control.isPmrProtocol || control.isKvtProtocol
                protocol: control.protocol
                //% "Wavelength"
                model: ({name: qsTrId("wavelength"), policy: Protocol.Wavelength})
            }
            RestrictionPolicyDelegate {
                objectName: "restrictionFilterSet"
                visible: control.isFluProtocol
                protocol: control.protocol
                //% "Filter Set"
                model: ({name: qsTrId("flu-filter-set"), policy: Protocol.FilterSet})
            }
            RestrictionPolicyDelegate {
                objectName: "restrictionIntegrationTime"
                visible: control.isFluProtocol
                protocol: control.protocol
                //% "Integration Time"
                model: ({name: qsTrId("flu-integration-time"), policy: Protocol.FluorescenceIntegrationTime})
            }
            RestrictionPolicyDelegate {
                objectName: "restrictionReadoutOrientation"
                visible: control.isFluProtocol
                protocol: control.protocol
                //% "Readout Orientation"
                model: ({name: qsTrId("flu-readout-orientation"), policy: Protocol.ReadoutOrientation})
            }
            RestrictionPolicyDelegate {
                objectName: "restrictionMeasurementMethod"
                visible: control.isPmrProtocol || control.isPlateProtocol
                protocol: control.protocol
                //% "Measurement Method"
                model: ({name: qsTrId("measurement-method"), policy: Protocol.MeasurementMethod})
            }
            RestrictionPolicyDelegate {
                objectName: "restrictionAutomaticMeasurement"
                visible: control.isPmrProtocol || control.isPlateProtocol
                protocol: control.protocol
                //% "Automatic Measurement"
                model: ({name: qsTrId("auto-measure"), policy: Protocol.AutomaticMeasurement})
            }

            GroupHeading {
                objectName: "restrictionAnalysisHeading"
                //% "Analysis Parameters"
                text: qsTrId("analysis-parameters")
            }
            RestrictionPolicyDelegate {
                objectName: "restrictionEvaluationMethod"
                protocol: control.protocol
                //% "Analysis Parameters"
                model: ({name: qsTrId("analysis-parameters"), policy: Protocol.EvaluationMethod})
            }

            GroupHeading {
                objectName: "restrictionComponentsHeading"
                visible: control.isPlateProtocol
                //% "Assay Components"
                text: qsTrId("protocol-assay-components")
            }
            RestrictionPolicyDelegate {
                objectName: "restrictionKnownComponents"
                visible: control.isPlateProtocol
                protocol: control.protocol
                //% "Known"
                model: ({name: qsTrId("assay-components-known"), policy: Protocol.AssayKnownComponents})
            }
            RestrictionPolicyDelegate {
                objectName: "restrictionUnknownComponents"
                visible: control.isPlateProtocol
                protocol: control.protocol
                //% "Unknown"
                model: ({name: qsTrId("assay-components-unknown"), policy: Protocol.AssayUnknownComponents})
            }
            RestrictionPolicyDelegate {
                objectName: "restrictionControlComponents"
                visible: control.isPlateProtocol
                protocol: control.protocol
                //% "Control"
                model: ({name: qsTrId("assay-components-control"), policy: Protocol.AssayControlComponents})
            }

            GroupHeading {
                objectName: "restrictionPlateLayoutHeading"
                visible: control.isPlateProtocol
                //% "Plate Layout"
                text: qsTrId("protocol-plate-layout")
            }
            RestrictionPolicyDelegate {
                objectName: "restrictionPlateLayout"
                visible: control.isPlateProtocol
                protocol: control.protocol
                //% "Plate Layout"
                model: ({name: qsTrId("protocol-plate-layout"), policy: Protocol.PlateLayout})
            }

            GroupHeading {
                objectName: "restrictionWorkflowHeading"
                visible: control.isPmrProtocol
                //% "Workflow"
                text: qsTrId("protocol-custom-workflow")
            }
            RestrictionPolicyDelegate {
                objectName: "restrictionCustomWorkflow"
                visible: control.isPmrProtocol
                protocol: control.protocol
                //% "Workflow"
                model: ({name: qsTrId("protocol-custom-workflow"), policy: Protocol.CustomWorkflow})
            }

            GroupHeading {
                objectName: "restrictionValidationHeading"
                //% "Assay Validation"
                text: qsTrId("assay-validation")
            }
            RestrictionPolicyDelegate {
                objectName: "restrictionAssayValidation"
                protocol: control.protocol
                //% "Assay Validation"
                model: ({name: qsTrId("assay-validation"), policy: Protocol.AssayValidation})
            }
        }

        Item {
            objectName: "restrictionGap"
            implicitHeight: control.locked ? 5 : 40
        }

        RowLayout {
            id: passwordLayout
            objectName: "passwordLayout"
            Layout.fillWidth: true

            L.PasswordField {
                id: passwordField
                objectName: "passwordField"
                Layout.fillWidth: true
                //% "Password"
                placeholderText: qsTrId("protocol-restriction-password")
                onAccepted: control.toggleLock()
                onTextEdited: control.hideErrors()
            }

            L.Button {
                objectName: "lockButton"
                flat: true
                //% "Unlock"
                text: control.locked ? qsTrId("action-unlock")
                                     //% "Lock"
                                     : qsTrId("action-lock")
                icon.name: control.locked ? "lock-open" : "lock"
                onClicked: control.toggleLock()
            }
        }

        L.WarningPane {
            id: wrongPassword
            objectName: "wrongPassword"
            Layout.fillWidth: true
            //% "Password incorrect"
            text: qsTrId("prompt-wrong-password")
        }

        L.WarningPane {
            id: emptyPassword
            objectName: "emptyPassword"
            Layout.fillWidth: true
            //% "Password must not be empty"
            text: qsTrId("prompt-password-empty")
        }

        Label {
            objectName: "restrictionHelp"
            visible: !control.locked
            Layout.fillWidth: true
            wrapMode: Text.WordWrap
            font: L.Theme.font.small
            color: L.Theme.shadedForeground
            //% "Protect individual protocol settings from being changed or hide them all together. Hidden settings retain their respective values. Additionally, you may set a password to protect the settings in this dialog."
            text: qsTrId("help-restriction-editor")
        }
    }
}
