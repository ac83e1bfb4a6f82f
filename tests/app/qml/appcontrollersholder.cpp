/*
 * Builds an application and a home controller that share one device manager and one settings
 * object, registers each as its QML instance, and publishes the holder to QML as "app_holder". The
 * holder is a child of the engine and keeps both controllers in shared pointers; QML switches
 * features and adds warnings through it.
 */
#include "appcontrollersholder.h"
#include "qmltestsetup.h"

#include "app/appservices.h"

#include "data/applicationsettings.h"
#include "foundation/data/database.h"
#include "foundation/device/devicemanager.h"
#include "update/softwareupdatehandler.h"

#include <QQmlContext>

namespace {

const orv::test::QmlEngineSetup app_controllers_setup([](QQmlEngine& engine) {
    engine.rootContext()->setContextProperty(QStringLiteral("app_holder"), new AppControllersHolder(&engine));
});

} // namespace

AppControllersHolder::AppControllersHolder(QObject* parent)
    : QObject(parent)
{
    // No driver is admitted: the device list stays empty.
    const auto devices = std::make_shared<orv::foundation::device::DeviceManager>(
        orv::foundation::device::DeviceManager::Configuration{2, {QStringLiteral("com.orvane.none")}, {}, {}});
    const auto settings = std::make_shared<data::ApplicationSettings>();
    // The database lies in `m_folder`, which is declared before the controllers: it exists by now,
    // and it is removed only after the holder has let go of both.
    const auto database = std::make_shared<orv::foundation::data::Database>(
        "pmr_db", orv::foundation::data::DatabaseModifier{"Pimrose", "2026.6.0.1"}, m_folder.path().toStdString());
    m_app = std::make_shared<AppController>(database, devices, settings);
    m_app->register_qml_instance();
    m_home = std::make_shared<HomeController>(devices, std::make_shared<update::SoftwareUpdateHandler>(),
                                              orv::test::process_log_manager(), settings);
    m_home->register_qml_instance();
}

AppControllersHolder::~AppControllersHolder() = default;

// The pointer is borrowed: the holder's shared pointer keeps the ownership.
QObject* AppControllersHolder::app_controller() const
{
    return m_app.get();
}

QObject* AppControllersHolder::home_controller() const
{
    return m_home.get();
}

void AppControllersHolder::set_feature_enabled(int feature, bool enabled)
{
    // The number from QML is cast unchecked, so the caller has to pass a value of
    // `AppController::Feature`.
    m_app->setFeatureEnabled(static_cast<AppController::Feature>(feature), enabled);
}

void AppControllersHolder::add_warning(const QString& title, const QString& message)
{
    m_app->add_notification(
        AppNotification{.title = title, .message = message, .type = AppNotification::Type::Warning});
}
