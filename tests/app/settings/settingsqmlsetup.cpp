// The QML test programs of the application settings controls: the
// application's module is a static plug-in, imported as the program does.
// Every engine gets its own settings on the test's temporary profile and a
// HomeController over them, registered as the application registers it; the
// English catalogue is installed, and a change of the settings' locale swaps
// the catalogue as the running application does.
#include "data/applicationsettings.h"
#include "foundation/device/devicemanager.h"
#include "foundation/logging/manager.h"
#include "homecontroller.h"
#include "qmltestsetup.h"
#include "translation.h"
#include "update/softwareupdatehandler.h"

#include <QCoreApplication>
#include <QLocale>
#include <QObject>
#include <QQmlEngine>
#include <QTranslator>
#include <QtGlobal>
#include <QtQml/qqmlextensionplugin.h>

#include <memory>

Q_IMPORT_QML_PLUGIN(Orvane_AppPlugin)

namespace settings_controls_test {

// The process's logging manager: one per process, as in the application. It
// takes over Qt's messages; the test's own handler gets them back, so that
// failOnWarning and ignoreWarning keep seeing every warning.
orv::foundation::logging::Manager& logging_manager()
{
    const QtMessageHandler test_handler = qInstallMessageHandler(nullptr);
    static orv::foundation::logging::Manager manager("Orvane/Pimrose");
    qInstallMessageHandler(test_handler);
    return manager;
}

QTranslator& catalogue()
{
    static QTranslator translator;
    return translator;
}

QtCatalogues& qt_catalogues()
{
    static QtCatalogues catalogues;
    return catalogues;
}

// What one engine's controls work on, released with the engine.
class HomeControllerHolder : public QObject
{
public:
    explicit HomeControllerHolder(QQmlEngine& engine)
        : QObject(&engine)
    {
        QCoreApplication::setOrganizationName(QStringLiteral("Orvane"));
        QCoreApplication::setApplicationName(QStringLiteral("Pimrose"));
        m_settings = std::make_shared<data::ApplicationSettings>();
        // No driver is admitted: the device list stays empty.
        auto devices = std::make_shared<orv::foundation::device::DeviceManager>(
            orv::foundation::device::DeviceManager::Configuration{2, {QStringLiteral("com.orvane.none")}, {}, {}});
        m_controller = std::make_shared<HomeController>(devices, std::make_shared<update::SoftwareUpdateHandler>(),
                                                        logging_manager(), m_settings);
        m_controller->register_qml_instance();

        reload_translation(catalogue(), qt_catalogues(), engine, QLocale(QStringLiteral("en")));
        connect(m_settings.get(), &data::ApplicationSettings::locale_changed, this,
                [this, &engine] {
                    reload_translation(catalogue(), qt_catalogues(), engine, m_settings->locale());
                });
    }

private:
    std::shared_ptr<data::ApplicationSettings> m_settings;
    std::shared_ptr<HomeController> m_controller;
};

const orv::test::QmlEngineSetup settings_controls_setup([](QQmlEngine& engine) {
    new HomeControllerHolder(engine);
});

} // namespace settings_controls_test
