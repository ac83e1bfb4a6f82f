import QtQuick

// A dashed line along the middle of the item: dashes and gaps of `density`
// pixels, as thick as the item is high (horizontal) or wide (vertical).
Item {
    id: control

    property int orientation: Qt.Horizontal
    property color color: "black"
    // Accepted and repainted on; the dash ends keep the canvas's own cap.
    property real radius: 0
    property real density: 4

    implicitWidth: 1
    implicitHeight: 1
    clip: true

    onColorChanged: canvas.requestPaint()
    onWidthChanged: canvas.requestPaint()
    onHeightChanged: canvas.requestPaint()
    onOrientationChanged: canvas.requestPaint()
    onRadiusChanged: canvas.requestPaint()
    onDensityChanged: canvas.requestPaint()

    Canvas {
        id: canvas
        anchors.fill: parent

        onPaint: {
            const ctx = getContext("2d")
            ctx.clearRect(0, 0, width, height)
            ctx.beginPath()
            const horizontal = control.orientation === Qt.Horizontal
            const thickness = horizontal ? control.height : control.width
            const offset = Math.round(thickness) % 2 === 1 ? 0.5 : 0
            const start = thickness / 2 + offset
            // The canvas counts dash lengths in line widths.
            ctx.setLineDash([control.density / thickness])
            ctx.lineWidth = thickness
            ctx.strokeStyle = control.color
            ctx.moveTo(start, start)
            if (horizontal)
                ctx.lineTo(control.width - start, start)
            else
                ctx.lineTo(start, control.height - start)
            ctx.stroke()
        }
    }
}
