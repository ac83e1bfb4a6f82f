import QtQuick

// A picture of one device model in one carrier state. The "none" picture, when
// the set has one, is the base; the picture of the current state lies above it
// and the states cross-fade.
Item {
    id: deviceImage

    enum CarrierState {
        NoContainer = 0,
        ContainerInside = 1,
        ContainerBeside = 2,
        DeviceOpen = 3
    }

    property int status: DeviceImage.NoContainer
    // The picture set: a folder of the device pictures.
    required property string device
    // The carrier states for which the set has a picture.
    required property var images

    implicitWidth: 145
    implicitHeight: 82

    // The layers from bottom to top.
    readonly property var layers: [
        { state: DeviceImage.NoContainer, file: "none" },
        { state: DeviceImage.ContainerInside, file: "inside" },
        { state: DeviceImage.ContainerBeside, file: "beside" },
        { state: DeviceImage.DeviceOpen, file: "open" }
    ]

    Repeater {
        model: deviceImage.layers

        Image {
            required property var modelData

            objectName: "deviceImageLayer-" + modelData.file
            anchors.fill: parent
            fillMode: Image.PreserveAspectFit
            sourceSize.height: deviceImage.height
            source: deviceImage.images.indexOf(modelData.state) >= 0
                    ? "qrc:/device/" + deviceImage.device + "/" + modelData.file + ".png" : ""
            opacity: modelData.state === deviceImage.status || modelData.state === DeviceImage.NoContainer ? 1 : 0

            Behavior on opacity {
                NumberAnimation {
                    duration: 250
                    easing.type: Easing.InOutSine
                }
            }
        }
    }
}
