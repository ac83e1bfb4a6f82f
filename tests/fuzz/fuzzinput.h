#pragma once

// What every fuzz target shares: the input as text, and a process set up once
// with a Qt application (some readers translate or name Qt types) whose
// messages are dropped, so that logging costs the runs nothing.

#include <QCoreApplication>
#include <QtGlobal>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace orv::fuzz {

inline std::string_view as_text(const std::uint8_t* data, std::size_t size)
{
    return {reinterpret_cast<const char*>(data), size};
}

inline void start_quiet_application()
{
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    if (QCoreApplication::instance())
        return;
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    // Never destroyed: libFuzzer ends the process through exit(), after Qt's
    // own static objects are gone, where the application's destructor crashes.
    static QCoreApplication* const application = new QCoreApplication(argc, argv);
    (void)application;
}

} // namespace orv::fuzz
