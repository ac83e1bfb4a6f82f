// Gives the kit's QML tests "lumivoTest" (images, clipboard writes and a
// loopback HTTP server) and keeps liborvane_lumivo loaded, whose loading
// registers the module.
#include "lumivotesthelper.h"

#include "lumivo/version.h"
#include "qmltestsetup.h"

#include <QQmlContext>

namespace {

const orv::test::QmlEngineSetup lumivo_qml_setup([](QQmlEngine& engine) {
    engine.rootContext()->setContextProperty(QStringLiteral("lumivoTest"), new orv::test::LumivoTestHelper(&engine));
    engine.rootContext()->setContextProperty(QStringLiteral("lumivoVersion"), orv::lumivo::version());
});

} // namespace
