import QtQuick
import QtQuick.Layouts
import QtQuick.Controls
import QtQuick.Controls.Material
import Orvane.Lumivo as L
import Orvane.App

// The workspace's readout page: the readers found on the left; on the right
// the attach prompt, the protocols of the chosen reader, the quick setup of a
// readout without protocol, or the chosen reader's running job.
RowLayout {
    id: view
    objectName: "readoutView"

    readonly property bool hasDevice: ReadoutController.current_device !== null
    readonly property bool hasActiveWorkflow: hasDevice && ReadoutController.current_workflow !== null
    readonly property bool hasProtocolErrors: ReadoutController.currentProtocolErrorsList.length > 0
    property bool quickProtocolNeedsSetup: false

    readonly property QtObject readoutStackTarget: QtObject {
        readonly property int selectDevicePrompt: 0
        readonly property int protocolSelection: 1
        readonly property int protocolSetup: 2
        readonly property int readout: 3
    }

    spacing: 16

    // The width the quick setup and the running readout are laid out for:
    // their column at the window's design size of 1280 px. A narrower page
    // scrolls sideways to the rest.
    readonly property real designContentWidth: 754

    Connections {
        target: ReadoutController
        function onCurrent_device_changed() {
            view.quickProtocolNeedsSetup = false
        }
    }

    // Only a plate protocol can be completed in the quick setup; any other
    // protocol with errors stays in the list with its error texts.
    function needsQuickSetup() {
        return view.hasProtocolErrors && ReadoutController.current_protocol instanceof KelvantProtocol
    }

    function startProtocol(protocol) {
        ReadoutController.set_current_protocol(protocol)
        ReadoutController.start_workflow()
    }

    function startWithoutProtocol() {
        ReadoutController.set_default_device_protocol()
        if (!view.hasProtocolErrors)
            ReadoutController.start_workflow()
        else if (needsQuickSetup())
            view.quickProtocolNeedsSetup = true
    }

    function runQuickSetup() {
        ReadoutController.start_workflow()
        if (ReadoutController.current_protocol)
            ReadoutController.current_protocol.isNew = false
    }

    Item {
        id: deviceColumn
        objectName: "deviceColumn"
        Layout.fillHeight: true
        Layout.minimumWidth: 300
        Layout.preferredWidth: 300

        ViewContainer {
            id: deviceContainer
            objectName: "deviceContainer"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.topMargin: L.Theme.spacing
            anchors.bottomMargin: -L.Theme.spacing
            //% "Device"
            title: qsTrId("title-device-list")
            Material.background: L.Theme.semiShadedBackground
            clipContent: false

            ScrollView {
                id: deviceScroll
                objectName: "deviceScroll"
                clip: true
                Layout.leftMargin: -L.Theme.spacing
                Layout.rightMargin: -L.Theme.spacing
                Layout.fillWidth: true
                Layout.fillHeight: true
                ScrollBar.horizontal.policy: ScrollBar.AlwaysOff
                ScrollBar.vertical: L.ScrollBar {
                    view: deviceScroll
                }

                ListView {
                    id: deviceList
                    objectName: "deviceList"
                    model: ReadoutController.devices
                    // The current reader is the controller's. A current row of
                    // the list's own (row 0 by default) can be made, while the
                    // page is built hidden, as a second copy of the top entry
                    // that is not placed with the others: a click aimed at that
                    // copy missed the top entry shown.
                    currentIndex: -1
                    spacing: L.Theme.spacing
                    leftMargin: L.Theme.spacing
                    rightMargin: L.Theme.spacing
                    topMargin: L.Theme.spacing
                    footer: Item { height: L.Theme.verticalMargin }

                    delegate: ReadoutDeviceDelegate {
                        width: deviceList.width - deviceList.leftMargin - deviceList.rightMargin
                    }
                }
            }
        }
    }

    StackLayout {
        id: readoutStack
        objectName: "readoutStack"
        Layout.fillWidth: true
        Layout.fillHeight: true
        currentIndex: view.hasActiveWorkflow ? view.readoutStackTarget.readout
            : view.hasDevice ? (view.quickProtocolNeedsSetup ? view.readoutStackTarget.protocolSetup
                                                           : view.readoutStackTarget.protocolSelection)
            : view.readoutStackTarget.selectDevicePrompt

        Item {
            id: attachPrompt
            objectName: "attachPrompt"

            L.Icon {
                id: promptIcon
                objectName: "attachPromptIcon"
                anchors.horizontalCenter: attachLabel.horizontalCenter
                anchors.bottom: attachLabel.top
                anchors.bottomMargin: L.Theme.verticalMargin
                name: "plugs"
                weight: L.Icon.Regular
                size: 50
            }

            Label {
                id: attachLabel
                objectName: "attachPromptLabel"
                anchors.verticalCenter: parent.verticalCenter
                anchors.left: parent.left
                anchors.leftMargin: 100
                font: L.Theme.font.heading
                color: L.Theme.shadedForeground
                //% "Attach Device"
                text: qsTrId("prompt-attach-device")
            }

            // Shows the prompt icon's settings and changes them.
            ColumnLayout {
                objectName: "iconTuningPanel"
                anchors.horizontalCenter: attachLabel.horizontalCenter
                anchors.top: attachLabel.bottom

                // The kit icon always draws with the curve renderer, so the
                // choice has no effect.
                L.CheckBox {
                    objectName: "iconCurveRenderer"
                    text: "CurveRenderer"
                    checked: true
                }
                SpinBox {
                    objectName: "iconSize"
                    editable: true
                    from: 1
                    to: 128
                    value: promptIcon.size
                    onValueModified: promptIcon.size = value
                }
                SpinBox {
                    id: weightBox
                    objectName: "iconWeight"
                    readonly property var weightNames: ["Regular", "Bold", "Light", "Thin", "Fill"]
                    from: 0
                    to: 4
                    value: promptIcon.weight
                    textFromValue: value => weightNames[value] ?? ""
                    valueFromText: text => Math.max(0, weightNames.indexOf(text))
                    onValueModified: promptIcon.weight = value
                }
                L.TextField {
                    objectName: "iconName"
                    text: promptIcon.name
                    onTextEdited: promptIcon.name = text
                    Layout.fillWidth: true
                }
            }
        }

        Item {
            id: protocolPage
            objectName: "protocolSelection"
            Layout.fillHeight: true
            Layout.maximumWidth: 300

            DocumentSelector {
                id: protocolSelector
                objectName: "protocolSelector"
                anchors.fill: parent
                //% "Protocols"
                title: qsTrId("protocols-title")
                model: ReadoutController.protocols
                newVisible: false
                importVisible: false
                //% "Untitled Protocol"
                defaultName: qsTrId("untitled-protocol-name")
                documentFromModelData: modelData => modelData.protocol
                currentDocument: ReadoutController.current_protocol ?? ProtocolController.current_protocol
                topButton.visible: true
                //% "Readout without Protocol"
                topButton.text: qsTrId("readout-without-protocol")
                topButton.icon.name: "play"
                onFilterTextChanged: ReadoutController.protocols.filter = filterText
                onSortingValueChanged: ReadoutController.protocols.sorting = sortingValue
                onItemClicked: modelData => view.startProtocol(modelData.protocol)
                onTopButtonClicked: view.startWithoutProtocol()

                Binding {
                    target: protocolSelector
                    property: "filterText"
                    value: ReadoutController.protocols.filter
                }
                Binding {
                    target: protocolSelector
                    property: "sortingValue"
                    value: ReadoutController.protocols.sorting
                }
            }

            L.Icon {
                objectName: "chooseProtocolIcon"
                visible: !view.hasProtocolErrors
                anchors.horizontalCenter: chooseLabel.horizontalCenter
                anchors.bottom: chooseLabel.top
                anchors.bottomMargin: L.Theme.verticalMargin
                name: "clipboard"
                weight: L.Icon.Light
                size: 50
            }

            // The room right of the list, where the prompt and the errors
            // stand: on a narrow page the prompt wraps and the errors narrow.
            readonly property real besideWidth: readoutStack.width - width

            Label {
                id: chooseLabel
                objectName: "chooseProtocolPrompt"
                visible: !view.hasProtocolErrors
                anchors.verticalCenter: parent.verticalCenter
                anchors.left: parent.right
                anchors.leftMargin: Math.max(L.Theme.spacing,
                                             Math.min(64, protocolPage.besideWidth - implicitWidth - L.Theme.spacing))
                width: Math.min(implicitWidth, protocolPage.besideWidth - anchors.leftMargin - L.Theme.spacing)
                wrapMode: Text.Wrap
                font: L.Theme.font.heading
                color: L.Theme.shadedForeground
                //% "Choose Protocol"
                text: qsTrId("prompt-choose-protocol")
            }

            ListView {
                id: errorList
                objectName: "protocolErrorList"
                anchors.left: parent.right
                anchors.leftMargin: view.spacing
                anchors.top: parent.top
                anchors.topMargin: view.spacing
                width: Math.min(438, protocolPage.besideWidth - 2 * view.spacing)
                height: contentHeight
                interactive: false
                model: ReadoutController.currentProtocolErrorsList

                delegate: Column {
                    required property string modelData
                    width: ListView.view.width

                    L.WarningPane {
                        objectName: "protocolErrorPane"
                        visible: true
                        width: parent.width
                        height: Math.max(70, implicitHeight)
                        text: parent.modelData
                    }
                    Item {
                        width: 1
                        height: L.Theme.spacing
                    }
                }
            }
        }

        Item {
            id: setupPage
            objectName: "protocolSetup"

            ScrollView {
                id: setupScroll
                objectName: "quickSetupScroll"
                anchors.fill: parent
                ScrollBar.vertical: L.ScrollBar {
                    view: setupScroll
                }
                ScrollBar.horizontal: L.ScrollBar {
                    view: setupScroll
                }
                contentWidth: quickSetup.width + 2 * L.Theme.spacing
                contentHeight: quickSetup.height + 2 * L.Theme.spacing + runPane.height + L.Theme.spacing

                // Made only while the page is asked for, which happens only
                // for a plate absorbance protocol: the setup takes no other.
                Loader {
                    id: quickSetup
                    objectName: "quickProtocolSetup"
                    x: L.Theme.spacing
                    y: L.Theme.spacing
                    width: Math.max(setupPage.width - 2 * L.Theme.spacing, view.designContentWidth)
                    active: view.quickProtocolNeedsSetup

                    sourceComponent: KvtQuickProtocolSetup {
                        device: ReadoutController.current_device
                        protocol: ReadoutController.current_protocol as KelvantProtocol
                    }
                }
            }

            L.GlassPane {
                id: runPane
                objectName: "quickSetupActionPane"
                backdropSource: setupScroll
                radius: height
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.leftMargin: L.Theme.spacing + L.Theme.padding
                anchors.rightMargin: L.Theme.spacing + L.Theme.padding
                anchors.bottomMargin: L.Theme.spacing

                RowLayout {
                    L.Spacer {}
                    L.Button {
                        objectName: "quickSetupRun"
                        icon.name: "play"
                        //% "Run"
                        text: qsTrId("action-run")
                        onClicked: view.runQuickSetup()
                    }
                }
            }
        }

        // The chosen reader's running job: the workflow's steps, the current
        // instruction, the measurements, the kinetic plot and the plate heat
        // map, an error with its description, and the actions that move the
        // workflow on. Every region follows the current workflow; without one
        // each binding takes its neutral value and the regions hide.
        Item {
            id: runningReadout
            objectName: "runningReadout"

            readonly property BaseWorkflow workflow: ReadoutController.current_workflow

            function isValidDate(value) {
                return value instanceof Date && !isNaN(value.getTime())
            }

            ScrollView {
                id: readoutScroll
                objectName: "readoutScroll"
                anchors.fill: parent
                ScrollBar.vertical: L.ScrollBar {
                    view: readoutScroll
                }
                ScrollBar.horizontal: L.ScrollBar {
                    view: readoutScroll
                }
                contentWidth: readoutContent.width + 2 * L.Theme.spacing
                contentHeight: readoutContent.implicitHeight + 2 * L.Theme.spacing + readoutActionPane.height
                               + readoutActionPane.anchors.bottomMargin + L.Theme.padding

                ColumnLayout {
                    id: readoutContent
                    objectName: "readoutContent"
                    x: L.Theme.spacing
                    y: L.Theme.spacing
                    width: Math.max(runningReadout.width - 2 * L.Theme.spacing, view.designContentWidth)
                    spacing: L.Theme.spacing

                    AssaySynopsis {
                        assay: runningReadout.workflow?.assay ?? null
                    }

                    ViewContainer {
                        objectName: "protocolWorkflow"
                        //% "Protocol Workflow"
                        title: qsTrId("protocol-workflow-title")
                        Layout.fillWidth: true
                        Layout.fillHeight: true

                        ColumnLayout {
                            id: measurementsLayout
                            objectName: "measurementsLayout"
                            spacing: L.Theme.verticalMargin

                            readonly property var workflow: runningReadout.workflow
                            readonly property StepsModel stepsModel: workflow?.stepsModel ?? null
                            readonly property var stepIndex: stepsModel ? stepsModel.index(workflow.step, 0)
                                                                        : undefined
                            readonly property int stepType: stepData(StepsModel.Type) ?? StepsModel.ReadoutStep
                            // A copy: a list read straight from the workflow
                            // would still refer to it once the job has gone.
                            readonly property var subSteps: workflow ? Array.from(workflow.subSteps) : []
                            readonly property string subStepDescription: workflow?.currentSubStepDescription ?? ""
                            readonly property string description: stepData(StepsModel.Description) ?? ""
                            readonly property string fullDescription: [description, subStepDescription]
                                                                      .join("\n\n").trim()
                            readonly property bool customImageEnabled: stepData(StepsModel.ImageEnabled) === true
                            readonly property var protocol: workflow?.assay?.protocol ?? null
                            readonly property bool isAutoMeasurement: protocol?.automaticMeasurement ?? true
                            readonly property bool withBlank: protocol?.withBlank === true
                            readonly property bool isKinetic: (workflow?.isKinetic ?? false)
                                                              && stepType === StepsModel.ReadoutStep
                            readonly property bool showKineticBlank: isKinetic && withBlank
                            readonly property bool showKineticStartMessage: workflow?.isKineticStartable ?? false
                            readonly property bool isLastSubStep: subSteps.length === 0
                                                                  || (workflow?.currentSubStep ?? 0) >= subSteps.length - 1
                            readonly property bool showKineticGraph: isKinetic && isLastSubStep
                                                                     && runningReadout.isValidDate(workflow?.timerStartTime)

                            readonly property bool error: workflow?.error ?? false
                            readonly property bool needsConfirmation: workflow?.needsConfirmation ?? false

                            // The current step's value of a steps-model role;
                            // nothing for a step outside the model.
                            function stepData(role) {
                                return stepIndex ? stepsModel.data(stepIndex, role) : undefined
                            }

                            ScrollView {
                                id: stepScroll
                                objectName: "stepStrip"
                                visible: (measurementsLayout.stepsModel ? measurementsLayout.stepsModel.rowCount() : 0) > 1
                                         || measurementsLayout.isKinetic
                                         || (measurementsLayout.stepType === StepsModel.ReadoutStep
                                             && measurementsLayout.subSteps.length > 0)
                                clip: true
                                contentWidth: readoutProgress.width + 2 * L.Theme.spacing
                                contentHeight: readoutProgress.height + 2 * L.Theme.spacing
                                ScrollBar.vertical.policy: ScrollBar.AlwaysOff
                                ScrollBar.horizontal: L.ScrollBar {
                                    view: stepScroll
                                    orientation: Qt.Horizontal
                                }
                                Layout.alignment: Qt.AlignHCenter
                                Layout.preferredWidth: contentWidth
                                Layout.maximumWidth: measurementsLayout.width
                                Layout.fillHeight: true
                                Layout.preferredHeight: readoutProgress.implicitHeight + 2 * L.Theme.spacing

                                ReadoutProgress {
                                    id: readoutProgress
                                    objectName: "readoutProgress"
                                    x: L.Theme.spacing
                                    y: L.Theme.spacing
                                    width: implicitWidth
                                    height: implicitHeight
                                    step: measurementsLayout.workflow?.step ?? -1
                                    subStep: measurementsLayout.workflow?.currentSubStep ?? -1
                                    subSteps: measurementsLayout.subSteps
                                    progress: measurementsLayout.workflow?.progress ?? 0
                                    timerStartTime: measurementsLayout.workflow?.timerStartTime ?? new Date()
                                    timerEndTime: measurementsLayout.workflow?.timerEndTime ?? new Date()
                                    timerTotalSeconds: measurementsLayout.workflow?.timerTotalSeconds ?? 0
                                    subTimerStartTime: measurementsLayout.workflow?.subTimerStartTime ?? new Date()
                                    subTimerEndTime: measurementsLayout.workflow?.subTimerEndTime ?? new Date()
                                    subTimerTotalSeconds: measurementsLayout.workflow?.subTimerTotalSeconds ?? 0
                                    isKinetic: measurementsLayout.isKinetic
                                    model: measurementsLayout.stepsModel
                                }
                            }

                            Pane {
                                objectName: "readoutErrorPane"
                                visible: measurementsLayout.error
                                Material.background: L.Theme.warningBackground
                                Material.foreground: L.Theme.warningForeground
                                Layout.preferredWidth: 425
                                Layout.alignment: Qt.AlignHCenter
                                background: Rectangle {
                                    radius: L.Theme.radiusMedium
                                    color: L.Theme.warningBackground
                                }

                                RowLayout {
                                    anchors.left: parent.left
                                    anchors.right: parent.right
                                    spacing: L.Theme.spacing

                                    L.Icon {
                                        name: "warning"
                                        weight: L.Icon.Fill
                                        size: 36
                                        color: L.Theme.warningForeground
                                    }
                                    ColumnLayout {
                                        spacing: L.Theme.spacing
                                        Layout.fillWidth: true

                                        // The workflow composes both texts from its
                                        // own translations, escaping the device's
                                        // words, so markup here is its own.
                                        Label {
                                            objectName: "readoutErrorTitle"
                                            text: measurementsLayout.workflow?.errorTitle ?? ""
                                            wrapMode: Text.Wrap
                                            Layout.fillWidth: true
                                        }
                                        Label {
                                            objectName: "readoutErrorDescription"
                                            text: measurementsLayout.workflow?.errorDescription ?? ""
                                            wrapMode: Text.Wrap
                                            Layout.fillWidth: true
                                        }
                                    }
                                }
                            }

                            L.ImageItem {
                                id: stepImage
                                objectName: "readoutStepImage"
                                visible: measurementsLayout.customImageEnabled && has_image
                                Layout.preferredWidth: 425
                                Layout.preferredHeight: 425
                                Layout.alignment: Qt.AlignHCenter
                                // A step without a picture leaves the item empty.
                                Binding on image {
                                    when: measurementsLayout.stepData(StepsModel.Image) !== undefined
                                    value: measurementsLayout.stepData(StepsModel.Image)
                                }
                            }

                            ViewContainer {
                                id: kineticSampleContainer
                                objectName: "kineticSampleContainer"
                                visible: measurementsLayout.showKineticStartMessage || measurementsLayout.showKineticGraph
                                         || measurementsLayout.needsConfirmation
                                         || measurementsLayout.fullDescription !== ""
                                leftPadding: L.Theme.spacing
                                rightPadding: L.Theme.spacing
                                topPadding: L.Theme.spacing
                                bottomPadding: L.Theme.spacing
                                shadow.blurRadius: 10
                                shadow.opacity: 0.1
                                // No fill of its own; its content keeps the page's colour.
                                Material.background: "transparent"
                                Layout.preferredWidth: 625
                                Layout.alignment: Qt.AlignHCenter

                                RowLayout {
                                    spacing: L.Theme.spacing
                                    Material.background: L.Theme.background

                                    Label {
                                        objectName: "readoutInstruction"
                                        visible: (measurementsLayout.showKineticStartMessage
                                                  || measurementsLayout.needsConfirmation
                                                  || measurementsLayout.fullDescription !== "")
                                                 && !measurementsLayout.showKineticGraph
                                        text: measurementsLayout.fullDescription !== ""
                                              ? measurementsLayout.fullDescription
                                              : measurementsLayout.isAutoMeasurement
                                                //% "Insert the cuvette to start the kinetic measurement."
                                                ? qsTrId("instruction-kinetic-auto-start")
                                                //% "Insert the cuvette and press the run button to start the kinetic measurement."
                                                : qsTrId("instruction-kinetic-manual-start")
                                        textFormat: Text.PlainText
                                        wrapMode: Text.Wrap
                                        horizontalAlignment: Text.AlignHCenter
                                        Layout.fillWidth: true
                                    }

                                    L.Button {
                                        objectName: "readoutRun"
                                        visible: (measurementsLayout.showKineticStartMessage
                                                  && !measurementsLayout.isAutoMeasurement)
                                                 || measurementsLayout.needsConfirmation
                                        highlighted: true
                                        //% "Run"
                                        text: qsTrId("action-run")
                                        onClicked: {
                                            measurementsLayout.workflow?.confirm()
                                            measurementsLayout.workflow?.measure()
                                        }
                                    }

                                    Loader {
                                        id: kineticPlotLoader
                                        objectName: "kineticPlotLoader"
                                        visible: measurementsLayout.showKineticGraph
                                        active: visible && ReadoutController.currentKineticPlot !== null
                                        Layout.fillWidth: true
                                        Layout.fillHeight: true
                                        sourceComponent: PlotViewer {
                                            objectName: "kineticPlotViewer"
                                            implicitWidth: 400
                                            implicitHeight: 300
                                            showCurveList: false
                                            showLogXOption: false
                                            showLogYOption: false
                                            plot: ReadoutController.currentKineticPlot
                                        }
                                    }
                                }
                            }

                            ListView {
                                id: measurementsView
                                objectName: "measurementsView"
                                visible: (measurementsLayout.stepType === StepsModel.ReadoutStep
                                          && (!measurementsLayout.isKinetic || measurementsLayout.showKineticBlank))
                                         || measurementsLayout.stepType === StepsModel.TimerStep
                                model: measurementsLayout.workflow?.measurementModel ?? null
                                spacing: L.Theme.spacing
                                interactive: false
                                Layout.preferredWidth: 425
                                Layout.preferredHeight: contentHeight
                                Layout.alignment: Qt.AlignHCenter

                                delegate: ReadoutDataDelegate {
                                    required property int index
                                    required property int well_type
                                    objectName: "readoutEntry" + index
                                    width: measurementsView.width
                                    type: well_type
                                    timerMode: readoutProgress.timerRunning
                                    onRemoveTriggered: measurementsLayout.workflow?.delete_last_measurement()
                                    onMeasurementTriggered: measurementsLayout.workflow?.measure()
                                }

                                // A new row slides in from above and fades in,
                                // then takes the keys; a removed row fades out
                                // and slides up; the others move to their places.
                                add: Transition {
                                    id: addTransition
                                    SequentialAnimation {
                                        PropertyAction { property: "opacity"; value: 0 }
                                        NumberAnimation { property: "y"; from: -addTransition.ViewTransition.item.height }
                                        ScriptAction { script: addTransition.ViewTransition.item.forceActiveFocus() }
                                        NumberAnimation { property: "opacity"; from: 0; to: 1 }
                                    }
                                }
                                remove: Transition {
                                    id: removeTransition
                                    SequentialAnimation {
                                        NumberAnimation { property: "opacity"; from: 1; to: 0 }
                                        NumberAnimation { property: "y"; to: -removeTransition.ViewTransition.item.height }
                                    }
                                }
                                // Also ends the fade-in of a row whose addition
                                // this move interrupted.
                                displaced: Transition {
                                    NumberAnimation { property: "y" }
                                    NumberAnimation { property: "opacity"; to: 1 }
                                }
                            }

                            Loader {
                                id: plateResultLoader
                                objectName: "plateResultLoader"
                                visible: ReadoutController.plate_result_model !== null
                                active: visible
                                Layout.alignment: Qt.AlignHCenter
                                sourceComponent: PlateResultViewer {
                                    objectName: "readoutPlateResult"
                                    plateResultModel: ReadoutController.plate_result_model
                                }
                            }
                        }
                    }
                }
            }

            L.GlassPane {
                id: readoutActionPane
                objectName: "readoutActionPane"
                backdropSource: readoutScroll
                radius: height
                Material.background: L.Theme.shadedBackground
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.leftMargin: L.Theme.spacing + L.Theme.padding
                anchors.rightMargin: L.Theme.spacing + L.Theme.padding
                anchors.bottomMargin: L.Theme.spacing

                RowLayout {
                    readonly property var workflow: runningReadout.workflow
                    readonly property bool timerRunning: readoutProgress.timerRunning

                    L.Button {
                        objectName: "readoutAbort"
                        visible: !measurementsLayout.showKineticGraph || measurementsLayout.error
                        flat: true
                        Material.accent: L.Theme.errorForeground
                        icon.name: "hand"
                        //% "Abort"
                        text: qsTrId("action-abort")
                        onClicked: {
                            ReadoutController.abort_current_workflow()
                            view.quickProtocolNeedsSetup = false
                        }
                    }
                    L.Button {
                        objectName: "readoutRetry"
                        visible: measurementsLayout.error && (parent.workflow?.errorRecoverable ?? false)
                        //% "Retry"
                        text: qsTrId("action-retry")
                        onClicked: parent.workflow?.retry()
                    }
                    L.Button {
                        objectName: "readoutRunIndefinitely"
                        visible: measurementsLayout.isKinetic && !(parent.workflow?.isTimerInfinite ?? false)
                        highlighted: true
                        Material.accent: L.Theme.shadedForeground
                        Material.background: Material.primaryTextColor
                        icon.name: "infinity"
                        //% "Run Indefinitely"
                        text: qsTrId("action-run-indefinitely")
                        onClicked: parent.workflow?.run_infinitly()
                    }
                    L.Spacer {}
                    L.Button {
                        readonly property bool skipping: parent.workflow?.skipMeasurements ?? false
                        objectName: "readoutPause"
                        visible: measurementsLayout.isKinetic && parent.timerRunning
                        icon.name: skipping ? "play" : "pause"
                        iconWeight: skipping ? L.Icon.Bold : L.Icon.Fill
                        text: skipping
                              //% "Continue Measurements"
                              ? qsTrId("action-continue-measurements")
                              //% "Pause Measurements"
                              : qsTrId("action-pause-measurements")
                        onClicked: {
                            if (parent.workflow)
                                parent.workflow.skipMeasurements = !skipping
                        }
                    }
                    L.Button {
                        objectName: "readoutNext"
                        visible: (parent.workflow?.nextStepAvailable ?? false) && !measurementsLayout.error
                        icon.name: parent.timerRunning && !measurementsLayout.isKinetic ? "clock-clockwise" : "check"
                        text: measurementsLayout.isKinetic && parent.timerRunning
                              //% "Stop Kinetic"
                              ? qsTrId("action-stop-kinetic")
                              : parent.timerRunning
                                //% "Skip Timer"
                                ? qsTrId("action-skip-timer")
                                : readoutProgress.currentStep?.type === StepsModel.CustomStep
                                  //% "Next"
                                  ? qsTrId("action-next")
                                  //% "Finish Readout"
                                  : qsTrId("action-finish-readout")
                        onClicked: parent.workflow?.next_step()
                    }
                }
            }
        }
    }
}
