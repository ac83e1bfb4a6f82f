import QtQuick
import QtQuick.Controls.Material
import QtQuick.Controls.impl as ControlsImpl
import Orvane.Lumivo as L

// One symbol of the kit's icon set, by name and weight, tinted in `color`
// and drawn sharp at `size`. The icon files hold one white path; Qt's icon
// image rasterises the file at `size` and tints it.
Item {
    id: control

    enum Weight {
        Regular,
        Bold,
        Light,
        Thin,
        Fill
    }

    property real size: 20
    property string name
    property int weight: Icon.Regular
    property color color: Material.foreground
    property alias toolTip: toolTip

    implicitWidth: size
    implicitHeight: size

    // Folder and file suffix per weight, in the enumeration's order.
    readonly property var weightFolders: ["regular", "bold", "light", "thin", "fill"]
    readonly property var weightSuffixes: ["", "-bold", "-light", "-thin", "-fill"]
    readonly property string path: name === "" ? ""
        : "icons/" + weightFolders[weight] + "/" + name + weightSuffixes[weight] + ".svg"

    ControlsImpl.IconImage {
        id: image
        objectName: "iconImage"
        anchors.centerIn: parent
        width: control.size
        height: control.size
        sourceSize: Qt.size(control.size, control.size)
        color: control.color
        fillMode: Image.PreserveAspectFit
    }

    // Follows the path once per pass of the event loop, so that changing the
    // name and the weight together loads one file.
    Binding {
        target: image
        property: "source"
        value: control.path === "" ? "" : Qt.resolvedUrl(control.path)
        delayed: true
    }

    HoverHandler {
        id: hover
    }

    // Takes no grab that would keep a click from what lies below.
    PointHandler {
        id: press
    }

    L.ToolTip {
        id: toolTip
        visible: text !== "" && (hover.hovered || press.active)
    }
}
