import QtQuick
import QtQuick.Controls.Material
import Orvane.Lumivo as L

// The floating label of a text input: it rests inside the field where typed
// text starts and, once `displaced` (the input has text or focus), glides
// onto the top border and shrinks to the small font, its patch in the
// field's background colour cutting a gap into the border.
//
// It has no property for its input: it reads the object with the id
// `control` of the document that creates it (every host names its root so),
// which the engine resolves through the creating document's context. Its own
// root therefore must not be named `control`.
Rectangle {
    id: placeholder

    required property bool displaced
    required property string placeholderText

    readonly property real restingScale: 1
    // Takes the body font's 13 pixels to the small font's 10.
    readonly property real displacedScale: L.Theme.font.small.pixelSize / L.Theme.font.body.pixelSize

    visible: placeholderText !== ""
    x: displaced ? control.leftInset + 10 : control.leftPadding - 5
    y: displaced ? control.topInset - height / 2 : (control.height - height) / 2
    width: Math.min(label.implicitWidth + 10, control.width - control.leftPadding - control.rightPadding + 10)
    height: label.implicitHeight
    radius: 4
    color: control.Material.background

    transform: Scale {
        id: scaling
        objectName: "placeholderScale"
        origin.x: 0
        origin.y: 0
        xScale: placeholder.displaced ? placeholder.displacedScale : placeholder.restingScale
        yScale: xScale

        Behavior on xScale { NumberAnimation { duration: 200; easing.type: Easing.OutSine } }
    }

    Behavior on x { NumberAnimation { duration: 200; easing.type: Easing.OutSine } }
    Behavior on y { NumberAnimation { duration: 200; easing.type: Easing.OutSine } }

    Text {
        id: label
        objectName: "placeholderLabel"
        anchors.fill: parent
        anchors.leftMargin: 5
        anchors.rightMargin: 5
        elide: Text.ElideRight
        font: L.Theme.font.body
        textFormat: Text.PlainText
        text: placeholder.placeholderText
        color: control.activeFocus ? control.Material.accent
             : control.enabled && control.hovered ? control.Material.foreground
             : L.Theme.shadedForeground
    }
}
