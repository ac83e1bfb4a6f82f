#pragma once

// The protocol controller's state: the services it works with, its lists and
// the models of the current protocol. Shared by the controller's source files.

#include "protocolcontroller.h"
#include "protocolcontrollerfilters.h"

#include "data/documentdatamanagers.h"
#include "data/fittingparametermodel.h"
#include "data/persistence/persistencemanager.h"
#include "data/protocol/protocoltypecontainermodel.h"
#include "data/protocol/protocoltypemethodmodel.h"
#include "data/protocol/protocoltypemodel.h"
#include "data/protocol/validationmodel.h"
#include "device/compatibledevicemodel.h"
#include "device/typeddevicemodel.h"
#include "foundation/data/datamanager.h"
#include "foundation/data/datamanagerregistry.h"
#include "foundation/device/devicemanager.h"
#include "readout/jobmanager.h"
#include "utility/sortfilterproxymodel.h"

#include <memory>

namespace detail {

class ProtocolControllerPrivate
{
public:
    ProtocolControllerPrivate(ProtocolController* controller,
                              std::shared_ptr<orv::foundation::device::DeviceManager> devices_source,
                              std::shared_ptr<orv::foundation::data::DataManagerRegistry> protocols_source,
                              std::shared_ptr<orv::foundation::data::DataManagerRegistry> assays_source,
                              std::shared_ptr<readout::JobManager> jobs,
                              std::shared_ptr<ProtocolController::ProtocolPersistenceManager> persistence,
                              data::ApplicationSettings* application_settings);

    // Installs the compatibility function of the compatible devices for the
    // protocol, on copies of its values taken now.
    void set_compatible_device_function(const std::shared_ptr<data::protocol::BaseProtocol>& protocol);

    // Making a protocol current, in its fixed order of steps.
    void make_current(std::shared_ptr<data::protocol::BaseProtocol> protocol);

    // The registered data manager of the type, or an empty pointer.
    template <typename Manager>
    std::shared_ptr<Manager> manager() const
    {
        return orv::foundation::data::find_data_manager<Manager>(*protocol_registry);
    }

    // A new default protocol at the top of the manager's list (which stores
    // it), made current. Throws when the manager is missing or the list makes
    // no protocol.
    template <typename Manager>
    void insert_new_protocol_of(const char* kind_name);
    void insert_new_undecided_protocol();
    // The typed path of creating: the settings' one known type, or undecided.
    void create_protocol_of_known_type(int& chosen_type);

    template <typename Protocol, typename Manager>
    void duplicate_as(Protocol& protocol);

    // Converting the undecided current protocol into the target kind.
    template <typename Manager, typename Migrate>
    void convert_current_protocol(int type, Migrate migrate);
    void container_refresh_on_language_change();

    ProtocolController* q;
    std::shared_ptr<orv::foundation::device::DeviceManager> device_manager;
    std::shared_ptr<orv::foundation::data::DataManagerRegistry> protocol_registry;
    std::shared_ptr<readout::JobManager> job_manager;
    std::shared_ptr<ProtocolController::ProtocolPersistenceManager> persistence_manager;
    std::shared_ptr<data::protocol::BaseProtocol> current_protocol;
    utility::SortFilterProxyModel assay_prefilter;
    device::TypedDeviceModel typed_devices;
    utility::SortFilterProxyModel filtered_devices;
    device::CompatibleDeviceModel compatible_devices;
    data::DocumentSortFilterModel similar_assays;
    data::protocol::ProtocolError protocol_error;
    data::DocumentSortFilterModel protocols;
    std::unique_ptr<data::protocol::StepsModel> workflow_steps_model;
    std::unique_ptr<data::FittingParameterModel> fitting_parameter_source;
    utility::SortFilterProxyModel fitting_parameters;
    std::unique_ptr<data::protocol::formula::FormulaVariableTableModel> evaluation_variables;
    std::unique_ptr<data::protocol::ValidationModel> validation_model;
    std::unique_ptr<data::protocol::ProtocolTypeModel> protocol_types;
    std::unique_ptr<data::protocol::ProtocolTypeMethodModel> protocol_methods;
    std::unique_ptr<data::protocol::ProtocolTypeContainerModel> protocol_containers;
    data::ApplicationSettings* settings;

private:
    void watch_protocol(const std::shared_ptr<data::protocol::BaseProtocol>& protocol, ProtocolKind kind);
    void replace_protocol_models(const std::shared_ptr<data::protocol::BaseProtocol>& protocol, ProtocolKind kind);
};

} // namespace detail
