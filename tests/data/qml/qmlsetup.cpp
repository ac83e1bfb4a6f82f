// The QML test program of the data models: the application's module is a
// static plug-in, imported as the program does, and the plate layout model of
// a test plate protocol of 8 by 12 wells is given to every engine as
// "testLayout".
#include "kinds/testplateprotocol.h"
#include "qmltestsetup.h"

#include <QJSEngine>
#include <QQmlContext>
#include <QQmlEngine>
#include <QtQml/qqmlextensionplugin.h>

#include <memory>

Q_IMPORT_QML_PLUGIN(Orvane_AppPlugin)

namespace {

const orv::test::QmlEngineSetup plate_layout_setup([](QQmlEngine& engine) {
    static const std::shared_ptr<orv::test::TestPlateProtocol> protocol = orv::test::TestPlateProtocol::create();
    QJSEngine::setObjectOwnership(protocol.get(), QJSEngine::CppOwnership);
    engine.rootContext()->setContextProperty(QStringLiteral("testLayout"), protocol->q_plate_layout_model());
});

} // namespace
