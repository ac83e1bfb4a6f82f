import QtQuick
import QtQuick.Controls
import Orvane.App

// The coloured, rounded tag that names the kind of a readout entry or result
// table: "Blank", "Standard" or "Sample", each in its own pair of colours.
// A kind without a row in the table (B0, or any other value) gives an empty,
// unfilled tag. Text and colours set from outside override the table.
Item {
    id: tag
    objectName: "wellLabelTag"

    property color foreground: _private.kind.foreground
    property color background: _private.kind.background
    property alias text: label.text
    property int type: ReadoutsModel.Sample

    implicitWidth: 80
    implicitHeight: 25

    QtObject {
        id: _private

        // Indexed by the numeric value of ReadoutsModel.WellLabelType, so the
        // rows keep the enumeration's order.
        readonly property var kinds: [
            //% "Blank"
            { foreground: "#216E1A", background: "#C0F2AE", text: qsTrId("well-label-blank") },
            //% "Standard"
            { foreground: "#AF2B2B", background: "#FFAAAA", text: qsTrId("well-label-standard") },
            //% "Sample"
            { foreground: "#000000", background: "#D6D6D6", text: qsTrId("well-label-sample") }
        ]
        readonly property var none: ({ foreground: "transparent", background: "transparent", text: "" })
        readonly property var kind: kinds[tag.type] ?? none
    }

    Label {
        id: label
        objectName: "wellLabelText"
        anchors.fill: parent
        text: _private.kind.text
        color: tag.foreground
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        background: Rectangle {
            objectName: "wellLabelBackground"
            radius: 10
            color: tag.background
        }
    }
}
