import QtQuick
import QtQuick.Controls as QQC
import QtQuick.Controls.Material
import QtQuick.Controls.Material.impl
import QtQuick.Dialogs
import Orvane.Lumivo as L

// A rounded box for choosing one image file: it shows `image` (set by the
// host) clipped to its corners, or a placeholder text while there is none.
// A click opens the file dialog; the accepted file is published as URL text
// in `selectedFile`. The selector never reads the file itself.
QQC.Button {
    id: control

    property alias placeHolderText: placeholder.text
    property alias dialogTitle: dialog.title
    property alias dialogNameFilters: dialog.nameFilters
    property alias image: imageItem.image
    property string selectedFile: ""

    onClicked: dialog.open()

    FileDialog {
        id: dialog
        objectName: "imageFileDialog"
        onAccepted: control.selectedFile = selectedFile.toString()
    }

    background: Item {
        implicitWidth: 200
        implicitHeight: 100

        Rectangle {
            id: box
            objectName: "imageBox"
            anchors.fill: parent
            radius: 10
            color: L.Theme.shadedBackground
            visible: !imageItem.has_image
        }

        Text {
            id: placeholder
            objectName: "imagePlaceholder"
            x: 15
            y: 12
            color: L.Theme.shadedForeground
            textFormat: Text.PlainText
            visible: !imageItem.has_image
        }

        L.ImageItem {
            id: imageItem
            objectName: "imageItem"
            anchors.fill: parent
            visible: false
        }

        L.OpacityMask {
            objectName: "imageMask"
            anchors.fill: parent
            source: imageItem
            maskSource: box
        }

        Ripple {
            objectName: "ripple"
            anchors.fill: parent
            clip: true
            clipRadius: 10
            pressed: control.pressed
            anchor: control
            active: control.enabled && (control.down || control.visualFocus || control.hovered)
            color: control.Material.rippleColor
        }
    }
}
