#pragma once

// The application's services as start-up builds them, on a fresh profile: a
// database in a temporary folder, the protocol and assay registries with the
// start-up's data managers, the persistence managers, the job manager, the
// software update handler and the five controllers, each registered as its
// QML singleton's instance right after its construction, so that a QML
// engine sees the real singletons. Build one per QML engine. The device
// manager and the logging manager come from the caller, or, with a Profile,
// the services build the start-up's device manager themselves on a settings
// store emptied and seeded first.
#include "data/applicationsettings.h"
#include "data/persistence/assaypersistencemanager.h"
#include "data/persistence/protocolpersistencemanager.h"

#include <QList>
#include <QTemporaryDir>
#include <QUrl>

#include <memory>
#include <optional>
#include <string>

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
class UnstoredDocuments;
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
// engines: a second manager in one process would find its loggers taken. The
// manager takes over Qt's messages when it is created; the handler that was
// installed before (the test framework's) gets them back at once, so that
// failOnWarning and ignoreWarning keep seeing every warning.
orv::foundation::logging::Manager& process_log_manager();

class AppServices
{
public:
    // What a start finds in the user's profile.
    struct Profile
    {
        // Protocol types the profile has met; none is a first start, on
        // which the settings ask for the welcome page.
        QList<::data::ApplicationSettings::ProtocolType> known_protocol_types;
        // The firmware update service's origin when the environment names
        // none (ORV_FIRMWARE_UPDATE_URL): a closed port on loopback, so a
        // catalogue refresh fails at once and no packet leaves the machine.
        QUrl update_service_url{QStringLiteral("https://127.0.0.1:1")};
        // The version of Pimrose that wrote the database last before this
        // start, when another than this one did (a newer version makes the
        // application controller warn).
        std::optional<std::string> database_written_by;
    };

    AppServices(std::shared_ptr<orv::foundation::device::DeviceManager> devices,
                orv::foundation::logging::Manager& log_manager);
    // The start-up's device manager (its configuration as run_ui builds it)
    // and the process's logging manager, over the application's settings
    // store ("Orvane"/"Pimrose") emptied and seeded with `profile`. The
    // device manager has polled once and does not poll on by itself.
    explicit AppServices(const Profile& profile);
    // The controllers go first, from the application controller back to the
    // protocol controller, then the services, as at the end of a run.
    ~AppServices();
    AppServices(const AppServices&) = delete;
    AppServices& operator=(const AppServices&) = delete;

    // The device manager of start-up with `profile`'s update service origin
    // when the environment names none.
    static std::shared_ptr<orv::foundation::device::DeviceManager> start_up_device_manager(const Profile& profile);

    QTemporaryDir folder;
    std::shared_ptr<orv::foundation::device::DeviceManager> devices;
    std::shared_ptr<::data::ApplicationSettings> settings;
    std::shared_ptr<orv::foundation::data::Database> database;
    std::shared_ptr<orv::foundation::data::DataManagerRegistry> protocol_registry;
    std::shared_ptr<orv::foundation::data::DataManagerRegistry> assay_registry;
    // Shared by the data managers, watched by the application controller.
    std::shared_ptr<orv::foundation::data::UnstoredDocuments> unstored_documents;
    std::shared_ptr<::data::persistence::ProtocolPersistenceManager> protocol_persistence;
    std::shared_ptr<::data::persistence::AssayPersistenceManager> assay_persistence;
    std::shared_ptr<::readout::JobManager> jobs;
    std::shared_ptr<::update::SoftwareUpdateHandler> update_handler;
    std::shared_ptr<ProtocolController> protocol_controller;
    std::shared_ptr<ReadoutController> readout_controller;
    std::shared_ptr<ResultController> result_controller;
    std::shared_ptr<HomeController> home_controller;
    std::shared_ptr<AppController> app_controller;

private:
    AppServices(std::shared_ptr<orv::foundation::device::DeviceManager> devices,
                orv::foundation::logging::Manager& log_manager, std::shared_ptr<::data::ApplicationSettings> settings,
                const std::optional<std::string>& database_written_by);
};

} // namespace orv::test
