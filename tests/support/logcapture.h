#pragma once

#include <QString>
#include <QtGlobal>

#include <spdlog/spdlog.h>

#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace orv::test {

// One captured log message.
struct CapturedLog
{
    std::string logger;   // category name ("" for the default logger)
    spdlog::level::level_enum level = spdlog::level::trace;
    std::string text;
};

// Captures what spdlog loggers write while the object lives. It attaches to
// every logger registered at construction (and to the default logger), and also
// records Qt messages (qDebug, qWarning, qCWarning of the device libraries)
// before passing them to the handler that was installed before.
class LogCapture
{
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<CapturedLog> messages() const;
    // Whether any message's text contains `needle`.
    bool contains(const std::string& needle) const;
    // How many messages' texts contain `needle`, optionally at one level only.
    int count(const std::string& needle) const;
    int count(spdlog::level::level_enum level, const std::string& needle) const;
    void clear();

    // Qt messages seen while capturing, as "category: text".
    std::vector<std::string> qt_messages() const;
    // The same with each message's type, in order.
    std::vector<std::pair<QtMsgType, std::string>> qt_typed_messages() const;
    int qt_count(QtMsgType type, const std::string& needle) const;

private:
    struct Impl;
    std::shared_ptr<Impl> m_impl;
};

} // namespace orv::test
