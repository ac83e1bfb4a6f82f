/*
 * Four level helpers forward their format and arguments to one shared function, which checks the
 * category, formats with fmt and hands the finished text to Qt. All four use the same category, so
 * enabling or disabling its levels governs every line they write.
 */
#pragma once

// Log lines of the report protocol: fmt-formatted text written to one of the
// driver's Qt logging categories. The text is built only when the category
// has the level enabled.

#include "devicedrivers/orvane/logcategories.h"

#include <QLoggingCategory>

#include <fmt/format.h>

#include <utility>

namespace orv::devices::orvane::hid::report::detail {

using CategoryFunction = const QLoggingCategory& (*)();

template <typename... Args>
void logAt(QtMsgType type, CategoryFunction category, fmt::format_string<Args...> format, Args&&... args)
{
    const QLoggingCategory& cat = category();
    // Skips the formatting cost, but the caller has already evaluated the arguments, so expensive
    // conversions in a log call still run.
    if (!cat.isEnabled(type))
        return;
    const std::string text = fmt::format(format, std::forward<Args>(args)...);
    QMessageLogger logger(nullptr, 0, nullptr, cat.categoryName());
    switch (type) {
    // The text goes through "%s" because a percent sign in it, say from a reader's message, would
    // otherwise be taken as a printf directive.
    case QtDebugMsg: logger.debug("%s", text.c_str()); break;
    case QtInfoMsg: logger.info("%s", text.c_str()); break;
    case QtWarningMsg: logger.warning("%s", text.c_str()); break;
    default: logger.critical("%s", text.c_str()); break;
    }
}

template <typename... Args>
void debug(fmt::format_string<Args...> format, Args&&... args)
{
    logAt(QtDebugMsg, &LogCHidDevice, format, std::forward<Args>(args)...);
}

template <typename... Args>
void info(fmt::format_string<Args...> format, Args&&... args)
{
    logAt(QtInfoMsg, &LogCHidDevice, format, std::forward<Args>(args)...);
}

template <typename... Args>
void warning(fmt::format_string<Args...> format, Args&&... args)
{
    logAt(QtWarningMsg, &LogCHidDevice, format, std::forward<Args>(args)...);
}

template <typename... Args>
void critical(fmt::format_string<Args...> format, Args&&... args)
{
    logAt(QtCriticalMsg, &LogCHidDevice, format, std::forward<Args>(args)...);
}

} // namespace orv::devices::orvane::hid::report::detail
