import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvane.Lumivo as L
import Orvane.App

// The heat map's colour scale: a 10 px bar with rounded ends showing the
// model's gradient from its high end at the top to its low end at the
// bottom, with the scale's upper and lower bound beside its ends.
Control {
    id: control
    objectName: "gradientScaleBar"

    required property PlateResultModel plateResultModel
    // The number of colour bands: one per two pixels of the bar, at least 2.
    property int resolution: Math.max(2, Math.floor(bar.height / 2))

    function boundText(value) {
        return L.MathUtil.formatNumber(value, { format: "s" })
    }

    contentItem: ColumnLayout {
        spacing: 0

        Label {
            id: upperLabel
            objectName: "scaleMaxLabel"
            Layout.fillWidth: true
            Layout.bottomMargin: -height
            leftPadding: 15
            font.pixelSize: L.Theme.font.small.pixelSize
            text: control.boundText(control.plateResultModel?.effectiveMax)
        }

        Item {
            id: bar
            objectName: "scaleBar"
            Layout.preferredWidth: 10
            Layout.fillHeight: true
            Layout.alignment: Qt.AlignLeft

            Column {
                id: bands
                objectName: "scaleBands"
                anchors.fill: parent
                visible: false

                Repeater {
                    objectName: "scaleBandRepeater"
                    model: control.resolution

                    Rectangle {
                        required property int index
                        width: bar.width
                        height: bar.height / control.resolution
                        color: {
                            const model = control.plateResultModel
                            if (!model)
                                return "transparent"
                            // Read to be sampled again when the gradient changes.
                            model.gradientType
                            return model.sampleGradient(1 - index / (control.resolution - 1))
                        }
                    }
                }
            }

            Rectangle {
                id: barShape
                objectName: "scaleBarShape"
                anchors.fill: parent
                radius: width
                color: "black"
                visible: false
            }

            L.OpacityMask {
                objectName: "scaleBarMask"
                anchors.fill: parent
                source: bands
                maskSource: barShape
            }
        }

        Label {
            objectName: "scaleMinLabel"
            Layout.fillWidth: true
            Layout.topMargin: -height
            leftPadding: 15
            font.pixelSize: L.Theme.font.small.pixelSize
            text: control.boundText(control.plateResultModel?.effectiveMin)
        }
    }
}
