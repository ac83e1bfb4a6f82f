// Qt Quick Test main shared by the QML test programs: private folders before
// the application object, the application's Controls style, the UI kit's
// fonts, the "qrc:/qt/qml" import path for our modules, the `TestSupport`
// singleton and a fresh default locale for every test file.
#include "qmltestsetup.h"
#include "qmltestsupport.h"
#include "testenvironment.h"

#include <QDir>
#include <QFontDatabase>
#include <QLocale>
#include <QObject>
#include <QQmlEngine>
#include <QtQuickTest>

namespace {

// The fonts the views use, registered as the application registers them.
void register_ui_kit_fonts()
{
    const QDir folder(QStringLiteral(":/qt/qml/Orvane/Lumivo/fonts"));
    for (const QFileInfo& entry : folder.entryInfoList(QDir::Files, QDir::Name))
        QFontDatabase::addApplicationFont(entry.filePath());
}

class QmlTestSetup : public QObject
{
    Q_OBJECT

public:
    QmlTestSetup()
    {
        orv::test::prepare_process_environment();
        // The application's Qt Quick Controls configuration (Material, Dense,
        // light), unless a test run names another.
        if (!qEnvironmentVariableIsSet("QT_QUICK_CONTROLS_CONF"))
            qputenv("QT_QUICK_CONTROLS_CONF", ORV_QML_TEST_CONTROLS_CONF);
    }
    ~QmlTestSetup() override { orv::test::cleanup_process_environment(); }

public Q_SLOTS:
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        static const bool registered = [] {
            register_ui_kit_fonts();
            orv::test::QmlTestSupport::register_type();
            return true;
        }();
        (void)registered;
        // Each test file gets an engine of its own and starts in the same locale.
        QLocale::setDefault(QLocale(QString::fromLatin1(orv::test::qml_test_default_locale)));
        engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
        for (const auto& hook : orv::test::qml_engine_hooks())
            hook(*engine);
    }
};

} // namespace

// Written out rather than with QUICK_TEST_MAIN_WITH_SETUP, which would name
// the run after the macro's argument text instead of the test program.
int main(int argc, char** argv)
{
    QTEST_SET_MAIN_SOURCE_PATH
    QmlTestSetup setup;
    return quick_test_main_with_setup(argc, argv, orv::test::qml_test_name, orv::test::qml_test_folder, &setup);
}

#include "qmltestmain.moc"
