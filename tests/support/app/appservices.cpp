/*
 * Builds a running set of application services for a test in one constructor and takes it down in
 * order again. Both public constructors delegate to the private one, which opens the database in
 * the temporary folder, fills the two registries, and then creates the managers and the
 * controllers that share them. They differ in what they feed it: one takes the caller's managers
 * and the settings store as it stands, the other prepares these from a profile. The logging
 * manager is shared by the whole process and outlives each set of services.
 */
#include "app/appservices.h"

#include "appcontroller.h"
#include "data/applicationsettings.h"
#include "data/persistence/assaypersistencemanager.h"
#include "data/persistence/protocolpersistencemanager.h"
#include "foundation/data/database.h"
#include "foundation/data/datamanagerregistry.h"
#include "foundation/data/unstoreddocuments.h"
#include "foundation/device/devicemanager.h"
#include "foundation/logging/manager.h"
#include "homecontroller.h"
#include "protocolcontroller.h"
#include "readout/jobmanager.h"
#include "readoutcontroller.h"
#include "resultcontroller.h"
#include "runui.h"
#include "update/softwareupdatehandler.h"

#include <QCoreApplication>
#include <QSettings>
#include <QtGlobal>

#include <nlohmann/json.hpp>

namespace orv::test {

namespace app_services_detail {

// Names the application's settings store as start-up does, empties it and
// writes `profile` into it through the settings themselves.
std::shared_ptr<::data::ApplicationSettings> settings_on_seeded_store(const AppServices::Profile& profile)
{
    // The names come first because a default-constructed QSettings picks its store by them. The
    // clear has to precede the settings object, or that object would be built on what an earlier
    // test left behind.
    QCoreApplication::setOrganizationName(QStringLiteral("Orvane"));
    QCoreApplication::setApplicationName(QStringLiteral("Pimrose"));
    QSettings().clear();
    auto settings = std::make_shared<::data::ApplicationSettings>();
    for (const auto type : profile.known_protocol_types)
        settings->add_protocol_type(type);
    // As the settings decide when they are built on a store that holds the types.
    settings->set_show_welcome_page(profile.known_protocol_types.isEmpty());
    return settings;
}

// The application's database in `folder`; with a writer's version, that
// version of Pimrose stores a document there first (in a collection that no
// data manager reads), so the database records it as a writer.
std::shared_ptr<orv::foundation::data::Database> database_in(const QTemporaryDir& folder,
                                                             const std::optional<std::string>& written_by)
{
    // The writer lives in the inner block, so it is destroyed before the second Database opens the
    // same path. With written_by "2027.1.0.0" the seed document gets the id
    // "written-by-2027.1.0.0"; with no value the folder is still untouched when the returned
    // database opens it.
    const std::string path = folder.path().toStdString();
    if (written_by) {
        orv::foundation::data::Database writer("pmr_db", orv::foundation::data::DatabaseModifier{"Pimrose", *written_by},
                                               path);
        writer.store(nlohmann::json{{"id", "written-by-" + *written_by}, {"last_modified", 0}}, "profile", "seed");
    }
    return std::make_shared<orv::foundation::data::Database>(
        "pmr_db", orv::foundation::data::DatabaseModifier{"Pimrose", "2026.6.0.1"}, path);
}

} // namespace app_services_detail

orv::foundation::logging::Manager& process_log_manager()
{
    // The lambda runs once, on the first call, and later calls return the same object. The manager
    // is a static inside the lambda, so the returned reference stays valid after the lambda has
    // ended.
    static orv::foundation::logging::Manager& manager = []() -> orv::foundation::logging::Manager& {
        // Installing a null handler is how the current one is obtained, since Qt hands back the
        // previous handler on each installation. The value must be taken before the manager is
        // created and put back after it.
        const QtMessageHandler test_handler = qInstallMessageHandler(nullptr);
        static orv::foundation::logging::Manager created("Orvane/Pimrose");
        qInstallMessageHandler(test_handler);
        return created;
    }();
    return manager;
}

std::shared_ptr<orv::foundation::device::DeviceManager> AppServices::start_up_device_manager(const Profile& profile)
{
    auto configuration = run_ui_device_configuration();
    // An origin that the start-up configuration already carries wins; the profile's origin fills
    // in when that one is empty.
    if (configuration.update_service_url.isEmpty())
        configuration.update_service_url = profile.update_service_url;
    return std::make_shared<orv::foundation::device::DeviceManager>(std::move(configuration));
}

AppServices::AppServices(std::shared_ptr<orv::foundation::device::DeviceManager> device_manager,
                         orv::foundation::logging::Manager& log_manager)
    : AppServices(std::move(device_manager), log_manager, std::make_shared<::data::ApplicationSettings>(),
                  std::nullopt)
{
}

// C++ leaves the order in which these arguments are evaluated open, so the device manager, the
// logging manager and the settings must not come to depend on one another's set-up here.
AppServices::AppServices(const Profile& profile)
    : AppServices(start_up_device_manager(profile), process_log_manager(),
                  app_services_detail::settings_on_seeded_store(profile),
                  profile.database_written_by)
{
}

// Members are initialised in the order of their declaration, so the folder exists before
// database_in asks for its path.
AppServices::AppServices(std::shared_ptr<orv::foundation::device::DeviceManager> device_manager,
                         orv::foundation::logging::Manager& log_manager,
                         std::shared_ptr<::data::ApplicationSettings> application_settings,
                         const std::optional<std::string>& database_written_by)
    : devices(std::move(device_manager))
    , settings(std::move(application_settings))
    , database(app_services_detail::database_in(folder, database_written_by))
    , protocol_registry(std::make_shared<orv::foundation::data::DataManagerRegistry>())
    , assay_registry(std::make_shared<orv::foundation::data::DataManagerRegistry>())
    , unstored_documents(std::make_shared<orv::foundation::data::UnstoredDocuments>())
{
    run_ui_register_data_managers(*protocol_registry, *assay_registry, database, unstored_documents);
    protocol_persistence = ::data::persistence::create_protocol_persistence_manager(protocol_registry);
    assay_persistence = ::data::persistence::create_assay_persistence_manager(assay_registry);
    jobs = std::make_shared<::readout::JobManager>(assay_registry);
    update_handler = std::make_shared<::update::SoftwareUpdateHandler>();

    // The protocol controller gets the settings as a raw pointer, unlike the controllers below,
    // which receive the shared pointer. The settings member therefore has to outlive this
    // controller, which the destructor's early reset provides for.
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
    app_controller->watch_unstored_documents(unstored_documents);
    app_controller->register_qml_instance();
}

AppServices::~AppServices()
{
    // Each reset drops this object's reference; a test that kept a copy of the pointer keeps that
    // controller alive. The remaining members go afterwards in reverse order of declaration, so
    // the folder goes last, after the database reference.
    app_controller.reset();
    home_controller.reset();
    result_controller.reset();
    readout_controller.reset();
    protocol_controller.reset();
}

} // namespace orv::test
