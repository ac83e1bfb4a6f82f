import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Orvane.Foundation as F
import Orvane.Lumivo as L
import Orvane.App

// A plot with everything to explore it: the mouse layer over its canvas
// (value read-out, zoom, pan), a column of tool buttons with the axis
// settings, and a legend in which each curve can be shown or hidden. The
// viewer only shows the plot it is given; it changes the plot's visible
// range, its logarithmic axes and the visibility of its curves.
Control {
    id: control
    objectName: "plotViewer"

    required property F.Plot plot
    property alias mode: mouseHandler.mode
    property bool showCurveList: true
    property bool showLogXOption: true
    property bool showLogYOption: true

    // The plot shown last: handed back when another plot takes its place.
    property Item shownPlot: null

    function formatBound(value) {
        return L.MathUtil.formatNumber(value, { omitGroupSeparator: true })
    }

    // A typed bound (text the validator accepts) ends the automatic range.
    function setBound(bound, text) {
        if (!plot)
            return
        plot.autoRange = false
        plot.range[bound] = Number.fromLocaleString(Qt.locale(), text)
    }

    // A logarithmic axis starts above 0: a lower bound at or below 0 is
    // raised first.
    function setLogarithmic(axis, lowerBound, on) {
        if (!plot)
            return
        if (on && plot.range[lowerBound] <= 0)
            plot.range[lowerBound] = 0.001
        plot[axis] = on
    }

    function showPlot() {
        if (shownPlot && shownPlot !== plot && shownPlot.parent === plotHolder)
            shownPlot.parent = null
        shownPlot = plot
        if (plot)
            plot.parent = plotHolder
    }

    onPlotChanged: showPlot()
    Component.onCompleted: showPlot()

    contentItem: RowLayout {
        spacing: 0

        Control {
            id: plotArea
            objectName: "plotArea"
            Layout.fillWidth: true
            Layout.fillHeight: true
            padding: 10

            // The plot fills it: a plot is the content, but stays its
            // owner's when the viewer goes.
            contentItem: Item {
                id: plotHolder
                objectName: "plotHolder"
                implicitWidth: control.plot?.implicitWidth ?? 0
                implicitHeight: control.plot?.implicitHeight ?? 0

                Binding {
                    target: control.plot
                    property: "width"
                    value: plotHolder.width
                    when: control.plot !== null
                }

                Binding {
                    target: control.plot
                    property: "height"
                    value: plotHolder.height
                    when: control.plot !== null
                }
            }

            // The canvas and a band as wide as the padding around it.
            PlotMouseHandler {
                id: mouseHandler
                z: 1
                plot: control.plot
                x: control.plot?.canvasRect.x ?? 0
                y: control.plot?.canvasRect.y ?? 0
                width: (control.plot?.canvasRect.width ?? 0) + plotArea.leftPadding + plotArea.rightPadding
                height: (control.plot?.canvasRect.height ?? 0) + plotArea.topPadding + plotArea.bottomPadding
            }
        }

        ColumnLayout {
            objectName: "plotTools"
            Layout.fillWidth: false
            Layout.fillHeight: true
            Layout.margins: 10
            spacing: L.Theme.padding

            L.Button {
                id: settingsButton
                objectName: "plotSettingsButton"
                Layout.preferredWidth: 30
                Layout.preferredHeight: 30
                icon.name: "list"
                icon.width: 16
                icon.height: 16
                Material.accent: control.Material.foreground
                //% "Show additional settings"
                toolTip.text: qsTrId("action-plot-menu")
                onClicked: settingsPopup.open()

                L.GlassPopup {
                    id: settingsPopup
                    objectName: "plotSettingsPopup"
                    width: 150
                    x: settingsButton.width - width
                    y: 0

                    contentItem: ColumnLayout {
                        spacing: L.Theme.padding

                        Label {
                            Layout.fillWidth: true
                            //% "X-Axis"
                            text: qsTrId("axis-x")
                            font.pixelSize: L.Theme.font.small.pixelSize
                            elide: Text.ElideRight
                        }

                        L.TextField {
                            objectName: "plotXMinField"
                            Layout.fillWidth: true
                            Layout.topMargin: 10
                            //% "Minimum"
                            placeholderText: qsTrId("axis-lower-bound")
                            text: control.formatBound(control.plot?.range.left)
                            inputMethodHints: Qt.ImhFormattedNumbersOnly
                            validator: DoubleValidator {}
                            onEditingFinished: control.setBound("left", text)
                        }

                        L.TextField {
                            objectName: "plotXMaxField"
                            Layout.fillWidth: true
                            Layout.topMargin: 10
                            //% "Maximum"
                            placeholderText: qsTrId("axis-upper-bound")
                            text: control.formatBound(control.plot?.range.right)
                            inputMethodHints: Qt.ImhFormattedNumbersOnly
                            validator: DoubleValidator {}
                            onEditingFinished: control.setBound("right", text)
                        }

                        L.CheckBox {
                            objectName: "plotXLogSwitch"
                            Layout.fillWidth: true
                            visible: control.showLogXOption
                            //% "Logarithmic"
                            text: qsTrId("axis-logarithmic")
                            checked: control.plot?.xLog ?? false
                            onToggled: control.setLogarithmic("xLog", "left", checked)
                        }

                        L.Divider {}

                        Label {
                            Layout.fillWidth: true
                            //% "Y-Axis"
                            text: qsTrId("axis-y")
                            font.pixelSize: L.Theme.font.small.pixelSize
                            elide: Text.ElideRight
                        }

                        L.TextField {
                            objectName: "plotYMinField"
                            Layout.fillWidth: true
                            Layout.topMargin: 10
                            placeholderText: qsTrId("axis-lower-bound")
                            text: control.formatBound(control.plot?.range.bottom)
                            inputMethodHints: Qt.ImhFormattedNumbersOnly
                            validator: DoubleValidator {}
                            onEditingFinished: control.setBound("bottom", text)
                        }

                        L.TextField {
                            objectName: "plotYMaxField"
                            Layout.fillWidth: true
                            Layout.topMargin: 10
                            placeholderText: qsTrId("axis-upper-bound")
                            text: control.formatBound(control.plot?.range.top)
                            inputMethodHints: Qt.ImhFormattedNumbersOnly
                            validator: DoubleValidator {}
                            onEditingFinished: control.setBound("top", text)
                        }

                        L.CheckBox {
                            objectName: "plotYLogSwitch"
                            Layout.fillWidth: true
                            visible: control.showLogYOption
                            text: qsTrId("axis-logarithmic")
                            checked: control.plot?.yLog ?? false
                            onToggled: control.setLogarithmic("yLog", "bottom", checked)
                        }
                    }
                }
            }

            L.Button {
                id: zoomButton
                objectName: "plotZoomButton"
                Layout.preferredWidth: 30
                Layout.preferredHeight: 30
                icon.name: "magnifying-glass-plus"
                icon.width: 16
                icon.height: 16
                Material.accent: control.Material.foreground
                //% "Activate zoom mode. Click and drag on the plot to zoom into the selected region."
                toolTip.text: qsTrId("action-plot-enable-zoom")
                onClicked: control.mode = control.mode === PlotMouseHandler.ZoomIn ? PlotMouseHandler.Select
                                                                                   : PlotMouseHandler.ZoomIn

                Rectangle {
                    objectName: "plotZoomRing"
                    anchors.fill: parent
                    anchors.margins: -2
                    radius: width / 2
                    color: "transparent"
                    border.width: 2
                    border.color: L.Theme.accent
                    visible: control.mode === PlotMouseHandler.ZoomIn
                }
            }

            L.Button {
                objectName: "plotResetButton"
                Layout.preferredWidth: 30
                Layout.preferredHeight: 30
                icon.name: "magnifying-glass-minus"
                icon.width: 16
                icon.height: 16
                Material.accent: control.Material.foreground
                //% "Reset zoom"
                toolTip.text: qsTrId("action-plot-reset-zoom")
                onClicked: {
                    control.mode = PlotMouseHandler.Select
                    if (control.plot)
                        control.plot.autoRange = true
                }
            }

            L.Button {
                objectName: "plotPanButton"
                Layout.preferredWidth: 30
                Layout.preferredHeight: 30
                icon.name: "hand"
                icon.width: 16
                icon.height: 16
                Material.accent: control.Material.foreground
                //% "Activate pan mode. Click and drag on the plot to move the plot's visible area."
                toolTip.text: qsTrId("action-plot-pan")
                onClicked: control.mode = control.mode === PlotMouseHandler.Pan ? PlotMouseHandler.Select
                                                                                : PlotMouseHandler.Pan

                Rectangle {
                    objectName: "plotPanRing"
                    anchors.fill: parent
                    anchors.margins: -2
                    radius: width / 2
                    color: "transparent"
                    border.width: 2
                    border.color: L.Theme.accent
                    visible: control.mode === PlotMouseHandler.Pan
                }
            }

            L.Spacer {}

            // The legend entries stand in a column of their own: the entries
            // come and go with the curves of every plot shown (a new assay's
            // plot replaces the last one's entries at once), and a layout
            // that held them itself would go on laying out entries already
            // gone.
            Column {
                id: legendColumn
                objectName: "plotLegendColumn"
                Layout.fillWidth: true
                visible: control.showCurveList && legend.count > 0
                spacing: L.Theme.padding

                Repeater {
                    id: legend
                    objectName: "plotLegend"
                    model: control.plot?.curves ?? null

                    L.Button {
                        id: legendEntry
                        required property int index
                        required property var model
                        required property string name
                        required property color color
                        required property bool hidden
                        required property bool skipModel

                        objectName: "plotLegendEntry" + index
                        width: Math.max(implicitWidth, legendColumn.width)
                        height: 25
                        visible: !skipModel
                        radius: 10
                        topPadding: 2
                        bottomPadding: 2
                        leftPadding: 2
                        rightPadding: 0
                        checkable: true
                        checked: !hidden
                        icon.name: checked ? "check-circle" : "circle"
                        icon.width: 20
                        icon.height: 20
                        Material.accent: color
                        text: name
                        onClicked: {
                            model.hidden = !hidden
                            // The mark follows the curve again.
                            checked = Qt.binding(() => !legendEntry.hidden)
                        }
                    }
                }
            }

            // Keeps the legend clear of the height of the axis area.
            Item {
                Layout.fillHeight: true
                Layout.maximumHeight: Math.max(0, (control.plot?.height ?? 0) - (control.plot?.canvasRect.height ?? 0))
            }
        }
    }
}
