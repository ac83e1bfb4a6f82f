/*
 * Carries out the home page's commands and owns the device list that the page shows. Calibration
 * and diagnostics are asynchronous: a command connects its handlers to the device, calls execute()
 * and returns, and the device's executed signal ends the run later. The set of devices being
 * calibrated keeps a second calibration of the same device from starting, while waiting diagnostic
 * runs are held in a connection bundle that ends with the controller. The log export, in contrast,
 * runs to its end within the call. Readers that join the list have their protocol types passed to
 * the settings.
 */
#include "homecontroller.h"

#include "devicediagnosticreport.h"
#include "devices/valuerecords.h"
#include "foundation/device/devicemanager.h"
#include "foundation/logging/logger.h"
#include "foundation/logging/manager.h"
#include "foundation/util/connectionbundle.h"
#include "foundation/util/ziphelper.h"
#include "logcategories.h"
#include "utility/controllersingleton.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSaveFile>
#include <QSet>
#include <QTemporaryDir>

#include <optional>
#include <string_view>

namespace detail {

namespace home_controller_detail {

auto app_log()
{
    return orv::foundation::logging::detail::logger(log_c_app());
}

} // namespace home_controller_detail

std::optional<data::ApplicationSettings::ProtocolType>
protocol_type_of_device_type(device::TypedDeviceModel::DeviceType type)
{
    using ProtocolType = data::ApplicationSettings::ProtocolType;
    using DeviceType = device::TypedDeviceModel::DeviceType;
    // Kelvant and KelvantAuto differ in plate handling only and share one protocol type.
    switch (type) {
    case DeviceType::Pimrose: return ProtocolType::Pimrose;
    case DeviceType::Kelvant:
    case DeviceType::KelvantAuto: return ProtocolType::Kelvant;
    case DeviceType::Fendrix: return ProtocolType::Fendrix;
    }
    // Reached only by a value that is none of the enumerators, such as one cast from an integer.
    return std::nullopt;
}

namespace home_controller_detail {

// The path with `suffix` appended unless it already ends so (case-sensitive).
QString with_suffix(QString path, const QString& suffix)
{
    // "report" becomes "report.zip" and "report.zip" stays, but "report.ZIP" becomes
    // "report.ZIP.zip".
    if (!path.endsWith(suffix))
        path += suffix;
    return path;
}

// The files a log export takes: log files, crash dumps and the crash marker.
bool belongs_to_log_export(const QString& file_name)
{
    // The endings are case-sensitive and the marker must match as a whole: "app.log" and
    // "last_crash" are taken, "app.LOG" and "last_crash.txt" are not.
    return file_name.endsWith(QLatin1String(".log")) || file_name.endsWith(QLatin1String(".dmp"))
        || file_name == QLatin1String("last_crash");
}

// Copies one log file flat into `folder`; a failure is logged and skipped.
void copy_into_log_export(const QString& source_path, const QDir& folder)
{
    app_log()->info("Adding to log export: {}", source_path);
    QFile source(source_path);
    // QFile::copy() does not overwrite. Of two files with the same name in different subfolders,
    // the one visited first is kept and the other ends in the warning below.
    if (source.copy(folder.filePath(QFileInfo(source_path).fileName())))
        return;
    app_log()->warn("Failed to export log file.");
    if (source.error() != QFileDevice::NoError)
        app_log()->warn("{} {}", static_cast<int>(source.error()), source.errorString());
}

} // namespace home_controller_detail

class HomeControllerPrivate
{
public:
    // The device manager must not be null, as its model is fetched here. That goes through the
    // member, because the parameter has already been moved from. The settings may be null.
    HomeControllerPrivate(HomeController* controller,
                          std::shared_ptr<orv::foundation::device::DeviceManager> devices_source,
                          std::shared_ptr<update::SoftwareUpdateHandler> updates,
                          orv::foundation::logging::Manager& logs,
                          std::shared_ptr<data::ApplicationSettings> application_settings)
        : q(controller)
        , device_manager(std::move(devices_source))
        , update_handler(std::move(updates))
        , logging_manager(logs)
        , settings(std::move(application_settings))
        , devices(device_manager->device_model())
    {
    }

