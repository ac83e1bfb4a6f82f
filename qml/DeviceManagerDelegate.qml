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
// entry flashes its border. The firmware update of the reader is followed
// through its updater: the check button with its badge, the "Up-to-date" chip,
// the update panel with the release note and the steps, the update warnings
// and the success pane.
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

    readonly property bool updateAvailable: updater?.newVersionAvailable ?? false
    readonly property bool showUpdater: updateAvailable
        && (updater?.status ?? F.FirmwareUpdater.Idle) !== F.FirmwareUpdater.Idle
    readonly property bool checkDone: updater?.status === F.FirmwareUpdater.CheckDone
    readonly property bool updateInProgress: updater?.status === F.FirmwareUpdater.UpdateInProgress
    readonly property bool updateDone: updater?.status === F.FirmwareUpdater.Success
    readonly property bool updateError: updater?.status === F.FirmwareUpdater.Error
    readonly property bool updateCheckError: updater?.status === F.FirmwareUpdater.CheckError
    readonly property bool showUpdateError: updateError || updateCheckError
    readonly property bool showTooManyDevicesWarning: showUpdater && similarOpenDevices > 0
        && (updater?.needsUniqueDevice ?? false)

    property bool diagnosticsPanelVisible: false
    readonly property bool diagnosticsReady: !!device
        && (device.availableFeatures ?? []).indexOf(Device.DF_Diagnostics) >= 0
    // Replaced as a whole, so that bindings follow it.
    property var diagnosticsState: ({ inProgress: false })
    // The last re-initialisation: running, then how it ended (`ok`, or the
    // driver's request that stopped it). Replaced as a whole, like the above.
    property var initializeState: ({ running: false, ended: false, ok: false, request: "" })

    readonly property bool hasDeviceError: (device?.errorCode ?? 0) !== 0

    // Brings the entry into its list's view and flashes its border; a flash
    // that runs already goes on as it is.
    function highlight() {
        if (ListView.view)
            ListView.view.positionViewAtIndex(index, ListView.Visible)
        if (!borderFlash.running)
            borderFlash.start()
    }

    // A check starts afresh from Idle, dropping what the last check or
    // update left; while an update runs the button only points at it.
    function checkForUpdate() {
        if (!updater)
            return
        if (updateInProgress) {
            attentionAnimation.start()
            return
        }
        updater.acknowledge()
        updater.check()
    }

    function reinitialize() {
        initializeState = { running: true, ended: false, ok: false, request: "" }
        HomeController.reinitialize_device(device)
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
        function onDevice_reinitialized(device, ok, request) {
            if (device === delegate.device)
                delegate.initializeState = { running: false, ended: true, ok: ok, request: request }
        }
    }

    // A check that finds the newest firmware on the reader shows the chip and
    // returns the updater to Idle at once.
    function takeUpdaterStatus() {
        if (updater?.status === F.FirmwareUpdater.CheckDone && !(updater?.newVersionAvailable ?? false)) {
            upToDateAnimation.start()
            updater.acknowledge()
        }
    }

    Connections {
        target: delegate.updater
        ignoreUnknownSignals: true
        function onStatus_changed() { delegate.takeUpdaterStatus() }
        // The notification's name on updaters made in QML.
        function onStatusChanged() { delegate.takeUpdaterStatus() }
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
            if (!HomeController.run_device_diagnostics(delegate.device, FileNames.chosenFileUrl(selectedFile)))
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

                        Label {
                            id: upToDateChip
                            objectName: "upToDateChip"
                            //% "Up-to-date"
                            text: qsTrId("device-fw-up-to-date")
                            font: L.Theme.font.small
                            color: L.Theme.goodForeground
                            verticalAlignment: Text.AlignVCenter
                            leftPadding: 5 + upToDateIcon.width + L.Theme.padding
                            rightPadding: L.Theme.padding
                            opacity: 0
                            Layout.preferredHeight: 18
                            Layout.alignment: Qt.AlignVCenter

                            background: Rectangle {
                                radius: height
                                color: L.Theme.goodBackground
                            }

                            L.Icon {
                                id: upToDateIcon
                                x: 5
                                anchors.verticalCenter: parent.verticalCenter
                                name: "check"
                                weight: L.Icon.Bold
                                size: 12
                                color: L.Theme.goodForeground
                            }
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
                        enabled: !delegate.initializeState.running
                        onClicked: delegate.reinitialize()
                    }

                    L.Button {
                        objectName: "deviceDiagnostics"
                        visible: delegate.open && delegate.diagnosticsReady
                        //% "Device Diagnostics"
                        text: qsTrId("device-diagnostics")
                        icon.name: "wrench"
                        onClicked: delegate.diagnosticsPanelVisible = true
                    }

                    L.Button {
                        objectName: "deviceCheckForUpdate"
                        visible: delegate.open
                        //% "Check for Firmware Update"
                        text: qsTrId("action-check-for-fw-update")
                        icon.name: "arrows-clockwise"
                        Material.accent: L.Theme.goodForeground
                        onClicked: delegate.checkForUpdate()

                        Rectangle {
                            objectName: "deviceUpdateBadge"
                            visible: delegate.updateAvailable
                            width: 17
                            height: 17
                            radius: height
                            color: L.Theme.goodForeground
                            border.width: 2
                            border.color: L.Theme.background
                            anchors.top: parent.top
                            anchors.right: parent.right
                            anchors.topMargin: -2
                        }
                    }
                }
            }

            // The re-initialisation while it runs, then how it ended.
            L.ProgressBar {
                objectName: "initializeProgress"
                visible: delegate.open && delegate.initializeState.running
                // Only while shown: the sweep of a hidden bar would go on
                // drawing frames all day.
                indeterminate: visible
                Layout.preferredWidth: 200
            }

            RowLayout {
                objectName: "initializeDone"
                visible: delegate.open && delegate.initializeState.ended && delegate.initializeState.ok
                spacing: L.Theme.padding

                L.Icon {
                    name: "check-circle"
                    weight: L.Icon.Fill
                    size: 20
                    color: L.Theme.goodForeground
                }

                Label {
                    objectName: "initializeDoneLabel"
                    //% "Device initialized"
                    text: qsTrId("device-initialized")
                    color: L.Theme.goodForeground
                }
            }

            L.WarningPane {
                objectName: "initializeFailedWarning"
                visible: delegate.open && delegate.initializeState.ended && !delegate.initializeState.ok
                text: delegate.initializeState.request !== ""
                      ? qsTrId(delegate.initializeState.request)
                      //% "The device could not be initialized."
                      : qsTrId("device-initialize-failed")
                Layout.preferredWidth: deviceLayout.warningWidth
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

            Item {
                id: firmwareUpdatePanel
                objectName: "firmwareUpdatePanel"
                visible: delegate.showUpdater
                implicitHeight: updateColumn.implicitHeight
                Layout.fillWidth: true

                // Pulses when a check is asked for while the update runs.
                Rectangle {
                    id: attentionBox
                    objectName: "updateAttentionBox"
                    anchors.fill: parent
                    anchors.leftMargin: -5
                    anchors.rightMargin: -5
                    anchors.bottomMargin: -5
                    anchors.topMargin: 20
                    radius: 10
                    color: L.Theme.warningBackground
                    border.width: 2
                    border.color: L.Theme.warningForeground
                    opacity: 0
                }

                ColumnLayout {
                    id: updateColumn
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.top: parent.top
                    spacing: L.Theme.verticalMargin

                    L.Divider {
                        objectName: "firmwareUpdateDivider"
                        visible: delegate.updateAvailable
                        gradiated: true
                        Layout.fillWidth: false
                        Layout.preferredWidth: 600
                    }

                    Label {
                        objectName: "firmwareUpdateHeading"
                        //% "Firmware Update"
                        text: qsTrId("device-fw-update")
                    }

                    RowLayout {
                        spacing: 60

                        // The update service's text, shown as it comes.
                        Label {
                            objectName: "firmwareReleaseNote"
                            text: delegate.updater?.releaseNote ?? ""
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            color: L.Theme.shadedForeground
                            Layout.preferredWidth: 455
                        }

                        L.Button {
                            objectName: "deviceApplyUpdate"
                            visible: delegate.open && delegate.updateAvailable
                                     && (delegate.checkDone || delegate.updateError)
                                     && !delegate.showTooManyDevicesWarning
                            //% "Apply Update"
                            text: qsTrId("action-device-apply-fw-update")
                            icon.name: "play"
                            Material.accent: L.Theme.goodForeground
                            Layout.alignment: Qt.AlignTop | Qt.AlignLeft
                            onClicked: delegate.updater.execute()
                        }
                    }

                    ColumnLayout {
                        objectName: "updateStepList"
                        visible: stepRepeater.count > 0
                        spacing: L.Theme.padding
                        Layout.fillWidth: false
                        Layout.preferredWidth: 455

                        Repeater {
                            id: stepRepeater
                            objectName: "updateStepRepeater"
                            model: delegate.updater?.stepsModel ?? null
                            delegate: UpdateStepRow {
                                updateFailed: delegate.updateError
                                Layout.fillWidth: true
                            }
                        }
                    }
                }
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
                visible: delegate.hasDeviceError && !delegate.updateInProgress
                text: delegate.deviceErrorText()
                Layout.preferredWidth: deviceLayout.warningWidth
            }

            L.WarningPane {
                objectName: "tooManyDevicesWarning"
                visible: delegate.showTooManyDevicesWarning
                //% "The update can only work if this is the only connected device. Please disconnect other %1 devices."
                text: qsTrId("device-update-too-many-devices").arg(delegate.name)
                Layout.preferredWidth: deviceLayout.warningWidth
            }

            L.WarningPane {
                objectName: "updateErrorWarning"
                visible: delegate.showUpdateError
                text: !delegate.updateError
                      //% "Checking for firmware update failed. Please try again later."
                      ? qsTrId("device-fw-update-check-error")
                      : delegate.updater?.error === F.FirmwareUpdater.NoFirmwareForDevice
                      //% "The update package holds no firmware for this device. The device keeps its firmware."
                      ? qsTrId("device-fw-update-no-firmware")
                      //% "Firmware update failed. Please try again. Keep the device connected throughout the process and do not connect or disconnect any other devices."
                      : qsTrId("device-fw-update-error")
                Layout.preferredWidth: deviceLayout.warningWidth
            }

            Pane {
                id: successPane
                objectName: "updateSuccessPane"
                visible: delegate.updateDone
                Material.background: L.Theme.goodBackground
                Material.foreground: L.Theme.goodForeground
                Material.elevation: 0
                Layout.fillWidth: true

                background: Rectangle {
                    color: successPane.Material.background
                    radius: L.Theme.radiusMedium
                }

                RowLayout {
                    width: successPane.availableWidth
                    spacing: 15

                    L.Icon {
                        name: "check"
                        size: 36
                    }

                    Label {
                        objectName: "updateSuccessLabel"
                        //% "The firmware was successfully updated."
                        text: qsTrId("device-fw-update-success")
                        wrapMode: Text.Wrap
                        Layout.fillWidth: true
                        Layout.alignment: Qt.AlignVCenter
                    }
                }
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

    // The chip pops up, rests a while and fades.
    SequentialAnimation {
        id: upToDateAnimation
        objectName: "upToDateAnimation"
        alwaysRunToEnd: true

        ParallelAnimation {
            NumberAnimation { target: upToDateChip; property: "opacity"; to: 1; duration: 250 }
            NumberAnimation { target: upToDateChip; property: "scale"; to: 1.2; duration: 250 }
        }
        NumberAnimation { target: upToDateChip; property: "scale"; to: 1; duration: 250 }
        PauseAnimation { duration: 5000 }
        NumberAnimation { target: upToDateChip; property: "opacity"; to: 0; duration: 250; easing.type: Easing.Linear }
    }

    // One pulse of the box behind the update panel.
    ParallelAnimation {
        id: attentionAnimation
        objectName: "attentionAnimation"
        alwaysRunToEnd: true

        NumberAnimation {
            target: attentionBox
            property: "scale"
            from: 0.8
            to: 1
            duration: 250
            easing.type: Easing.OutBack
        }
        SequentialAnimation {
            NumberAnimation {
                target: attentionBox
                property: "opacity"
                from: 0
                to: 1
                duration: 250
                easing.type: Easing.OutQuad
            }
            PauseAnimation { duration: 500 }
            NumberAnimation {
                target: attentionBox
                property: "opacity"
                from: 1
                to: 0
                duration: 250
                easing.type: Easing.InQuad
            }
        }
    }

    // One step of the update: its name in the driver's words, then a check
    // when done, a cross when the update failed before it finished, or its
    // progress while it runs.
    component UpdateStepRow: RowLayout {
        id: step
        required property int index
        required property string name
        required property bool done
        // A number, or nothing while no progress is known.
        required property var currentProgress
        required property real maxProgress
        // The update ended in failure.
        property bool updateFailed: false
        readonly property bool error: !done && updateFailed

        objectName: "updateStep-" + index

        Label {
            objectName: "updateStepLabel"
            text: qsTrId(step.name)
            textFormat: Text.PlainText
            elide: Text.ElideRight
            Layout.fillWidth: true
        }

        Item {
            Layout.preferredWidth: 50
            Layout.preferredHeight: 18

            L.Icon {
                objectName: "updateStepIcon"
                anchors.centerIn: parent
                visible: step.done || step.error
                name: step.done ? "check-circle" : "x-circle"
                color: step.done ? L.Theme.goodForeground : L.Theme.errorForeground
                weight: L.Icon.Fill
                size: 18
            }
        }

        L.ProgressBar {
            objectName: "updateStepProgress"
            visible: !step.done && !step.error
            from: 0
            to: step.maxProgress
            value: step.currentProgress ?? 0
            indeterminate: step.maxProgress === -1
            Layout.preferredWidth: 50
            Layout.alignment: Qt.AlignVCenter
        }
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
