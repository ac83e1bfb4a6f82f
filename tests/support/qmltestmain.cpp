// Qt Quick Test main shared by the QML test programs: private folders before
// the application object, the application's Controls style, the UI kit's
// fonts, the "qrc:/qt/qml" import path for our modules, the `TestSupport`
// singleton and a fresh default locale for every test file. A script error
// (TypeError, ReferenceError) that any engine reports fails the program, even
// where no test function was running to fail: a binding or a deferred call
// that throws is a fault of the view, whether or not a test looked at it.
#include "qmltestsetup.h"
#include "qmltestsupport.h"
#include "testenvironment.h"

#include <QDir>
#include <QFontDatabase>
#include <QLocale>
#include <QObject>
#include <QQmlEngine>
#include <QQmlError>
#include <QStringList>
#include <QtQuickTest>

#include <cstdio>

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

    // The script errors the engines reported, as they were printed.
    const QStringList& script_errors() const { return m_scriptErrors; }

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
        QObject::connect(engine, &QQmlEngine::warnings, this, &QmlTestSetup::record_script_errors);
    }

private:
    void record_script_errors(const QList<QQmlError>& warnings)
    {
        for (const QQmlError& warning : warnings) {
            const QString text = warning.toString();
            if (text.contains(QLatin1String("TypeError")) || text.contains(QLatin1String("ReferenceError")))
                m_scriptErrors.append(text);
        }
    }

    QStringList m_scriptErrors;
};

} // namespace

// Written out rather than with QUICK_TEST_MAIN_WITH_SETUP, which would name
// the run after the macro's argument text instead of the test program.
int main(int argc, char** argv)
{
    QTEST_SET_MAIN_SOURCE_PATH
    QmlTestSetup setup;
    const int failures =
        quick_test_main_with_setup(argc, argv, orv::test::qml_test_name, orv::test::qml_test_folder, &setup);
    if (setup.script_errors().isEmpty())
        return failures;
    std::fprintf(stderr, "FAIL!  : %s: %lld script error(s) reported while the tests ran:\n",
                 orv::test::qml_test_name, static_cast<long long>(setup.script_errors().size()));
    for (const QString& error : setup.script_errors())
        std::fprintf(stderr, "    %s\n", qPrintable(error));
    return failures > 0 ? failures : 1;
}

#include "qmltestmain.moc"
