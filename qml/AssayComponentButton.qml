import QtQuick
import QtQuick.Layouts
import QtQuick.Controls
import QtQuick.Controls.Material
import Orvane.Lumivo as L

// The coloured tile of one assay component: its short label over its name,
// in black or white, whichever reads better on the fill colour. A border in
// a mix of both colours marks the selected tile.
FocusScope {
    id: tile

    required property string name
    required property string label
    required property color color
    property bool selected: false
    readonly property color textColor: L.Theme.textColor(color)

    signal clicked()

    implicitWidth: 84
    implicitHeight: textColumn.implicitHeight + 8

    Rectangle {
        objectName: "tileBackground"
        anchors.fill: parent
        radius: 8
        color: tile.color
        border.width: tile.selected ? 2 : 0
        border.color: L.Theme.mix(tile.textColor, tile.color, 0.4)
    }

    ColumnLayout {
        id: textColumn
        anchors.fill: parent
        anchors.topMargin: 4
        anchors.bottomMargin: 4
        anchors.leftMargin: 15
        anchors.rightMargin: 15
        spacing: 0
        Material.foreground: L.Theme.textColor(tile.color)

        Label {
            objectName: "tileLabel"
            Layout.fillWidth: true
            text: tile.label
            textFormat: Text.PlainText
            elide: Text.ElideRight
        }
        Label {
            objectName: "tileName"
            Layout.fillWidth: true
            text: tile.name
            textFormat: Text.PlainText
            font: L.Theme.font.small
            elide: Text.ElideRight
        }
    }

    MouseArea {
        objectName: "tileMouseArea"
        anchors.fill: parent
        onPressed: tile.forceActiveFocus()
        onClicked: tile.clicked()
    }
}
