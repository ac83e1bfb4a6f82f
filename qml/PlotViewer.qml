import QtQuick

// Placeholder of the plot viewer until the viewer itself is in: it takes
// the settings its pages give it and shows nothing.
Item {
    property var plot: null
    property bool showCurveList: true
    property bool showLogXOption: true
    property bool showLogYOption: true

    objectName: "plotViewer"
    implicitWidth: 400
    implicitHeight: 300
}
