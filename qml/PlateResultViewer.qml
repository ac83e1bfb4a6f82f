import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Qt5Compat.GraphicalEffects as GE
import Orvane.Lumivo as L
import Orvane.App

// The result of a plate assay as a heat map: a disc per well with a value on
// the plate picture, a colour scale beside it and the scale settings in a
// popup. A click on a well with a value names what the well holds. All data
// and colours come from the model; the viewer writes only its scale
// settings. Hidden without a model.
Control {
    id: control
    objectName: "plateResultViewer"

    required property PlateResultModel plateResultModel

    visible: plateResultModel !== null

    contentItem: RowLayout {
        spacing: L.Theme.spacing

        PlateView {
            id: plateView
            Layout.alignment: Qt.AlignTop | Qt.AlignLeft
            rows: control.plateResultModel?.plateRows ?? 0
            cols: control.plateResultModel?.plateColumns ?? 0
            model: control.plateResultModel

            delegate: PlateResultDelegate {
                id: well
                width: 48
                height: 48

                Connections {
                    target: plateView
                    function onClicked(cell) {
                        if (cell === well.index)
                            well.openPopup()
                    }
                }
            }

            // Every disc glows in its own colour: one blur of the wells'
            // layer, between the plate picture and the sharp discs. The
            // layer is read with room for the blur around it, so that the
            // wells' own layer keeps its bounds.
            ShaderEffectSource {
                id: discLayer
                objectName: "heatmapDiscLayer"
                readonly property real margin: 16
                x: plateView.leftPadding - margin
                y: plateView.topPadding - margin
                width: plateView.contentItem.width + 2 * margin
                height: plateView.contentItem.height + 2 * margin
                sourceItem: plateView.contentItem
                sourceRect: Qt.rect(-margin, -margin, width, height)
                visible: false
            }

            GE.GaussianBlur {
                id: glow
                objectName: "heatmapGlow"
                x: discLayer.x
                y: discLayer.y
                width: discLayer.width
                height: discLayer.height
                z: -0.5
                source: discLayer
                radius: 16
                samples: 33
            }

            // The wells render once, multisampled, for smooth disc edges and
            // as the glow's source.
            Component.onCompleted: {
                contentItem.layer.enabled = true
                contentItem.layer.samples = 4
            }
        }

        ColumnLayout {
            Layout.fillHeight: true
            spacing: 0

            L.Button {
                id: settingsButton
                objectName: "heatmapSettingsButton"
                flat: true
                icon.name: "list"
                //% "Show heatmap settings"
                toolTip.text: qsTrId("action-heatmap-settings")
                onClicked: settingsPopup.open()

                L.GlassPopup {
                    id: settingsPopup
                    objectName: "heatmapSettingsPopup"
                    width: 220
                    x: settingsButton.width
                    padding: L.Theme.spacing

                    contentItem: PlateResultViewerControls {
                        plateResultModel: control.plateResultModel
                    }
                }
            }

            GradientScaleBar {
                objectName: "heatmapScale"
                Layout.fillHeight: true
                Layout.leftMargin: settingsButton.width / 2 - 5
                plateResultModel: control.plateResultModel
            }
        }

        L.Spacer {}
    }
}
