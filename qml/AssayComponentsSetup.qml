import QtQuick
import QtQuick.Layouts
import Orvane.Lumivo as L
import Orvane.App

// The protocol setup's "Assay Components" container of plate protocols: the
// protocol's components in an AssayComponentsEditor. Hidden while there is no
// protocol or its lock hides all three component categories.
ViewContainer {
    id: container
    objectName: "assayComponentsSetup"

    property BaseProtocol protocol: null
    readonly property string currentComponentUuid: editor.currentComponentUuid

    function selectComponentByUuid(uuid) {
        editor.selectComponentByUuid(uuid)
    }

    function keyShown(key) {
        const policy = protocol.restriction_policy(key)
        return !(policy && policy.hidden)
    }

    visible: protocol !== null && (keyShown(Protocol.AssayKnownComponents)
                                   || keyShown(Protocol.AssayUnknownComponents)
                                   || keyShown(Protocol.AssayControlComponents))
    Layout.fillWidth: true
    Layout.preferredHeight: 500
    //% "Assay Components"
    title: qsTrId("protocol-assay-components")

    AssayComponentsEditor {
        id: editor
        protocol: container.protocol
    }
}
