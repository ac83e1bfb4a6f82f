import QtQuick
import QtTest
import Orvane.App

// The plate protocols and the undecided protocol as the views create them.
TestCase {
    id: testCase
    name: "PlateProtocolKinds"

    Component {
        id: kelvantComponent
        KelvantProtocol {}
    }
    Component {
        id: fendrixComponent
        FendrixProtocol {}
    }
    Component {
        id: undecidedComponent
        UndecidedProtocol {}
    }
    Component {
        id: spyComponent
        SignalSpy {}
    }

    function init() {
        // Warning patterns hold for one test function at a time.
        failOnWarning(/.*/)
    }

    function test_kelvant_wavelengths() {
        const protocol = createTemporaryObject(kelvantComponent, testCase)
        verify(protocol)
        compare(protocol.wavelengths.length, 0)
        compare(protocol.wavelength, "")
        compare(protocol.reference_wavelength, -1)
        compare(protocol.plateLayoutWellCount, 96)
        protocol.wavelengths = [405, 450]
        compare(protocol.wavelength, "405, 450")
        protocol.wavelengths = [450]
        protocol.reference_wavelength = 620
        compare(protocol.wavelength, "450-620")
        protocol.rapidMeasurement = true
        verify(protocol.rapidMeasurement)
    }

    function test_fendrix_filter_set() {
        const protocol = createTemporaryObject(fendrixComponent, testCase)
        verify(protocol)
        compare(protocol.filterSets.length, 0)
        compare(protocol.integrationTime, 2000)
        const spy = createTemporaryObject(spyComponent, testCase,
                                          {target: protocol, signalName: "filter_sets_changed"})
        protocol.set_filter_set(485, 495, 520, 530)
        protocol.set_filter_set(485, 495, 520, 530)
        compare(spy.count, 1)
        compare(protocol.filterSets.length, 1)
        const set = protocol.filterSets[0]
        compare(set.excitation_lower, 485)
        compare(set.excitation_upper, 495)
        compare(set.measurement_lower, 520)
        compare(set.measurement_upper, 530)
        protocol.integrationTime = 100
        compare(protocol.integrationTime, 100)
    }

    function test_undecided() {
        const protocol = createTemporaryObject(undecidedComponent, testCase)
        verify(protocol)
        verify(protocol.isNew)
        compare(protocol.protocolMethod, "")
    }
}
