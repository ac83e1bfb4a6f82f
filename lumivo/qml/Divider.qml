import QtQuick
import QtQuick.Layouts
import Orvane.Lumivo as L

// A separator line that fills its layout along its orientation; gradiated,
// it fades out towards its right end.
Rectangle {
    id: control

    property int orientation: Qt.Horizontal
    property bool gradiated: false

    color: L.Theme.separator
    implicitWidth: orientation === Qt.Vertical ? 1 : -1
    implicitHeight: orientation === Qt.Horizontal ? 1 : -1
    Layout.fillWidth: orientation === Qt.Horizontal
    Layout.fillHeight: orientation === Qt.Vertical

    // Left to right whatever the orientation.
    gradient: Gradient {
        orientation: Gradient.Horizontal
        GradientStop { position: 0; color: control.color }
        GradientStop { position: 1; color: control.gradiated ? "transparent" : control.color }
    }
}
