/*
 * Records log output from two sources into memory for tests to search. For spdlog, one sink is
 * appended to the loggers and stores messages under its own mutex. For Qt, a process-wide message
 * handler writes to the record list of the live capture through a global pointer guarded by
 * `qt_mutex`. The destructor undoes both, and because the Qt side has a single set of globals, the
 * lifetimes of two captures must not overlap.
 */
#include "logcapture.h"

#include <spdlog/sinks/base_sink.h>

#include <algorithm>

namespace orv::test {
// Types held by LogCapture::Impl; a named namespace gives them the
// linkage of the class that holds them.
namespace logcapture_detail {

class CaptureSink final : public spdlog::sinks::base_sink<std::mutex>
{
public:
    std::vector<CapturedLog> snapshot()
    {
        // base_sink holds this same mutex while it calls sink_it_(), so a copy taken here never
        // sees a half-written list. Calling snapshot() or clear() from sink_it_() would deadlock.
        std::lock_guard lock(mutex_);
        return m_messages;
    }
    void clear()
    {
        std::lock_guard lock(mutex_);
        m_messages.clear();
    }

protected:
    void sink_it_(const spdlog::details::log_msg& msg) override
    {
        // The name and payload are views into the logger's buffers, so they are copied into
        // strings. The payload is the bare message, without the pattern's time or level prefix.
        m_messages.push_back({std::string(msg.logger_name.begin(), msg.logger_name.end()), msg.level,
                            std::string(msg.payload.begin(), msg.payload.end())});
    }
    void flush_() override {}

private:
    std::vector<CapturedLog> m_messages;
};

struct QtRecord
{
    QtMsgType type;
    std::string text;
};

} // namespace logcapture_detail

using logcapture_detail::CaptureSink;
using logcapture_detail::QtRecord;

namespace {

std::mutex qt_mutex;
// Null while nothing is being captured; otherwise points into the Impl of the live LogCapture.
std::vector<QtRecord>* qt_records = nullptr;
QtMessageHandler previous_handler = nullptr;

void capture_qt_message(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    {
        std::lock_guard lock(qt_mutex);
        if (qt_records) {
            // A message without a category is filed under "default", so the text "hi" is stored as
            // "default: hi".
            const std::string category = context.category ? context.category : "default";
            qt_records->push_back({type, category + ": " + text.toStdString()});
        }
    }
    // Called after the lock is released, since a handler that itself logs through Qt would
    // otherwise block on `qt_mutex`.
    if (previous_handler)
        previous_handler(type, context, text);
}

} // namespace

struct LogCapture::Impl
{
    std::shared_ptr<CaptureSink> sink = std::make_shared<CaptureSink>();
    std::vector<std::shared_ptr<spdlog::logger>> loggers;
    std::vector<QtRecord> qt;
};

LogCapture::LogCapture()
    : m_impl(std::make_shared<Impl>())
{
    auto attach = [this](const std::shared_ptr<spdlog::logger>& logger) {
        // The default logger is usually registered too and is then offered twice; without this
        // check each of its messages would be recorded twice.
        if (!logger || std::ranges::find(m_impl->loggers, logger) != m_impl->loggers.end())
            return;
        logger->sinks().push_back(m_impl->sink);
        m_impl->loggers.push_back(logger);
    };
    spdlog::apply_all(attach);
    attach(spdlog::default_logger());

    // Held across the installation, so a message from another thread waits until both globals are
    // set.
    std::lock_guard lock(qt_mutex);
    qt_records = &m_impl->qt;
    previous_handler = qInstallMessageHandler(capture_qt_message);
}

LogCapture::~LogCapture()
{
    {
        std::lock_guard lock(qt_mutex);
        // Restoring the handler and clearing the pointer under one lock means a call already
        // waiting in the handler finds null and records nothing into the dying Impl.
        qInstallMessageHandler(previous_handler);
        previous_handler = nullptr;
        qt_records = nullptr;
    }
    // The stored shared pointers keep the loggers alive, so the sink can be removed even from one
    // dropped from the registry meanwhile.
    for (const auto& logger : m_impl->loggers) {
        auto& sinks = logger->sinks();
        sinks.erase(std::remove(sinks.begin(), sinks.end(), m_impl->sink), sinks.end());
    }
}

std::vector<CapturedLog> LogCapture::messages() const
{
    return m_impl->sink->snapshot();
}

bool LogCapture::contains(const std::string& needle) const
{
    return count(needle) > 0;
}

int LogCapture::count(const std::string& needle) const
{
    // Searches a copy, so logging may go on during the count. A message containing the needle
    // twice counts once.
    const auto all = messages();
    return static_cast<int>(std::ranges::count_if(
        all, [&](const CapturedLog& m) { return m.text.find(needle) != std::string::npos; }));
}

int LogCapture::count(spdlog::level::level_enum level, const std::string& needle) const
{
    const auto all = messages();
    return static_cast<int>(std::ranges::count_if(all, [&](const CapturedLog& m) {
        return m.level == level && m.text.find(needle) != std::string::npos;
    }));
}

void LogCapture::clear()
{
    // The two stores are emptied one after the other under separate locks; capturing continues.
    m_impl->sink->clear();
    std::lock_guard lock(qt_mutex);
    m_impl->qt.clear();
}

std::vector<std::string> LogCapture::qt_messages() const
{
    std::lock_guard lock(qt_mutex);
    std::vector<std::string> texts;
    for (const auto& record : m_impl->qt)
        texts.push_back(record.text);
    return texts;
}

std::vector<std::pair<QtMsgType, std::string>> LogCapture::qt_typed_messages() const
{
    std::lock_guard lock(qt_mutex);
    std::vector<std::pair<QtMsgType, std::string>> records;
    for (const auto& record : m_impl->qt)
        records.emplace_back(record.type, record.text);
    return records;
}

int LogCapture::qt_count(QtMsgType type, const std::string& needle) const
{
    std::lock_guard lock(qt_mutex);
    return static_cast<int>(std::ranges::count_if(m_impl->qt, [&](const QtRecord& r) {
        // The text includes the category prefix, so a needle such as "default: " selects by
        // category.
        return r.type == type && r.text.find(needle) != std::string::npos;
    }));
}

} // namespace orv::test
