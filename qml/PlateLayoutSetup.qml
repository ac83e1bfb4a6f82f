import QtQuick
import QtQuick.Layouts
import Orvane.Lumivo as L
import Orvane.App

// The protocol setup's "Plate Layout" card of plate protocols: the
// protocol's layout in a PlateLayoutEditor. Hidden without a protocol and
// while the protocol's lock hides the plate layout.
ViewContainer {
    id: container
    objectName: "plateLayoutSetup"

    property BaseProtocol protocol: null
    property alias selectedComponentUuid: editor.selectedComponentUuid

    function selectComponent(uuid) {
        editor.selectComponent(uuid)
    }

    visible: protocol !== null && !protocol.restriction_policy(Protocol.PlateLayout).hidden
    Layout.fillWidth: true
    //% "Plate Layout"
    title: qsTrId("protocol-plate-layout")

    PlateLayoutEditor {
        id: editor
        protocol: container.protocol
    }
}
