// The QML test program of the controllers: the application's module is a
// static plug-in, imported as the program does; every engine gets a readout
// controller registered as the singleton's instance, held by "holder".
#include "controllerholder.h"
#include "qmltestsetup.h"

#include "foundation/data/datamanagerregistry.h"
#include "foundation/device/devicemanager.h"
#include "readout/jobmanager.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(Orvane_AppPlugin)

ControllerHolder::ControllerHolder(QObject* parent)
    : QObject(parent)
{
    // No driver is admitted: the device list stays empty.
    auto devices = std::make_shared<orv::foundation::device::DeviceManager>(
        orv::foundation::device::DeviceManager::Configuration{2, {QStringLiteral("com.orvane.none")}, {}, {}});
    auto registry = std::make_shared<orv::foundation::data::DataManagerRegistry>();
    m_controller = std::make_shared<ReadoutController>(devices, registry,
                                                       std::make_shared<readout::JobManager>(registry));
    m_controller->register_qml_instance();
    m_raw = m_controller.get();
}

ControllerHolder::~ControllerHolder() = default;

QObject* ControllerHolder::controller() const
{
    return m_controller.get();
}

void ControllerHolder::release()
{
    m_controller.reset();
}

bool ControllerHolder::resolves_to_null_in_new_engine() const
{
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlComponent component(&engine);
    component.setData("import QtQml\nimport Orvane.App\nQtObject { property QtObject instance: ReadoutController }",
                      QUrl());
    std::unique_ptr<QObject> object(component.create());
    return object && object->property("instance").value<QObject*>() == nullptr;
}

namespace {

const orv::test::QmlEngineSetup controller_setup([](QQmlEngine& engine) {
    engine.rootContext()->setContextProperty(QStringLiteral("holder"), new ControllerHolder(&engine));
});

} // namespace
