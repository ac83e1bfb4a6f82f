import QtQuick

// Shows `source` through the alpha of `maskSource` (or its complement with
// `invert`); both are rendered into textures, also while they are hidden.
Item {
    id: control

    required property Item source
    required property Item maskSource
    property bool invert: false

    ShaderEffectSource {
        id: sourceTexture
        sourceItem: control.source
        visible: false
    }

    ShaderEffectSource {
        id: maskTexture
        sourceItem: control.maskSource
        visible: false
    }

    ShaderEffect {
        objectName: "opacityMaskEffect"
        anchors.fill: parent
        readonly property var iSource: sourceTexture
        readonly property var opacityMaskSource: maskTexture
        readonly property real opacityMaskInvert: control.invert ? 1 : 0
        vertexShader: "opacitymask.vert.qsb"
        fragmentShader: "opacitymask.frag.qsb"
    }
}
