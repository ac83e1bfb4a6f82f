import QtQuick
import QtQuick.Layouts
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Dialogs
import Orvane.Lumivo as L
import Orvane.Foundation as F
import Orvane.Devices
import Orvane.App

// One reader in the home page's device manager: its picture, name and
// identity, re-initialisation, a diagnostics report written to a text file,
// its warnings and its connection kind. Asked to point its reader out, the
// entry flashes its border.
Item {
    id: delegate

    required property int index
    required property string name
    required property string serial
    required property string firmware
    required property string refNo
    // True or false while the reader offers calibration, else undefined.
    required property var initialized
    required property int occupied
    required property var device
    required property var updater
    required property int similarOpenDevices
    required property bool corruptedFirmware
    required property bool open
    required property string connectionIcon
    required property int type
    required property bool partsAligned

    property bool diagnosticsPanelVisible: false
    readonly property bool diagnosticsReady: !!device
        && (device.availableFeatures ?? []).indexOf(Device.DF_Diagnostics) >= 0
    // Replaced as a whole, so that bindings follow it.
    property var diagnosticsState: ({ inProgress: false })

    readonly property bool firmwareUpdateRunning: updater?.status === F.FirmwareUpdater.UpdateInProgress
    readonly property bool hasDeviceError: (device?.errorCode ?? 0) !== 0

    // Brings the entry into its list's view and flashes its border; a flash
    // that runs already goes on as it is.
    function highlight() {
        if (ListView.view)
            ListView.view.positionViewAtIndex(index, ListView.Visible)
        if (!borderFlash.running)
            borderFlash.start()
    }

    // The chosen file as a file URL: Qt's own save dialog may name it by
    // its bare path.
    function chosenFileUrl(url) {
        const text = url.toString()
        return text.startsWith("/") ? "file://" + text : url
    }

    function setDiagnosticsInProgress(inProgress) {
        diagnosticsState = { inProgress: inProgress }
    }

    function deviceErrorText() {
        if (!hasDeviceError)
            return ""
        const additional = device.errorAdditionalInfoTrId
        return qsTrId(device.errorTrId) + (additional !== "" ? "\n" + qsTrId(additional) : "")
    }

    objectName: "deviceManagerEntry-" + serial
    implicitWidth: container.implicitWidth + 20
    implicitHeight: container.implicitHeight + 20

    Connections {
        target: HomeController
        function onDevice_highlight_requested(device) {
            if (device === delegate.device)
                delegate.highlight()
        }
    }

    Connections {
        target: delegate.device
        ignoreUnknownSignals: true
        function onTransientValue(feature, value) {
            if (!delegate.diagnosticsState.inProgress || feature !== Device.DF_Diagnostics)
                return
            // The bound first: the bar keeps its value within it.
            diagnosticsProgress.to = value[1]
            diagnosticsProgress.value = value[0]
            diagnosticsProgress.indeterminate = value[1] === 0
        }
        function onExecuted(feature, ok, result) {
            if (!delegate.diagnosticsState.inProgress || feature !== Device.DF_Diagnostics)
                return
            // A failed run ends like a good one: the report file holds the
            // error. A bar that never learnt its total fills all the same.
            if (diagnosticsProgress.to <= diagnosticsProgress.from)
                diagnosticsProgress.to = 1
            diagnosticsProgress.value = diagnosticsProgress.to
            diagnosticsProgress.indeterminate = false
            diagnosticsResetTimer.restart()
        }
    }

    Timer {
        id: diagnosticsResetTimer
        objectName: "diagnosticsResetTimer"
        interval: 2000
        onTriggered: {
            diagnosticsProgress.value = 0
            diagnosticsProgress.to = 1
            diagnosticsProgress.indeterminate = false
            delegate.setDiagnosticsInProgress(false)
            delegate.diagnosticsPanelVisible = false
        }
    }

    FileDialog {
        id: diagnosticsFileDialog
        objectName: "diagnosticsFileDialog"
        fileMode: FileDialog.SaveFile
        defaultSuffix: "txt"
        //% "Export Device Diagnostic Report"
        title: qsTrId("file-dialog-title-export-device-diagnostic")
        //% "Text files"
        nameFilters: [qsTrId("file-dialog-filter-text-file") + " (*.txt)"]
        onAccepted: {
            // Refused (no file to write): the button returns, nothing is shown.
            if (!HomeController.run_device_diagnostics(delegate.device, delegate.chosenFileUrl(selectedFile)))
                delegate.setDiagnosticsInProgress(false)
        }
        onRejected: {
            delegate.setDiagnosticsInProgress(false)
            diagnosticsResetTimer.restart()
        }
    }

    ViewContainer {
        id: container
        objectName: "deviceFrame"
        anchors.fill: parent
        anchors.margins: 10
        shadow.blurRadius: 10
        shadow.opacity: 0.1
        border.width: 0

        ColumnLayout {
            id: deviceLayout
            objectName: "deviceLayout"

            // The preferred width of every warning of the entry.
            property real warningWidth: deviceImage.width + nameLabel.width + 2 * L.Theme.spacing

            spacing: L.Theme.verticalMargin

            RowLayout {
                objectName: "deviceHeadRow"
                spacing: L.Theme.spacing
                Layout.fillWidth: true

                TypedDeviceImage {
                    id: deviceImage
                    objectName: "deviceManagerImage"
                    // Nothing, not even a gap, for a type without pictures.
                    visible: implicitWidth > 0
                    type: delegate.type
                    occupied: delegate.occupied
                    initialized: delegate.initialized === true
                    partsAligned: delegate.partsAligned
                    refNo: delegate.refNo
                    Layout.preferredWidth: implicitWidth
                    Layout.preferredHeight: implicitHeight
                    Layout.alignment: Qt.AlignTop
                }

                Label {
                    id: nameLabel
                    objectName: "deviceManagerName"
                    text: delegate.name
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignLeft
                    verticalAlignment: Text.AlignTop
                    Layout.preferredWidth: 240
                    Layout.alignment: Qt.AlignTop | Qt.AlignLeft
                }

                L.Divider {
                    orientation: Qt.Vertical
                }

                ColumnLayout {
                    objectName: "deviceIdentity"
                    spacing: L.Theme.padding
                    Layout.alignment: Qt.AlignTop

                    IdentityGroup {
                        //% "Serial Number"
                        heading: qsTrId("device-serial-number")
                        value: delegate.serial
                        valueName: "deviceSerialValue"
                    }

                    IdentityGroup {
                        //% "Product Reference Number"
                        heading: qsTrId("device-reference-number")
                        value: delegate.refNo
                        valueName: "deviceRefNoValue"
                    }

                    IdentityGroup {
                        //% "Firmware Version"
                        heading: qsTrId("device-firmware-version")
                        value: delegate.firmware
                        valueName: "deviceFirmwareValue"

                        // The firmware state's chip goes here.
                        Item {
                            id: upToDateChipPlace
                            visible: false
                        }
                    }
                }

                L.Spacer {}

                ColumnLayout {
                    objectName: "deviceActions"
                    layoutDirection: Qt.RightToLeft
                    spacing: L.Theme.padding
                    Layout.alignment: Qt.AlignTop

                    L.Button {
                        objectName: "deviceInitialize"
                        visible: delegate.open && (delegate.initialized === true || delegate.initialized === false)
                        //% "Initialize Device"
                        text: qsTrId("action-device-initialize")
                        icon.name: "repeat"
                        onClicked: HomeController.reinitialize_device(delegate.device)
                    }

                    L.Button {
                        objectName: "deviceDiagnostics"
                        visible: delegate.open && delegate.diagnosticsReady
                        //% "Device Diagnostics"
                        text: qsTrId("device-diagnostics")
                        icon.name: "wrench"
                        onClicked: delegate.diagnosticsPanelVisible = true
                    }

                    // The firmware update check's button goes here.
                    Item {
                        id: firmwareUpdateButtonPlace
                        visible: false
                    }
                }
            }

            ColumnLayout {
                objectName: "diagnosticsPanel"
                visible: delegate.open && delegate.diagnosticsPanelVisible
                spacing: 20
                Layout.fillWidth: true

                L.Divider {
                    gradiated: true
                    Layout.fillWidth: false
                    Layout.preferredWidth: 600
                }

                Label {
                    objectName: "diagnosticsTitle"
                    text: qsTrId("device-diagnostics")
                }

                RowLayout {
                    spacing: 60

                    Label {
                        objectName: "diagnosticsHelp"
                        //% "Please ensure the device is empty and closed before running the diagnostic function. The process can take up to a minute to complete."
                        text: qsTrId("help-device-diagnostics")
                        wrapMode: Text.Wrap
                        color: L.Theme.shadedForeground
                        Layout.preferredWidth: 455
                    }

                    ColumnLayout {
                        spacing: L.Theme.padding
                        Layout.alignment: Qt.AlignTop

                        L.ProgressBar {
                            id: diagnosticsProgress
                            objectName: "diagnosticsProgress"
                            visible: delegate.diagnosticsState.inProgress
                            from: 0
                            to: 1
                            value: 0
                            indeterminate: false
                            Layout.preferredWidth: 200
                            Layout.alignment: Qt.AlignTop | Qt.AlignHCenter
                        }

                        L.Button {
                            objectName: "diagnosticsRun"
                            visible: delegate.open && !delegate.diagnosticsState.inProgress
                            //% "Generate Device Diagnostics Report"
                            text: qsTrId("run-device-diagnostics")
                            icon.name: "export"
                            Material.accent: L.Theme.goodForeground
                            Layout.alignment: Qt.AlignTop | Qt.AlignLeft
                            onClicked: {
                                delegate.setDiagnosticsInProgress(true)
                                diagnosticsFileDialog.open()
                            }
                        }
                    }
                }
            }

            // The firmware update panel goes here.
            Item {
                id: firmwareUpdatePanelPlace
                visible: false
            }

            L.WarningPane {
                objectName: "corruptedFirmwareWarning"
                visible: delegate.corruptedFirmware
                //% "The firmware of the the device is corrupted. Please update the device."
                text: qsTrId("device-firmware-corrupted")
                Layout.preferredWidth: deviceLayout.warningWidth
            }

            L.WarningPane {
                objectName: "notInitializedWarning"
                visible: delegate.initialized !== true && !delegate.corruptedFirmware && delegate.open
                         && delegate.type === TypedDeviceModel.Pimrose
                //% "The device is no longer initialized. Please initialize the device using the button on the right to resume normal operation."
                text: qsTrId("device-not-initialized")
                Layout.preferredWidth: deviceLayout.warningWidth
            }

            L.WarningPane {
                objectName: "deviceErrorWarning"
                visible: delegate.hasDeviceError && !delegate.firmwareUpdateRunning
                text: delegate.deviceErrorText()
                Layout.preferredWidth: deviceLayout.warningWidth
            }

            // The warnings of too many readers and of a failed update, and
            // the pane of a successful update, go here.
            Item {
                id: tooManyDevicesWarningPlace
                visible: false
            }
            Item {
                id: updateErrorWarningPlace
                visible: false
            }
            Item {
                id: updateSuccessPanePlace
                visible: false
            }
        }
    }

    L.Icon {
        objectName: "connectionIcon"
        anchors.left: container.left
        anchors.top: container.top
        anchors.margins: L.Theme.padding
        name: delegate.connectionIcon
        size: 20
        weight: L.Icon.Bold
        color: L.Theme.shadedForeground
        toolTip.text: delegate.connectionIcon === "usb"
                      //% "USB"
                      ? qsTrId("tooltip-usb-icon")
                      //% "WiFi"
                      : qsTrId("tooltip-wifi-icon")
    }

    // Three times from the quiet border colour to the accent and back, on a
    // border that exists only while it runs.
    SequentialAnimation {
        id: borderFlash
        objectName: "borderFlash"

        PropertyAction { target: container.border; property: "width"; value: 2 }
        SequentialAnimation {
            loops: 3
            ColorAnimation {
                target: container.border
                property: "color"
                from: L.Theme.shadedBackground
                to: L.Theme.accent
                duration: 250
            }
            ColorAnimation {
                target: container.border
                property: "color"
                from: L.Theme.accent
                to: L.Theme.shadedBackground
                duration: 250
            }
        }
        PropertyAction { target: container.border; property: "width"; value: 0 }
    }

    // A heading over its value; a device's texts are shown as they are.
    component IdentityGroup: ColumnLayout {
        id: group
        property alias heading: headingLabel.text
        property alias value: valueLabel.text
        property alias valueName: valueLabel.objectName
        default property alias extra: valueRow.data
        spacing: 0

        Label {
            id: headingLabel
        }

        RowLayout {
            id: valueRow
            spacing: L.Theme.padding

            Label {
                id: valueLabel
                textFormat: Text.PlainText
                color: L.Theme.shadedForeground
            }
        }
    }
}
