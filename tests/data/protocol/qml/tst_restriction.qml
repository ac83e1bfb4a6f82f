import QtQuick
import QtTest
import Orvane.App

TestCase {
    name: "Restriction"

    // A view bound to the restriction object of the supplier.
    QtObject {
        id: view
        property bool supplierHidden: supplierPolicy.hidden
        property bool supplierReadOnly: supplierPolicy.read_only
        property bool protocolLocked: testProtocol.locked
    }

    SignalSpy {
        id: hiddenSpy
        target: supplierPolicy
        signalName: "hidden_changed"
    }

    SignalSpy {
        id: lockedSpy
        target: testProtocol
        signalName: "locked_changed"
    }

    // Warning patterns hold for one test function at a time.
    function init() {
        failOnWarning(/.*/)
    }

    // Every test leaves the shared protocol unlocked and the supplier unmarked.
    function cleanup() {
        verify(testProtocol.q_unlock("secret"))
        supplierPolicy.hidden = false
        supplierPolicy.read_only = false
        hiddenSpy.clear()
        lockedSpy.clear()
    }

    function test_restriction_key_enumerators() {
        compare(Protocol.ProtocolName, 0)
        compare(Protocol.Supplier, 3)
        compare(Protocol.Logo, 4)
        compare(Protocol.EvaluationMethod, 8)
        compare(Protocol.FluorescenceIntegrationTime, 12)
        compare(Protocol.AssayControlComponents, 17)
        compare(Protocol.RestrictionKey.Supplier, 3)
    }

    function test_the_protocol_hands_out_the_same_object() {
        verify(testProtocol.restriction_policy(Protocol.Supplier) === supplierPolicy)
        verify(testProtocol.restriction_policy(Protocol.Logo) !== supplierPolicy)
    }

    function test_bindings_follow_changes_through_the_object() {
        compare(view.supplierHidden, false)
        supplierPolicy.hidden = true
        compare(view.supplierHidden, true)
        compare(hiddenSpy.count, 1)
        supplierPolicy.hidden = true
        compare(hiddenSpy.count, 1)
        supplierPolicy.read_only = true
        compare(view.supplierReadOnly, true)
    }

    function test_lock_and_unlock_through_the_protocol() {
        compare(view.protocolLocked, false)
        verify(!testProtocol.q_lock(""))
        verify(testProtocol.q_lock("secret"))
        compare(view.protocolLocked, true)
        compare(lockedSpy.count, 1)
        compare(lockedSpy.signalArguments[0][0], true)
        verify(!testProtocol.q_lock("secret"))
        verify(!testProtocol.q_unlock("wrong"))
        verify(testProtocol.q_unlock("secret"))
        compare(view.protocolLocked, false)
        compare(lockedSpy.count, 2)
    }

    function test_a_locked_protocol_keeps_its_marks() {
        verify(testProtocol.q_lock("secret"))
        supplierPolicy.hidden = true
        compare(supplierPolicy.hidden, false)
        compare(view.supplierHidden, false)
        compare(hiddenSpy.count, 0)
    }
}
