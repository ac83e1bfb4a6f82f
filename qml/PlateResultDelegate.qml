import QtQuick
import QtQuick.Controls
import QtQuick.Shapes
import Orvane.Lumivo as L
import Orvane.App

// One well of the heat map: a disc in the well's colour with its value
// written on it, and a popup naming what the well holds. A well without a
// value draws nothing, so the plate's empty well shows through.
Item {
    id: control

    required property int index
    required property string displayValue
    required property bool hasValue
    required property color heatmapColor
    required property string wellCoordinate
    required property string shortName
    required property string name

    objectName: "plateResultWell" + index

    // The disc darkens towards its rim: black with the colour's alpha.
    readonly property color innerShadow: Qt.rgba(0, 0, 0, heatmapColor.a)

    function openPopup() {
        if (hasValue)
            wellPopup.open()
    }

    Shape {
        id: disc
        objectName: "wellDisc"
        anchors.fill: parent
        anchors.margins: 1
        visible: control.hasValue
        antialiasing: true

        ShapePath {
            strokeWidth: -1
            strokeColor: "transparent"
            fillGradient: RadialGradient {
                centerX: disc.width / 2
                centerY: disc.height / 2
                centerRadius: disc.width / 2
                focalX: centerX
                focalY: centerY
                GradientStop { position: 0; color: control.heatmapColor }
                GradientStop { position: 0.5; color: control.heatmapColor }
                GradientStop { position: 0.75; color: L.Theme.mix(control.heatmapColor, control.innerShadow, 0.9) }
                GradientStop { position: 1; color: L.Theme.mix(control.heatmapColor, control.innerShadow, 0.6) }
            }

            PathAngleArc {
                centerX: disc.width / 2
                centerY: disc.height / 2
                radiusX: disc.width / 2
                radiusY: disc.height / 2
                startAngle: 0
                sweepAngle: 360
            }
        }
    }

    Text {
        objectName: "wellValue"
        anchors.centerIn: parent
        visible: control.hasValue
        text: control.displayValue
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        font.family: L.Theme.font.family
        font.pixelSize: Math.max(7, 0.22 * control.height)
        color: L.Theme.textColor(control.heatmapColor, L.Theme.foreground)
    }

    L.GlassPopup {
        id: wellPopup
        objectName: "wellPopup"
        x: control.width + L.Theme.padding
        y: 0

        contentItem: Column {
            Label {
                objectName: "wellPopupCoordinate"
                text: control.wellCoordinate
                textFormat: Text.PlainText
            }
            Label {
                objectName: "wellPopupShortName"
                text: control.shortName
                textFormat: Text.PlainText
            }
            Label {
                objectName: "wellPopupName"
                text: control.name
                textFormat: Text.PlainText
            }
        }
    }
}
