#include "foundation/logging/manager.h"

#include "foundation/logging/logger.h"
#include "foundation/util/locations.h"

#include <spdlog/sinks/ansicolor_sink.h>
#include <spdlog/sinks/dist_sink.h>
#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/spdlog.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

namespace orv::foundation::logging {
namespace {

using RingBuffer = spdlog::sinks::ringbuffer_sink_mt;
using LevelSink = spdlog::sinks::dist_sink_mt;

// Enough history to see what led up to a failure, small enough to keep in memory.
constexpr std::size_t ring_buffer_capacity = 1024;
// The log file rotates at 25 MiB and keeps two older files (Pimrose.1.log, Pimrose.2.log).
constexpr std::size_t log_file_max_size = 26'214'400;
constexpr std::size_t log_file_rotated_files = 2;

constexpr const char* ring_buffer_pattern = "[%H:%M:%S %z] [%s:%# %!] [%l] %v";

const std::string config_file_name = "logging.ini";
const std::string global_key = "global";

std::string base_name(std::string_view name)
{
    const auto slash = name.rfind('/');
    return std::string(slash == std::string_view::npos ? name : name.substr(slash + 1));
}

// Unset or "0": colour only on a colour terminal. Anything else, even the
// empty text, forces colour (for consoles that hide that they are one).
spdlog::color_mode console_color_mode()
{
    const char* value = std::getenv("ORV_LOG_FORCE_COLOR");
    if (!value || std::string_view(value) == "0")
        return spdlog::color_mode::automatic;
    return spdlog::color_mode::always;
}

// A failed flush (a full disk, say) is reported like a failed write, on the
// standard error output, and never escapes: flush() runs in the destructor.
void flush_reporting_errors(spdlog::sinks::sink& file)
{
    try {
        file.flush();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "[*** LOG ERROR ***] %s\n", error.what());
    }
}

} // namespace

namespace detail {

struct ManagerPrivate
{
    std::vector<spdlog::sink_ptr> outputs;
    std::shared_ptr<spdlog::sinks::rotating_file_sink_mt> file;
    std::shared_ptr<RingBuffer> ring_buffer;
    LevelConfiguration configuration;
    Level default_level = spdlog::level::info;
    std::map<std::string, std::shared_ptr<LevelSink>, std::less<>> level_sinks;
    std::filesystem::path log_filename;
    std::filesystem::path config_filename;

    Level level_of(const std::string& name) const
    {
        if (const auto value = configuration.value(name))
            return level_from_name(*value);
        return default_level;
    }

    void apply_level(const std::string& name)
    {
        if (const auto found = level_sinks.find(name); found != level_sinks.end())
            found->second->set_level(level_of(name));
    }
};

} // namespace detail

Manager::Manager(std::string_view name)
    : d(std::make_unique<detail::ManagerPrivate>())
{
    d->config_filename = util::config_location(name) / config_file_name;
    d->log_filename = util::log_file_location(name) / fmt::format("{}.log", base_name(name));

    d->ring_buffer = std::make_shared<RingBuffer>(ring_buffer_capacity);
    d->ring_buffer->set_pattern(ring_buffer_pattern);

    d->file = std::make_shared<spdlog::sinks::rotating_file_sink_mt>(
        d->log_filename.string(), log_file_max_size, log_file_rotated_files, false);
    d->outputs.push_back(d->file);
    d->outputs.push_back(std::make_shared<spdlog::sinks::ansicolor_stdout_sink_mt>(console_color_mode()));

    d->configuration = detail::LevelConfiguration::read(d->config_filename);
    if (const auto global = d->configuration.value(global_key))
        d->default_level = level_from_name(*global);
    else if (spdlog::default_logger_raw())
        d->default_level = spdlog::get_level();

    auto default_logger = create_logger(log_c_default(), true);
    default_logger->info("=== Start of log ({}) ===", d->log_filename.string());
    spdlog::set_default_logger(default_logger);

    create_logger(log_c_foundation(), false);
    create_logger(log_c_qt(), false);
    // Qt's own messages are all kept unless "logging.ini" names a level for them.
    set_level(log_c_qt(), spdlog::level::trace, false);

    qInstallMessageHandler(qt_message_handler);
}

Manager::~Manager()
{
    flush_reporting_errors(*d->file);
}

