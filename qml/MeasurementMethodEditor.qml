import QtQuick
import QtQuick.Layouts
import QtQuick.Controls
import Orvane.Lumivo as L
import Orvane.App

// Edits how a protocol measures over time: once (endpoint) or repeatedly
// (kinetic) with its interval, its duration or an open-ended run and, where
// the host offers it, a blank. Hidden inputs let go of the protocol and
// write nothing; the lock's read-only mark of the measurement method
// disables every input. A switch to kinetic that would reset settings a
// locked protocol keeps is refused with a warning.
ColumnLayout {
    id: control

    property BaseProtocol protocol: null
    property bool showWithBlank: false

    signal measurementMethodChanged()

    readonly property bool kinetic: protocol !== null && protocol.measurementMethod === Protocol.Kinetic
    // Only kinetic protocols have kinetic values to read.
    readonly property bool infiniteDuration: kinetic && protocol.kineticInfiniteDuration
    readonly property bool editable: protocol !== null
                                     && !protocol.restriction_policy(Protocol.MeasurementMethod).read_only

    objectName: "measurementMethodEditor"
    Layout.fillWidth: true
    spacing: 20

    RowLayout {
        spacing: L.Theme.spacing

        Label {
            //% "Measurement Method"
            text: qsTrId("measurement-method")
        }

        L.SelectionBar {
            id: measurementMethodInput
            objectName: "measurementMethodInput"
            enabled: control.editable
            textRole: "name"
            valueRole: "value"
            model: [
                {
                    //% "Endpoint"
                    name: qsTrId("measurement-method-endpoint"),
                    value: Protocol.Endpoint
                },
                {
                    //% "Kinetic"
                    name: qsTrId("measurement-method-kinetic"),
                    value: Protocol.Kinetic
                }
            ]

            Binding on currentIndex {
                when: control.visible
                value: control.protocol ? control.protocol.measurementMethod : -1
            }

            onActivated: index => {
                if (!control.protocol)
                    return
                const method = model[index].value
                // Writing the current method again would still turn the
                // blank measurement off: a click on it changes nothing.
                if (method === control.protocol.measurementMethod)
                    return
                // Kinetic resets the analysis, which a locked protocol may
                // have to keep: the bar then stays where it was.
                if (method === Protocol.Kinetic && !lockedResetWarning.allowsReset()) {
                    currentIndex = control.protocol.measurementMethod
                    return
                }
                control.protocol.measurementMethod = method
                control.measurementMethodChanged()
            }
        }
    }

    LockedResetWarning {
        id: lockedResetWarning
        Layout.fillWidth: true
        protocol: control.protocol
    }

    RowLayout {
        id: kineticTimeLayout
        objectName: "kineticTimeLayout"
        Layout.topMargin: 10
        Layout.bottomMargin: 10
        spacing: 15
        visible: control.kinetic
        enabled: control.editable

        Label {
            //% "Interval"
            text: qsTrId("protocol-kinetic-interval")
        }

        TimeDurationInput {
            id: intervalInput
            objectName: "intervalInput"

            Binding on durationValue {
                when: kineticTimeLayout.visible
                value: control.kinetic ? control.protocol.kineticIntervalValue : 0
            }
            Binding on durationUnit {
                when: kineticTimeLayout.visible
                value: control.kinetic ? control.protocol.kineticIntervalUnit : 0
            }

            onDurationValueChanged: {
                if (kineticTimeLayout.visible && control.protocol)
                    control.protocol.kineticIntervalValue = durationValue
            }
            onDurationUnitChanged: {
                if (kineticTimeLayout.visible && control.protocol)
                    control.protocol.kineticIntervalUnit = durationUnit
            }
        }

        L.Spacer {
            Layout.maximumWidth: 34
        }

        Label {
            objectName: "durationLabel"
            visible: durationInput.visible
            //% "Duration"
            text: qsTrId("protocol-kinetic-duration")
        }

        TimeDurationInput {
            id: durationInput
            objectName: "durationInput"

            readonly property bool shown: kineticTimeLayout.visible && visible

            visible: !control.infiniteDuration

            Binding on durationValue {
                when: durationInput.shown
                value: control.kinetic ? control.protocol.kineticDurationValue : 0
            }
            Binding on durationUnit {
                when: durationInput.shown
                value: control.kinetic ? control.protocol.kineticDurationUnit : 0
            }

            onDurationValueChanged: {
                if (shown && control.protocol)
                    control.protocol.kineticDurationValue = durationValue
            }
            onDurationUnitChanged: {
                if (shown && control.protocol)
                    control.protocol.kineticDurationUnit = durationUnit
            }
        }

        L.Spacer {}
    }

    GridLayout {
        id: kineticInfinityLayout
        objectName: "kineticInfinityLayout"
        columns: 2
        columnSpacing: L.Theme.spacing
        visible: control.kinetic

        L.CheckBox {
            id: enableInfiniteDuration
            objectName: "enableInfiniteDuration"
            enabled: control.editable

            Binding on checked {
                when: kineticInfinityLayout.visible
                value: control.infiniteDuration
            }

            onToggled: {
                if (control.protocol)
                    control.protocol.kineticInfiniteDuration = checked
            }
        }

        RowLayout {
            spacing: 5

            Label {
                //% "Run Indefinitely"
                text: qsTrId("protocol-kinetic-infinite-duration")
            }

            L.Icon {
                name: "infinity"
            }
        }

        Item {}

        Label {
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            color: L.Theme.shadedForeground
            //% "The kinetic assay runs until it is manually stopped."
            text: qsTrId("protocol-kinetic-infinite-duration-help")
        }
    }

    GridLayout {
        id: enableBlankLayout
        objectName: "enableBlankLayout"
        columns: 2
        columnSpacing: L.Theme.spacing
        visible: control.showWithBlank && control.kinetic

        L.CheckBox {
            id: enableBlankInput
            objectName: "enableBlankInput"
            enabled: control.editable

            Binding on checked {
                when: enableBlankLayout.visible
                value: control.protocol?.withBlank === true
            }

            onToggled: {
                if (control.protocol)
                    control.protocol.withBlank = checked
            }
        }

        Label {
            Layout.fillWidth: true
            //% "Measure Blank"
            text: qsTrId("with-blank")
        }

        Item {}

        Label {
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            color: L.Theme.shadedForeground
            //% "During the readout process the user will be prompted to measure a blank control cuvette."
            text: qsTrId("help-with-blank")
        }
    }
}
