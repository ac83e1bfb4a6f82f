import QtQuick
import QtTest
import Orvane.App

TestCase {
    id: testCase
    name: "BaseWorkflow"

    property BaseWorkflow workflow: testWorkflow

    function initTestCase() {
        failOnWarning(/.*/)
    }

    function test_a_workflow_is_a_property_value() {
        verify(workflow !== null)
        compare(workflow.step, -1)
        compare(workflow.currentSubStep, -1)
        compare(workflow.subStepCount, 0)
        compare(workflow.nextStepAvailable, false)
        compare(workflow.error, false)
        compare(workflow.isTimerInfinite, false)
        verify(workflow.stepsModel !== null)
        verify(workflow.assay !== null)
        compare(workflow.isKinetic, false)
    }

    SignalSpy {
        id: infiniteSpy
        target: testCase.workflow
        signalName: "timer_infinite_changed"
    }

    function test_slots_and_the_writable_property_reach_the_workflow() {
        workflow.skipMeasurements = true
        compare(workflow.skipMeasurements, true)
        workflow.skipMeasurements = false
        infiniteSpy.clear()
        workflow.run_infinitly()
        compare(workflow.isTimerInfinite, true)
        compare(infiniteSpy.count, 1)
    }

    function test_qml_cannot_create_it() {
        let created = null
        try {
            created = Qt.createQmlObject("import Orvane.App; BaseWorkflow {}", testCase)
        } catch (error) {
            verify(error.qmlErrors.length > 0)
        }
        compare(created, null)
    }
}
