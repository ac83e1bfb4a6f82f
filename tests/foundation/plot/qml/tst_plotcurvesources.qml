import QtQuick
import QtTest
import Orvane.Foundation

// Curves whose samples come from script values, and their point delegates.
Item {
    id: root
    width: 400
    height: 300

    ListModel {
        id: readings
        ListElement { time: 1; value: 2; label: "first" }
        ListElement { time: 3; value: 5; label: "second" }
        ListElement { time: 6; value: 4; label: "third" }
    }

    Plot {
        id: plot
        anchors.fill: parent
        fillColor: "white"

        PlotCurve {
            id: scriptCurve
            color: "red"
        }

        PlotCurve {
            id: pointCurve
            color: "blue"
            delegate: Rectangle {
                objectName: "pointDelegate"
                property int pointIndex: index
                property point pointCoordinates: coordinates
                width: 6
                height: 6
                color: "black"
            }
        }

        PlotCurve {
            id: modelCurve
            color: "green"
            xRole: "time"
            yRole: "value"
            samples: readings
            delegate: Item {
                objectName: "modelDelegate"
                property int pointIndex: index
                property string label: model.label
                property real time: model.time
            }
        }

        PlotCurve {
            id: plainCurve
            color: "orange"
        }

        PlotMarker {
            id: reference
        }
    }

    Item {
        PlotCurve {
            id: orphanCurve
            delegate: Rectangle {}
        }
    }

    Component {
        id: nonVisualDelegate
        QtObject {}
    }

    Component {
        id: curveWithDelegate
        PlotCurve {
            delegate: Rectangle {
                objectName: "dynamicDelegate"
            }
        }
    }

    SignalSpy {
        id: samplesSpy
        target: scriptCurve
        signalName: "samples_changed"
    }

    SignalSpy {
        id: countSpy
        target: scriptCurve
        signalName: "count_changed"
    }

    TestCase {
        id: testCase
        name: "PlotCurveSources"
        when: windowShown

        // The delegate instances with objectName name, by point source.
        function instances(name) {
            let found = []
            for (let i = 0; i < plot.children.length; ++i) {
                const marker = plot.children[i]
                for (let j = 0; j < marker.children.length; ++j) {
                    if (marker.children[j].objectName === name)
                        found.push(marker.children[j])
                }
            }
            found.sort((a, b) => a.pointIndex - b.pointIndex)
            return found
        }

        function markerCount() {
            let count = 0
            for (let i = 0; i < plot.children.length; ++i) {
                const child = plot.children[i]
                if (child instanceof PlotMarker && child !== reference)
                    count += 1
            }
            return count
        }

        function initTestCase() {
            failOnWarning(/.*/)
        }

        function init() {
            samplesSpy.clear()
            countSpy.clear()
        }

        function cleanup() {
            pointCurve.visible = true
            plainCurve.delegate = null
            plotFiller.set_points(pointCurve, [])
            plotFiller.set_points(plainCurve, [])
            tryVerify(() => markerCount() === modelCurve.count)
        }

        function test_script_array_of_points() {
            scriptCurve.samples = [Qt.point(1, 2), Qt.point(3, 4), Qt.point(5, 6)]
            compare(scriptCurve.count, 3)
            compare(samplesSpy.count, 1)
            compare(countSpy.count, 1)
            compare(countSpy.signalArguments[0][0], 3)
            compare(scriptCurve.samples, undefined)
        }

        function test_entries_that_are_not_points_read_zero() {
            pointCurve.samples = [Qt.point(1, 2), 5, "text", Qt.point(-1, 7)]
            compare(pointCurve.count, 4)
            tryVerify(() => instances("pointDelegate").length === 4)
            const coordinates = instances("pointDelegate").map(d => d.pointCoordinates)
            compare(coordinates, [Qt.point(1, 2), Qt.point(0, 0), Qt.point(0, 0), Qt.point(-1, 7)])
        }

        function test_script_function() {
            scriptCurve.samples = [Qt.point(1, 1)]
            samplesSpy.clear()
            countSpy.clear()
            scriptCurve.samples = function(x) { return x * x }
            compare(scriptCurve.count, 0)
            compare(samplesSpy.count, 1)
            compare(countSpy.count, 1)
            compare(countSpy.signalArguments[0][0], 0)
        }

        function test_converted_point_list_keeps_input_positions() {
            const polygon = plotFiller.point_polygon([1, 1, NaN, 2, 3, 3, 4, NaN, 5, 6])
            verify(!Array.isArray(polygon))
            pointCurve.samples = polygon
            compare(pointCurve.count, 3)
            tryVerify(() => instances("pointDelegate").length === 3)
            const delegates = instances("pointDelegate")
            compare(delegates.map(d => d.pointIndex), [0, 2, 4])
            compare(delegates.map(d => d.pointCoordinates), [Qt.point(1, 1), Qt.point(3, 3), Qt.point(5, 6)])
        }

        function test_unusable_value_is_refused() {
            scriptCurve.samples = [Qt.point(1, 1)]
            samplesSpy.clear()
            countSpy.clear()
            ignoreWarning("PlotCurve: samples must be an array, a model or callable.")
            scriptCurve.samples = 42
            compare(scriptCurve.count, 0)
            compare(samplesSpy.count, 1)
            compare(countSpy.count, 1)
            compare(countSpy.signalArguments[0][0], 0)
        }

        function test_delegates_sit_on_their_points() {
            pointCurve.samples = [Qt.point(2, 3), Qt.point(5, 1)]
            reference.area = Qt.rect(5, 1, 0, 0)
            tryVerify(() => instances("pointDelegate").length === 2)
            const second = instances("pointDelegate")[1]
            compare(second.pointIndex, 1)
            compare(second.pointCoordinates, Qt.point(5, 1))
            compare(second.parent.area, Qt.rect(5, 1, 0, 0))
            tryVerify(() => reference.x > 0 && second.parent.x === reference.x && second.parent.y === reference.y)
            compare(second.parent.width, 0)
        }

        function test_model_delegates_see_their_row() {
            compare(modelCurve.count, 3)
            tryVerify(() => instances("modelDelegate").length === 3)
            const delegates = instances("modelDelegate")
            compare(delegates.map(d => d.label), ["first", "second", "third"])
            compare(delegates.map(d => d.time), [1, 3, 6])
            readings.append({ time: 8, value: 1, label: "fourth" })
            compare(modelCurve.count, 4)
            tryVerify(() => instances("modelDelegate").length === 4)
            readings.remove(3)
            tryVerify(() => instances("modelDelegate").length === 3)
        }

        function test_delegate_needs_a_plot_parent() {
            const before = markerCount()
            ignoreWarning("PlotCurve: delegates can only be used when parent is a Plot.")
            orphanCurve.samples = [Qt.point(1, 1)]
            compare(orphanCurve.count, 1)
            compare(markerCount(), before)
        }

        function test_non_visual_delegate_leaves_no_marker() {
            plainCurve.samples = [Qt.point(1, 1), Qt.point(2, 2)]
            const before = markerCount()
            ignoreWarning("PlotCurve: delegate must be a visual item.")
            plainCurve.delegate = nonVisualDelegate
            compare(markerCount(), before)
        }

        function test_delegate_that_cannot_be_created_leaves_no_marker() {
            const missing = Qt.createComponent("NoSuchDelegate.qml")
            compare(missing.status, Component.Error)
            plainCurve.samples = [Qt.point(1, 1)]
            const before = markerCount()
            ignoreWarning(/Component is not ready/)
            ignoreWarning("PlotCurve: delegate cannot be created.")
            plainCurve.delegate = missing
            compare(markerCount(), before)
        }

        function test_new_samples_replace_the_markers() {
            pointCurve.samples = [Qt.point(1, 1), Qt.point(2, 2), Qt.point(3, 3)]
            tryVerify(() => instances("pointDelegate").length === 3)
            const old = instances("pointDelegate")[0].parent
            pointCurve.samples = [Qt.point(4, 4)]
            tryVerify(() => instances("pointDelegate").length === 1)
            verify(instances("pointDelegate")[0].parent !== old)
            compare(instances("pointDelegate")[0].pointCoordinates, Qt.point(4, 4))
        }

        function test_hiding_the_curve_hides_its_markers() {
            pointCurve.samples = [Qt.point(1, 1), Qt.point(2, 2)]
            tryVerify(() => instances("pointDelegate").length === 2)
            pointCurve.visible = false
            verify(instances("pointDelegate").every(d => !d.parent.visible))
            pointCurve.visible = true
            verify(instances("pointDelegate").every(d => d.parent.visible))
        }

        function test_picked_point_is_uncreatable() {
            let error = ""
            try {
                Qt.createQmlObject("import Orvane.Foundation\nPlotCurvePoint {}", root)
            } catch (e) {
                error = e.qmlErrors[0].message
            }
            compare(error, "Type cannot be created in QML.")
        }

        function test_destroying_the_curve_removes_its_markers() {
            const curve = curveWithDelegate.createObject(plot)
            curve.samples = [Qt.point(1, 1), Qt.point(2, 2)]
            compare(plot.count, 5)
            tryVerify(() => instances("dynamicDelegate").length === 2)
            curve.destroy()
            tryVerify(() => instances("dynamicDelegate").length === 0)
            tryCompare(plot, "count", 4)
        }
    }
}
