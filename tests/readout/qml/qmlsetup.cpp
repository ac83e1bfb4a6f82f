// The QML test program of the workflow base: the application's module is a
// static plug-in, imported as the program does, and a test workflow over a
// fake reader and a test assay is given to every engine as "testWorkflow".
#include "../workflowfixture.h"
#include "qmltestsetup.h"

#include <QJSEngine>
#include <QQmlContext>
#include <QQmlEngine>
#include <QtQml/qqmlextensionplugin.h>

#include <memory>

Q_IMPORT_QML_PLUGIN(Orvane_AppPlugin)

namespace {

// Lives as a child of the engine; the workflow goes before its device.
struct WorkflowQmlFixture : QObject
{
    explicit WorkflowQmlFixture(QObject* parent) : QObject(parent) {}

    orv::test::FakeDevice device{orv::test::fakeInfo()};
    workflow_test::TestWorkflow workflow{device, orv::test::TestAssay::create()};
};

const orv::test::QmlEngineSetup workflow_setup([](QQmlEngine& engine) {
    auto* fixture = new WorkflowQmlFixture(&engine);
    QJSEngine::setObjectOwnership(&fixture->workflow, QJSEngine::CppOwnership);
    engine.rootContext()->setContextProperty(QStringLiteral("testWorkflow"), &fixture->workflow);
});

} // namespace
