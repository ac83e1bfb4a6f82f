#include "viewrig.h"

#include "fakehidbackend.h"
#include "simulatorcontrol.h"
#include "timeouts.h"
#include "updateservicecontrol.h"

#include "data/applicationsettings.h"
#include "devicedrivers/orvane/hidbackend.h"
#include "devicedrivers/orvane/nodediscoveryhelper.h"
#include "devicedrivers/orvane/pimrosedriver.h"
#include "devices/device.h"
#include "devices/devicebroker.h"
#include "devices/languagewatcher.h"
#include "devicesqml/deviceforeign.h"
#include "foundation/device/devicemanager.h"
#include "foundation/device/devicemodel.h"
#include "translation.h"

#include <QCoreApplication>
#include <QLocale>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTranslator>
#include <QtGlobal>
#include <QtQml/qqml.h>

namespace orv::test {

namespace view_rig_detail {

// The application's catalogue, swapped as the running application swaps it.
QTranslator& app_catalogue()
{
    static QTranslator translator;
    return translator;
}

// What the process sets up once, as start-up does: the device library's
// type for the views, its catalogues and the driver's (the language watcher
// follows every later change of the default locale), and the Pimrose driver
// with a discovery helper of its own. Discovery sends nothing unless the
// environment names targets. The driver's devices wait for acknowledgements
// and replies (the heartbeat's and the status polls' among them) as long as
// the tests' time-outs say, so that a busy machine does not make them retry.
void prepare_process()
{
    static const bool prepared = [] {
        if (!qEnvironmentVariableIsSet("ORV_DISCOVERY_TARGETS"))
            qputenv("ORV_DISCOVERY_TARGETS", "");
        qml_register_types_Orvane_Devices();
        new orv::devices::LanguageWatcher(QCoreApplication::instance());
        // A child of the application object: the driver only refers to it.
        auto* discovery = new orv::devices::orvane::NodeDiscoveryHelper(QCoreApplication::instance());
        const orv::devices::orvane::hid::report::ReportTimeouts report_timeouts{reader_acknowledgement_timeout,
                                                                              signal_timeout};
        orv::devices::DeviceBroker::registerDriver<orv::devices::orvane::PimroseDriver>(*discovery, report_timeouts);
        return true;
    }();
    (void)prepared;
}

AppServices::Profile profile_from_environment()
{
    AppServices::Profile profile;
    if (qEnvironmentVariableIntValue("ORV_VIEWRIG_FIRST_START") == 0)
        profile.known_protocol_types = {::data::ApplicationSettings::ProtocolType::Pimrose};
    const QString written_by = qEnvironmentVariable("ORV_VIEWRIG_DATABASE_WRITTEN_BY");
    if (!written_by.isEmpty())
        profile.database_written_by = written_by.toStdString();
    return profile;
}

} // namespace view_rig_detail

std::vector<ViewRigHook>& view_rig_hooks()
{
    static std::vector<ViewRigHook> hooks;
    return hooks;
}

ViewRig::ViewRig(QQmlEngine& engine)
    : QObject(&engine)
    , m_backend(std::make_shared<FakeHidBackend>())
    , m_simulator(new SimulatorControl(m_backend, this))
    , m_update_service(new UpdateServiceControl(*m_simulator, this))
{
    view_rig_detail::prepare_process();
    // The language of a fresh profile, installed before the controllers
    // translate what they raise at construction, as at start-up.
    reload_translation(view_rig_detail::app_catalogue(), engine, QLocale(QStringLiteral("en_US")));
    // Every search of the driver from now on, the device manager's first
    // poll among them, goes to this engine's bus.
    devices::orvane::setHidBackend(m_backend);
    // The update service listens before the device manager is built: its
    // origin is the manager's update-service address.
    auto profile = view_rig_detail::profile_from_environment();
    if (const QUrl origin = m_update_service->origin(); !origin.isEmpty())
        profile.update_service_url = origin;
    m_services = std::make_unique<AppServices>(profile);
    m_simulator->set_device_model(m_services->devices->device_model());
    m_update_service->set_catalogue(&m_services->devices->device_model()->firmware_update_cache());
    m_services->devices->set_poll_interval(PollInterval);
    m_services->devices->start_polling();

    const auto settings = m_services->settings;
    connect(settings.get(), &::data::ApplicationSettings::locale_changed, this, [&engine, settings = settings.get()] {
        reload_translation(view_rig_detail::app_catalogue(), engine, settings->locale());
    });

    engine.rootContext()->setContextProperty(QStringLiteral("simulator"), m_simulator);
    engine.rootContext()->setContextProperty(QStringLiteral("updateService"), m_update_service);
}

ViewRig::~ViewRig()
{
    // The devices close before their simulated readers go.
    m_services.reset();
}

AppServices& ViewRig::services() const
{
    return *m_services;
}

SimulatorControl& ViewRig::simulator() const
{
    return *m_simulator;
}

void install_view_rig(QQmlEngine& engine)
{
    auto* rig = new ViewRig(engine);
    for (const auto& hook : view_rig_hooks())
        hook(engine, *rig);
}

} // namespace orv::test
