#pragma once

// The application's services as start-up builds them, on a fresh profile: a
// database in a temporary folder, the protocol and assay registries with the
// start-up's data managers, the persistence managers, the job manager, the
// software update handler and the five controllers, each registered as its
// QML singleton's instance right after its construction, so that a QML
// engine sees the real singletons. Build one per QML engine; the device
// manager and the logging manager come from the caller.
#include "data/persistence/assaypersistencemanager.h"
#include "data/persistence/protocolpersistencemanager.h"

#include <QTemporaryDir>

#include <memory>

class AppController;
class HomeController;
class ProtocolController;
class ReadoutController;
class ResultController;

namespace data {
class ApplicationSettings;
}
namespace orv::foundation::data {
class Database;
class DataManagerRegistry;
} // namespace orv::foundation::data
namespace orv::foundation::device {
class DeviceManager;
}
namespace orv::foundation::logging {
class Manager;
}
namespace readout {
class JobManager;
}
namespace update {
class SoftwareUpdateHandler;
}

namespace orv::test {

// The test program's one logging manager, for the home controllers of its
// engines: a second manager in one process would find its loggers taken.
orv::foundation::logging::Manager& process_log_manager();

class AppServices
{
public:
    AppServices(std::shared_ptr<orv::foundation::device::DeviceManager> devices,
                orv::foundation::logging::Manager& log_manager);
    // The controllers go first, from the application controller back to the
    // protocol controller, then the services, as at the end of a run.
    ~AppServices();
    AppServices(const AppServices&) = delete;
    AppServices& operator=(const AppServices&) = delete;

    QTemporaryDir folder;
    std::shared_ptr<orv::foundation::device::DeviceManager> devices;
    std::shared_ptr<::data::ApplicationSettings> settings;
    std::shared_ptr<orv::foundation::data::Database> database;
    std::shared_ptr<orv::foundation::data::DataManagerRegistry> protocol_registry;
    std::shared_ptr<orv::foundation::data::DataManagerRegistry> assay_registry;
    std::shared_ptr<::data::persistence::ProtocolPersistenceManager> protocol_persistence;
    std::shared_ptr<::data::persistence::AssayPersistenceManager> assay_persistence;
    std::shared_ptr<::readout::JobManager> jobs;
    std::shared_ptr<::update::SoftwareUpdateHandler> update_handler;
    std::shared_ptr<ProtocolController> protocol_controller;
    std::shared_ptr<ReadoutController> readout_controller;
    std::shared_ptr<ResultController> result_controller;
    std::shared_ptr<HomeController> home_controller;
    std::shared_ptr<AppController> app_controller;
};

} // namespace orv::test
