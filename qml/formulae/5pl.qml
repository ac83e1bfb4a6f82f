import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Orvane.Lumivo as L

// The formula of a five-parameter logistic fit: "y = d + " and a fraction whose
// denominator holds a small fraction x over c with superscript exponents.
Item {
    id: picture
    objectName: "formulaPicture"

    readonly property font bodyFont: L.Theme.font.body
    readonly property font smallFont: Qt.font({
        family: L.Theme.font.body.family,
        pixelSize: Math.round(L.Theme.font.body.pixelSize * 2 / 3)
    })
    readonly property real denominatorTopMargin: 2

    implicitWidth: prefix.implicitWidth + mainLine.width
    implicitHeight: numerator.implicitHeight + mainLine.height + denominator.implicitHeight
                    + denominatorTopMargin

    component BodyLabel: Label {
        objectName: "bodyLabel"
        font: picture.bodyFont
        textFormat: Text.PlainText
    }
    component SmallLabel: Label {
        font: picture.smallFont
        textFormat: Text.PlainText
    }

    BodyLabel {
        id: prefix
        text: "y = d + "
        anchors.verticalCenter: mainLine.verticalCenter
    }

    BodyLabel {
        id: numerator
        anchors.top: parent.top
        anchors.horizontalCenter: mainLine.horizontalCenter
        text: "a - d"
    }

    Rectangle {
        id: mainLine
        objectName: "mainLine"
        x: prefix.implicitWidth
        anchors.top: numerator.bottom
        width: denominator.implicitWidth
        height: 1
        color: picture.Material.foreground
    }

    Row {
        id: denominator
        x: mainLine.x
        anchors.top: mainLine.bottom
        anchors.topMargin: picture.denominatorTopMargin

        BodyLabel {
            id: opening
            text: "[1+("
        }

        // x over c, its line a little below the denominator's centre.
        Item {
            width: fractionLine.width
            height: opening.implicitHeight

            Rectangle {
                id: fractionLine
                y: parent.height / 2 + 3
                width: 10
                height: 1
                color: picture.Material.foreground
            }
            SmallLabel {
                objectName: "fractionLabel"
                anchors.bottom: fractionLine.top
                anchors.horizontalCenter: fractionLine.horizontalCenter
                text: "x"
            }
            SmallLabel {
                objectName: "fractionLabel"
                anchors.top: fractionLine.bottom
                anchors.topMargin: -4
                anchors.horizontalCenter: fractionLine.horizontalCenter
                text: "c"
            }
        }

        BodyLabel {
            text: ")"
        }
        SmallLabel {
            objectName: "superscriptLabel"
            text: "b"
        }
        BodyLabel {
            text: "]"
        }
        SmallLabel {
            objectName: "superscriptLabel"
            text: "g"
        }
    }
}
