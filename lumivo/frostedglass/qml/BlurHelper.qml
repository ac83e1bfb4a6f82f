import QtQuick

// Five ever softer, ever smaller copies of `source`: each level is the one
// before at half the size, every pixel the average of four taps around it.
// Level 1 is about half the source, rounded to a multiple of 8 pixels.
Item {
    id: rootItem

    property var source: null
    property int blurMax: 64
    property real blurMultiplier: 0

    readonly property alias blurSrc1: blurLevel1
    readonly property alias blurSrc2: blurLevel2
    readonly property alias blurSrc3: blurLevel3
    readonly property alias blurSrc4: blurLevel4
    readonly property alias blurSrc5: blurLevel5

    component BlurLevel: ShaderEffect {
        property var iSource: null
        property real blurMultiplier: rootItem.blurMultiplier
        readonly property size levelSize: Qt.size(width, height)
        visible: false
        layer.enabled: true
        layer.smooth: true
        vertexShader: "bluritems.vert.qsb"
        fragmentShader: "bluritems.frag.qsb"
    }

    BlurLevel {
        id: blurLevel1
        objectName: "blurLevel1"
        iSource: rootItem.source
        width: rootItem.source ? Math.ceil(rootItem.source.width / 16) * 8 : 0
        height: rootItem.source ? Math.ceil(rootItem.source.height / 16) * 8 : 0
    }

    BlurLevel {
        id: blurLevel2
        objectName: "blurLevel2"
        iSource: rootItem.blurMax > 2 ? blurLevel1 : null
        width: blurLevel1.width / 2
        height: blurLevel1.height / 2
    }

    BlurLevel {
        id: blurLevel3
        objectName: "blurLevel3"
        iSource: rootItem.blurMax > 8 ? blurLevel2 : null
        width: blurLevel2.width / 2
        height: blurLevel2.height / 2
    }

    BlurLevel {
        id: blurLevel4
        objectName: "blurLevel4"
        iSource: rootItem.blurMax > 16 ? blurLevel3 : null
        width: blurLevel3.width / 2
        height: blurLevel3.height / 2
    }

    BlurLevel {
        id: blurLevel5
        objectName: "blurLevel5"
        iSource: rootItem.blurMax > 32 ? blurLevel4 : null
        width: blurLevel4.width / 2
        height: blurLevel4.height / 2
    }
}
