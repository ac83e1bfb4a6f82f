// The QML test program of the protocol types: the application's module is a
// static plug-in, imported as the program does, and a test protocol is given
// to every engine as "testProtocol", with its restriction object of the
// supplier as "supplierPolicy".
#include "app/testprotocol.h"
#include "qmltestsetup.h"

#include <QJSEngine>
#include <QQmlContext>
#include <QQmlEngine>
#include <QtQml/qqmlextensionplugin.h>

#include <memory>

Q_IMPORT_QML_PLUGIN(Orvane_AppPlugin)

namespace {

const orv::test::QmlEngineSetup protocol_setup([](QQmlEngine& engine) {
    static const std::shared_ptr<orv::test::TestProtocol> protocol = orv::test::TestProtocol::create();
    QJSEngine::setObjectOwnership(protocol.get(), QJSEngine::CppOwnership);
    engine.rootContext()->setContextProperty(QStringLiteral("testProtocol"), protocol.get());
    engine.rootContext()->setContextProperty(QStringLiteral("supplierPolicy"),
                                             protocol->restriction_policy(data::protocol::RestrictionKey::Supplier));
});

} // namespace
