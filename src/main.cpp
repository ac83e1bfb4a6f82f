#include "runui.h"

#include "foundation/logging/logger.h"
#include "foundation/logging/manager.h"
#include "quitsignalwatcher.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>

namespace {

// The logging manager, or nothing after telling the user on the standard error
// output why logging could not start (a malformed "logging.ini" or a log file
// that cannot be opened): without a log the program does not run.
std::unique_ptr<orv::foundation::logging::Manager> start_logging()
{
    try {
        return std::make_unique<orv::foundation::logging::Manager>("Orvane/Pimrose");
    } catch (const std::exception& error) {
        std::fprintf(stderr, "Pimrose: cannot start logging: %s\n", error.what());
        return nullptr;
    }
}

} // namespace

int main(int argc, char* argv[])
{
    // Requests to quit that arrive during start-up wait until the event loop
    // runs instead of killing the process with its log unwritten.
    QuitSignalWatcher::install_handlers();

    const auto log_manager = start_logging();
    if (!log_manager)
        return EXIT_FAILURE;
    const int result = run_ui(argc, argv);
    orv::foundation::logging::detail::logger(log_c_default())
        ->info("Application terminating with return code {}", result);
    return result;
}
