// pimrose-screenshots: Pimrose's own start-up on a temporary profile, with a
// simulated network reader on loopback, played through the screenshot
// scenario. Run it under an X server (scripts/screenshots.sh runs it under
// Xvfb), where the views' shader effects draw; ORV_SCREENSHOT_DIR names the
// folder of the pictures.
#include "pimrosescenario.h"
#include "quitsignalwatcher.h"
#include "scenarioplayer.h"
#include "testenvironment.h"

int main(int, char* argv[])
{
    QuitSignalWatcher::install_handlers();
    // A first start: fresh HOME and XDG folders, so the welcome page shows.
    orv::test::prepare_process_environment();
    // The plug-in looks for network readers on this machine only.
    qputenv("ORV_DISCOVERY_TARGETS", "127.0.0.1");
    const screenshots::Scenario scenario = screenshots::pimrose_scenario();
    // The command line goes no further: the application's own arguments name
    // documents to open.
    const int status = screenshots::play_scenario(1, argv, scenario);
    orv::test::cleanup_process_environment();
    return status;
}
