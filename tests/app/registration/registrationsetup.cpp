// The QML test program of the application module's registration: every
// engine gets the application's services, registered as start-up registers
// them, and sees them through "services".
#include "qmltestsetup.h"
#include "servicesholder.h"

#include "appcontroller.h"
#include "data/assay/pimrose/pimroseassay.h"
#include "data/documentdatamanagers.h"
#include "data/protocol/pimrose/pimroseprotocol.h"
#include "foundation/device/devicemanager.h"
#include "homecontroller.h"
#include "protocolcontroller.h"
#include "readoutcontroller.h"
#include "resultcontroller.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(Orvane_AppPlugin)

namespace {

const orv::test::QmlEngineSetup registration_services_setup([](QQmlEngine& engine) {
    engine.rootContext()->setContextProperty(QStringLiteral("services"), new ServicesHolder(&engine));
});

} // namespace

ServicesHolder::ServicesHolder(QObject* parent)
    : QObject(parent)
{
    // No driver is admitted: the device list stays empty.
    m_services = std::make_unique<orv::test::AppServices>(
        std::make_shared<orv::foundation::device::DeviceManager>(
            orv::foundation::device::DeviceManager::Configuration{2, {QStringLiteral("com.orvane.none")}, {}, {}}),
        orv::test::process_log_manager());
}

ServicesHolder::~ServicesHolder() = default;

QObject* ServicesHolder::protocol_controller() const
{
    return m_services->protocol_controller.get();
}

QObject* ServicesHolder::readout_controller() const
{
    return m_services->readout_controller.get();
}

QObject* ServicesHolder::result_controller() const
{
    return m_services->result_controller.get();
}

QObject* ServicesHolder::home_controller() const
{
    return m_services->home_controller.get();
}

QObject* ServicesHolder::app_controller() const
{
    return m_services->app_controller.get();
}

QObject* ServicesHolder::add_assay(const QString& name)
{
    data::protocol::pimrose::PimroseProtocol protocol;
    protocol.set_name(name.toStdString() + " protocol");
    auto assay =
        data::find_pimrose_assay_data_manager(*m_services->assay_registry)->data_model().emplace_row(0, protocol);
    assay->set_name(name.toStdString());
    // The assay list owns it; the engine must not collect it.
    QQmlEngine::setObjectOwnership(assay.get(), QQmlEngine::CppOwnership);
    return assay.get();
}
