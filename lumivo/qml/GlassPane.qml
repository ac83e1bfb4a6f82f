import QtQuick
import QtQuick.Controls as QQC
import Orvane.Lumivo as L
import Orvane.Lumivo.FrostedGlass

// A rounded pane that shows, blurred, slightly noisy and darkened, what lies
// behind it in the window, over a translucent grey fill. What is captured is
// the largest subtree around `backdropSource` that does not hold the pane.
QQC.Control {
    id: control

    property Item backdropSource: null
    property Item effectiveBackdropSource: null
    property alias border: fill.border
    property alias radius: fill.radius
    property alias translucency: frost.opacity
    property alias blur: frost.fastBlurAmount
    property real darken: 0.02
    default property alias content: innerPane.contentItem
    readonly property rect geometry: Qt.rect(x, y, width, height)

    padding: 0
    implicitWidth: innerPane.implicitWidth
    implicitHeight: innerPane.implicitHeight

    // Sets the subtree to capture: from startItem up, as long as the next
    // ancestor does not hold the pane and is not the scene root.
    function findBackdropSource(startItem) {
        const paneChain = []
        for (let item = control; item && item.parent; item = item.parent)
            paneChain.push(item)
        let current = startItem
        while (current && current.parent && current.parent.parent && paneChain.indexOf(current.parent) < 0)
            current = current.parent
        effectiveBackdropSource = current
        updateEffect()
    }

    // Points the backdrop texture at the part of the backdrop under the pane.
    function updateEffect() {
        if (backdropSource && !effectiveBackdropSource) {
            findBackdropSource(backdropSource)
            return
        }
        backdropTexture.sourceRect = effectiveBackdropSource
            ? control.mapToItem(effectiveBackdropSource, 0, 0, width, height) : Qt.rect(0, 0, 0, 0)
    }

    // A new backdrop or a new place in the tree is found anew, also when no
    // effective backdrop was set yet.
    function resetBackdrop() {
        effectiveBackdropSource = null
        updateEffect()
    }

    onBackdropSourceChanged: resetBackdrop()
    onParentChanged: resetBackdrop()
    onEffectiveBackdropSourceChanged: updateEffect()
    onGeometryChanged: updateEffect()
    Component.onCompleted: updateEffect()

    contentItem: QQC.Pane {
        id: innerPane
        clip: true

        background: Item {
            ShaderEffectSource {
                id: backdropTexture
                objectName: "backdropTexture"
                width: control.width
                height: control.height
                sourceItem: control.effectiveBackdropSource
                visible: false
            }

            // The pane's shape alone, never the pane itself, as the mask.
            Rectangle {
                id: maskShape
                objectName: "maskShape"
                anchors.fill: parent
                radius: fill.radius
                color: "black"
                visible: false
                layer.enabled: true
            }

            Rectangle {
                id: fill
                objectName: "fill"
                anchors.fill: parent
                radius: 10
                color: L.Theme.mix(L.Theme.shadedBackground, L.Theme.shadedForeground, 1 - 4 * control.darken)
                border.width: 1
                border.color: L.Theme.mix(L.Theme.shadedBackground, L.Theme.shadedForeground,
                                          1 - 10 * control.darken)
            }

            FrostedGlass {
                id: frost
                objectName: "frost"
                anchors.fill: parent
                source: backdropTexture
                noiseAmount: 0.02
                brightnessContrastBrightness: -control.darken
                brightnessContrastContrast: 0
                opacityMaskSource: maskShape
                opacityMaskInvert: false
                fastBlurAmount: 0.9
                opacity: 0.7
            }
        }
    }
}
