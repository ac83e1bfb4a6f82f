import QtQuick
import QtQuick.Window
import QtQuick.Layouts
import QtQuick.Controls
import QtQuick.Controls.Material
import Orvane.Lumivo as L
import Orvane.Devices
import Orvane.App

// The device parameters of a single-sample absorbance protocol: the
// wavelength with suggestions from the readers found, the measurement method
// and automatic measurement. Each row follows the protocol's editing lock.
Item {
    id: control

    property PimroseProtocol protocol: null
    // Takes the focus when a wavelength entry ends, so the field's edit ends.
    property Item focusTarget: null

    readonly property bool hasProtocol: protocol !== null
    readonly property bool wavelengthHidden: hasProtocol && protocol.restriction_policy(Protocol.Wavelength).hidden
    readonly property bool wavelengthReadOnly: hasProtocol
                                               && protocol.restriction_policy(Protocol.Wavelength).read_only
    readonly property bool methodHidden: hasProtocol
                                         && protocol.restriction_policy(Protocol.MeasurementMethod).hidden
    readonly property bool autoHidden: hasProtocol
                                       && protocol.restriction_policy(Protocol.AutomaticMeasurement).hidden
    readonly property bool autoReadOnly: hasProtocol
                                         && protocol.restriction_policy(Protocol.AutomaticMeasurement).read_only

    // The current protocol's error object, re-read on each of its updates.
    readonly property var protocolError: ProtocolController.currentProtocolError
    property bool noWavelength: false
    property string noWavelengthText: ""

    function readError() {
        noWavelength = protocolError ? protocolError.has_error(ProtocolError.NoWavelength) : false
        noWavelengthText = protocolError ? protocolError.error_text(ProtocolError.NoWavelength) : ""
    }

    function passFocusOn() {
        if (focusTarget)
            focusTarget.forceActiveFocus()
    }

    function chooseSuggestion(wavelength) {
        suggestionPopup.close()
        if (protocol)
            protocol.wavelength = wavelength
        passFocusOn()
    }

    objectName: "pmrDeviceParametersEditor"
    implicitWidth: column.implicitWidth
    implicitHeight: column.implicitHeight
    Layout.fillWidth: true

    onProtocolErrorChanged: readError()
    Component.onCompleted: readError()

    Connections {
        target: control.protocolError
        function onError_updated() { control.readError() }
    }

    ColumnLayout {
        id: column
        anchors.fill: parent
        spacing: 20
        visible: control.hasProtocol

        RowLayout {
            objectName: "pmrWavelengthRow"
            Layout.fillWidth: true
            spacing: L.Theme.spacing
            visible: control.hasProtocol && !control.wavelengthHidden

            Label {
                //% "Wavelength"
                text: qsTrId("wavelength")
            }

            L.TextField {
                id: wavelengthField
                objectName: "pmrWavelengthField"
                enabled: !control.wavelengthReadOnly
                horizontalAlignment: TextInput.AlignRight
                inputMethodHints: Qt.ImhDigitsOnly
                // Wavelengths are stored as 32-bit integers.
                validator: IntValidator {
                    bottom: 1
                    top: 2147483647
                }
                rightPadding: unitLabel.width + L.Theme.spacing
                Layout.preferredWidth: unitLabel.width + 60

                Binding on text {
                    when: !wavelengthField.activeFocus
                    value: control.protocol && control.protocol.wavelength > 0 ? String(control.protocol.wavelength) : ""
                    restoreMode: Binding.RestoreNone
                }

                onActiveFocusChanged: {
                    if (activeFocus) {
                        selectAll()
                        if (ProtocolController.filteredDevices.rowCount() > 0)
                            suggestionPopup.open()
                    } else {
                        const now = Window.activeFocusItem
                        if (!now || now.objectName !== "wavelengthSuggestionButton")
                            suggestionPopup.close()
                    }
                }

                onEditingFinished: {
                    if (control.protocol && acceptableInput)
                        control.protocol.wavelength = parseInt(text, 10)
                }

                // Leaving the field ends the edit, which writes an acceptable
                // entry; without a focus target the field ends it itself.
                Keys.onReturnPressed: event => control.confirmEntry(event)
                Keys.onEnterPressed: event => control.confirmEntry(event)

                Label {
                    id: unitLabel
                    objectName: "pmrWavelengthUnit"
                    text: "nm"
                    anchors.right: parent.right
                    anchors.rightMargin: L.Theme.spacing
                    anchors.baseline: parent.baseline
                }

                L.GlassPopup {
                    id: suggestionPopup
                    objectName: "wavelengthSuggestionPopup"
                    y: wavelengthField.height + L.Theme.padding
                    padding: L.Theme.spacing
                    leftPadding: 20
                    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutsideParent

                    contentItem: ColumnLayout {
                        spacing: L.Theme.padding

                        Label {
                            //% "Suggestions"
                            text: qsTrId("wavelength-suggestions")
                            font: L.Theme.font.small
                            color: L.Theme.shadedForeground
                            Layout.bottomMargin: -L.Theme.padding
                        }

                        Repeater {
                            objectName: "wavelengthSuggestionEntries"
                            model: ProtocolController.filteredDevices

                            delegate: ColumnLayout {
                                id: entry

                                required property int index
                                required property var device
                                required property string serial
                                // Read afresh each time the popup opens.
                                readonly property var wavelengths: {
                                    if (!suggestionPopup.visible || !device)
                                        return []
                                    const offered = device.descriptor(Device.DF_AbsorbanceMeasurement)
                                    return offered ? offered : []
                                }

                                objectName: "wavelengthSuggestion" + index
                                spacing: L.Theme.padding

                                L.Divider {
                                    objectName: "wavelengthSuggestionDivider"
                                    gradiated: true
                                    visible: entry.index > 0
                                    height: 1
                                    Layout.fillWidth: true
                                    Layout.rightMargin: -L.Theme.spacing
                                }

                                RowLayout {
                                    spacing: L.Theme.spacing

                                    ColumnLayout {
                                        spacing: 0

                                        Label {
                                            objectName: "wavelengthSuggestionName"
                                            text: entry.device ? entry.device.name : ""
                                            textFormat: Text.PlainText
                                        }

                                        Label {
                                            objectName: "wavelengthSuggestionSerial"
                                            text: entry.serial
                                            textFormat: Text.PlainText
                                            color: L.Theme.shadedForeground
                                        }
                                    }

                                    Repeater {
                                        model: entry.wavelengths

                                        delegate: L.Button {
                                            required property var modelData

                                            objectName: "wavelengthSuggestionButton"
                                            implicitHeight: 25
                                            Material.accent: L.Theme.foreground
                                            // The unit stays in lower case.
                                            font.capitalization: Font.MixedCase
                                            text: modelData + "nm"
                                            onClicked: control.chooseSuggestion(Number(modelData))
                                        }
                                    }
                                }
                            }
                        }
                    }
                }
            }

            L.WarningPane {
                objectName: "pmrNoWavelengthWarning"
                // Wraps where its row is narrower than its text.
                Layout.fillWidth: true
                Layout.maximumWidth: implicitWidth
                visible: control.hasProtocol && !control.protocol.isNew && control.noWavelength
                text: control.noWavelengthText
            }
        }

        L.Divider {
            objectName: "pmrWavelengthDivider"
            gradiated: true
            Layout.fillWidth: true
            visible: !control.wavelengthHidden && !control.methodHidden
        }

        MeasurementMethodEditor {
            objectName: "pmrMeasurementMethodEditor"
            protocol: control.protocol
            showWithBlank: true
            visible: !control.methodHidden
            Layout.fillWidth: true
        }

        L.Divider {
            objectName: "pmrAutoMeasureDivider"
            gradiated: true
            Layout.fillWidth: true
            visible: !control.wavelengthHidden && !control.methodHidden && !control.autoHidden
        }

        RowLayout {
            objectName: "pmrAutoMeasureRow"
            spacing: L.Theme.spacing
            visible: !control.autoHidden

            L.Switch {
                id: autoSwitch
                objectName: "pmrAutoMeasureSwitch"
                enabled: !control.autoReadOnly
                Layout.alignment: Qt.AlignTop | Qt.AlignLeft
                checked: control.protocol ? control.protocol.automaticMeasurement : false
                onToggled: {
                    if (control.protocol)
                        control.protocol.automaticMeasurement = checked
                    checked = Qt.binding(() => control.protocol ? control.protocol.automaticMeasurement : false)
                }
            }

            ColumnLayout {
                Layout.fillWidth: true

                Label {
                    //% "Automatic Measurement"
                    text: qsTrId("auto-measure")
                    Layout.fillWidth: true
                }

                Label {
                    //% "The measurement triggers automatically when a cuvette is inserted into the device."
                    text: qsTrId("help-auto-measure")
                    wrapMode: Text.WordWrap
                    color: L.Theme.shadedForeground
                    Layout.fillWidth: true
                }
            }
        }
    }

    function confirmEntry(event) {
        suggestionPopup.close()
        if (focusTarget) {
            event.accepted = true
            focusTarget.forceActiveFocus()
        } else {
            event.accepted = false
        }
    }
}
