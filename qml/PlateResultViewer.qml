import QtQuick

// Placeholder of the plate heat map until the viewer itself is in: it takes
// the model its pages give it and shows nothing.
Item {
    property var plateResultModel: null

    objectName: "plateResultViewer"
    implicitWidth: 400
    implicitHeight: 300
}
