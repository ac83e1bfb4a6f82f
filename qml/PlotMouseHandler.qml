import QtQuick
import QtQuick.Controls
import Orvane.Foundation as F
import Orvane.Lumivo as L
import Orvane.App

// The mouse layer over a plot's canvas: shows the value of the nearest data
// point in Select mode, drags a rectangle to zoom into in ZoomIn mode (a
// click zooms one step), moves the visible area in Pan mode and zooms out one
// step per click in ZoomOut mode. Wheel events are left to the items beneath.
MouseArea {
    id: control
    objectName: "plotMouseHandler"

    enum Mode {
        Select,
        Pan,
        ZoomIn,
        ZoomOut
    }

    required property F.Plot plot
    property int mode: PlotMouseHandler.Select

    // Where the current press began, or where the last pan step ended.
    property point origin: Qt.point(0, 0)
    // The latest position of the current press.
    property point current: Qt.point(0, 0)
    // The plot's canvas in this layer's coordinates.
    readonly property rect canvasRect: {
        // Re-mapped whenever the layer or the canvas moves.
        x; y; width; height
        return plot ? mapFromItem(plot, plot.canvasRect) : Qt.rect(0, 0, 0, 0)
    }

    function clamp(min, max, value) {
        return Math.max(min, Math.min(max, value))
    }

    function clamped_mouse_coord(mouse) {
        return Qt.point(clamp(canvasRect.left, canvasRect.right, mouse.x),
                        clamp(canvasRect.top, canvasRect.bottom, mouse.y))
    }

    function toPlot(point) {
        return mapToItem(plot, point.x, point.y)
    }

    function showNearestPoint(mouse) {
        const found = plot ? plot.nearest_point(toPlot(mouse)) : null
        if (!found) {
            cursorContainer.active = false
            return
        }
        cursorContainer.color = found.color
        cursorContainer.area = Qt.rect(found.logical.x, found.logical.y, 0, 0)
        cursorContainer.active = true
    }

    hoverEnabled: true
    // A drag that began on the plot stays with the plot.
    preventStealing: true
    cursorShape: mode === PlotMouseHandler.Pan ? (pressed ? Qt.ClosedHandCursor : Qt.OpenHandCursor)
               : mode === PlotMouseHandler.ZoomIn ? Qt.BlankCursor
               : Qt.ArrowCursor

    onPressed: mouse => {
        if (!plot)
            return
        origin = clamped_mouse_coord(mouse)
        current = origin
    }

    onPositionChanged: mouse => {
        if (!plot)
            return
        if (mode === PlotMouseHandler.Select) {
            showNearestPoint(mouse)
        } else if (mode === PlotMouseHandler.Pan && pressed) {
            current = Qt.point(mouse.x, mouse.y)
            plot.move_px(origin.x - current.x, origin.y - current.y)
            origin = current
        } else if (mode === PlotMouseHandler.ZoomIn && pressed) {
            current = clamped_mouse_coord(mouse)
        }
    }

    // Entering the layer is the first position change of a hover.
    onEntered: {
        if (plot && mode === PlotMouseHandler.Select)
            showNearestPoint(Qt.point(mouseX, mouseY))
    }

    onReleased: {
        if (!plot)
            return
        if (mode === PlotMouseHandler.ZoomIn) {
            const width = current.x - origin.x
            const height = current.y - origin.y
            if (Math.abs(width) < 10 || Math.abs(height) < 10) {
                plot.zoom_towards_px(toPlot(current), 20)
            } else {
                const corner = toPlot(origin)
                plot.zoom_to_rect_px(Qt.rect(corner.x, corner.y, width, height))
            }
            mode = PlotMouseHandler.Select
        } else if (mode === PlotMouseHandler.ZoomOut) {
            plot.zoom_towards_px(toPlot(current), -20)
        }
    }

    // The crosshair at the nearest data point, placed by the plot itself.
    F.PlotMarker {
        id: cursorContainer
        objectName: "plotCursor"

        property bool active: false
        property color color: "transparent"
        property real size: 40

        parent: control.plot
        visible: active && control.containsMouse

        Rectangle {
            x: -0.5
            y: -cursorContainer.size / 2
            width: 1
            height: cursorContainer.size
            gradient: Gradient {
                GradientStop { position: 0; color: "transparent" }
                GradientStop { position: 0.5; color: cursorContainer.color }
                GradientStop { position: 1; color: "transparent" }
            }
        }

        Rectangle {
            x: -cursorContainer.size / 2
            y: -0.5
            width: cursorContainer.size
            height: 1
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: "transparent" }
                GradientStop { position: 0.5; color: cursorContainer.color }
                GradientStop { position: 1; color: "transparent" }
            }
        }

        L.ToolTip {
            id: cursorToolTip
            objectName: "plotCursorToolTip"
            visible: cursorContainer.visible
            delay: 0
            timeout: -1

            contentItem: Column {
                Text {
                    objectName: "plotCursorValue"
                    text: L.MathUtil.formatNumber(cursorContainer.area.y) + " " + (control.plot?.yUnit ?? "")
                    font: cursorToolTip.font
                    color: L.Theme.foreground
                    textFormat: Text.PlainText
                }
                Text {
                    objectName: "plotCursorArgument"
                    text: L.MathUtil.formatNumber(cursorContainer.area.x) + " " + (control.plot?.xUnit ?? "")
                    font: cursorToolTip.font
                    color: L.Theme.shadedForeground
                    textFormat: Text.PlainText
                }
            }
        }
    }

    // The rubber band of a zoom drag.
    Rectangle {
        id: lasso
        objectName: "plotLasso"
        visible: control.pressed && control.mode === PlotMouseHandler.ZoomIn
        x: Math.min(control.origin.x, control.current.x)
        y: Math.min(control.origin.y, control.current.y)
        width: Math.abs(control.current.x - control.origin.x)
        height: Math.abs(control.current.y - control.origin.y)
        radius: 10
        color: L.Theme.subtleShade(L.Theme.accent, 0.1)
        border.width: 1
        border.color: L.Theme.accent
    }

    // Takes the blank cursor's place in zoom mode.
    L.Icon {
        objectName: "plotZoomIcon"
        name: "magnifying-glass-plus"
        size: 24
        x: control.mouseX - 12
        y: control.mouseY - 12
        visible: control.mode === PlotMouseHandler.ZoomIn && control.containsMouse
    }
}
