import QtQuick
import QtTest
import Orvane.App

// The protocol setup page over undecided and 96-well protocols of the real
// protocol controller (the 96-well readers' types offered): the sections by
// reader model and the selection link of components and plate layout.
Item {
    id: root
    width: 1600
    height: 1000

    readonly property int kelvant: 1
    readonly property int fendrix: 4

    Component {
        id: viewComponent
        SetupView {
            anchors.fill: parent
        }
    }

    TestCase {
        id: testCase
        name: "SetupViewPlates"
        when: windowShown

        property Item view: null

        function init() {
            failOnWarning(/.*/)
            ProtocolController.current_protocol = null
            view = createTemporaryObject(viewComponent, root)
            verify(view)
            waitForRendering(view)
        }

        function cleanup() {
            // A table showing a protocol's wells lets go of it first.
            view.destroy()
            view = null
            ProtocolController.current_protocol = null
        }

        function item(name, parent) {
            const found = findChild(parent ?? view, name)
            verify(found, name)
            return found
        }

        function idOf(model, row) {
            return model.data(model.index(row, 0), WellDataComponentModel.IdRole)
        }

        function newProtocol() {
            mouseClick(item("newButton", item("protocolList")))
            tryVerify(() => ProtocolController.current_protocol !== null)
            return ProtocolController.current_protocol
        }

        function test_new_gives_an_undecided_protocol_with_details_and_lock_row() {
            const protocol = newProtocol()
            verify(protocol instanceof UndecidedProtocol)
            verify(item("protocolDetails").visible)
            verify(item("deviceParametersContainer").visible)
            tryVerify(() => item("deviceParametersLoader").item !== null)
            compare(item("deviceParametersLoader").item.objectName, "emptySection")
            compare(item("sectionsLoader").item.objectName, "emptySection")
            verify(item("setupLockButton").visible)
        }

        function test_plate_protocols_load_their_sections_data() {
            return [
                {tag: "96-well absorbance", type: kelvant, device: "emptySection"},
                {tag: "96-well fluorescence", type: fendrix, device: "fluDeviceParameterEditor"},
            ]
        }

        function test_plate_protocols_load_their_sections(data) {
            newProtocol()
            ProtocolController.set_current_protocol_type(data.type)
            const deviceLoader = item("deviceParametersLoader")
            tryVerify(() => deviceLoader.item !== null && deviceLoader.item.objectName === data.device)
            const sections = item("sectionsLoader")
            tryVerify(() => sections.item !== null && sections.item.objectName === "plateSections")
            for (const name of ["analysisSetup", "assayComponentsSetup", "plateLayoutSetup", "assayValidationSetup"])
                verify(item(name, sections.item), name)
        }

        function test_component_selection_is_linked_without_looping() {
            newProtocol()
            ProtocolController.set_current_protocol_type(fendrix)
            // Regression analysis brings the known components (standards).
            ProtocolController.current_protocol.analysis = Protocol.Regression
            const sections = item("sectionsLoader")
            tryVerify(() => sections.item !== null && sections.item.objectName === "plateSections")
            const protocol = ProtocolController.current_protocol
            const components = item("assayComponentsSetup", sections.item)
            const layout = item("plateLayoutSetup", sections.item)
            verify(protocol.unknownComponentsModel.rowCount() > 0)
            verify(protocol.knownComponentsModel.rowCount() > 0)
            const sample = idOf(protocol.unknownComponentsModel, 0)
            const standard = idOf(protocol.knownComponentsModel, 0)
            waitForRendering(view)

            // A click in the components list selects in the plate layout.
            const listView = item("unknownComponentsList", components).listView
            listView.forceLayout()
            const tile = listView.itemAtIndex(0)
            verify(tile)
            mouseClick(tile)
            tryCompare(components, "currentComponentUuid", sample)
            tryCompare(layout, "selectedComponentUuid", sample)

            // A pick on the plate's side selects in the components list.
            layout.selectComponent(standard)
            tryCompare(layout, "selectedComponentUuid", standard)
            tryCompare(components, "currentComponentUuid", standard)
            compare(layout.selectedComponentUuid, standard)
        }
    }
}
