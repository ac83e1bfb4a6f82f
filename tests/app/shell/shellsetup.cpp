// The shell's view tests run on the view test rig; each engine also gets the
// context object `shellTest` over the rig's settings.
#include "shelltestcontrol.h"
#include "viewrig.h"

#include <QQmlContext>
#include <QQmlEngine>

namespace shell_setup {

const orv::test::ViewRigExtension shell_test_control([](QQmlEngine& engine, orv::test::ViewRig& rig) {
    engine.rootContext()->setContextProperty(QStringLiteral("shellTest"),
                                             new ShellTestControl(rig.services().settings,
                                                                  rig.services().unstored_documents,
                                                                  rig.services().app_controller, &engine));
});

} // namespace shell_setup
