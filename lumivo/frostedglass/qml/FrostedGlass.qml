import QtQuick

// Frosted glass over `source`: a strong multi-level blur, a little grain,
// brightness and contrast, shown through the alpha of `opacityMaskSource`.
Item {
    id: rootItem

    property var source: null
    property bool timeRunning: false
    property real animatedTime: frameAnimation.elapsedTime
    property real blurMultiplier: 0
    property real fastBlurAmount: 0.9
    property real noiseAmount: 0.2
    property real brightnessContrastBrightness: 0
    property real brightnessContrastContrast: 0
    property var opacityMaskSource: defaultMask
    property bool opacityMaskInvert: false

    FrameAnimation {
        id: frameAnimation
        running: rootItem.timeRunning
    }

    // A soft disc in the middle, the mask when none is given.
    Image {
        id: defaultMask
        objectName: "defaultMask"
        anchors.fill: parent
        source: "blackcircle.png"
        visible: false
        layer.enabled: true
    }

    BlurHelper {
        id: blurHelper
        objectName: "blurHelper"
        anchors.fill: parent
        source: rootItem.source
        blurMax: 64
        blurMultiplier: rootItem.blurMultiplier
    }

    ShaderEffect {
        id: frostEffect
        objectName: "frostEffect"
        anchors.fill: parent
        readonly property var iSource: rootItem.source
        readonly property var iSourceBlur1: blurHelper.blurSrc1
        readonly property var iSourceBlur2: blurHelper.blurSrc2
        readonly property var iSourceBlur3: blurHelper.blurSrc3
        readonly property var iSourceBlur4: blurHelper.blurSrc4
        readonly property var iSourceBlur5: blurHelper.blurSrc5
        readonly property var opacityMaskSource: rootItem.opacityMaskSource
        readonly property real iTime: rootItem.animatedTime
        readonly property real blurMultiplier: rootItem.blurMultiplier
        readonly property real fastBlurAmount: rootItem.fastBlurAmount
        readonly property real noiseAmount: rootItem.noiseAmount
        readonly property real brightnessContrastBrightness: rootItem.brightnessContrastBrightness
        readonly property real brightnessContrastContrast: rootItem.brightnessContrastContrast
        readonly property bool opacityMaskInvert: rootItem.opacityMaskInvert
        vertexShader: "frostedglass.vert.qsb"
        fragmentShader: "frostedglass.frag.qsb"
    }
}
