// The start of every fuzz target's process: a Qt application (some readers
// translate or name Qt types) whose messages, like libtessal's spdlog output
// where the target has it, are dropped, so that logging costs the runs nothing.

#include <QCoreApplication>
#include <QtGlobal>

#ifdef ORV_FUZZ_QUIET_SPDLOG
#include <spdlog/spdlog.h>
#endif

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    // Never destroyed: libFuzzer ends the process through exit(), after Qt's
    // own static objects are gone, where the application's destructor crashes.
    static QCoreApplication* const application = new QCoreApplication(*argc, *argv);
    (void)application;
#ifdef ORV_FUZZ_QUIET_SPDLOG
    spdlog::set_level(spdlog::level::off);
#endif
    return 0;
}
