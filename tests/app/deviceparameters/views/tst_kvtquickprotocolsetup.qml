import QtQuick
import QtTest
import Orvane.App
import Orvane.Devices

// The quick setup of a 96-well absorbance readout over new protocols of the
// real protocol controller; simulated readers serve as the devices, since
// the setup reads only their absorbance descriptor.
Item {
    id: root
    width: 1000
    height: 700

    readonly property int kelvant: 1
    readonly property int absorbance: Device.DF_AbsorbanceMeasurement
    readonly property int readerTimeout: 15000

    Component {
        id: setupComponent
        KvtQuickProtocolSetup {
            width: 900
        }
    }

    SignalSpy {
        id: wavelengthsSpy
        signalName: "wavelengths_changed"
    }

    SignalSpy {
        id: nameSpy
        signalName: "name_changed"
    }

    TestCase {
        id: testCase
        name: "KvtQuickProtocolSetup"
        when: windowShown

        property var protocol: null

        // Readers with the three wavelengths, without the signal wavelength
        // 450 and without the reference 620.
        readonly property var readers: ({
            "ORV-3001": [405, 450, 620],
            "ORV-3002": [405, 620],
            "ORV-3003": [405, 450]
        })

        function startReader(serial, wavelengths) {
            verify(simulator.plug(serial))
            verify(simulator.setWavelengths(serial, wavelengths))
        }

        function startedDevice(serial, wavelengths) {
            tryVerify(() => simulator.device(serial) !== null, readerTimeout, serial + " is listed")
            const device = simulator.device(serial)
            tryCompare(device, "name", "Pimrose", readerTimeout)
            tryVerify(() => {
                const offered = device.descriptor(absorbance)
                return offered !== undefined && offered.length === wavelengths.length
            }, readerTimeout, serial + " offers its wavelengths")
            return device
        }

        function initTestCase() {
            for (const serial in readers)
                startReader(serial, readers[serial])
            for (const serial in readers)
                startedDevice(serial, readers[serial])
        }

        function init() {
            failOnWarning(/.*/)
            ProtocolController.create_protocol()
            ProtocolController.set_current_protocol_type(kelvant)
            protocol = ProtocolController.current_protocol
            verify(protocol)
            protocol.wavelengths = [450]
            protocol.reference_wavelength = -1
            protocol.measurementMethod = Protocol.Endpoint
            for (const spy of [wavelengthsSpy, nameSpy]) {
                spy.target = protocol
                spy.clear()
            }
        }

        function cleanup() {
            for (const spy of [wavelengthsSpy, nameSpy])
                spy.target = null
            protocol = null
        }

        function makeSetup(serial) {
            const setup = createTemporaryObject(setupComponent, root,
                                                {device: serial ? simulator.device(serial) : null,
                                                 protocol: protocol})
            verify(setup)
            tryVerify(() => !isPolishScheduled(setup))
            return setup
        }

        function part(setup, name) {
            const found = findChild(setup, name)
            verify(found, name)
            return found
        }

        function texts(bar) {
            const list = findChild(bar, "selectionBarList")
            const shown = []
            for (let i = 0; i < list.count; ++i) {
                tryVerify(() => list.itemAtIndex(i) !== null)
                shown.push(list.itemAtIndex(i).text)
            }
            return shown
        }

        function clickSegment(setup, barName, index) {
            const bar = part(setup, barName)
            const list = findChild(bar, "selectionBarList")
            tryVerify(() => list.itemAtIndex(index) !== null && list.itemAtIndex(index).width > 0)
            const segment = list.itemAtIndex(index)
            tryVerify(() => !isPolishScheduled(setup))
            mouseClick(segment)
        }

        function test_bars_offer_the_device_wavelengths_and_the_signal_follows_the_protocol() {
            const setup = makeSetup("ORV-3001")
            const signal = part(setup, "kvtSignalBar")
            const reference = part(setup, "kvtReferenceBar")
            compare(texts(signal), ["405", "450", "620"])
            compare(texts(reference), ["405", "450", "620"])
            compare(texts(part(setup, "kvtNoReferenceBar")), ["None"])
            compare(signal.currentIndex, 1)
            compare(reference.currentIndex, -1)
            compare(part(setup, "kvtNoReferenceBar").currentIndex, 0)
            compare(protocol.name, "Absorbance 450nm Endpoint")
            compare(part(setup, "kvtEqualWavelengthsWarning").visible, false)
        }

        function test_reference_and_none_rename_the_protocol_and_stay_exclusive() {
            const setup = makeSetup("ORV-3001")
            const reference = part(setup, "kvtReferenceBar")
            const none = part(setup, "kvtNoReferenceBar")

            clickSegment(setup, "kvtReferenceBar", 2)
            compare(protocol.reference_wavelength, 620)
            compare(protocol.name, "Absorbance 450nm - 620nm Endpoint")
            compare(reference.currentIndex, 2)
            compare(none.currentIndex, -1)

            clickSegment(setup, "kvtNoReferenceBar", 0)
            compare(protocol.reference_wavelength, -1)
            compare(protocol.name, "Absorbance 450nm Endpoint")
            compare(reference.currentIndex, -1)
            compare(none.currentIndex, 0)
        }

        function test_user_signal_choice_writes_and_renames() {
            protocol.measurementMethod = Protocol.Kinetic
            const setup = makeSetup("ORV-3001")
            clickSegment(setup, "kvtSignalBar", 0)
            compare(protocol.wavelengths, [405])
            compare(protocol.name, "Absorbance 405nm Kinetic")
        }

        function test_equal_signal_and_reference_warn() {
            const setup = makeSetup("ORV-3001")
            const warning = part(setup, "kvtEqualWavelengthsWarning")
            clickSegment(setup, "kvtReferenceBar", 1)
            compare(protocol.reference_wavelength, 450)
            tryCompare(warning, "visible", true)
            compare(warning.text,
                    "Sample and reference wavelength must not be the same. Any such measurement would always yield 0OD.")
            clickSegment(setup, "kvtReferenceBar", 0)
            tryCompare(warning, "visible", false)
        }

        function test_reader_without_the_reference_selects_none_without_writing() {
            protocol.reference_wavelength = 620
            const setup = makeSetup("ORV-3001")
            compare(part(setup, "kvtReferenceBar").currentIndex, 2)

            setup.device = simulator.device("ORV-3003")
            compare(texts(part(setup, "kvtReferenceBar")), ["405", "450"])
            compare(part(setup, "kvtReferenceBar").currentIndex, -1)
            compare(part(setup, "kvtNoReferenceBar").currentIndex, 0)
            compare(part(setup, "kvtSignalBar").currentIndex, 1)
            compare(protocol.reference_wavelength, 620)
        }

        function test_reader_without_the_signal_wavelength_writes_nothing() {
            const setup = makeSetup("ORV-3001")
            const name = protocol.name
            wavelengthsSpy.clear()
            nameSpy.clear()

            setup.device = simulator.device("ORV-3002")
            compare(part(setup, "kvtSignalBar").currentIndex, -1)
            compare(part(setup, "kvtSignalBar").currentValue, undefined)
            compare(wavelengthsSpy.count, 0)
            compare(nameSpy.count, 0)
            compare(protocol.wavelengths, [450])
            compare(protocol.name, name)
            compare(protocol.reference_wavelength, -1)
        }

        function test_reader_with_the_signal_wavelength_writes_it_once() {
            const setup = makeSetup("ORV-3002")
            protocol.name = "Planned"
            nameSpy.clear()

            setup.device = simulator.device("ORV-3001")
            compare(part(setup, "kvtSignalBar").currentIndex, 1)
            compare(protocol.wavelengths, [450])
            compare(protocol.name, "Absorbance 450nm Endpoint")
            compare(nameSpy.count, 1)
            compare(protocol.reference_wavelength, -1)
        }

        function test_no_device_leaves_both_bars_empty_and_warns_once_not_new() {
            protocol.wavelengths = []
            ReadoutController.set_current_protocol(protocol)
            const setup = makeSetup("")
            compare(texts(part(setup, "kvtSignalBar")), [])
            compare(texts(part(setup, "kvtReferenceBar")), [])
            compare(part(setup, "kvtNoReferenceBar").currentIndex, 0)
            const warning = part(setup, "kvtNoWavelengthWarning")
            compare(warning.visible, false)
            protocol.isNew = false
            tryCompare(warning, "visible", true)
            compare(warning.text, "The wavelength is missing")
            ReadoutController.set_current_protocol(null)
        }

        function test_changed_descriptor_refreshes_the_bars() {
            protocol.reference_wavelength = 405
            startReader("ORV-3004", [405, 450])
            startedDevice("ORV-3004", [405, 450])
            const setup = makeSetup("ORV-3004")
            const signal = part(setup, "kvtSignalBar")
            const reference = part(setup, "kvtReferenceBar")
            compare(texts(signal), ["405", "450"])
            compare(reference.currentIndex, 0)

            // The connected reader's filters change; it tells its host at once.
            verify(simulator.changeWavelengths("ORV-3004", [450, 620, 690]))
            tryVerify(() => texts(signal).join() === "450,620,690", readerTimeout, "the bars show the new list")
            compare(texts(reference), ["450", "620", "690"])
            compare(signal.currentIndex, 0)
            // The reference left the list: "None" shows, and nothing was written.
            compare(reference.currentIndex, -1)
            compare(part(setup, "kvtNoReferenceBar").currentIndex, 0)
            compare(protocol.wavelengths, [450])
            compare(protocol.reference_wavelength, 405)
            compare(protocol.name, "Absorbance 450nm - 405nm Endpoint")
        }
    }
}
