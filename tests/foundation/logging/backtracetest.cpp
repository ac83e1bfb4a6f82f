#include "foundation/logging/logger.h"
#include "foundation/logging/manager.h"
#include "logcapture.h"
#include "loggingfixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QLoggingCategory>

#include <spdlog/sinks/dist_sink.h>

#include <sys/resource.h>

#include <algorithm>

namespace {

using namespace orv::foundation::logging;
using orv::test::LoggingTest;
using testing::EndsWith;
using testing::HasSubstr;

constexpr const char* frame_begin = "[critical] <========== Backtrace begins ==========>";
constexpr const char* frame_end = "[critical] <==========  Backtrace ends  ==========>";

class Backtrace : public LoggingTest
{
protected:
    // The log lines between the frame lines of the last dump.
    std::vector<std::string> dumped_lines()
    {
        const auto lines = log_lines();
        const auto end = std::find_if(lines.rbegin(), lines.rend(),
                                      [](const std::string& l) { return l.ends_with(frame_end); });
        const auto begin = std::find_if(end, lines.rend(),
                                        [](const std::string& l) { return l.ends_with(frame_begin); });
        EXPECT_NE(end, lines.rend()) << "no end frame";
        EXPECT_NE(begin, lines.rend()) << "no begin frame";
        if (end == lines.rend() || begin == lines.rend())
            return {};
        return {begin.base(), end.base() - 1};
    }
};

TEST_F(Backtrace, ShowsFilteredLevelsBetweenTheFrameLines)
{
    make_manager();
    for (int i = 0; i < 10; ++i)
        detail::logger(log_c_foundation())->debug("detail {}", i);
    EXPECT_FALSE(logged("detail 0"));

    dump_backtrace();
    const auto dumped = dumped_lines();
    ASSERT_EQ(dumped.size(), 11u);
    EXPECT_THAT(dumped[0], HasSubstr("=== Start of log"));
    for (int i = 0; i < 10; ++i)
        EXPECT_THAT(dumped[i + 1], EndsWith(fmt::format("] [orv.foundation] [debug] detail {}", i)));

    // The frame lines carry no category name; the buffer is not emptied.
    dump_backtrace();
    EXPECT_EQ(dumped_lines().size(), 11u);
}

TEST_F(Backtrace, KeepsTheNewest1024OldestFirst)
{
    make_manager();
    for (int i = 0; i < 1500; ++i)
        detail::logger(log_c_foundation())->trace("message {}", i);
    dump_backtrace();
    const auto dumped = dumped_lines();
    ASSERT_EQ(dumped.size(), 1024u);
    EXPECT_THAT(dumped.front(), EndsWith("] [trace] message 476"));
    EXPECT_THAT(dumped.back(), EndsWith("] [trace] message 1499"));
}

TEST_F(Backtrace, DoesNothingBeforeAManagerExists)
{
    orv::test::LogCapture capture;
    EXPECT_NO_THROW(dump_backtrace());
    EXPECT_TRUE(capture.messages().empty());

    spdlog::drop_all();
    EXPECT_NO_THROW(dump_backtrace());
}

using QtMessages = LoggingTest;

Q_LOGGING_CATEGORY(lc_test_device, "orv.test.device")

TEST_F(QtMessages, ReachTheQtLoggerWithTheirCategory)
{
    make_manager();
    qWarning("watch out %d", 7);
    qDebug("quiet detail");
    qCCritical(lc_test_device) << "device broke";
    qInfo("plain info");

    EXPECT_TRUE(logged("] [Qt] [warning] default: watch out 7"));
    // No "Qt" key: debug messages reach the file although the default is info.
    EXPECT_TRUE(logged("] [Qt] [debug] default: quiet detail"));
    EXPECT_TRUE(logged("] [Qt] [critical] orv.test.device: device broke"));
    EXPECT_TRUE(logged("] [Qt] [info] default: plain info"));
}

TEST_F(QtMessages, QtLevelFromTheIniFilters)
{
    write_ini("Qt=error\n");
    make_manager();
    qWarning("hidden warning");
    qCritical("shown critical");
    EXPECT_FALSE(logged("hidden warning"));
    EXPECT_TRUE(logged("shown critical"));
}

TEST_F(QtMessages, FatalMessageIsWrittenBeforeTheProcessEnds)
{
    GTEST_FLAG_SET(death_test_style, "fast");
    make_manager();
    manager->flush();
    EXPECT_DEATH(
        {
            // The aborting child leaves no core file behind.
            rlimit no_core{};
            ::setrlimit(RLIMIT_CORE, &no_core);
            qFatal("fatal %s", "end");
        },
        "");
    EXPECT_TRUE(logged("] [Qt] [critical] default: fatal end"));
}

using Rotation = LoggingTest;

TEST_F(Rotation, RotatesAt25MiBKeepingTwoFiles)
{
    make_manager();
    // 80 MiB on the console would only slow the test down: write to the file alone.
    auto level_sink = std::dynamic_pointer_cast<spdlog::sinks::dist_sink_mt>(
        spdlog::get("orv.foundation")->sinks().at(0));
    ASSERT_TRUE(level_sink);
    level_sink->remove_sink(level_sink->sinks().at(1));
    // Each message is a little over 1 MiB, so 25 fit in one file.
    const std::string padding(1024 * 1024, 'x');
    const auto dir = log_file().parent_path();
    for (int i = 0; i < 80; ++i) {
        const std::string message = fmt::format("chunk {} ", i) + padding;
        detail::logger(log_c_foundation())->info(std::string_view(message));
    }
    manager->flush();

    EXPECT_TRUE(std::filesystem::exists(dir / "Test.1.log"));
    EXPECT_TRUE(std::filesystem::exists(dir / "Test.2.log"));
    EXPECT_FALSE(std::filesystem::exists(dir / "Test.3.log"));
    for (const char* name : {"Test.log", "Test.1.log", "Test.2.log"})
        EXPECT_LE(std::filesystem::file_size(dir / name), 26'214'400u) << name;
    // 24 lines of 1 MiB plus their head fit in 25 MiB: the current file starts
    // with chunk 72, the files before it with 48 and 24; chunks 0 to 23 are gone.
    const auto first_chunk = [&](const char* name) {
        std::ifstream stream(dir / name);
        std::string head(80, '\0');
        stream.read(head.data(), static_cast<std::streamsize>(head.size()));
        const auto at = head.find("] chunk ");
        return at == std::string::npos ? -1 : std::stoi(head.substr(at + 8));
    };
    EXPECT_EQ(first_chunk("Test.log"), 72);
    EXPECT_EQ(first_chunk("Test.1.log"), 48);
    EXPECT_EQ(first_chunk("Test.2.log"), 24);
}

} // namespace
