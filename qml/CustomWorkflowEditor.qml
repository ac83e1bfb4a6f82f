import QtQuick
import QtQuick.Layouts
import QtQuick.Controls
import QtQuick.Controls.Material
import Orvane.Lumivo as L
import Orvane.App

// The steps of a protocol's workflow as a list of cards: readout and timer
// steps that the analysis makes, and custom steps with headline, description,
// optional timer and optional picture that the user adds and deletes. Every
// edit goes to the steps model at once; names and descriptions when editing
// finishes. The protocol's lock on the custom workflow disables it all.
Item {
    id: workflowEditor
    objectName: "customWorkflowEditor"

    required property BaseProtocol protocol
    required property StepsModel stepsModel

    readonly property RestrictionPolicy policy: protocol ? protocol.restriction_policy(Protocol.CustomWorkflow) : null
    readonly property bool editable: protocol !== null && !(policy !== null && policy.read_only)

    readonly property int listWidth: 612
    readonly property int headlineWidth: 170
    readonly property int waitTimeWidth: 68

    // The units the unit box offers, with their length in seconds.
    readonly property var timeUnits: [
        //% "seconds"
        { text: qsTrId("unit-seconds"), unit: Protocol.Seconds, seconds: 1 },
        //% "minutes"
        { text: qsTrId("unit-minutes"), unit: Protocol.Minutes, seconds: 60 },
        //% "hours"
        { text: qsTrId("unit-hours"), unit: Protocol.Hours, seconds: 3600 }
    ]

    enabled: editable
    implicitWidth: column.implicitWidth
    implicitHeight: column.implicitHeight

    ColumnLayout {
        id: column
        anchors.fill: parent
        spacing: L.Theme.padding

        ListView {
            id: stepList
            objectName: "workflowStepList"
            Layout.preferredWidth: workflowEditor.listWidth
            Layout.preferredHeight: contentHeight
            interactive: false
            spacing: L.Theme.padding
            model: workflowEditor.stepsModel
            delegate: stepDelegate
        }

        Label {
            objectName: "workflowStepInfo"
            Layout.preferredWidth: workflowEditor.listWidth
            color: L.Theme.shadedForeground
            wrapMode: Text.WordWrap
            //% "Here you can design a workflow, which will guide you through your assay."
            text: qsTrId("protocol-workflow-step-info")
        }
    }

    Component {
        id: stepDelegate

        ColumnLayout {
            id: step

            required property int index
            required property var model

            readonly property bool isCustom: model.type === StepsModel.CustomStep
            readonly property bool isTimer: model.type === StepsModel.TimerStep
            readonly property bool hasTime: isTimer || (isCustom && model.wait_time_enabled === true)
            readonly property var stepUnit: model.wait_time_unit
            // The delegate's own unit; -1 until the step's is known.
            property int unit: -1

            function followStepUnit() {
                if (stepUnit !== undefined && stepUnit !== null)
                    unit = Number(stepUnit)
            }

            function showUnit() {
                unitBox.currentIndex = workflowEditor.timeUnits.findIndex(entry => entry.unit === unit)
            }

            // The seconds of the unit box's entry; 0 while it shows none.
            function selectedUnitSeconds() {
                return unitBox.currentIndex >= 0 ? workflowEditor.timeUnits[unitBox.currentIndex].seconds : 0
            }

            width: workflowEditor.listWidth
            spacing: L.Theme.padding

            onStepUnitChanged: stepUnitFollower.restart()
            Component.onCompleted: stepUnitFollower.restart()
            onUnitChanged: {
                if (unit >= 0 && stepUnit !== undefined && stepUnit !== null && unit !== Number(stepUnit))
                    model.wait_time_unit = unit
                unitShower.restart()
            }

            // The deferred calls belong to the delegate, so that they are
            // dropped with it when its step goes (Qt.callLater would still
            // run them, after the editor they read is gone).
            Timer {
                id: stepUnitFollower
                interval: 0
                onTriggered: step.followStepUnit()
            }
            Timer {
                id: unitShower
                interval: 0
                onTriggered: step.showUnit()
            }

            L.DashedButton {
                objectName: "workflowAddBefore"
                visible: step.index === 0 && workflowEditor.enabled
                Layout.preferredWidth: workflowEditor.listWidth
                icon.name: "plus"
                //% "Add Workflow Step"
                text: qsTrId("protocol-new-workflow-step")
                onClicked: workflowEditor.stepsModel.add_step(StepsModel.CustomStep, 0)
            }

            RowLayout {
                spacing: L.Theme.spacing
                Layout.fillWidth: true

                ViewContainer {
                    id: card
                    objectName: "workflowStepCard"
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignTop
                    leftPadding: L.Theme.spacing
                    rightPadding: L.Theme.spacing
                    topPadding: L.Theme.spacing
                    bottomPadding: L.Theme.spacing
                    shadow.blurRadius: 10
                    shadow.opacity: 0.1

                    GridLayout {
                        columns: 2
                        rowSpacing: L.Theme.spacing
                        columnSpacing: L.Theme.spacing

                        Label {
                            objectName: "workflowStepNumber"
                            Layout.row: 0
                            Layout.column: 0
                            Layout.alignment: Qt.AlignHCenter
                            Layout.preferredHeight: headlineField.implicitHeight
                            text: (step.index + 1) + "."
                            font: L.Theme.font.heading
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                        }

                        L.TextField {
                            id: headlineField
                            objectName: "workflowStepHeadline"
                            Layout.row: 0
                            Layout.column: 1
                            Layout.preferredWidth: workflowEditor.headlineWidth
                            selectByMouse: true
                            //% "Headline"
                            placeholderText: qsTrId("protocol-workflow-step-headline")
                            onEditingFinished: step.model.name = text

                            Binding on text {
                                when: !headlineField.activeFocus
                                value: step.model.name || ""
                                restoreMode: Binding.RestoreNone
                            }
                        }

                        Item {
                            Layout.row: 1
                            Layout.column: 0
                            implicitWidth: timerCheck.implicitWidth
                        }

                        L.TextArea {
                            id: descriptionArea
                            objectName: "workflowStepDescription"
                            Layout.row: 1
                            Layout.column: 1
                            Layout.fillWidth: true
                            Layout.preferredWidth: 0
                            verticalAlignment: TextEdit.AlignTop
                            wrapMode: TextEdit.Wrap
                            // A stored document's text: markup in it is shown as typed.
                            textFormat: TextEdit.PlainText
                            selectByMouse: true
                            tabChangesFocus: true
                            //% "Description"
                            placeholderText: qsTrId("protocol-workflow-description")
                            onEditingFinished: step.model.description = text

                            Binding on text {
                                when: !descriptionArea.activeFocus
                                value: step.model.description || ""
                                restoreMode: Binding.RestoreNone
                            }
                        }

                        L.CheckBox {
                            id: timerCheck
                            objectName: "workflowStepTimerCheck"
                            Layout.row: 2
                            Layout.column: 0
                            Layout.alignment: Qt.AlignBaseline
                            Layout.preferredHeight: headlineField.implicitHeight
                            visible: step.isCustom
                            topInset: 0
                            bottomInset: 0
                            checked: step.model.wait_time_enabled === true
                            onToggled: step.model.wait_time_enabled = checked
                        }

                        Item {
                            Layout.row: 2
                            Layout.column: 0
                            visible: step.isTimer
                            implicitWidth: timerCheck.implicitWidth
                        }

                        RowLayout {
                            objectName: "workflowStepTimerRow"
                            Layout.row: 2
                            Layout.column: 1
                            visible: step.isCustom || step.isTimer
                            spacing: L.Theme.spacing

                            Label {
                                //% "Timer"
                                text: qsTrId("protocol-workflow-step-timer")
                            }

                            L.TextField {
                                id: waitTimeField
                                objectName: "workflowStepWaitTime"
                                visible: step.hasTime
                                Layout.preferredWidth: workflowEditor.waitTimeWidth
                                horizontalAlignment: TextInput.AlignRight
                                inputMethodHints: Qt.ImhDigitsOnly
                                validator: IntValidator { bottom: 0 }
                                onEditingFinished: {
                                    const seconds = step.selectedUnitSeconds()
                                    if (acceptableInput && seconds > 0)
                                        step.model.wait_time_in_sec = Number(text) * seconds
                                }

                                Binding on text {
                                    when: !waitTimeField.activeFocus
                                    value: {
                                        const seconds = step.selectedUnitSeconds()
                                        if (!workflowEditor.enabled || seconds === 0)
                                            return "0"
                                        return String(Math.ceil(Number(step.model.wait_time_in_sec || 0) / seconds))
                                    }
                                    restoreMode: Binding.RestoreNone
                                }
                            }

                            L.ComboBox {
                                id: unitBox
                                objectName: "workflowStepUnit"
                                visible: step.hasTime
                                model: workflowEditor.timeUnits
                                textRole: "text"
                                valueRole: "unit"
                                currentIndex: -1
                                onActivated: index => step.unit = workflowEditor.timeUnits[index].unit
                            }
                        }

                        L.CheckBox {
                            id: imageCheck
                            objectName: "workflowStepImageCheck"
                            Layout.row: 3
                            Layout.column: 0
                            Layout.alignment: Qt.AlignTop
                            visible: step.isCustom
                            topInset: 0
                            bottomInset: 0
                            checked: step.model.image_enabled === true
                            onToggled: step.model.image_enabled = checked
                        }

                        RowLayout {
                            objectName: "workflowStepImageRow"
                            Layout.row: 3
                            Layout.column: 1
                            visible: step.isCustom
                            spacing: L.Theme.spacing

                            Label {
                                Layout.alignment: Qt.AlignTop
                                //% "Image"
                                text: qsTrId("protocol-workflow-step-image")
                            }

                            L.ImageSelector {
                                objectName: "workflowStepImage"
                                visible: step.model.image_enabled === true
                                //% "Image"
                                placeHolderText: qsTrId("protocol-workflow-step-image")
                                //% "Select Image"
                                dialogTitle: qsTrId("file-dialog-title-open-image")
                                //% "Images"
                                dialogNameFilters: [qsTrId("file-dialog-filter-images") + " (*.jpg *.jpeg *.png *.bmp *.gif)"]
                                image: step.model.image
                                onSelectedFileChanged: workflowEditor.stepsModel.set_custom_image(selectedFile, step.index)
                            }
                        }
                    }
                }

                L.Button {
                    id: deleteButton
                    objectName: "workflowDeleteStep"
                    Layout.alignment: Qt.AlignTop
                    visible: step.isCustom && workflowEditor.enabled
                    flat: true
                    Material.accent: L.Theme.errorForeground
                    icon.name: "trash"
                    //% "Delete Workflow Step"
                    toolTip.text: qsTrId("action-delete-workflow-step")
                    onClicked: workflowEditor.stepsModel.remove_step(step.index)
                }

                // Keeps every card as wide as those with a delete button.
                Item {
                    Layout.preferredWidth: deleteButton.implicitWidth
                    visible: !deleteButton.visible
                }
            }

            L.DashedButton {
                objectName: "workflowAddAfter"
                visible: workflowEditor.enabled
                Layout.preferredWidth: workflowEditor.listWidth
                icon.name: "plus"
                //% "Add Workflow Step"
                text: qsTrId("protocol-new-workflow-step")
                onClicked: workflowEditor.stepsModel.add_step(StepsModel.CustomStep, step.index + 1)
            }
        }
    }
}
