import QtQuick
import QtTest
import Orvane.App
import Orvane.TestSupport

// Screenshots of the workflow editor with a readout step between two custom
// steps (one with a timer and a picture) and of the validation editor with two
// criteria (saved when ORV_SCREENSHOT_DIR is set).
Item {
    id: root
    width: 800
    height: 1000

    Component {
        id: workflowComponent
        CustomWorkflowSetup {
            x: 20
            y: 20
            width: 720
            protocol: ProtocolController.current_protocol
        }
    }

    Component {
        id: validationComponent
        AssayValidationSetup {
            x: 20
            y: 20
            width: 720
            protocol: ProtocolController.current_protocol
        }
    }

    // The step's picture: a small gradient with a mark on it.
    Component {
        id: pictureComponent
        Rectangle {
            width: 320
            height: 160
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: "#2a9d8f" }
                GradientStop { position: 1; color: "#e9c46a" }
            }
            Rectangle {
                anchors.centerIn: parent
                width: 60
                height: 60
                radius: 30
                color: "#264653"
            }
        }
    }

    TestCase {
        name: "WorkflowValidationScreenshots"
        when: windowShown

        // The roles of the validation model.
        readonly property int nameRole: 0
        readonly property int enabledRole: 257

        function init() {
            failOnWarning(/.*/)
            ProtocolController.create_protocol()
            verify(ProtocolController.current_protocol)
        }

        // The picture as an image value, to be stored in a step.
        function pictureImage() {
            const picture = createTemporaryObject(pictureComponent, root)
            let image = null
            verify(picture.grabToImage(result => image = result.image))
            tryVerify(() => image !== null, 5000, "the picture is drawn")
            picture.visible = false
            return image
        }

        function setStep(row, role, value) {
            const steps = ProtocolController.workflow_steps_model
            verify(steps.setData(steps.index(row, 0), value, role))
        }

        // Waits until the card has grown to its content and every field
        // that holds text shows its placeholder on its border.
        function settled(setup, fieldNames) {
            const holder = findChild(setup, "contentHolder")
            tryVerify(() => holder.implicitHeight === holder.contentItem.implicitHeight, 5000, "the card has grown")
            for (const name of fieldNames) {
                for (const field of fieldsNamed(setup, name)) {
                    if (field.length === 0 || field.placeholderText === "")
                        continue
                    const placeholder = findChild(field, "placeholder")
                    const scale = findChild(field, "placeholderScale")
                    tryVerify(() => scale.xScale === placeholder.displacedScale, 5000, name + " shows its placeholder")
                }
            }
        }

        // The items named `name` in the rows of the setup's list.
        function fieldsNamed(setup, name) {
            const list = findChild(setup, "workflowStepList") || findChild(setup, "validationList")
            const found = []
            for (let row = 0; row < list.count; ++row)
                found.push(findChild(list.itemAtIndex(row), name))
            return found
        }

        function test_screenshot_workflow_editor() {
            const steps = ProtocolController.workflow_steps_model
            steps.add_step(StepsModel.CustomStep, 0)
            setStep(0, StepsModel.Name, "Prepare the sample")
            setStep(0, StepsModel.Description, "Pipette 100 µl of the sample into a clean cuvette and close it.")
            setStep(0, StepsModel.WaitTimeEnabled, true)
            setStep(0, StepsModel.ImageEnabled, true)
            setStep(0, StepsModel.Image, pictureImage())
            steps.add_step(StepsModel.CustomStep, 2)
            setStep(2, StepsModel.Name, "Clean up")

            const setup = createTemporaryObject(workflowComponent, root)
            const list = findChild(setup, "workflowStepList")
            tryCompare(list, "count", 3)
            tryVerify(() => list.itemAtIndex(2) !== null)
            tryCompare(findChild(list.itemAtIndex(0), "workflowStepUnit"), "currentIndex", 1)
            tryCompare(findChild(list.itemAtIndex(0), "imageItem"), "has_image", true)
            settled(setup, ["workflowStepHeadline", "workflowStepDescription", "workflowStepWaitTime"])
            verify(setup.y + setup.height < root.height)
            // No button shows a hover tint.
            mouseMove(root, root.width - 1, root.height - 1)
            waitForRendering(setup)
            verify(TestSupport.save_screenshot(root, "workflow-editor"))
        }

        function test_screenshot_validation_editor() {
            const protocol = ProtocolController.current_protocol
            protocol.withBlank = true
            const criteria = ProtocolController.validationModel
            verify(criteria.insertRow(0))
            verify(criteria.insertRow(1))
            criteria.setData(criteria.index(0, 0), "Blank below 0.1", nameRole)
            criteria.data(criteria.index(0, 0), 258).text = "BK[0]<0.1"
            criteria.setData(criteria.index(1, 0), "Readout in range", nameRole)
            criteria.setData(criteria.index(1, 0), false, enabledRole)
            criteria.data(criteria.index(1, 0), 258).text = "OD[0]>0.2&OD[0]<2"

            const setup = createTemporaryObject(validationComponent, root)
            const list = findChild(setup, "validationList")
            tryCompare(list, "count", 2)
            tryVerify(() => list.itemAtIndex(1) !== null)
            settled(setup, ["validationName"])
            mouseMove(root, root.width - 1, root.height - 1)
            waitForRendering(setup)
            verify(TestSupport.save_screenshot(root, "validation-editor"))
        }
    }
}
