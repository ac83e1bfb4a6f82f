import QtQuick
import QtQuick.Layouts
import QtQuick.Controls
import Orvane.Lumivo as L
import Orvane.Devices
import Orvane.App

// The short protocol setup of a readout on a 96-well absorbance reader: the
// signal wavelength and an optional reference wavelength out of those the
// reader measures, and the measurement method. The protocol is named after
// these settings.
ViewContainer {
    id: control

    required property Device device
    required property KelvantProtocol protocol

    // The wavelengths offered, as the device's absorbance descriptor lists them.
    property var wavelengths: []
    // Held while the offered list and both selections are refilled: the bars
    // move through passing selections then, which are not the user's choice.
    property bool refilling: false
    property bool completed: false

    readonly property var signalValue: valueAt(signalBar.currentIndex)
    readonly property var referenceValue: valueAt(referenceBar.currentIndex)

    // The readout controller's error object, re-read on each of its updates.
    readonly property var protocolError: ReadoutController.currentProtocolError
    property bool noWavelength: false
    property string noWavelengthText: ""

    function readError() {
        noWavelength = protocolError ? protocolError.has_error(ProtocolError.NoWavelength) : false
        noWavelengthText = protocolError ? protocolError.error_text(ProtocolError.NoWavelength) : ""
    }

    function valueAt(index) {
        return index >= 0 && index < wavelengths.length ? wavelengths[index] : undefined
    }

    function offeredWavelengths() {
        const offered = device ? device.descriptor(Device.DF_AbsorbanceMeasurement) : undefined
        if (!offered || offered.length === undefined)
            return []
        return Array.from(offered, Number)
    }

    function updateWavelengths() {
        const list = offeredWavelengths()
        const stored = protocol ? protocol.wavelengths : []
        const signalIndex = stored.length > 0 ? list.indexOf(Number(stored[0])) : -1
        const reference = protocol ? protocol.reference_wavelength : -1
        const referenceIndex = reference >= 0 ? list.indexOf(reference) : -1

        refilling = true
        wavelengths = list
        signalBar.currentIndex = signalIndex
        referenceBar.currentIndex = referenceIndex
        refilling = false

        if (signalValue !== undefined)
            writeSignal(signalValue)
    }

    function writeSignal(wavelength) {
        if (!protocol)
            return
        protocol.wavelengths = [wavelength]
        updateName()
    }

    function updateName() {
        if (!protocol)
            return
        //% "Absorbance"
        const parts = [qsTrId("absorbance")]
        const stored = protocol.wavelengths
        if (stored.length > 0)
            parts.push(stored[0] + "nm")
        if (protocol.reference_wavelength >= 0)
            parts.push("- " + protocol.reference_wavelength + "nm")
        parts.push(protocol.measurementMethod === Protocol.Kinetic
                   //% "Kinetic"
                   ? qsTrId("measurement-method-kinetic")
                   //% "Endpoint"
                   : qsTrId("measurement-method-endpoint"))
        protocol.name = parts.join(" ")
    }

    function refresh() {
        if (completed)
            updateWavelengths()
    }

    objectName: "kvtQuickProtocolSetup"

    onDeviceChanged: refresh()
    onProtocolChanged: refresh()
    onProtocolErrorChanged: readError()
    onSignalValueChanged: {
        if (!refilling && signalValue !== undefined)
            writeSignal(signalValue)
    }

    Component.onCompleted: {
        readError()
        completed = true
        updateWavelengths()
    }

    // The content slot takes one item: the listeners live in it.
    ColumnLayout {
        spacing: 20

        Connections {
            target: control.device
            function onDescriptorChanged(feature) {
                if (feature === Device.DF_AbsorbanceMeasurement)
                    control.updateWavelengths()
            }
        }

        Connections {
            target: control.protocolError
            function onError_updated() { control.readError() }
        }

        RowLayout {
            objectName: "kvtSignalRow"
            Layout.fillWidth: true
            spacing: L.Theme.spacing

            Label {
                //% "Signal Wavelength"
                text: qsTrId("signal-wavelength")
            }

            L.SelectionBar {
                id: signalBar
                objectName: "kvtSignalBar"
                dividers: true
                model: control.wavelengths
            }

            Label {
                text: "nm"
                Layout.leftMargin: -(L.Theme.spacing - 5)
            }

            L.WarningPane {
                objectName: "kvtNoWavelengthWarning"
                // Wraps where its row is narrower than its text.
                Layout.fillWidth: true
                Layout.maximumWidth: implicitWidth
                visible: control.protocol !== null && !control.protocol.isNew && control.noWavelength
                text: control.noWavelengthText
            }
        }

        RowLayout {
            objectName: "kvtReferenceRow"
            spacing: L.Theme.spacing

            Label {
                //% "Reference Wavelength"
                text: qsTrId("reference-wavelength")
            }

            L.SelectionBar {
                id: referenceBar
                objectName: "kvtReferenceBar"
                dividers: true
                model: control.wavelengths

                onActivated: index => {
                    const wavelength = control.valueAt(index)
                    if (!control.protocol || wavelength === undefined)
                        return
                    control.protocol.reference_wavelength = wavelength
                    control.updateName()
                }
            }

            Label {
                text: "nm"
                Layout.leftMargin: -(L.Theme.spacing - 5)
            }

            L.SelectionBar {
                id: noReferenceBar
                objectName: "kvtNoReferenceBar"
                model: [
                    //% "None"
                    qsTrId("no-reference-wavelength")
                ]

                // "None" stands exactly while no reference wavelength is chosen.
                Binding on currentIndex {
                    value: referenceBar.currentIndex < 0 ? 0 : -1
                }

                onActivated: {
                    referenceBar.currentIndex = -1
                    if (!control.protocol)
                        return
                    control.protocol.reference_wavelength = -1
                    control.updateName()
                }
            }
        }

        L.WarningPane {
            objectName: "kvtEqualWavelengthsWarning"
            // Wraps where its row is narrower than its text.
            Layout.fillWidth: true
            Layout.maximumWidth: implicitWidth
            visible: control.signalValue !== undefined && control.signalValue === control.referenceValue
            //% "Sample and reference wavelength must not be the same. Any such measurement would always yield 0OD."
            text: qsTrId("signal-wavelength-equals-reference")
        }

        MeasurementMethodEditor {
            objectName: "kvtMeasurementMethodEditor"
            protocol: control.protocol
            visible: control.protocol === null || !control.protocol.restriction_policy(Protocol.MeasurementMethod).hidden
            Layout.fillWidth: true
        }
    }
}
