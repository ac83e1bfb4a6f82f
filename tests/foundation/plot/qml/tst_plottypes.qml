import QtQuick
import QtTest
import Orvane.Foundation

Item {
    id: root
    width: 400
    height: 300

    Plot {
        id: plot
        anchors.fill: parent
        fillColor: "white"
        xTitle: "Time"
        xUnit: "s"

        PlotCurve {
            id: curve
            name: "Standards"
            color: "#e01414"
            symbol: PlotCurve.Circle
            symbolSize: 7
        }

        PlotMarker {
            id: marker
            area: Qt.rect(2, 3, 0, 0)
        }
    }

    PlotRange {
        id: standaloneRange
    }

    TestCase {
        id: testCase
        name: "PlotTypes"
        when: windowShown

        // Warning patterns hold for one test function at a time.
        function init() {
            failOnWarning(/.*/)
        }

        function test_declared_types() {
            compare(PlotCurve.NoSymbol, 0)
            compare(PlotCurve.Circle, 1)
            compare(curve.symbol, PlotCurve.Circle)
            compare(plot.count, 1)
            compare(plot.curves.rowCount(), 1)
            compare(plot.range.left, 0)
            compare(standaloneRange.right, 1)
            standaloneRange.left = 0.5
            compare(standaloneRange.left, 0.5)
            compare(marker.area, Qt.rect(2, 3, 0, 0))
        }

        function test_plot_paints_frame_and_curve() {
            plotFiller.set_points(curve, [Qt.point(0, 0), Qt.point(5, 5), Qt.point(10, 2)])
            compare(curve.count, 3)
            tryVerify(function() { return plot.range.right >= 10 && plot.range.right < 20 })
            tryVerify(function() { return marker.width === 0 && marker.x > 0 })
            let image = grabImage(root)
            let framePixels = 0
            let curvePixels = 0
            for (let y = 0; y < root.height; y += 1) {
                for (let x = 0; x < root.width; x += 1) {
                    const c = image.pixel(x, y)
                    if (Math.abs(c.r - 0.5) < 0.05 && Math.abs(c.g - 0.5) < 0.05 && Math.abs(c.b - 0.5) < 0.05)
                        framePixels += 1
                    if (c.r > 0.75 && c.g < 0.25 && c.b < 0.25)
                        curvePixels += 1
                }
            }
            verify(framePixels > 100, "frame pixels: " + framePixels)
            verify(curvePixels > 100, "curve pixels: " + curvePixels)
        }
    }
}