    // Adds the protocol type of every newly listed reader to the known types.
    void record_protocol_types(const QModelIndex& parent, int first, int last)
    {
        // Only top-level rows are devices, and without settings there is nowhere to record them.
        if (parent.isValid() || !settings)
            return;
        for (int row = first; row <= last; ++row) {
            const auto* device =
                devices.data(devices.index(row, 0), device::TypedDeviceModel::device_role).value<orv::devices::Device*>();
            if (!device)
                continue;
            // Asks device_type() directly instead of reading TypeRole, which saves unpacking a
            // QVariant; both give the same family. A reader without a family is not recorded.
            const auto device_type = device::TypedDeviceModel::device_type(*device);
            if (!device_type)
                continue;
            if (const auto protocol_type = protocol_type_of_device_type(*device_type))
                settings->add_protocol_type(*protocol_type);
        }
    }

    // A device without an absorbance configuration gets every wavelength it
    // offers, measuring by itself when a cuvette goes in.
    static void ensure_absorbance_configuration(orv::devices::Device& device)
    {
        using orv::devices::AbsorbanceMeasurement_config;
        // Any configuration of the right type is left as it is, even one without wavelengths, so a
        // user's choice is not overwritten.
        const QVariant current = device.configuration(orv::devices::Device::DF_AbsorbanceMeasurement);
        if (current.isValid() && current.canConvert<AbsorbanceMeasurement_config>())
            return;
        AbsorbanceMeasurement_config configuration;
        // A descriptor that gives no list of integers leads to an empty wavelength list and not to
        // a failure.
        configuration.setWavelengths(
            orv::devices::integerList(device.descriptor(orv::devices::Device::DF_AbsorbanceMeasurement))
                .value_or(QList<int>{}));
        configuration.setAutoModeEnabled(true);
        device.setConfiguration(orv::devices::Device::DF_AbsorbanceMeasurement, QVariant::fromValue(configuration));
    }

    void export_log_file(const QString& target)
    {
        // Writes out buffered log lines first, so that the copies taken below include the latest
        // entries.
        logging_manager.flush();
        // The folder and the copies in it are deleted when this object goes out of scope, so the
        // archive has to be packed before the function returns.
        const QTemporaryDir export_folder;
        if (!export_folder.isValid()) {
            home_controller_detail::app_log()->warn("Failed to create the log export folder: {}",
                                                    export_folder.errorString());
            return;
        }
        const QDir folder(export_folder.path());
        const QString log_folder = QString::fromStdString(logging_manager.log_filename().parent_path().string());
        // The folder's default filters: hidden entries are not visited.
        QDirIterator entries(QDir(log_folder), QDirIterator::Subdirectories);
        while (entries.hasNext()) {
            const QFileInfo entry(entries.next());
            // The iterator also returns directories; isFile() drops them, even one whose name ends
            // in ".log".
            if (entry.isFile() && home_controller_detail::belongs_to_log_export(entry.fileName()))
                home_controller_detail::copy_into_log_export(entry.absoluteFilePath(), folder);
        }
        orv::foundation::util::ZipHelper zip(export_folder.path().toStdString());
        if (!zip.deflate(target.toStdString()))
            home_controller_detail::app_log()->warn("Failed to deflate log file export directory.");
    }

    bool run_device_diagnostics(orv::devices::Device& device, const QString& target)
    {
        // Written next to the target and put in its place only once the report
        // arrived, so an earlier report stays whole until then.
        auto file = std::make_shared<QSaveFile>(target);
        if (!file->open(QIODevice::WriteOnly)) {
            home_controller_detail::app_log()->warn("Failed to open device diagnostic export file.");
            return false;
        }
        // Written at the start, so the time in the header is when the run was requested and not
        // when the report arrived.
        file->write(diagnostic_report_header(QDateTime::currentDateTime()));

        // The handler has to disconnect itself, but its connection exists only after connect()
        // returns. The shared object is captured empty and filled by the assignment.
        auto connection = std::make_shared<QMetaObject::Connection>();
        *connection = QObject::connect(
            &device, &orv::devices::Device::executed, &device,
            [file, connection, device = &device](orv::devices::Device::DeviceFeature feature, bool ok, const QVariant&) {
                // The device signals the end of its other runs here too, such as a calibration;
                // the handler keeps waiting for the diagnostics.
                if (feature != orv::devices::Device::DF_Diagnostics)
                    return;
                // Keep both alive past the disconnection, which drops this handler.
                const auto report_file = file;
                const auto own_connection = connection;
                QObject::disconnect(*own_connection);
                finish_diagnostic_report(*device, ok, *report_file);
            });
        // Runs still waiting when the controller goes end with it, their files untouched.
        pending_diagnostics.add(QMetaObject::Connection(*connection));
        // Started only after the handler is connected, so a run that ends within execute() is not
        // missed. The result true means that the run was started, not that it succeeded.
        device.execute(orv::devices::Device::DF_Diagnostics);
        return true;
    }

