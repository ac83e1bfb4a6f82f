import QtQuick
import QtTest
import Orvane.App
import Orvane.Devices
import Orvane.Lumivo as L
import Orvane.TestSupport

// Screenshots of the single-sample and fluorescence device parameter
// editors, of the single-sample suggestions open over two readers, and of the
// quick setup with a reference wavelength (saved when ORV_SCREENSHOT_DIR is
// set).
Item {
    id: root
    width: 900
    height: 700

    readonly property int absorbance: Device.DF_AbsorbanceMeasurement
    readonly property int readerTimeout: 15000

    FocusScope {
        id: focusSink
    }

    Component {
        id: pmrComponent
        Rectangle {
            property alias editor: editor
            property alias protocol: editor.protocol
            width: 760
            height: 520
            color: L.Theme.background

            PmrDeviceParametersEditor {
                id: editor
                x: 20
                y: 20
                width: 720
                focusTarget: focusSink
            }
        }
    }

    Component {
        id: fluComponent
        Rectangle {
            property alias editor: editor
            property alias protocol: editor.protocol
            width: 760
            height: 560
            color: L.Theme.background

            FluDeviceParameterEditor {
                id: editor
                x: 20
                y: 20
                width: 720
            }
        }
    }

    Component {
        id: kvtComponent
        Rectangle {
            property alias setup: setup
            property alias device: setup.device
            property alias protocol: setup.protocol
            width: 860
            height: 420
            color: L.Theme.background

            KvtQuickProtocolSetup {
                id: setup
                x: 20
                y: 20
                width: 820
                device: null
                protocol: null
            }
        }
    }

    TestCase {
        name: "DeviceParameterScreenshots"
        when: windowShown

        function initTestCase() {
            verify(simulator.plug("ORV-4001"))
            verify(simulator.setWavelengths("ORV-4001", [405, 450, 620]))
            verify(simulator.plug("ORV-4002"))
            verify(simulator.setWavelengths("ORV-4002", [340, 405, 490, 560]))
            for (const serial of ["ORV-4001", "ORV-4002"]) {
                tryVerify(() => simulator.device(serial) !== null, readerTimeout, serial + " is listed")
                const device = simulator.device(serial)
                tryCompare(device, "name", "Pimrose", readerTimeout)
                tryVerify(() => {
                    const offered = device.descriptor(absorbance)
                    return offered !== undefined && offered.length > 0
                }, readerTimeout)
            }
            tryVerify(() => ProtocolController.filteredDevices.rowCount() === 2, readerTimeout)
        }

        function init() {
            failOnWarning(/.*/)
        }

        function newProtocol(type) {
            ProtocolController.create_protocol()
            ProtocolController.set_current_protocol_type(type)
            const protocol = ProtocolController.current_protocol
            verify(protocol)
            return protocol
        }

        // The bar's marker has slid onto its current segment (or there is none).
        function markerSettled(bar) {
            const list = findChild(bar, "selectionBarList")
            tryVerify(() => list.currentItem === null
                      || (list.highlightItem !== null && list.highlightItem.x === list.currentItem.x))
        }

        function pmrHost() {
            const protocol = newProtocol(0)
            protocol.wavelength = 450
            const host = createTemporaryObject(pmrComponent, root, {x: 20, y: 20, protocol: protocol})
            tryVerify(() => !isPolishScheduled(host.editor))
            markerSettled(findChild(host.editor, "measurementMethodInput"))
            return host
        }

        function test_single_sample_editor() {
            const host = pmrHost()
            waitForRendering(host)
            verify(TestSupport.save_screenshot(host, "pmr-device-parameters"))
        }

        function test_single_sample_suggestions_open() {
            const host = pmrHost()
            const field = findChild(host.editor, "pmrWavelengthField")
            mouseClick(field)
            const popup = findChild(host.editor, "wavelengthSuggestionPopup")
            tryCompare(popup, "opened", true)
            waitForRendering(root)
            verify(TestSupport.save_screenshot(root, "pmr-wavelength-suggestions"))
            focusSink.forceActiveFocus()
            tryCompare(popup, "visible", false)
        }

        function test_fluorescence_editor() {
            const protocol = newProtocol(4)
            protocol.integrationTime = 1500
            const host = createTemporaryObject(fluComponent, root, {x: 20, y: 20, protocol: protocol})
            tryCompare(findChild(host.editor, "fluFilterSetBox"), "currentIndex", 0)
            tryCompare(findChild(host.editor, "fluCustomTimeRow"), "visible", true)
            tryVerify(() => !isPolishScheduled(host.editor))
            markerSettled(findChild(host.editor, "measurementMethodInput"))
            waitForRendering(host)
            verify(TestSupport.save_screenshot(host, "flu-device-parameters"))
        }

        function test_quick_setup() {
            const protocol = newProtocol(1)
            protocol.wavelengths = [450]
            protocol.reference_wavelength = 620
            const host = createTemporaryObject(kvtComponent, root,
                                               {x: 20, y: 20, device: simulator.device("ORV-4001"),
                                                protocol: protocol})
            tryCompare(findChild(host.setup, "kvtReferenceBar"), "currentIndex", 2)
            tryVerify(() => !isPolishScheduled(host.setup))
            for (const name of ["kvtSignalBar", "kvtReferenceBar", "kvtNoReferenceBar", "measurementMethodInput"])
                markerSettled(findChild(host.setup, name))
            waitForRendering(host)
            verify(TestSupport.save_screenshot(host, "kvt-quick-protocol-setup"))
        }
    }
}
