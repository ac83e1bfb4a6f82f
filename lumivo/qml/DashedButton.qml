import QtQuick
import QtQuick.Controls.Material
import QtQuick.Controls.Material.impl
import Orvane.Lumivo as L

// A flat kit button framed by a dashed, rounded border whose colour (and so
// the text's and the icon's) brightens while hovered or focused. Each dash
// and each gap is `density` pixels long whatever the `thickness`.
L.Button {
    id: control

    property real thickness: 1
    property real density: 4
    property color borderColor: hovered || visualFocus ? L.Theme.foreground : L.Theme.shadedForeground

    Behavior on borderColor { ColorAnimation { duration: 100 } }

    radius: 10
    topInset: 0
    bottomInset: 0
    leftInset: 0
    rightInset: 0
    flat: true
    labelItem.horizontalAlignment: Text.AlignLeft
    Material.accent: borderColor

    onBorderColorChanged: border.requestPaint()
    onRadiusChanged: border.requestPaint()
    onThicknessChanged: border.requestPaint()
    onDensityChanged: border.requestPaint()
    // The border is drawn for the size at its last repaint.
    onWidthChanged: border.requestPaint()
    onHeightChanged: border.requestPaint()

    background: Item {
        Canvas {
            id: border
            objectName: "dashedBorder"
            anchors.fill: parent

            onPaint: {
                const ctx = getContext("2d")
                ctx.clearRect(0, 0, width, height)
                const t = control.thickness
                const o = Math.round(t) % 2 === 1 ? 0.5 : 0
                const x = t + o
                const y = t + o
                const w = width - 2 * (t + o)
                const h = height - 2 * (t + o)
                const r = Math.min(control.radius, height / 2, width / 2)
                // The canvas counts dash lengths in line widths.
                ctx.setLineDash([control.density / t])
                ctx.lineWidth = t
                ctx.strokeStyle = control.borderColor
                ctx.beginPath()
                ctx.moveTo(x + r, y)
                ctx.lineTo(x + w - r, y)
                ctx.quadraticCurveTo(x + w, y, x + w, y + r)
                ctx.lineTo(x + w, y + h - r)
                ctx.quadraticCurveTo(x + w, y + h, x + w - r, y + h)
                ctx.lineTo(x + r, y + h)
                ctx.quadraticCurveTo(x, y + h, x, y + h - r)
                ctx.lineTo(x, y + r)
                ctx.quadraticCurveTo(x, y, x + r, y)
                ctx.closePath()
                ctx.stroke()
            }
        }

        Ripple {
            objectName: "ripple"
            anchors.fill: parent
            anchors.margins: control.thickness
            clip: true
            clipRadius: control.radius
            pressed: control.pressed
            anchor: control
            active: control.enabled && (control.down || control.visualFocus || control.hovered)
            color: control.Material.rippleColor
        }
    }
}
