import QtQuick
import QtQuick.Layouts
import QtQuick.Controls
import Orvane.Lumivo as L
import Orvane.App

// The device parameters of a 96-well fluorescence protocol: filter set,
// integration time (a preset or a custom number of milliseconds), readout
// orientation, measurement method and automatic measurement. Each row
// follows the protocol's editing lock.
Item {
    id: control

    property FendrixProtocol protocol: null
    // Given by the setup view like to every device parameter editor; unused.
    property Item focusTarget: null

    readonly property bool customIntegrationTime: integrationBox.currentIndex === control.customIndex
    readonly property var filterSetModel: [
        {
            //% "Green Channel"
            text: qsTrId("flu-filter-set-green-channel"),
            secondaryText: "Ex 426-498 nm, Em 507-584 nm",
            excitation_lower: 426,
            excitation_upper: 498,
            measurement_lower: 507,
            measurement_upper: 584
        }
    ]

    // The presets in milliseconds; "Custom" stands for any other time.
    readonly property var integrationTimeModel: [
        {
            //% "Rapid"
            text: qsTrId("integration-preset-rapid"),
            value: 100
        },
        {
            //% "Sensitive"
            text: qsTrId("integration-preset-sensitive"),
            value: 2000
        },
        {
            //% "Ultra-sensitive"
            text: qsTrId("integration-time-ultra-sensitive"),
            value: 20000
        },
        {
            //% "Custom"
            text: qsTrId("flu-integration-time-custom"),
            value: -1
        }
    ]
    // The protocol's orientation values.
    readonly property var orientationModel: [
        {
            //% "Auto"
            text: qsTrId("workflow-orientation-auto"),
            value: 0
        },
        {
            //% "Top Readout"
            text: qsTrId("workflow-orientation-top"),
            value: 1
        },
        {
            //% "Bottom Readout"
            text: qsTrId("workflow-orientation-bottom"),
            value: 2
        }
    ]

    readonly property int customIndex: 3
    readonly property bool hasProtocol: protocol !== null
    readonly property bool showsValues: visible && hasProtocol

    readonly property bool filterSetHidden: hasProtocol && protocol.restriction_policy(Protocol.FilterSet).hidden
    readonly property bool filterSetReadOnly: hasProtocol && protocol.restriction_policy(Protocol.FilterSet).read_only
    readonly property bool timeHidden: hasProtocol
                                       && protocol.restriction_policy(Protocol.FluorescenceIntegrationTime).hidden
    readonly property bool timeReadOnly: hasProtocol
                                         && protocol.restriction_policy(Protocol.FluorescenceIntegrationTime).read_only
    readonly property bool orientationHidden: hasProtocol
                                              && protocol.restriction_policy(Protocol.ReadoutOrientation).hidden
    readonly property bool orientationReadOnly: hasProtocol
                                                && protocol.restriction_policy(Protocol.ReadoutOrientation).read_only
    readonly property bool methodHidden: hasProtocol
                                         && protocol.restriction_policy(Protocol.MeasurementMethod).hidden
    readonly property bool autoHidden: hasProtocol
                                       && protocol.restriction_policy(Protocol.AutomaticMeasurement).hidden
    readonly property bool autoReadOnly: hasProtocol
                                         && protocol.restriction_policy(Protocol.AutomaticMeasurement).read_only

    function filterSetMatches(entry, protocolFilterSet) {
        return !!entry && !!protocolFilterSet
                && entry.excitation_lower === Number(protocolFilterSet.excitation_lower)
                && entry.excitation_upper === Number(protocolFilterSet.excitation_upper)
                && entry.measurement_lower === Number(protocolFilterSet.measurement_lower)
                && entry.measurement_upper === Number(protocolFilterSet.measurement_upper)
    }

    function storeFilterSet(entry) {
        protocol.set_filter_set(entry.excitation_lower, entry.excitation_upper,
                                entry.measurement_lower, entry.measurement_upper)
    }

    // A protocol without a filter set gets the first one offered, whether or
    // not the lock lets the user see or change it. `offered` is the editor's
    // own list unless the caller names another one.
    function applyFilterSetIfNoneIsSelected(offered = filterSetModel) {
        if (!protocol || offered.length === 0 || protocol.filterSets.length > 0)
            return
        storeFilterSet(offered[0])
    }

    function selectedFilterSetIndex() {
        const sets = protocol ? protocol.filterSets : []
        if (sets.length === 0)
            return -1
        return filterSetModel.findIndex(entry => filterSetMatches(entry, sets[0]))
    }

    objectName: "fluDeviceParameterEditor"
    implicitWidth: column.implicitWidth
    implicitHeight: column.implicitHeight
    Layout.fillWidth: true

    ColumnLayout {
        id: column
        anchors.fill: parent
        spacing: L.Theme.spacing

        RowLayout {
            objectName: "fluFilterSetRow"
            spacing: L.Theme.spacing
            visible: control.hasProtocol && !control.filterSetHidden

            Component.onCompleted: control.applyFilterSetIfNoneIsSelected()

            Label {
                //% "Filter Set"
                text: qsTrId("flu-filter-set")
            }

            L.ComboBox {
                id: filterSetBox
                objectName: "fluFilterSetBox"
                enabled: !control.filterSetReadOnly
                textRole: "text"
                secondaryTextRole: "secondaryText"
                model: control.filterSetModel

                Binding on currentIndex {
                    when: control.showsValues
                    value: control.selectedFilterSetIndex()
                    delayed: true
                }

                onActivated: index => {
                    if (control.protocol && index >= 0 && index < control.filterSetModel.length)
                        control.storeFilterSet(control.filterSetModel[index])
                }
            }
        }

        RowLayout {
            objectName: "fluIntegrationTimeRow"
            spacing: L.Theme.spacing
            visible: control.hasProtocol && !control.timeHidden

            Label {
                //% "Integration Time"
                text: qsTrId("flu-integration-time")
            }

            L.ComboBox {
                id: integrationBox
                objectName: "fluIntegrationTimeBox"
                enabled: !control.timeReadOnly
                textRole: "text"
                valueRole: "value"
                model: control.integrationTimeModel

                Binding on currentIndex {
                    when: control.showsValues
                    value: {
                        const time = control.protocol ? control.protocol.integrationTime : -1
                        const preset = control.integrationTimeModel.findIndex(entry => entry.value >= 0 && entry.value === time)
                        return preset >= 0 ? preset : control.customIndex
                    }
                    delayed: true
                }

                onActivated: index => {
                    const value = control.integrationTimeModel[index].value
                    if (control.protocol && value >= 0)
                        control.protocol.integrationTime = value
                }
            }
        }

        RowLayout {
            objectName: "fluCustomTimeRow"
            spacing: L.Theme.spacing
            visible: control.hasProtocol && control.customIntegrationTime && !control.timeHidden

            Label {
                //% "Integration Time (ms)"
                text: qsTrId("flu-integration-time-ms")
            }

            L.TextField {
                id: customTimeField
                objectName: "fluCustomTimeField"
                enabled: !control.timeReadOnly
                horizontalAlignment: TextInput.AlignRight
                inputMethodHints: Qt.ImhDigitsOnly
                validator: IntValidator {
                    bottom: 1
                    top: 65535
                }
                Layout.preferredWidth: 80

                Binding on text {
                    when: !customTimeField.activeFocus
                    value: control.protocol ? String(control.protocol.integrationTime) : ""
                    restoreMode: Binding.RestoreNone
                }

                onEditingFinished: {
                    if (control.protocol && acceptableInput)
                        control.protocol.integrationTime = parseInt(text, 10)
                }
            }
        }

        RowLayout {
            objectName: "fluOrientationRow"
            spacing: L.Theme.spacing
            visible: control.hasProtocol && !control.orientationHidden

            Label {
                //% "Readout Orientation"
                text: qsTrId("flu-readout-orientation")
            }

            L.ComboBox {
                id: orientationBox
                objectName: "fluOrientationBox"
                enabled: !control.orientationReadOnly
                textRole: "text"
                valueRole: "value"
                model: control.orientationModel

                Binding on currentIndex {
                    when: control.showsValues
                    value: {
                        const orientation = control.protocol ? Number(control.protocol.orientation) : -1
                        return control.orientationModel.findIndex(entry => entry.value === orientation)
                    }
                    delayed: true
                }

                onActivated: index => {
                    if (control.protocol && index >= 0)
                        control.protocol.orientation = control.orientationModel[index].value
                }
            }
        }

        L.Divider {
            objectName: "fluMethodDivider"
            gradiated: true
            Layout.fillWidth: true
            visible: control.hasProtocol && !control.methodHidden
                     && (!control.filterSetHidden || !control.timeHidden || !control.orientationHidden)
        }

        MeasurementMethodEditor {
            objectName: "fluMeasurementMethodEditor"
            protocol: control.protocol
            visible: control.hasProtocol && !control.methodHidden
            Layout.fillWidth: true
        }

        L.Divider {
            objectName: "fluAutoMeasureDivider"
            gradiated: true
            Layout.fillWidth: true
            visible: control.hasProtocol && !control.methodHidden && !control.autoHidden
        }

        RowLayout {
            objectName: "fluAutoMeasureRow"
            spacing: L.Theme.spacing
            visible: control.hasProtocol && !control.autoHidden

            L.CheckBox {
                id: autoCheck
                objectName: "fluAutoMeasureCheck"
                enabled: !control.autoReadOnly
                Layout.alignment: Qt.AlignTop | Qt.AlignLeft
                checked: control.protocol ? control.protocol.automaticMeasurement : false
                onToggled: {
                    if (control.protocol)
                        control.protocol.automaticMeasurement = checked
                    checked = Qt.binding(() => control.protocol ? control.protocol.automaticMeasurement : false)
                }
            }

            ColumnLayout {
                Layout.fillWidth: true

                Label {
                    //% "Automatic Measurement"
                    text: qsTrId("auto-measure")
                    Layout.fillWidth: true
                }

                Label {
                    //% "The measurement triggers automatically when a plate is inserted into the device."
                    text: qsTrId("plate-help-auto-measure")
                    wrapMode: Text.WordWrap
                    color: L.Theme.shadedForeground
                    Layout.fillWidth: true
                }
            }
        }
    }
}
