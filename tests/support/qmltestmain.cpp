// Qt Quick Test main shared by the QML test programs: private folders before
// the application object, and the "qrc:/qt/qml" import path for our modules.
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
    }
};

} // namespace

QUICK_TEST_MAIN_WITH_SETUP(ORV_QML_TEST_NAME, QmlTestSetup)

#include "qmltestmain.moc"
