// The home page's view tests run on the view test rig; each engine also gets
// the context object `homeTest`.
#include "hometestcontrol.h"
#include "viewrig.h"

#include <QQmlContext>
#include <QQmlEngine>

namespace home_setup {

const orv::test::ViewRigExtension home_test_control([](QQmlEngine& engine, orv::test::ViewRig& rig) {
    engine.rootContext()->setContextProperty(QStringLiteral("homeTest"), new HomeTestControl(rig.simulator(), &engine));
});

} // namespace home_setup
