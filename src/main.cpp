#include "programentry.h"
#include "quitsignalwatcher.h"

int main(int argc, char* argv[])
{
    // Requests to quit that arrive during start-up wait until the event loop
    // runs instead of killing the process with its log unwritten.
    QuitSignalWatcher::install_handlers();
    return run_program(argc, argv);
}
