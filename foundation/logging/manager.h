#pragma once

#include "foundation/logging/category.h"
#include "foundation/logging/levelconfiguration.h"

#include <QString>
#include <QtGlobal>

#include <spdlog/logger.h>

#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

namespace orv::foundation::logging {

// A function that returns one of the constant categories, such as log_c_foundation.
using CategoryFunction = const Category& (*)();

namespace detail {
struct ManagerPrivate;
}

// The logging of the whole process. One Manager is made at program start
// before anything logs, and destroyed as the last step. It makes one logger
// per category; each logger writes through a level sink (the category's level)
// to the shared rotating log file and the console, and unfiltered into a ring
// buffer of the last 1024 messages that dump_backtrace() writes out. Levels
// come from "logging.ini" in the configuration folder.
//
// Loggers stay registered in spdlog's registry after the Manager is gone, so
// logging keeps working; a second Manager in the same process finds its
// loggers already registered and fails unless they were dropped first.
class Manager
{
public:
    // `name` is the relative folder of the application, such as
    // "Orvane/Pimrose"; the log file is named after its last part
    // ("Pimrose.log"). Throws the INI reader's error on a malformed
    // "logging.ini" and spdlog's error when the log file cannot be opened.
    explicit Manager(std::string_view name);
    // Flushes the log file. A failure is reported on the standard error output.
    ~Manager();
    Manager(const Manager&) = delete;
    Manager& operator=(const Manager&) = delete;

    // Makes and registers the logger of a category. With `replace`, a logger
    // registered under that name is dropped first; without it an existing name
    // fails with spdlog's error "logger with name '...' already exists".
    std::shared_ptr<spdlog::logger> create_logger(const Category& category, bool replace);
    std::shared_ptr<spdlog::logger> create_logger(CategoryFunction category, bool replace);
    // create_logger(category, false) for each category, in order.
    std::vector<std::shared_ptr<spdlog::logger>> create_loggers(const std::vector<Category>& categories);
    // Makes the logger of the empty category name anew and makes it spdlog's
    // default logger.
    void register_default_logger();

    // Changes the default level. Without `force` a "global" key of
    // "logging.ini" wins and the call does nothing.
    void set_default_level(Level level, bool force);
    // Changes a category's level. Without `force` a key of "logging.ini" for
    // the category wins; a category set this way no longer follows the default.
    void set_level(const Category& category, Level level, bool force);
    void set_level(CategoryFunction category, Level level, bool force);

    Level default_level() const;
    // The level from the category's key, else the default level; whether or
    // not a logger exists for the category.
    Level level(const Category& category) const;
    Level level(CategoryFunction category) const;

    std::filesystem::path log_filename() const;
    std::filesystem::path config_filename() const;

    // Writes every message logged so far into the log file. Like a failed
    // write, a failure (a full disk) is reported on the standard error output
    // and does not throw.
    void flush();

private:
    std::unique_ptr<detail::ManagerPrivate> d;
};

// Writes the ring buffer's messages, oldest first and at every level, between
// two critical frame lines to the default logger's outputs. Does nothing while
// no Manager has made the default logger.
void dump_backtrace();

} // namespace orv::foundation::logging

// Qt's messages, brought into the "Qt" logger as "<Qt category>: <text>". The
// Manager installs it; a fatal message is flushed before Qt ends the process.
void qt_message_handler(QtMsgType type, const QMessageLogContext& context, const QString& text);