    // Static, as it needs nothing of the controller: the device and the file come from the handler
    // that waited for them.
    static void finish_diagnostic_report(const orv::devices::Device& device, bool ok, QSaveFile& file)
    {
        // The report is taken from the device's descriptor, not from the value that the signal
        // carries. A failed run writes whatever is there, followed by the error block.
        const QByteArray report = device.descriptor(orv::devices::Device::DF_Diagnostics).toByteArray();
        if (file.isOpen()) {
            file.write(report);
            if (!ok)
                file.write(diagnostic_error_block(device.errorCode(), device.errorTrId(),
                                                  device.errorAdditionalInfoTrId()));
            // QSaveFile remembers a failed write and then refuses to commit, so the writes above
            // need no checks of their own. Only a successful commit replaces the target.
            if (!file.commit())
                home_controller_detail::app_log()->warn("Failed to write device diagnostic export file: {}",
                                                        file.errorString());
        }
        // The report goes to the log even if the file could not be written.
        if (ok) {
            const std::string_view rule = "\n============= DEVICE DIAGNOSTIC REPORT =============";
            home_controller_detail::app_log()->info("{}\n{}{}", rule, std::string_view(report.data(), std::size_t(report.size())),
                                                    rule);
        } else {
            home_controller_detail::app_log()->warn("Failed to retrieve device diagnostics report.");
        }
    }

    HomeController* q;
    std::shared_ptr<orv::foundation::device::DeviceManager> device_manager;
    std::shared_ptr<update::SoftwareUpdateHandler> update_handler;
    orv::foundation::logging::Manager& logging_manager;
    std::shared_ptr<data::ApplicationSettings> settings;
    // Has to stay declared after device_manager: members are initialised in declaration order, and
    // this one is built from the manager's model. It is also destroyed before the manager.
    device::TypedDeviceModel devices;
    // Set by tests only; the build's single reader otherwise.
    std::optional<QVariantList> welcome_options_for_tests;
    // The devices whose re-initialisation runs: a second start waits for the end.
    QSet<orv::devices::Device*> reinitializing;
    orv::foundation::util::ConnectionBundle pending_diagnostics;
};

} // namespace detail

HomeController::HomeController(std::shared_ptr<orv::foundation::device::DeviceManager> device_manager,
                               std::shared_ptr<update::SoftwareUpdateHandler> update_handler,
                               orv::foundation::logging::Manager& logging_manager,
                               std::shared_ptr<data::ApplicationSettings> settings)
    : d(std::make_unique<detail::HomeControllerPrivate>(this, std::move(device_manager), std::move(update_handler),
                                                        logging_manager, std::move(settings)))
{
    // Connected to the typed model and not to its source, so the row numbers are valid for the
    // model that record_protocol_types() reads.
    connect(&d->devices, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex& parent, int first, int last) { d->record_protocol_types(parent, first, last); });
}

HomeController::~HomeController() = default;

void HomeController::register_qml_instance()
{
    // weak_from_this() is empty until a shared_ptr owns the controller, so this cannot be done in
    // the constructor and has to follow std::make_shared or its like. The weak pointer does not
    // keep the controller alive.
    utility::registered_controller<HomeController>() = weak_from_this();
}

HomeController* HomeController::create(QQmlEngine* /*qml_engine*/, QJSEngine* /*js_engine*/)
{
    return utility::registered_controller_for_qml<HomeController>();
}

device::TypedDeviceModel* HomeController::devices_ptr() const
{
    // The model is a member of the private object, so the pointer is valid only as long as the
    // controller.
    return &d->devices;
}

