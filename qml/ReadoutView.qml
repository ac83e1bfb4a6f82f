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

            Label {
                id: chooseLabel
                objectName: "chooseProtocolPrompt"
                visible: !view.hasProtocolErrors
                anchors.verticalCenter: parent.verticalCenter
                anchors.left: parent.right
                anchors.leftMargin: 64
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
                width: 438
                height: contentHeight
                interactive: false
                model: ReadoutController.currentProtocolErrorsList

                delegate: Column {
                    required property string modelData
                    width: 438

                    L.WarningPane {
                        objectName: "protocolErrorPane"
                        visible: true
                        width: 438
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
                ScrollBar.horizontal.policy: ScrollBar.AlwaysOff
                ScrollBar.vertical: L.ScrollBar {
                    view: setupScroll
                }
                contentWidth: availableWidth
                contentHeight: quickSetup.height + 2 * L.Theme.spacing + runPane.height + L.Theme.spacing

                // Made only while the page is asked for, which happens only
                // for a plate absorbance protocol: the setup takes no other.
                Loader {
                    id: quickSetup
                    objectName: "quickProtocolSetup"
                    x: L.Theme.spacing
                    y: L.Theme.spacing
                    width: setupScroll.availableWidth - 2 * L.Theme.spacing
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

        Item {
            id: runningReadout
            objectName: "runningReadout"
        }
    }
}
