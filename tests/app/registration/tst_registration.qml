import QtQuick
import QtTest
import Orvane.App

// The application module as the views import it, over the services that
// start-up builds: every kind of registration, one row per type.
TestCase {
    name: "AppModuleRegistration"

    function test_singletons_are_the_registered_controllers_data() {
        return [
            { tag: "ProtocolController", singleton: ProtocolController, instance: services.protocol_controller },
            { tag: "ReadoutController", singleton: ReadoutController, instance: services.readout_controller },
            { tag: "ResultController", singleton: ResultController, instance: services.result_controller },
            { tag: "HomeController", singleton: HomeController, instance: services.home_controller },
            { tag: "AppController", singleton: AppController, instance: services.app_controller },
        ]
    }
    function test_singletons_are_the_registered_controllers(row) {
        verify(row.instance !== null)
        verify(row.singleton === row.instance)
    }

    function test_enumerations_data() {
        return [
            { tag: "AppNotification.Warning", value: AppNotification.Warning, expected: 1 },
            { tag: "Protocol.Regression", value: Protocol.Regression, expected: 2 },
            { tag: "Protocol.Kinetic", value: Protocol.Kinetic, expected: 1 },
            { tag: "Protocol.NoFitting", value: Protocol.NoFitting, expected: -1 },
            { tag: "Protocol.AssayControlComponents", value: Protocol.AssayControlComponents, expected: 17 },
            { tag: "Data.LeftNeighbor", value: Data.LeftNeighbor, expected: 8 },
            { tag: "Data.NoNeighbors", value: Data.NoNeighbors, expected: 0 },
            { tag: "ReadoutsModel.WaitingForCuvette", value: ReadoutsModel.WaitingForCuvette, expected: 1 },
            { tag: "ReadoutsModel.Sample", value: ReadoutsModel.Sample, expected: 2 },
            { tag: "TypedDeviceModel.Fendrix", value: TypedDeviceModel.Fendrix, expected: 3 },
        ]
    }
    function test_enumerations(row) {
        compare(row.value, row.expected)
    }

    // Declares the type in a view; answers the engine's error text, or "" when
    // the object was made.
    function creation_error(type) {
        try {
            const object = Qt.createQmlObject("import Orvane.App\n" + type + " {}", this, type)
            verify(object !== null)
            object.destroy()
            return ""
        } catch (error) {
            return error.qmlErrors.map(e => e.message).join("\n")
        }
    }

    function test_creation_data() {
        return [
            { tag: "KelvantProtocol", creatable: true },
            { tag: "FendrixProtocol", creatable: true },
            { tag: "UndecidedProtocol", creatable: true },
            { tag: "PlateLayoutOverlayModel", creatable: true },
            { tag: "FormulaController", creatable: true },
            { tag: "PimroseProtocol", creatable: false },
            { tag: "Formula", creatable: false },
            { tag: "PlateLayoutModel", creatable: false },
            { tag: "BaseAssay", creatable: false },
            { tag: "FittingParameterModel", creatable: false },
            { tag: "BaseWorkflow", creatable: false },
            { tag: "ReadoutsModel", creatable: false },
            { tag: "TypedDeviceModel", creatable: false },
            { tag: "ApplicationSettings", creatable: false },
            { tag: "AppNotification", creatable: false },
        ]
    }
    function test_creation(row) {
        const error = creation_error(row.tag)
        if (row.creatable)
            compare(error, "")
        else
            verify(error !== "", "declared although uncreatable")
    }

    function test_protocol_type_model_names_the_controller_property() {
        verify(creation_error("ProtocolTypeModel").indexOf("Use ProtocolController.protocolMethodModel") >= 0)
    }

    // The views hand the controllers the objects of their lists; the raw
    // pointer setter is the one a view reaches.
    function test_protocol_made_current_from_a_view() {
        ProtocolController.create_protocol()
        const protocol = ProtocolController.current_protocol
        verify(protocol !== null)
        ProtocolController.set_current_protocol(null)
        compare(ProtocolController.current_protocol, null)
        ProtocolController.set_current_protocol(protocol)
        verify(ProtocolController.current_protocol === protocol)
        ReadoutController.set_current_protocol(protocol)
        verify(ReadoutController.current_protocol === protocol)
    }

    function test_assay_made_current_from_a_view() {
        const assay = services.add_assay("Listed")
        verify(assay !== null)
        ResultController.set_current_assay(assay)
        verify(ResultController.current_assay === assay)
        ResultController.set_current_assay(null)
        compare(ResultController.current_assay, null)
    }

    // Properties of Qt's item model type resolve on the controllers.
    function test_item_model_properties_resolve() {
        verify(ProtocolController.filteredDevices !== null)
        compare(ProtocolController.filteredDevices.rowCount(), 0)
    }
}
