import QtQuick
import QtQuick.Layouts
import Orvane.Lumivo as L
import Orvane.App

// The protocol setup's "Assay Validation" container: the current protocol's
// validation criteria in an AssayValidationEditor. Hidden while there is no
// protocol or its lock hides the validation.
ViewContainer {
    id: container
    objectName: "assayValidationSetup"

    property BaseProtocol protocol: null
    readonly property RestrictionPolicy policy: protocol ? protocol.restriction_policy(Protocol.AssayValidation) : null

    visible: protocol !== null && !(policy !== null && policy.hidden)
    Layout.fillWidth: true
    //% "Assay Validation"
    title: qsTrId("assay-validation")

    AssayValidationEditor {
        objectName: "assayValidationEditor"
        protocol: container.protocol
    }
}
