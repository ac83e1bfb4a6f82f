import QtQuick
import QtTest
import Orvane.App

// The type choice over the real protocol controller, with the single-sample,
// 96-well absorbance and 96-well fluorescence types offered: typed protocols
// show their types disabled; an undecided one is converted by the choice.
Item {
    id: root
    width: 900
    height: 400

    readonly property int kelvant: 1
    readonly property int fendrix: 4

    Component {
        id: selectorComponent
        ProtocolSelector {
            protocol: ProtocolController.current_protocol
        }
    }

    TestCase {
        id: testCase
        name: "ProtocolSelector"
        when: windowShown

        function init() {
            failOnWarning(/.*/)
            ProtocolController.create_protocol()
            verify(ProtocolController.current_protocol instanceof UndecidedProtocol)
        }

        function makeSelector() {
            const selector = createTemporaryObject(selectorComponent, root)
            verify(selector)
            tryVerify(() => !isPolishScheduled(selector))
            return selector
        }

        function part(item, name) {
            const found = findChild(item, name)
            verify(found, name)
            return found
        }

        function findSegment(bar, text) {
            for (let index = 0; ; ++index) {
                const segment = findChild(bar, "segment" + index)
                if (!segment)
                    return null
                if (segment.text === text)
                    return segment
            }
        }

        // The segment of `bar` whose text is `text`, once laid out.
        function segmentOf(bar, text) {
            tryVerify(() => findSegment(bar, text) !== null, 5000, "a segment " + text)
            const segment = findSegment(bar, text)
            tryVerify(() => segment.width > 0)
            return segment
        }

        function test_a_typed_protocol_shows_its_types_disabled_data() {
            return [
                {tag: "96-well absorbance", type: kelvant, method: "Absorbance", container: "96-well plate"},
                {tag: "96-well fluorescence", type: fendrix, method: "Fluorescence", container: "96-well plate"},
            ]
        }

        function test_a_typed_protocol_shows_its_types_disabled(data) {
            ProtocolController.set_current_protocol_type(data.type)
            const protocol = ProtocolController.current_protocol
            verify(!(protocol instanceof UndecidedProtocol))
            const selector = makeSelector()
            const methodBar = part(selector, "protocolMethodBar")
            const containerBar = part(selector, "protocolContainerBar")
            verify(selector.visible)
            tryCompare(methodBar, "currentValue", protocol.protocolMethod)
            tryCompare(containerBar, "currentValue", data.type)
            verify(part(selector, "protocolContainerRow").visible)
            verify(!methodBar.enabled)
            verify(!containerBar.enabled)
        }

        function test_an_undecided_protocol_starts_without_choice() {
            const selector = makeSelector()
            const methodBar = part(selector, "protocolMethodBar")
            compare(methodBar.currentIndex, -1)
            verify(methodBar.enabled)
            verify(!part(selector, "protocolContainerRow").visible)
            compare(part(selector, "protocolContainerBar").currentIndex, -1)
        }

        function test_a_method_with_one_container_converts_the_protocol() {
            const selector = makeSelector()
            const undecided = ProtocolController.current_protocol
            mouseClick(segmentOf(part(selector, "protocolMethodBar"), "Fluorescence"))
            tryVerify(() => ProtocolController.current_protocol instanceof FendrixProtocol)
            verify(ProtocolController.current_protocol !== undecided)
            const containerBar = part(selector, "protocolContainerBar")
            tryCompare(containerBar, "currentValue", fendrix)
            verify(!containerBar.enabled)
            verify(!part(selector, "protocolMethodBar").enabled)
        }

        function test_a_method_with_two_containers_waits_for_the_container() {
            const selector = makeSelector()
            const undecided = ProtocolController.current_protocol
            mouseClick(segmentOf(part(selector, "protocolMethodBar"), "Absorbance"))
            const containerRow = part(selector, "protocolContainerRow")
            tryVerify(() => containerRow.visible)
            const containerBar = part(selector, "protocolContainerBar")
            tryCompare(containerBar, "currentIndex", -1)
            verify(ProtocolController.current_protocol === undecided)
            mouseClick(segmentOf(containerBar, "96-well plate"))
            tryVerify(() => ProtocolController.current_protocol instanceof KelvantProtocol)
            tryCompare(containerBar, "currentValue", kelvant)
            compare(part(selector, "protocolMethodBar").currentValue, "Absorbance")
        }

        function test_no_protocol_shows_nothing() {
            const selector = createTemporaryObject(selectorComponent, root, {protocol: null})
            verify(!selector.visible)
        }
    }
}