std::shared_ptr<spdlog::logger> Manager::create_logger(const Category& category, bool replace)
{
    auto level_sink = std::make_shared<LevelSink>(d->outputs);
    level_sink->set_level(d->level_of(category.name));

    auto logger = std::make_shared<spdlog::logger>(
        category.name, spdlog::sinks_init_list{level_sink, d->ring_buffer});
    logger->set_level(spdlog::level::trace);

    bool was_default = false;
    if (replace) {
        // Dropping spdlog's default logger leaves the process without one;
        // the replacement takes its place.
        was_default = spdlog::default_logger_raw()
                      && spdlog::default_logger_raw()->name() == category.name;
        spdlog::drop(category.name);
    }
    spdlog::register_logger(logger);
    if (was_default)
        spdlog::set_default_logger(logger);

    // A replacement takes over the table entry, so later level changes reach
    // the logger that is registered now.
    if (replace)
        d->level_sinks.insert_or_assign(category.name, level_sink);
    else
        d->level_sinks.try_emplace(category.name, level_sink);
    return logger;
}

std::shared_ptr<spdlog::logger> Manager::create_logger(CategoryFunction category, bool replace)
{
    return create_logger(category(), replace);
}

std::vector<std::shared_ptr<spdlog::logger>> Manager::create_loggers(const std::vector<Category>& categories)
{
    std::vector<std::shared_ptr<spdlog::logger>> loggers;
    loggers.reserve(categories.size());
    for (const auto& category : categories)
        loggers.push_back(create_logger(category, false));
    return loggers;
}

void Manager::register_default_logger()
{
    spdlog::set_default_logger(create_logger(log_c_default(), true));
}

void Manager::set_default_level(Level level, bool force)
{
    if (!force && d->configuration.contains(global_key))
        return;
    d->default_level = level;
    for (const auto& [name, level_sink] : d->level_sinks)
        level_sink->set_level(d->level_of(name));
}

void Manager::set_level(const Category& category, Level level, bool force)
{
    if (force || !d->configuration.contains(category.name))
        d->configuration.set(category.name, std::string(level_name(level)));
    d->apply_level(category.name);
}

void Manager::set_level(CategoryFunction category, Level level, bool force)
{
    set_level(category(), level, force);
}

Level Manager::default_level() const
{
    return d->default_level;
}

Level Manager::level(const Category& category) const
{
    return d->level_of(category.name);
}

Level Manager::level(CategoryFunction category) const
{
    return level(category());
}

std::filesystem::path Manager::log_filename() const
{
    return d->log_filename;
}

std::filesystem::path Manager::config_filename() const
{
    return d->config_filename;
}

void Manager::flush()
{
    flush_reporting_errors(*d->file);
}

void dump_backtrace()
{
    const auto logger = spdlog::default_logger();
    if (!logger)
        return;
    std::shared_ptr<RingBuffer> ring_buffer;
    for (const auto& sink : logger->sinks())
        if ((ring_buffer = std::dynamic_pointer_cast<RingBuffer>(sink)))
            break;
    // Before a Manager exists the default logger is spdlog's own, without one.
    if (!ring_buffer)
        return;

    const auto messages = ring_buffer->last_raw();
    const auto frame = [](std::string_view text) {
        return spdlog::details::log_msg(std::string_view{}, spdlog::level::critical, text);
    };
    const auto begin = frame("<========== Backtrace begins ==========>");
    const auto end = frame("<==========  Backtrace ends  ==========>");
    for (const auto& sink : logger->sinks()) {
        if (sink == ring_buffer)
            continue;
        // Handed to the sink directly: the frame shows every level, also the
        // ones that the category's level kept out of the file.
        sink->log(begin);
        for (const auto& message : messages)
            sink->log(message);
        sink->log(end);
    }
}

} // namespace orv::foundation::logging

void qt_message_handler(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    using orv::foundation::logging::Level;
    Level level = spdlog::level::trace;
    switch (type) {
    case QtDebugMsg: level = spdlog::level::debug; break;
    case QtWarningMsg: level = spdlog::level::warn; break;
    case QtCriticalMsg: level = spdlog::level::critical; break;
    case QtFatalMsg: level = spdlog::level::critical; break;
    case QtInfoMsg: level = spdlog::level::info; break;
    }
    const auto logger = orv::foundation::logging::detail::logger(log_c_qt());
    logger->log(level, "{}: {}", context.category ? context.category : "default", text);
    // Qt ends the process after a fatal message: write it out while it can.
    if (type == QtFatalMsg)
        logger->flush();
}