QString HomeController::app_version() const
{
    return QCoreApplication::applicationVersion();
}

update::SoftwareUpdateHandler* HomeController::update_handler_ptr() const
{
    return d->update_handler.get();
}

data::ApplicationSettings* HomeController::settings_ptr() const
{
    return d->settings.get();
}

QVariantList HomeController::welcome_device_options() const
{
    // An empty list counts as set and gives a page without options; only std::nullopt leads to the
    // entry below.
    if (d->welcome_options_for_tests)
        return *d->welcome_options_for_tests;
    return {QVariantMap{
        {QStringLiteral("name"), QStringLiteral("Pimrose")},
        {QStringLiteral("protocolType"), static_cast<int>(data::ApplicationSettings::ProtocolType::Pimrose)},
    }};
}

void HomeController::highlight_device(orv::devices::Device* device)
{
    // The request is only passed on, null included; the controller keeps no record of a
    // highlighted device.
    emit device_highlight_requested(device);
}

void HomeController::reinitialize_device(orv::devices::Device* device)
{
    using orv::devices::Device;
    if (!device || d->reinitializing.contains(device))
        return;
    d->reinitializing.insert(device);
    const auto finish = [this, device](bool ok, const QString& request) {
        // Drops every connection from this device to the controller, the destroyed handler
        // included, so a run is finished only once. A waiting diagnostic run is not affected,
        // because its connection has the device itself as receiver.
        disconnect(device, nullptr, this, nullptr);
        // Removed before the signal, and after the disconnection, so that a handler of
        // device_reinitialized can start the next run at once without being refused or losing its
        // new connections.
        d->reinitializing.remove(device);
        emit device_reinitialized(device, ok, request);
    };
    // The driver asks for an empty slot when it finds a cuvette there: a
    // reference taken through it would spoil every later reading, so the
    // request is declined and the run ends with its text. Queued: the driver
    // files the request only after announcing it.
    auto request = std::make_shared<QString>();
    // The text is stored before abortAction(), because the abort may end the run at once and the
    // executed handler below reads it. It is shared, as both handlers outlive this function.
    connect(
        device, &Device::actionRequired, this,
        [device, request](int action_id, const QString& action) {
            *request = action;
            device->abortAction(action_id);
        },
        Qt::QueuedConnection);
    connect(device, &Device::executed, this,
            [finish, request](Device::DeviceFeature feature, bool ok, const QVariant&) {
                // Ends of other features' runs are ignored. A successful calibration reports an
                // empty text even if a request was stored on the way.
                if (feature == Device::DF_Calibration)
                    finish(ok, ok ? QString() : *request);
            });
    // A device that goes away ends its run unfinished.
    connect(device, &Device::openChanged, this, [finish](bool open) {
        if (!open)
            finish(false, QString());
    });
    // The device can no longer be used here, so no end is signalled and the pointer serves only as
    // a key. Left in the set, it would block a later device created at the same address.
    connect(device, &QObject::destroyed, this, [this, device] { d->reinitializing.remove(device); });
    // Comes before execute(), so the calibration starts with a configuration in place; the
    // handlers are already connected in case it ends within the call.
    detail::HomeControllerPrivate::ensure_absorbance_configuration(*device);
    device->execute(Device::DF_Calibration);
}

void HomeController::export_log_file(const QUrl& url)
{
    if (!url.isLocalFile()) {
        // Nothing is written: a URL without a local file names no place for it.
        detail::home_controller_detail::app_log()->warn("Log export needs a local file, not {}", url.toString());
        return;
    }
    d->export_log_file(detail::home_controller_detail::with_suffix(url.toLocalFile(), QStringLiteral(".zip")));
}

bool HomeController::run_device_diagnostics(orv::devices::Device* device, const QUrl& url)
{
    // Refused before anything is opened or connected, so a false result from here leaves no file
    // and no waiting run.
    if (!device || !url.isLocalFile())
        return false;
    return d->run_device_diagnostics(
        *device, detail::home_controller_detail::with_suffix(url.toLocalFile(), QStringLiteral(".txt")));
}

namespace detail {

void use_welcome_device_options_for_tests(HomeController& controller, std::optional<QVariantList> options)
{
    controller.d->welcome_options_for_tests = std::move(options);
}

} // namespace detail
