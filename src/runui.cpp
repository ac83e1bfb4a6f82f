#include "runui.h"

#include "data/applicationsettings.h"
#include "data/documentdatamanagers.h"
#include "data/persistence/assaypersistencemanager.h"
#include "data/persistence/defaultprotocolimport.h"
#include "data/persistence/protocolpersistencemanager.h"
#include "devices/device.h"
#include "devices/init.h"
#include "devicesqml/deviceforeign.h"
#include "foundation/data/database.h"
#include "foundation/data/datamanagerregistry.h"
#include "foundation/data/unstoreddocuments.h"
#include "foundation/device/devicemanager.h"
#include "foundation/device/firmwareupdatecache.h"
#include "foundation/logging/logger.h"
#include "foundation/util/locations.h"
#include "homecontroller.h"
#include "loadfromargument.h"
#include "logcategories.h"
#include "profilelock.h"
#include "protocolcontroller.h"
#include "quitsignalwatcher.h"
#include "readout/jobmanager.h"
#include "readoutcontroller.h"
#include "resultcontroller.h"
#include "translation.h"
#include "update/softwareupdatehandler.h"
#include "utility/cliparser.h"
#include "utility/screenfit.h"
#include "appcontroller.h"
#include "appversion.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFontDatabase>
#include <QLocale>
#include <QMessageBox>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTranslator>
#include <QtQml/qqml.h>
#include <QtQml/qqmlextensionplugin.h>

#include <filesystem>
#include <memory>

Q_IMPORT_QML_PLUGIN(Orvane_AppPlugin)

namespace {

using orv::foundation::logging::detail::logger;

// The application's own fonts (none ship there today) and the UI kit's, which
// the views use; both are registered before the main window loads.
const QString app_fonts_folder = QStringLiteral(":/fonts");
const QString ui_kit_fonts_folder = QStringLiteral(":/qt/qml/Orvane/Lumivo/fonts");
const QString main_window_url = QStringLiteral("qrc:/qt/qml/Orvane/App/Main.qml");
const QString main_window_name = QStringLiteral("mainWindow");

// Readers are offered to the user every 2 seconds, from Pimrose drivers only.
constexpr std::int64_t poll_interval_seconds = 2;

// The cause of a failed database open in the user's words.
QString database_failure_cause(const orv::foundation::data::DatabaseError& error)
{
    using orv::foundation::data::DatabaseError;
    // SQLite's primary result codes of a damaged file: corrupt, not a database.
    const int primary = error.code() & 0xff;
    if (error.domain() == DatabaseError::Domain::Sqlite && (primary == 11 || primary == 26))
        //% "the file is damaged or is not a database"
        return qtTrId("database-open-failed-cause-damaged");
    //% "the file or its folder cannot be read or written"
    return qtTrId("database-open-failed-cause-unwritable");
}

// Opens the document database. One that cannot be opened is named, with its
// cause, in a message window before start-up ends with the error; the file
// is left as it is.
std::shared_ptr<orv::foundation::data::Database> open_database()
{
    const auto folder = orv::foundation::util::data_location(app_folder_name);
    const std::string name = "pmr_db";
    try {
        return std::make_shared<orv::foundation::data::Database>(
            name, orv::foundation::data::DatabaseModifier{"Pimrose", app_version}, folder);
    } catch (const orv::foundation::data::DatabaseError& error) {
        logger(log_c_app())->critical("Can't open the database: {}", error.what());
        QMessageBox message(QMessageBox::Critical,
                            //% "The database cannot be opened"
                            qtTrId("database-open-failed-title"),
                            //% "Pimrose cannot open its database %1 and has to close. The file was left as it is.\n\nCause: %2"
                            qtTrId("database-open-failed-message")
                                .arg(QString::fromStdString(orv::foundation::data::Database::file_path(name, folder).string()),
                                     database_failure_cause(error)),
                            QMessageBox::Ok);
        message.setObjectName(QStringLiteral("databaseOpenFailedMessage"));
        message.setDetailedText(QString::fromStdString(error.what()));
        message.exec();
        throw;
    }
}

// The exit code of a start that another running program's profile refused.
constexpr int profile_in_use_exit_code = 1;

// Tells the user that another Pimrose runs with this data folder; this
// start ends after the message window without touching the profile.
void show_profile_in_use(const std::filesystem::path& data_folder)
{
    logger(log_c_app())->warn("Pimrose is already running with the data folder {}; this start ends",
                              data_folder.string());
    QMessageBox message(QMessageBox::Warning,
                        //% "Pimrose is already running"
                        qtTrId("profile-in-use-title"),
                        //% "Pimrose is already running with this data folder:\n%1\n\nUse the Pimrose window that is open. This start ends without changing anything."
                        qtTrId("profile-in-use-message").arg(QString::fromStdString(data_folder.string())),
                        QMessageBox::Ok);
    message.setObjectName(QStringLiteral("profileInUseMessage"));
    message.exec();
}

// Ends the program the way closing the main window does: the window's own
// closing handling finishes the edit in progress and lets the pages go while
// the window still exists. A request from the system cannot ask, so the
// window closes without the question about unstored documents; they are
// tried once more, and logged, when the event loop has ended. A message
// window runs an event loop of its own and is closed first.
void quit_as_closing_does()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* dialog = qobject_cast<QDialog*>(widget); dialog && dialog->isVisible())
            dialog->reject();
    }
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (window->isVisible() && window->objectName() == main_window_name) {
            QMetaObject::invokeMethod(window, "closeWithoutAsking");
            return;
        }
    }
    // No main window (yet, or any more): nothing is being edited.
    QCoreApplication::quit();
}

