import QtQuick
import QtQuick.Layouts
import QtQuick.Controls
import QtQuick.Controls.Material
import Orvane.Lumivo as L
import Orvane.Foundation as F
import Orvane.App

// One reader in the readout page's device list. Collapsed: the connection
// icon, name and serial number; a click makes the reader current. The current
// reader's entry expands to its picture, its sensor states and, when the
// reader needs attention, the way to the device manager. A device error shows
// in every entry.
Item {
    id: entry

    required property string name
    required property string serial
    required property bool initialized
    required property int occupied
    required property var device
    required property bool corruptedFirmware
    required property string connectionIcon
    required property int type
    required property double temperature
    required property string refNo
    required property var partsAligned

    readonly property bool current: ReadoutController.current_device === device && device !== null
    readonly property bool showDeviceManagerButton: current
        && ((type === TypedDeviceModel.Pimrose && !initialized) || corruptedFirmware)
    readonly property bool hasError: (device?.errorCode ?? 0) !== 0

    objectName: "readoutDevice-" + serial
    implicitHeight: card.implicitHeight

    ViewContainer {
        id: card
        objectName: "deviceCard"
        anchors.fill: parent
        leftPadding: 20
        rightPadding: 20
        topPadding: 10
        topContentPadding: 0
        shadow.blurRadius: 10
        border.width: 2
        border.color: L.Theme.background

        ColumnLayout {
            id: column
            spacing: 0

            Item {
                id: imageArea
                objectName: "deviceImageArea"
                clip: true
                visible: opacity > 0
                opacity: 0
                implicitWidth: image.implicitWidth
                implicitHeight: 0
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: implicitWidth
                Layout.preferredHeight: implicitHeight

                TypedDeviceImage {
                    id: image
                    objectName: "typedDeviceImage"
                    width: implicitWidth
                    height: implicitHeight
                    type: entry.type
                    occupied: entry.occupied
                    initialized: entry.initialized
                    refNo: entry.refNo
                    partsAligned: entry.partsAligned === undefined ? true : entry.partsAligned
                }
            }

            Item { implicitHeight: 10 }

            ColumnLayout {
                id: identification
                objectName: "deviceIdentification"
                spacing: 0
                // Collapsed: beside the connection icon; expanded: centred.
                property real leftInset: connectionIcon.implicitWidth + L.Theme.padding + L.Theme.spacing - 20
                // The card's width less its paddings, independent of the column's layout.
                Layout.maximumWidth: entry.width - 40
                Layout.leftMargin: leftInset

                Label {
                    objectName: "deviceName"
                    text: entry.name
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    horizontalAlignment: Text.AlignLeft
                    Layout.fillWidth: true
                }
                Label {
                    objectName: "deviceSerial"
                    text: entry.serial
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    horizontalAlignment: Text.AlignLeft
                    color: L.Theme.shadedForeground
                    Layout.fillWidth: true
                }
            }

            Item {
                implicitHeight: 24 * statusLoader.opacity
            }

            Loader {
                id: statusLoader
                objectName: "deviceStatus"
                visible: opacity > 0 && item !== null
                opacity: 0
                property real shownHeight: 0
                Layout.fillWidth: true
                Layout.preferredHeight: shownHeight
                sourceComponent: {
                    switch (entry.type) {
                    case TypedDeviceModel.Pimrose: return singleSampleStatus
                    case TypedDeviceModel.Kelvant:
                    case TypedDeviceModel.KelvantAuto: return absorbancePlateStatus
                    case TypedDeviceModel.Fendrix: return fluorescenceStatus
                    default: return null
                    }
                }
            }

            Item {
                visible: deviceManagerButton.visible
                implicitHeight: L.Theme.verticalMargin
            }

            L.Button {
                id: deviceManagerButton
                objectName: "readoutDeviceManager"
                visible: entry.showDeviceManagerButton
                highlighted: true
                Material.accent: L.Theme.foreground
                Material.foreground: L.Theme.background
                icon.name: "play"
                //% "Go to Device Manager"
                text: qsTrId("navigate-device-manager")
                Layout.fillWidth: true
                onClicked: ReadoutController.request_device_manager(entry.device)
            }

            Item {
                visible: errorPane.visible
                implicitHeight: L.Theme.verticalMargin
            }

            L.WarningPane {
                id: errorPane
                objectName: "deviceErrorPane"
                visible: entry.hasError
                text: entry.hasError ? qsTrId(entry.device.errorTrId) : ""
                Layout.fillWidth: true
                Layout.fillHeight: true
            }
        }
    }

    // A label filling the row's width with its mark or value at the right.
    component StatusRow: RowLayout {
        property alias label: labelItem.text
        Layout.fillWidth: true

        Label {
            id: labelItem
            Layout.fillWidth: true
        }
    }

    Component {
        id: singleSampleStatus
        ColumnLayout {
            spacing: L.Theme.padding
            StatusRow {
                //% "Cuvette detected"
                label: qsTrId("device-occupied")
                CheckMark {
                    objectName: "occupiedMark"
                    checked: entry.occupied === F.DeviceModel.Occupied
                }
            }
            StatusRow {
                //% "Device initialized"
                label: qsTrId("device-initialized")
                L.Icon {
                    objectName: "initializedMark"
                    name: entry.initialized ? "check-circle" : "warning-circle"
                    weight: L.Icon.Fill
                    color: entry.initialized ? L.Theme.goodForeground : L.Theme.warningForeground
                }
            }
        }
    }

    Component {
        id: absorbancePlateStatus
        ColumnLayout {
            spacing: L.Theme.padding
            StatusRow {
                //% "Plate detected"
                label: qsTrId("device-occupied-plate")
                CheckMark {
                    objectName: "occupiedMark"
                    checked: entry.occupied === F.DeviceModel.Occupied
                }
            }
            TemperatureRow {
                value: entry.temperature
                shown: entry.type === TypedDeviceModel.KelvantAuto
            }
        }
    }

    Component {
        id: fluorescenceStatus
        ColumnLayout {
            spacing: L.Theme.padding
            StatusRow {
                label: qsTrId("device-occupied-plate")
                CheckMark {
                    objectName: "occupiedMark"
                    checked: entry.occupied === F.DeviceModel.Occupied
                }
            }
            TemperatureRow {
                value: entry.temperature
            }
        }
    }

    // The temperature in °C, rounded to two decimals.
    component TemperatureRow: RowLayout {
        id: temperatureRow
        required property double value
        property bool shown: true
        objectName: "temperatureRow"
        visible: shown
        Layout.fillWidth: true
        Label {
            //% "Temperature"
            text: qsTrId("device-temperature")
            Layout.fillWidth: true
        }
        Label {
            objectName: "temperatureText"
            text: L.MathUtil.formatNumber(temperatureRow.value, { decimals: 2 }) + "°C"
            horizontalAlignment: Text.AlignRight
            Layout.fillWidth: true
        }
    }

    L.Icon {
        id: connectionIcon
        objectName: "connectionIcon"
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.leftMargin: L.Theme.padding
        property real topInset: 10 + (identification.implicitHeight - implicitHeight) / 2 + 10
        anchors.topMargin: topInset
        name: entry.connectionIcon
        size: 20
        weight: L.Icon.Bold
        color: L.Theme.shadedForeground
        toolTip.text: entry.connectionIcon === "usb"
                      //% "USB"
                      ? qsTrId("tooltip-usb-icon")
                      //% "WiFi"
                      : qsTrId("tooltip-wifi-icon")
    }

    L.Button {
        objectName: "readoutDeviceSelect"
        anchors.fill: parent
        visible: !entry.current
        flat: true
        radius: 10
        onClicked: ReadoutController.current_device = entry.device
    }

    states: State {
        name: "expanded"
        when: entry.current
        PropertyChanges { target: card; border.color: L.Theme.accent }
        PropertyChanges {
            target: imageArea
            opacity: 1
            implicitHeight: image.implicitHeight
        }
        PropertyChanges {
            target: identification
            leftInset: Math.max(0, (entry.width - 40 - identification.implicitWidth) / 2)
        }
        PropertyChanges {
            target: statusLoader
            opacity: 1
            shownHeight: statusLoader.item ? statusLoader.item.implicitHeight : 0
        }
        PropertyChanges { target: connectionIcon; topInset: L.Theme.spacing }
    }

    transitions: Transition {
        NumberAnimation {
            properties: "implicitHeight,shownHeight,leftInset,topInset,opacity,width"
            duration: 100
            easing.type: Easing.OutQuad
        }
        ColorAnimation { duration: 100 }
    }
}
