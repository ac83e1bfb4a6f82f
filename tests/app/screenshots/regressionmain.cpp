// pimrose-regression-readouts: Pimrose's own start-up on a temporary profile
// with a simulated network reader on loopback, played through regression
// readouts one after the other, each finished to the results page.
#include "quitsignalwatcher.h"
#include "regressionscenario.h"
#include "scenarioplayer.h"
#include "testenvironment.h"

int main(int, char* argv[])
{
    QuitSignalWatcher::install_handlers();
    orv::test::prepare_process_environment();
    // The plug-in looks for network readers on this machine only.
    qputenv("ORV_DISCOVERY_TARGETS", "127.0.0.1");
    const screenshots::Scenario scenario = screenshots::regression_scenario();
    const int status = screenshots::play_scenario(1, argv, scenario);
    orv::test::cleanup_process_environment();
    return status;
}
