import QtQuick
import QtTest
import Orvane.App

TestCase {
    name: "Protocol"

    function init() {
        // Warning patterns hold for one test function at a time.
        failOnWarning(/.*/)
        testProtocol.measurementMethod = Protocol.Endpoint
    }

    function test_enumerations() {
        compare(Protocol.Endpoint, 0)
        compare(Protocol.Kinetic, 1)
        compare(Protocol.NoEvaluation, 0)
        compare(Protocol.Qualitative, 2)
        compare(Protocol.Direct, 1)
        compare(Protocol.Regression, 2)
        compare(Protocol.Hours, 2)
        compare(Protocol.NoFitting, -1)
        compare(Protocol.PointToPoint, 0)
        compare(Protocol.NaturalSplineInterpolation, 6)
        compare(Protocol.InverseYSquared, 2)
    }

    function test_restriction_keys() {
        compare(Protocol.ProtocolName, 0)
        compare(Protocol.PlateLayout, 14)
        compare(Protocol.AssayControlComponents, 17)
        compare(Protocol.RestrictionKey.MeasurementMethod, 6)
    }

    function test_protocol_properties() {
        compare(testProtocol.fittingMode, Protocol.NoFitting)
        compare(testProtocol.fittingWeightMode, Protocol.Unit)
        compare(testProtocol.analysisTrid, "analysis-none")
        compare(testProtocol.evaluationTrid, "evaluation-none")
        compare(testProtocol.isKinetic, false)
    }

    function test_kinetic_through_properties() {
        testProtocol.measurementMethod = Protocol.Kinetic
        compare(testProtocol.isKinetic, true)
        compare(testProtocol.kineticIntervalValue, 30)
        compare(testProtocol.kineticIntervalUnit, Protocol.Seconds)
        compare(testProtocol.kineticDurationValue, 30)
        compare(testProtocol.kineticDurationUnit, Protocol.Minutes)

        testProtocol.kineticIntervalUnit = Protocol.Minutes
        compare(testProtocol.kineticIntervalValue, 30)
        // A unit outside the three is refused.
        testProtocol.kineticIntervalUnit = 3
        compare(testProtocol.kineticIntervalUnit, Protocol.Minutes)
        compare(testProtocol.kineticIntervalValue, 30)
    }

    SignalSpy {
        id: methodSpy
        target: testProtocol
        signalName: "measurement_method_changed"
    }

    function test_notify_signal_reaches_qml() {
        methodSpy.clear()
        testProtocol.measurementMethod = Protocol.Kinetic
        compare(methodSpy.count, 1)
        compare(methodSpy.signalArguments[0][0], Protocol.Kinetic)
    }
}
