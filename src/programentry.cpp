/*
 * Wraps the whole run in two layers of error handling. run_program first builds the log manager,
 * reporting a failure there on standard error, and then lets run_logged create the loggers, back
 * up crash data and start the interface. An exception from that second part is logged, flushed and
 * turned into the exit code.
 */
#include "programentry.h"

#include "appversion.h"
#include "crashbackup.h"
#include "foundation/logging/logger.h"
#include "foundation/logging/manager.h"
#include "foundation/version.h"
#include "logcategories.h"
#include "runui.h"

#include <QFileInfo>
#include <QSysInfo>

#include <cstdio>
#include <exception>
#include <memory>

namespace {

using orv::foundation::logging::detail::logger;

// The exit code of a start-up that failed with an exception.
constexpr int startup_failed = 1;

void log_environment()
{
    const auto app = logger(log_c_app());
    app->info("System: {}", QSysInfo::prettyProductName());
    app->info("Arch: {}", QSysInfo::currentCpuArchitecture());
    app->info("App version: {}", app_version);
    app->info("Foundation version: {}", orv::foundation::version());
}

int run_logged(orv::foundation::logging::Manager& manager, int argc, char* argv[],
               const MainWindowHook& on_main_window_loaded)
{
    // Both loggers are created before anything else here, because log_environment and the closing
    // line write to the "app" logger.
    manager.create_logger(log_c_app, false);
    manager.create_logger(log_c_sentry, false);

    // Only the folder is used: for a log at /data/logs/app.log, absolutePath gives /data/logs.
    const QFileInfo log_file(QString::fromStdString(manager.log_filename().string()));
    backup_crash_data(log_file.absolutePath());
    log_environment();

    // The shipped program passes no hook and takes the plain start-up.
    const int result = on_main_window_loaded ? run_ui(manager, argc, argv, on_main_window_loaded)
                                             : run_ui(manager, argc, argv);
    logger(log_c_app())->info("Application terminating with return code {}", result);
    return result;
}

} // namespace

int run_program(int argc, char* argv[])
{
    // An empty std::function tests as false, which makes run_logged call run_ui without a hook.
    return run_program(argc, argv, MainWindowHook{});
}

int run_program(int argc, char* argv[], const MainWindowHook& on_main_window_loaded)
{
    // Declared outside the try block so that the manager is still alive when the handlers below
    // log and flush.
    std::unique_ptr<orv::foundation::logging::Manager> manager;
    try {
        manager = std::make_unique<orv::foundation::logging::Manager>(app_folder_name);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "Pimrose: cannot start logging: %s\n", error.what());
        return startup_failed;
    }
    try {
        return run_logged(*manager, argc, argv, on_main_window_loaded);
    } catch (const std::exception& error) {
        logger(log_c_app())->critical("Start-up failed: {}", error.what());
    } catch (...) {
        logger(log_c_app())->critical("Start-up failed with an unknown error");
    }
    manager->flush();
    return startup_failed;
}
