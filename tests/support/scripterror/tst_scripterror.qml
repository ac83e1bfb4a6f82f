import QtQuick
import QtTest

// Every test function passes, but one leaves a deferred call that throws a
// TypeError once the function has returned: the program must fail all the
// same, and name the error.
TestCase {
    name: "ScriptError"

    property var partner: ({ name: "partner" })

    function readPartner() {
        return partner.name.length
    }

    function test_a_deferred_call_throws_after_the_function_returned() {
        partner = null
        Qt.callLater(readPartner)
        verify(true)
    }

    function test_b_the_deferred_call_has_run() {
        wait(0)
    }
}
