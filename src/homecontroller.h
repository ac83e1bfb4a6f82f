#pragma once

#include "data/applicationsettings.h"
#include "device/typeddevicemodel.h"
#include "devices/device.h"
#include "update/softwareupdatehandler.h"

#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

class QQmlEngine;
class QJSEngine;

namespace orv::foundation::device {
class DeviceManager;
}
namespace orv::foundation::logging {
class Manager;
}

class HomeController;

namespace detail {
class HomeControllerPrivate;

// The protocol type that a reader family runs.
std::optional<data::ApplicationSettings::ProtocolType>
protocol_type_of_device_type(device::TypedDeviceModel::DeviceType type);

// For tests of the views only: the device models that this one controller
// offers on the welcome page instead of the build's single reader (entries
// with "name" and "protocolType"); none gives the build's again. The property
// stays constant, so the views read what is set before they are created. The
// application never calls it, and QML cannot reach it.
void use_welcome_device_options_for_tests(HomeController& controller, std::optional<QVariantList> options);
} // namespace detail

// The home page's controller: the device list with every reader's family,
// the device cards' commands (re-initialise, diagnostic report, point out a
// device), the export of the log files as one ZIP archive, the application
// version, the software update handler and the settings. Records the protocol
// types of newly listed readers in the settings.
class HomeController : public QObject, public std::enable_shared_from_this<HomeController>
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(device::TypedDeviceModel* devices READ devices_ptr CONSTANT FINAL)
    Q_PROPERTY(QString app_version READ app_version CONSTANT FINAL)
    Q_PROPERTY(update::SoftwareUpdateHandler* update_handler READ update_handler_ptr CONSTANT FINAL)
    Q_PROPERTY(data::ApplicationSettings* settings READ settings_ptr CONSTANT FINAL)
    Q_PROPERTY(QVariantList welcome_device_options READ welcome_device_options CONSTANT FINAL)

public:
    // `logging_manager` owns the log file and outlives the controller.
    HomeController(std::shared_ptr<orv::foundation::device::DeviceManager> device_manager,
                   std::shared_ptr<update::SoftwareUpdateHandler> update_handler,
                   orv::foundation::logging::Manager& logging_manager,
                   std::shared_ptr<data::ApplicationSettings> settings);
    ~HomeController() override;

    // Makes this controller the instance that create() hands out.
    void register_qml_instance();
    // The QML singleton factory: the registered instance while it lives (the
    // engine never owns it), else null.
    static HomeController* create(QQmlEngine* qml_engine, QJSEngine* js_engine);

    device::TypedDeviceModel* devices_ptr() const;
    QString app_version() const;
    update::SoftwareUpdateHandler* update_handler_ptr() const;
    data::ApplicationSettings* settings_ptr() const;
    // The device models the welcome page offers: one entry, the single-sample
    // reader, with its name and protocol type.
    QVariantList welcome_device_options() const;

    // Writes the device's diagnostic report to the local file of `url` (".txt"
    // appended unless it ends so) once the device delivers it. False when
    // there is no device, the URL names no local file or the file cannot be
    // written; the report itself arrives later.
    Q_INVOKABLE bool run_device_diagnostics(orv::devices::Device* device, const QUrl& url);

signals:
    void device_highlight_requested(orv::devices::Device* device);
    // The calibration that reinitialize_device started has ended: `ok` when
    // it succeeded; else `request` is the driver's request that stopped it
    // (a translation id), or empty.
    void device_reinitialized(orv::devices::Device* device, bool ok, const QString& request);

public slots:
    void highlight_device(orv::devices::Device* device);
    // Calibrates the device again and reports the end with
    // device_reinitialized; a start while a run goes on is ignored. A request
    // of the driver (a cuvette left in the slot) is declined and ends the run,
    // as does the device's closing. A device without an absorbance
    // configuration gets one with all its wavelengths in auto mode first.
    void reinitialize_device(orv::devices::Device* device);
    // Packs the log files (logs, crash dumps, "last_crash") flat into the
    // ZIP archive at the local file of `url` (".zip" appended unless it ends so).
    // False when no complete archive was written; an earlier file of that
    // name then stays as it was.
    bool export_log_file(const QUrl& url);

private:
    friend class detail::HomeControllerPrivate;
    friend void detail::use_welcome_device_options_for_tests(HomeController&, std::optional<QVariantList>);
    std::unique_ptr<detail::HomeControllerPrivate> d;
};
