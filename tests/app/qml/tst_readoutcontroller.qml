import QtQuick
import QtTest
import Orvane.App

TestCase {
    name: "ReadoutController"

    function test_the_singleton_is_the_registered_instance_until_it_is_gone() {
        verify(holder.controller !== null)
        verify(ReadoutController === holder.controller)
        compare(ReadoutController.current_device, null)
        compare(ReadoutController.currentProtocolErrorsList.length, 0)
        holder.release()
        verify(holder.resolves_to_null_in_new_engine())
    }
}
