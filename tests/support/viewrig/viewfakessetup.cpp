// Compiled into every program that links the view test fakes: each engine's
// rig gets the context object "fakes" (viewfakes.h).
#include "viewfakes.h"
#include "viewrig.h"

#include <QQmlContext>
#include <QQmlEngine>

namespace view_fakes_setup {

const orv::test::ViewRigExtension view_fakes_extension([](QQmlEngine& engine, orv::test::ViewRig& rig) {
    engine.rootContext()->setContextProperty(QStringLiteral("fakes"), new orv::test::ViewFakes(rig, &rig));
});

} // namespace view_fakes_setup