// Logs, once, that the main window has swapped its first frame and what it
// shows: the moment a user first sees the application. The start-up
// benchmark times the launch by this line.
void log_first_frame(const QQmlApplicationEngine& engine, const data::ApplicationSettings& settings,
                     orv::foundation::data::DataManagerRegistry& protocol_registry,
                     orv::foundation::data::DataManagerRegistry& assay_registry)
{
    const QList<QObject*> roots = engine.rootObjects();
    auto* window = roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(roots.constFirst());
    if (!window)
        return;
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = QObject::connect(window, &QQuickWindow::frameSwapped, window, [=, &settings, &protocol_registry,
                                                                                   &assay_registry] {
        QObject::disconnect(*connection);
        if (settings.show_welcome_page()) {
            logger(log_c_app())->info("Main window showed its first frame: the welcome page");
            return;
        }
        logger(log_c_app())
            ->info("Main window showed its first frame: the workspace, {} protocols and {} assays listed",
                   protocol_registry.model()->rowCount(), assay_registry.model()->rowCount());
    });
}

} // namespace

orv::foundation::device::DeviceManager::Configuration run_ui_device_configuration()
{
    orv::foundation::device::DeviceManager::Configuration configuration;
    configuration.poll_interval_seconds = poll_interval_seconds;
    configuration.accepted_driver_ids = {QStringLiteral("com.orvane.pimrose")};
    configuration.serial_prefix = QStringLiteral("ORV");
    // The firmware update service's https origin; without one the firmware
    // catalogue stays empty.
    configuration.update_service_url = orv::foundation::device::firmware_update_url_from_environment();
    return configuration;
}

void load_fonts(const QString& folder)
{
    const QFileInfoList entries = QDir(folder).entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo& entry : entries) {
        const QString path = entry.filePath();
        const int id = QFontDatabase::addApplicationFont(path);
        if (id < 0) {
            logger(log_c_app())->error("Failed to load fonts from {}", path);
            continue;
        }
        logger(log_c_app())
            ->info("Loaded fonts [{}] from {}", QFontDatabase::applicationFontFamilies(id).join(QStringLiteral(", ")),
                   path);
    }
}

void run_ui_register_protocol_manager(orv::foundation::data::DataManagerRegistry& registry,
                                      std::shared_ptr<orv::foundation::data::Database> database,
                                      std::shared_ptr<orv::foundation::data::UnstoredDocuments> unstored)
{
    orv::foundation::data::register_data_manager<data::PimroseProtocolDataManager>(
        registry, std::move(database), data::protocol_collection, data::pimrose_scope, std::move(unstored));
}

