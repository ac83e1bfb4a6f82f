import QtQuick
import Orvane.App

// The picture of a listed device: the picture set follows the device type
// (and, for fluorescence readers, the reference number), the carrier state
// follows the slot occupancy, initialisation and parts alignment.
Item {
    id: typedImage

    required property int type
    required property int occupied
    required property bool initialized
    required property bool partsAligned
    required property string refNo

    // Values of the device list's slot state.
    readonly property int empty: 0
    readonly property int occupiedSlot: 1

    implicitWidth: loader.item ? loader.item.implicitWidth : 0
    implicitHeight: loader.item ? loader.item.implicitHeight : 0

    readonly property var allStates: [DeviceImage.NoContainer, DeviceImage.ContainerInside,
        DeviceImage.ContainerBeside, DeviceImage.DeviceOpen]

    // The carrier state of readers that detect misaligned parts.
    readonly property int alignedStatus: occupied === occupiedSlot ? DeviceImage.ContainerInside
        : occupied === empty ? DeviceImage.ContainerBeside
        : partsAligned ? DeviceImage.NoContainer : DeviceImage.DeviceOpen

    Loader {
        id: loader
        anchors.fill: parent
        sourceComponent: {
            switch (typedImage.type) {
            case TypedDeviceModel.Pimrose: return pimroseImage
            case TypedDeviceModel.Kelvant: return kelvantImage
            case TypedDeviceModel.KelvantAuto: return kelvantAutoImage
            case TypedDeviceModel.Fendrix: return fendrixImage
            default: return null
            }
        }
    }

    Component {
        id: pimroseImage
        DeviceImage {
            objectName: "deviceImage"
            device: "pmr"
            images: [DeviceImage.NoContainer, DeviceImage.ContainerInside, DeviceImage.ContainerBeside]
            status: !typedImage.initialized ? DeviceImage.NoContainer
                : typedImage.occupied !== typedImage.empty ? DeviceImage.ContainerInside
                : DeviceImage.ContainerBeside
        }
    }

    Component {
        id: kelvantImage
        DeviceImage {
            objectName: "deviceImage"
            device: "kvt"
            images: [DeviceImage.ContainerInside, DeviceImage.ContainerBeside]
            status: typedImage.occupied === typedImage.occupiedSlot ? DeviceImage.ContainerInside
                                                                    : DeviceImage.ContainerBeside
        }
    }

    Component {
        id: kelvantAutoImage
        DeviceImage {
            objectName: "deviceImage"
            device: "kvtauto"
            images: typedImage.allStates
            status: typedImage.alignedStatus
        }
    }

    Component {
        id: fendrixImage
        DeviceImage {
            objectName: "deviceImage"
            device: typedImage.refNo === "R7305" ? "fdx-varnel" : "fdx"
            images: typedImage.allStates
            status: typedImage.alignedStatus
        }
    }
}
