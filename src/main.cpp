#include "runui.h"

#include "foundation/logging/logger.h"
#include "foundation/logging/manager.h"
#include "quitsignalwatcher.h"

int main(int argc, char* argv[])
{
    // Requests to quit that arrive during start-up wait until the event loop
    // runs instead of killing the process with its log unwritten.
    QuitSignalWatcher::install_handlers();

    orv::foundation::logging::Manager log_manager("Orvane/Pimrose");
    const int result = run_ui(argc, argv);
    orv::foundation::logging::detail::logger(log_c_default())
        ->info("Application terminating with return code {}", result);
    return result;
}