void run_ui_register_assay_manager(orv::foundation::data::DataManagerRegistry& registry,
                                   std::shared_ptr<orv::foundation::data::Database> database,
                                   std::shared_ptr<orv::foundation::data::UnstoredDocuments> unstored)
{
    orv::foundation::data::register_data_manager<data::PimroseAssayDataManager>(
        registry, std::move(database), data::assay_collection, data::pimrose_scope, std::move(unstored));
}

void run_ui_register_undecided_protocol_manager(orv::foundation::data::DataManagerRegistry& registry,
                                                std::shared_ptr<orv::foundation::data::Database> database,
                                                std::shared_ptr<orv::foundation::data::UnstoredDocuments> unstored)
{
    orv::foundation::data::register_data_manager<data::UndecidedProtocolDataManager>(
        registry, std::move(database), data::protocol_collection, data::undecided_scope, std::move(unstored));
}

void run_ui_register_data_managers(orv::foundation::data::DataManagerRegistry& protocol_registry,
                                   orv::foundation::data::DataManagerRegistry& assay_registry,
                                   const std::shared_ptr<orv::foundation::data::Database>& database,
                                   const std::shared_ptr<orv::foundation::data::UnstoredDocuments>& unstored)
{
    run_ui_register_protocol_manager(protocol_registry, database, unstored);
    run_ui_register_assay_manager(assay_registry, database, unstored);
    run_ui_register_undecided_protocol_manager(protocol_registry, database, unstored);
}

int run_ui(orv::foundation::logging::Manager& manager, int argc, char* argv[])
{
    return run_ui(manager, argc, argv, MainWindowHook{});
}

