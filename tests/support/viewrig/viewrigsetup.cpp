// Compiled into every program that links the view test rig: the application's
// module is a static plug-in, imported as the program does, and every QML
// engine gets the rig before its test file loads.
#include "qmltestsetup.h"
#include "viewrig.h"

#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(Orvane_AppPlugin)

namespace view_rig_setup {

const orv::test::QmlEngineSetup view_rig_engine_setup([](QQmlEngine& engine) { orv::test::install_view_rig(engine); });

} // namespace view_rig_setup
