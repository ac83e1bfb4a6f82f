// pimrose-whole-story: Pimrose's own start-up on a temporary profile, with a
// simulated reader on the virtual USB bus and a firmware update service on
// loopback, played through the whole story a person lives. Run it under an X
// server (scripts/screenshots.sh runs it under Xvfb); ORV_SCREENSHOT_DIR
// names the folder of the pictures.
#include "quitsignalwatcher.h"
#include "scenarioplayer.h"
#include "testenvironment.h"
#include "wholestoryscenario.h"

int main(int, char* argv[])
{
    QuitSignalWatcher::install_handlers();
    // A first start: fresh HOME and XDG folders, so the welcome page shows.
    orv::test::prepare_process_environment();
    // No network reader: the plug-in's discovery asks this machine only.
    qputenv("ORV_DISCOVERY_TARGETS", "127.0.0.1");
    const screenshots::Scenario scenario = screenshots::whole_story_scenario();
    // The command line goes no further: the application's own arguments name
    // documents to open.
    const int status = screenshots::play_scenario(1, argv, scenario);
    orv::test::cleanup_process_environment();
    return status;
}
