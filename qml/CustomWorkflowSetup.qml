import QtQuick
import QtQuick.Layouts
import Orvane.Lumivo as L
import Orvane.App

// The protocol setup's "Workflow" container: the steps of the current
// protocol's workflow in a CustomWorkflowEditor. Hidden while there is no
// protocol or its lock hides the workflow.
ViewContainer {
    id: container
    objectName: "customWorkflowSetup"

    property BaseProtocol protocol: null
    readonly property RestrictionPolicy policy: protocol ? protocol.restriction_policy(Protocol.CustomWorkflow) : null

    visible: protocol !== null && !(policy !== null && policy.hidden)
    Layout.fillWidth: true
    //% "Workflow"
    title: qsTrId("protocol-custom-workflow")

    CustomWorkflowEditor {
        objectName: "customWorkflowEditor"
        protocol: container.protocol
        stepsModel: ProtocolController.workflow_steps_model
    }
}
