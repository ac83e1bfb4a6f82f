import QtQuick
import QtTest
import Orvane.App
import Orvane.Foundation as F

// The plot viewer over a real, sized plot with a point curve, a function
// curve and a curve left out of legends.
Item {
    id: root
    width: 900
    height: 700

    readonly property color pointColour: "#e01414"
    readonly property color functionColour: "#1450e0"

    Component {
        id: plotComponent
        F.Plot {
            fillColor: "white"
            xUnit: "s"
            yUnit: "RFU"

            F.PlotCurve {
                name: "Points"
                color: root.pointColour
                symbol: F.PlotCurve.Circle
                symbolSize: 7
                samples: [Qt.point(0, 0), Qt.point(2, 4), Qt.point(4, 2), Qt.point(6, 8), Qt.point(8, 6),
                          Qt.point(10, 10)]
            }

            F.PlotCurve {
                name: "Function"
                color: root.functionColour
                samples: x => x * x / 10
            }

            F.PlotMarker {
                objectName: "probeLow"
                area: Qt.rect(0, 0, 0, 0)
            }

            F.PlotMarker {
                objectName: "probeHigh"
                area: Qt.rect(10, 10, 0, 0)
            }

            F.PlotCurve {
                name: "Guide"
                color: "gray"
                skipModel: true
                samples: [Qt.point(0, 1), Qt.point(10, 1)]
            }
        }
    }

    Component {
        id: viewerComponent
        PlotViewer {
            width: 700
            height: 450
        }
    }

    Component {
        id: hostComponent
        Flickable {
            id: host
            property alias viewer: hostedViewer
            width: 750
            height: 500
            contentWidth: 750
            contentHeight: 2000

            PlotViewer {
                id: hostedViewer
                width: 700
                height: 450
                plot: null
            }
        }
    }

    TestCase {
        name: "PlotViewer"
        when: windowShown

        property var plot: null
        property var viewer: null
        property var mouseLayer: null
        // The automatic range, once drawn.
        property var auto: null

        function init() {
            failOnWarning(/.*/)
            plot = createTemporaryObject(plotComponent, root)
            viewer = createTemporaryObject(viewerComponent, root, { plot: plot })
            verify(viewer)
            mouseLayer = findChild(viewer, "plotMouseHandler")
            settle()
        }

        function cleanup() {
            mouseLayer = null
            viewer = null
            plot = null
        }

        function settle() {
            tryVerify(() => plot.width > 0 && plot.canvasRect.width > 0 && plot.range.right >= 10
                      && mouseLayer.canvasRect.width > 0)
            auto = { left: plot.range.left, right: plot.range.right, bottom: plot.range.bottom,
                     top: plot.range.top }
            calibrate()
        }

        function part(name) {
            const found = findChild(viewer, name)
            verify(found, name)
            return found
        }

        // A position in the layer at fractions of the canvas, plus pixels.
        function at(fx, fy, dx, dy) {
            const canvas = mouseLayer.canvasRect
            return Qt.point(canvas.x + fx * canvas.width + (dx ?? 0), canvas.y + fy * canvas.height + (dy ?? 0))
        }

        // The plot's scale maps, read from where it places markers at (0, 0)
        // and (10, 10): pixel = origin + factor * value, in the plot's
        // coordinates.
        property var scale: null

        function calibrate() {
            const low = findChild(plot, "probeLow")
            const high = findChild(plot, "probeHigh")
            tryVerify(() => high.x > low.x && low.y > high.y)
            scale = { x0: low.x, y0: low.y, kx: (high.x - low.x) / 10, ky: (high.y - low.y) / 10 }
        }

        // The layer position of a data point.
        function pixelOf(x, y) {
            return mouseLayer.mapFromItem(plot, scale.x0 + scale.kx * x, scale.y0 + scale.ky * y)
        }

        // The data value at a layer position.
        function valueAt(point) {
            const p = mouseLayer.mapToItem(plot, point.x, point.y)
            return { x: (p.x - scale.x0) / scale.kx, y: (p.y - scale.y0) / scale.ky }
        }

        function clampedToCanvas(point) {
            const canvas = mouseLayer.canvasRect
            return Qt.point(Math.max(canvas.left, Math.min(canvas.right, point.x)),
                            Math.max(canvas.top, Math.min(canvas.bottom, point.y)))
        }

        // The bounds `low` and `high` of one axis after a zoom step of
        // `delta` pixels that keeps the value at pixel `at` in place.
        function stepped(low, high, origin, factor, at, delta) {
            const lowPx = origin + factor * low
            const highPx = origin + factor * high
            const first = Math.min(lowPx, highPx)
            const last = Math.max(lowPx, highPx)
            const f = (at - first) / (last - first)
            const values = [(first + delta * f - origin) / factor, (last - delta * (1 - f) - origin) / factor]
            return { low: Math.min(...values), high: Math.max(...values) }
        }

        function openSettings() {
            mouseClick(part("plotSettingsButton"))
            const popup = part("plotSettingsPopup")
            tryCompare(popup, "opened", true)
            return popup
        }

        function test_hoverShowsTheNearestPoint() {
            const marker = part("plotCursor")
            const tip = part("plotCursorToolTip")
            compare(marker.parent, plot)
            let spot = pixelOf(6, 8)
            mouseMove(mouseLayer, spot.x + 3, spot.y - 2)
            tryCompare(marker, "visible", true)
            compare(marker.color, root.pointColour)
            compare(marker.area.x, 6)
            compare(marker.area.y, 8)
            tryCompare(tip, "visible", true)
            compare(part("plotCursorValue").text, "8 RFU")
            compare(part("plotCursorArgument").text, "6 s")
            // The plot places the marker on the point.
            const placed = mouseLayer.mapFromItem(plot, marker.x, marker.y)
            fuzzyCompare(placed.x, spot.x, 1.5)
            fuzzyCompare(placed.y, spot.y, 1.5)

            spot = pixelOf(5, 2.5)
            mouseMove(mouseLayer, spot.x, spot.y)
            tryCompare(marker, "color", root.functionColour)
            verify(marker.visible)

            spot = pixelOf(2, 9)
            mouseMove(mouseLayer, spot.x, spot.y)
            tryCompare(marker, "visible", false)
            tryCompare(tip, "visible", false)
        }

        // Each row: the mode, the press and the path in canvas fractions
        // (with pixel offsets), the release at the path's end; then the range
        // expected in fractions of the automatic range and the mode after.
        function test_mouseGestures_data() {
            return [
                { tag: "zoom to a rectangle", mode: PlotMouseHandler.ZoomIn,
                  press: [0.25, 0.25], path: [[0.5, 0.5], [0.75, 0.75]], rect: true, after: PlotMouseHandler.Select },
                { tag: "zoom to a rectangle drawn backwards", mode: PlotMouseHandler.ZoomIn,
                  press: [0.8, 0.6], path: [[0.4, 0.2]], rect: true, after: PlotMouseHandler.Select },
                { tag: "thin drag zooms one step", mode: PlotMouseHandler.ZoomIn,
                  press: [0.2, 0.5], path: [[0.5, 0.5, 0, 4], [0.8, 0.5, 0, 8]],
                  step: 20, after: PlotMouseHandler.Select },
                { tag: "press in the band starts on the canvas edge", mode: PlotMouseHandler.ZoomIn,
                  press: [0, 0, -6, -6], path: [[0.5, 0.5]], lasso: [0, 0, 0.5, 0.5], rect: true,
                  after: PlotMouseHandler.Select },
                { tag: "drag beyond the canvas stays on its edge", mode: PlotMouseHandler.ZoomIn,
                  press: [0.5, 0.5], path: [[1, 1, 8, 8], [1.2, 1.3]], lasso: [0.5, 0.5, 1, 1], rect: true,
                  after: PlotMouseHandler.Select },
                { tag: "pan moves the data with the pointer", mode: PlotMouseHandler.Pan,
                  press: [0.5, 0.5], path: [[0.5, 0.5, 20, 0], [0.5, 0.5, 50, -30]],
                  pan: true, after: PlotMouseHandler.Pan },
                { tag: "zoom out widens one step", mode: PlotMouseHandler.ZoomOut,
                  press: [0.5, 0.5], path: [[0.6, 0.6]], step: -20, after: PlotMouseHandler.ZoomOut },
                { tag: "select leaves the range", mode: PlotMouseHandler.Select,
                  press: [0.3, 0.3], path: [[0.6, 0.6]], after: PlotMouseHandler.Select },
            ]
        }

        function test_mouseGestures(data) {
            const canvas = mouseLayer.canvasRect
            viewer.mode = data.mode
            const start = at(...data.press)
            mousePress(mouseLayer, start.x, start.y)
            let end = start
            for (const step of data.path) {
                end = at(...step)
                mouseMove(mouseLayer, end.x, end.y)
            }
            if (data.lasso) {
                const lasso = part("plotLasso")
                verify(lasso.visible)
                const from = at(data.lasso[0], data.lasso[1])
                const to = at(data.lasso[2], data.lasso[3])
                fuzzyCompare(lasso.x, from.x, 0.5)
                fuzzyCompare(lasso.y, from.y, 0.5)
                fuzzyCompare(lasso.x + lasso.width, to.x, 0.5)
                fuzzyCompare(lasso.y + lasso.height, to.y, 0.5)
            }
            mouseRelease(mouseLayer, end.x, end.y)
            compare(viewer.mode, data.after)
            compare(part("plotLasso").visible, false)

            const spanX = auto.right - auto.left
            const spanY = auto.top - auto.bottom
            const tolerance = 0.01
            const near = (value, expected, span) => Math.abs(value - expected) <= tolerance * span
            let expected
            if (data.rect) {
                const from = valueAt(clampedToCanvas(start))
                const to = valueAt(clampedToCanvas(end))
                expected = { left: Math.min(from.x, to.x), right: Math.max(from.x, to.x),
                             bottom: Math.min(from.y, to.y), top: Math.max(from.y, to.y) }
            } else if (data.pan) {
                const dx = (start.x - end.x) / scale.kx
                const dy = (start.y - end.y) / scale.ky
                expected = { left: auto.left + dx, right: auto.right + dx, bottom: auto.bottom + dy, top: auto.top + dy }
            } else if (data.step) {
                // Zooming out steps around the press: the position is not followed.
                const centre = clampedToCanvas(data.mode === PlotMouseHandler.ZoomOut ? start : end)
                const at = mouseLayer.mapToItem(plot, centre.x, centre.y)
                const x = stepped(auto.left, auto.right, scale.x0, scale.kx, at.x, data.step)
                const y = stepped(auto.bottom, auto.top, scale.y0, scale.ky, at.y, data.step)
                expected = { left: x.low, right: x.high, bottom: y.low, top: y.high }
            } else {
                expected = auto
            }
            const range = plot.range
            tryVerify(() => near(range.left, expected.left, spanX) && near(range.right, expected.right, spanX)
                      && near(range.top, expected.top, spanY) && near(range.bottom, expected.bottom, spanY),
                      5000, `range ${range.left} ${range.right} ${range.bottom} ${range.top}, expected `
                      + `${expected.left} ${expected.right} ${expected.bottom} ${expected.top}`)
            compare(plot.autoRange, data.mode === PlotMouseHandler.Select)
        }

        function test_toolButtonsSwitchModesAndResetTheRange() {
            mouseClick(part("plotZoomButton"))
            compare(viewer.mode, PlotMouseHandler.ZoomIn)
            verify(part("plotZoomRing").visible)
            mouseClick(part("plotPanButton"))
            compare(viewer.mode, PlotMouseHandler.Pan)
            verify(part("plotPanRing").visible)
            verify(!part("plotZoomRing").visible)
            mouseClick(part("plotPanButton"))
            compare(viewer.mode, PlotMouseHandler.Select)

            viewer.mode = PlotMouseHandler.Pan
            const start = at(0.5, 0.5)
            mousePress(mouseLayer, start.x, start.y)
            mouseMove(mouseLayer, start.x + 80, start.y + 40)
            mouseRelease(mouseLayer, start.x + 80, start.y + 40)
            tryVerify(() => plot.range.left < auto.left - 0.5)
            compare(plot.autoRange, false)
            mouseClick(part("plotResetButton"))
            compare(viewer.mode, PlotMouseHandler.Select)
            compare(plot.autoRange, true)
            tryVerify(() => Math.abs(plot.range.left - auto.left) < 1e-9 && Math.abs(plot.range.top - auto.top) < 1e-9)
        }

        // Each row: the axis state before the click on its switch and after.
        function test_logSwitchGuardsTheLowerBound_data() {
            return [
                { tag: "negative lower bound raised", log: false, lower: -5, after: 0.001 },
                { tag: "positive lower bound kept", log: false, lower: 2, after: 2 },
                { tag: "switched off untouched", log: true, lower: 0.5, after: 0.5 },
            ]
        }

        function test_logSwitchGuardsTheLowerBound(data) {
            plot.autoRange = false
            plot.range.left = data.lower
            plot.range.bottom = data.lower
            plot.xLog = data.log
            plot.yLog = data.log
            openSettings()
            for (const [name, axis, bound] of [["plotXLogSwitch", "xLog", "left"], ["plotYLogSwitch", "yLog", "bottom"]]) {
                const box = part(name)
                compare(box.checked, data.log)
                mouseClick(box)
                compare(plot[axis], !data.log, axis)
                fuzzyCompare(plot.range[bound], data.after, 1e-9)
                compare(box.checked, !data.log)
            }
        }

        function test_logSwitchesFollowTheOptions() {
            viewer.showLogXOption = false
            openSettings()
            compare(part("plotXLogSwitch").visible, false)
            compare(part("plotYLogSwitch").visible, true)
            plot.yLog = true
            compare(part("plotYLogSwitch").checked, true)
        }

        function test_legendShowsAndHidesCurves() {
            const curves = plot.curves
            const hiddenRole = Qt.UserRole + 4
            const points = part("plotLegendEntry0")
            const fn = part("plotLegendEntry1")
            verify(points.visible)
            verify(fn.visible)
            compare(points.text, "Points")
            compare(fn.text, "Function")
            compare(part("plotLegendEntry2").visible, false)
            compare(points.checked, true)
            compare(points.icon.name, "check-circle")

            mouseClick(points)
            tryCompare(points, "checked", false)
            compare(curves.data(curves.index(0, 0), hiddenRole), true)
            compare(points.icon.name, "circle")
            mouseClick(points)
            tryCompare(points, "checked", true)
            compare(curves.data(curves.index(0, 0), hiddenRole), false)
            compare(points.icon.name, "check-circle")

            // Hidden from elsewhere: the mark follows.
            curves.setData(curves.index(1, 0), true, hiddenRole)
            tryCompare(fn, "checked", false)

            viewer.showCurveList = false
            compare(points.visible, false)
            compare(fn.visible, false)
            for (const name of ["plotSettingsButton", "plotZoomButton", "plotResetButton", "plotPanButton"])
                verify(part(name).visible, name)
        }

        function test_rangeFieldsTakeTypedBounds() {
            openSettings()
            // Refused text finishes nothing.
            const top = part("plotYMaxField")
            mouseClick(top)
            top.selectAll()
            keyClick(Qt.Key_Minus)
            keyClick(Qt.Key_Return)
            compare(plot.autoRange, true)
            compare(plot.range.top, auto.top)

            const field = part("plotXMinField")
            fuzzyCompare(Number(field.text), auto.left, 0.001)
            mouseClick(field)
            field.selectAll()
            keyClick(Qt.Key_2)
            keyClick(Qt.Key_Period)
            keyClick(Qt.Key_5)
            keyClick(Qt.Key_Return)
            compare(plot.autoRange, false)
            compare(plot.range.left, 2.5)
            compare(field.text, "2.5")
            // The fields show the bounds whenever they change, typed on or not.
            plot.range.top = 42
            compare(top.text, "42")
            plot.range.left = 1.23456
            compare(field.text, "1.235")
        }

        // A field the user passes through stores the bound it shows, rounded,
        // and ends the automatic range.
        function test_leavingARangeFieldStoresTheShownBound() {
            plot.autoRange = false
            plot.range.right = 10.12345
            openSettings()
            const field = part("plotXMaxField")
            const other = part("plotXMinField")
            compare(field.text, "10.123")
            mouseClick(field)
            tryCompare(field, "activeFocus", true)
            mouseClick(other)
            compare(plot.range.right, 10.123)

            plot.autoRange = true
            tryCompare(plot.range, "right", auto.right)
            mouseClick(field)
            tryCompare(field, "activeFocus", true)
            mouseClick(other)
            compare(plot.autoRange, false)
            compare(plot.range.right, auto.right)
        }

        // Without a plot the viewer shows its tools and does nothing.
        function test_aViewerWithoutAPlot() {
            viewer.plot = null
            compare(plot.parent, null)
            for (const name of ["plotZoomButton", "plotPanButton", "plotResetButton"])
                mouseClick(part(name))
            compare(viewer.mode, PlotMouseHandler.Select)
            compare(findChild(viewer, "plotLegendEntry0"), null)
            const area = part("plotArea")
            mousePress(area, area.width / 2, area.height / 2)
            mouseMove(area, area.width / 2 + 20, area.height / 2 + 20)
            mouseRelease(area, area.width / 2 + 20, area.height / 2 + 20)
            openSettings()
            compare(part("plotXMinField").text, "")
            mouseClick(part("plotXLogSwitch"))
            compare(plot.xLog, false)
        }

        function test_wheelScrollsTheHost() {
            viewer.plot = null
            compare(plot.parent, null)
            const host = createTemporaryObject(hostComponent, root)
            host.viewer.plot = plot
            compare(plot.parent, findChild(host.viewer, "plotHolder"))
            const hostedLayer = findChild(host.viewer, "plotMouseHandler")
            tryVerify(() => hostedLayer.canvasRect.width > 0 && plot.range.right >= 10)
            const before = { left: plot.range.left, top: plot.range.top }
            const centre = Qt.point(hostedLayer.width / 2, hostedLayer.height / 2)
            mouseWheel(hostedLayer, centre.x, centre.y, 0, -120)
            tryVerify(() => host.contentY > 0)
            compare(plot.range.left, before.left)
            compare(plot.range.top, before.top)
            compare(plot.autoRange, true)
        }
    }
}