int run_ui(orv::foundation::logging::Manager& manager, int argc, char* argv[],
           const MainWindowHook& on_main_window_loaded)
{
    // The single-threaded render loop: scene graph work stays on the main thread.
    qputenv("QSG_RENDER_LOOP", "basic");

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Pimrose"));
    QApplication::setOrganizationName(QStringLiteral("Orvane"));
    QApplication::setApplicationVersion(QString::fromLatin1(app_version));

    // A request to quit from the operating system takes the way of closing
    // the main window, so the program shuts down in order.
    QuitSignalWatcher quit_watcher;
    QObject::connect(&quit_watcher, &QuitSignalWatcher::quit_requested, &app, [](int signal_number) {
        logger(log_c_app())->info("Received signal {}, quitting", signal_number);
        quit_as_closing_does();
    });

    // The settings read the store that the names above select.
    const auto settings = std::make_shared<data::ApplicationSettings>();
    QLocale::setDefault(settings->locale());
    load_fonts(app_fonts_folder);
    load_fonts(ui_kit_fonts_folder);

    QTranslator translator;
    if (load_translation(translator, settings->locale())) {
        logger(log_c_app())->info("Loaded translation: {}", translator.filePath());
        QCoreApplication::installTranslator(&translator);
    }
    QtCatalogues qt_catalogues;
    qt_catalogues.install(settings->locale());

    // Help, version and bad options print and end the process here, before
    // anything of the profile is touched. The document named on the command
    // line opens once everything is built.
    const utility::CLIParser parser(app);
    // One program per profile: a second one ends here, its database untouched.
    const auto data_folder = orv::foundation::util::data_location(app_folder_name);
    ProfileLock profile_lock(data_folder);
    if (!profile_lock.acquire()) {
        show_profile_in_use(data_folder);
        return profile_in_use_exit_code;
    }

    orv::devices::init();
    // "Orvane.Devices" 1.0 with the uncreatable Device.
    qml_register_types_Orvane_Devices();

    // Polls the device library once already.
    const auto device_manager = std::make_shared<orv::foundation::device::DeviceManager>(run_ui_device_configuration());

    const auto database = open_database();

    const auto protocol_registry = std::make_shared<orv::foundation::data::DataManagerRegistry>();
    const auto assay_registry = std::make_shared<orv::foundation::data::DataManagerRegistry>();
    // The documents whose store or removal the database refused, shared by
    // every manager so that any successful write retries them all.
    const auto unstored_documents = std::make_shared<orv::foundation::data::UnstoredDocuments>();
    run_ui_register_data_managers(*protocol_registry, *assay_registry, database, unstored_documents);
    // Importing and exporting protocol files, then assay files.
    const auto protocol_persistence_manager = data::persistence::create_protocol_persistence_manager(protocol_registry);
    const auto assay_persistence_manager = data::persistence::create_assay_persistence_manager(assay_registry);
    // The running readouts, one per device; their assays go to the assay registry.
    const auto job_manager = std::make_shared<readout::JobManager>(assay_registry);
    job_manager->remove_interrupted_assays();

    const auto update_handler = std::make_shared<update::SoftwareUpdateHandler>();

    // The controllers the views reach as QML singletons, each registered
    // right after its construction.
    auto protocol_controller =
        std::make_shared<ProtocolController>(device_manager, protocol_registry, assay_registry, job_manager,
                                             protocol_persistence_manager, settings.get());
    protocol_controller->register_qml_instance();
    auto readout_controller = std::make_shared<ReadoutController>(device_manager, protocol_registry, job_manager);
    readout_controller->register_qml_instance();
    auto result_controller = std::make_shared<ResultController>(assay_registry, settings, assay_persistence_manager);
    result_controller->register_qml_instance();
    auto home_controller = std::make_shared<HomeController>(device_manager, update_handler, manager, settings);
    home_controller->register_qml_instance();
    auto app_controller = std::make_shared<AppController>(database, device_manager, settings);
    app_controller->watch_unstored_documents(unstored_documents);
    app_controller->register_qml_instance();

    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    // Queued: a failure during load() ends the event loop as soon as it starts.
    QObject::connect(
        &engine, &QQmlApplicationEngine::objectCreationFailed, &app, [] { QCoreApplication::exit(-1); },
        Qt::QueuedConnection);
    // The pages that the workspace does not show first are made after the
    // window's first frame, so that the window shows it sooner.
    engine.setInitialProperties({{QStringLiteral("deferHiddenPages"), true}});
    engine.load(QUrl(main_window_url));
    // The window's own size where the screen has room for it; on a smaller or
    // scaled-up screen it fits the screen with its frame, so that no control
    // lies off it.
    if (const QList<QObject*> roots = engine.rootObjects(); !roots.isEmpty()) {
        if (auto* main_window = qobject_cast<QWindow*>(roots.constFirst()))
            utility::fit_first_window_to_screen(*main_window);
    }
    log_first_frame(engine, *settings, *protocol_registry, *assay_registry);

    QObject::connect(settings.get(), &data::ApplicationSettings::locale_changed, &app,
                     [&translator, &qt_catalogues, &engine, settings = settings.get()] {
                         reload_translation(translator, qt_catalogues, engine, settings->locale());
                     });

    // The protocols shipped beside the program: listed with their own ids, and
    // replaced in the list when a newer release brings a later version.
    data::persistence::import_protocols_from_directory(data::persistence::bundled_default_protocols_directory(),
                                                       *protocol_persistence_manager,
                                                       data::persistence::ImportMode::UpdateIfNewer);

    device_manager->start_polling();
    logger(log_c_app())->info("Polling devices every {} s", poll_interval_seconds);

    load_from_argument(parser, *protocol_controller, *result_controller);

    if (settings->auto_update()) {
        update_handler->refresh(true);
        device_manager->device_model()->firmware_update_cache().refresh_infos();
    }

    if (on_main_window_loaded) {
        const QList<QObject*> roots = engine.rootObjects();
        if (auto* main_window = roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(roots.constFirst()))
            on_main_window_loaded(engine, *main_window);
    }

    const int result = QApplication::exec();
    // The window asked before it closed; a quit without it (a signal) is
    // logged with what could not be stored after one more try.
    if (!unstored_documents->retry())
        logger(log_c_app())->warn("Quitting with {} documents that could not be stored", unstored_documents->count());
    // Teardown is the reverse of creation, as the locals are declared: the
    // engine first, so no view outlives what it is bound to; then the
    // controllers from the application controller back to the protocol
    // controller, the update handler, the job manager (with any readout still
    // running), the persistence managers, the registries, the database, the
    // device manager, the translator, the settings and the application last.
    return result;
}
