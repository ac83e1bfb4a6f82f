#include "app/appservices.h"

#include "appcontroller.h"
#include "data/applicationsettings.h"
#include "data/persistence/assaypersistencemanager.h"
#include "data/persistence/protocolpersistencemanager.h"
#include "foundation/data/database.h"
#include "foundation/data/datamanagerregistry.h"
#include "foundation/device/devicemanager.h"
#include "foundation/logging/manager.h"
#include "homecontroller.h"
#include "protocolcontroller.h"
#include "readout/jobmanager.h"
#include "readoutcontroller.h"
#include "resultcontroller.h"
#include "runui.h"
#include "update/softwareupdatehandler.h"

namespace orv::test {

orv::foundation::logging::Manager& process_log_manager()
{
    static orv::foundation::logging::Manager manager("Orvane/Pimrose");
    return manager;
}

AppServices::AppServices(std::shared_ptr<orv::foundation::device::DeviceManager> device_manager,
                         orv::foundation::logging::Manager& log_manager)
    : devices(std::move(device_manager))
    , settings(std::make_shared<::data::ApplicationSettings>())
    , database(std::make_shared<orv::foundation::data::Database>(
          "pmr_db", orv::foundation::data::DatabaseModifier{"Pimrose", "2026.6.0.1"}, folder.path().toStdString()))
    , protocol_registry(std::make_shared<orv::foundation::data::DataManagerRegistry>())
    , assay_registry(std::make_shared<orv::foundation::data::DataManagerRegistry>())
{
    run_ui_register_data_managers(*protocol_registry, *assay_registry, database);
    protocol_persistence = ::data::persistence::create_protocol_persistence_manager(protocol_registry);
    assay_persistence = ::data::persistence::create_assay_persistence_manager(assay_registry);
    jobs = std::make_shared<::readout::JobManager>(assay_registry);
    update_handler = std::make_shared<::update::SoftwareUpdateHandler>();

    protocol_controller = std::make_shared<ProtocolController>(devices, protocol_registry, assay_registry, jobs,
                                                               protocol_persistence, settings.get());
    protocol_controller->register_qml_instance();
    readout_controller = std::make_shared<ReadoutController>(devices, protocol_registry, jobs);
    readout_controller->register_qml_instance();
    result_controller = std::make_shared<ResultController>(assay_registry, settings, assay_persistence);
    result_controller->register_qml_instance();
    home_controller = std::make_shared<HomeController>(devices, update_handler, log_manager, settings);
    home_controller->register_qml_instance();
    app_controller = std::make_shared<AppController>(database, devices, settings);
    app_controller->register_qml_instance();
}

AppServices::~AppServices()
{
    app_controller.reset();
    home_controller.reset();
    result_controller.reset();
    readout_controller.reset();
    protocol_controller.reset();
}

} // namespace orv::test
