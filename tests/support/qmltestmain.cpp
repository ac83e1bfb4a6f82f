// Qt Quick Test main shared by the QML test programs: private folders before
// the application object, and the "qrc:/qt/qml" import path for our modules.
#include "qmltestsetup.h"
#include "testenvironment.h"

#include <QObject>
#include <QQmlEngine>
#include <QtQuickTest>

namespace {

class QmlTestSetup : public QObject
{
    Q_OBJECT

public:
    QmlTestSetup() { orv::test::prepare_process_environment(); }
    ~QmlTestSetup() override { orv::test::cleanup_process_environment(); }

public Q_SLOTS:
    void qmlEngineAvailable(QQmlEngine* engine)
    {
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
    return quick_test_main_with_setup(argc, argv, ORV_QML_TEST_NAME, ORV_QML_TEST_DIR, &setup);
}

#include "qmltestmain.moc"
