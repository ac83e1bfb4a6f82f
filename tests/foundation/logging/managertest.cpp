/*
 * Drives the logging Manager against real files: a case typically writes an ini text, starts a
 * Manager through the fixture, logs through detail::logger and reads the log file back. Loggers
 * are looked up by category name in spdlog's global registry, which outlives a Manager, so names
 * left by one Manager affect the next. Levels come from ini keys, set_level and set_default_level,
 * and the cases pin which of them wins. Several cases check the written text besides the reported
 * level, because a level that is stored but not applied would otherwise go unnoticed.
 */
#include "foundation/logging/logger.h"
#include "foundation/logging/manager.h"
#include "loggingfixture.h"

#include <boost/property_tree/ini_parser.hpp>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <spdlog/sinks/dist_sink.h>

namespace {

using namespace orv::foundation::logging;
using orv::test::LoggingTest;
using orv::test::ScopedEnv;
using testing::HasSubstr;

// The Manager does not create this category's logger by itself, so a case can do so without a name
// clash.
const Category app_category{"app"};

using ManagerStart = LoggingTest;

TEST_F(ManagerStart, AppendsToTheLogWithTheStartLineAndKeepsDebugOutOfTheFile)
{
    // The folder and the first line exist before the Manager starts, so finding that line at index
    // 0 proves that the file is appended to, not truncated.
    std::filesystem::create_directories(log_file().parent_path());
    std::ofstream(log_file()) << "line of an earlier run\n";

    make_manager();
    detail::logger(log_c_foundation())->debug("foundation detail");
    detail::logger(log_c_foundation())->info("foundation news");

    const auto lines = log_lines();
    // The assertion stops the case here when lines are missing, which keeps the indexing below in
    // range.
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], "line of an earlier run");
    EXPECT_THAT(lines[1], testing::EndsWith("] [info] === Start of log (" + log_file().string() + ") ==="));
    EXPECT_THAT(lines[2], testing::MatchesRegex(
        R"(\[[0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2}\.[0-9]{3}\] \[orv\.foundation\] \[info\] foundation news)"));
    // With no ini file the foundation level is info, so the debug text must be absent although it
    // was logged before the info text.
    EXPECT_FALSE(logged("foundation detail"));
}

TEST_F(ManagerStart, NamesItsFilesAfterTheApplicationFolder)
{
    auto& manager = make_manager();
    EXPECT_EQ(manager.log_filename(), log_file());
    EXPECT_EQ(manager.config_filename(), config_file());
    // Nothing in the fixture made this folder, so the Manager must create it even when there is no
    // ini file to read.
    EXPECT_TRUE(std::filesystem::is_directory(config_file().parent_path()));
}

TEST_F(ManagerStart, MalformedIniFailsWithTheReadersError)
{
    struct Case
    {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"global=info\n[unclosed\n", "unmatched '['"},
        {"global\n", "'=' character not found in line"},
        {"=info\n", "key expected"},
        {"global=info\nglobal=debug\n", "duplicate key name"},
        {"[a]\nx=1\n[a]\n", "duplicate section name"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // make_manager builds the new Manager before it releases the former one, and a name that
        // is still registered makes the constructor throw spdlog_ex. Emptying the registry first
        // leaves the ini error as the one to expect.
        spdlog::drop_all();
        write_ini(c.text);
        try {
            make_manager();
            ADD_FAILURE() << "no error";
        } catch (const boost::property_tree::ini_parser_error& error) {
            EXPECT_THAT(error.what(), HasSubstr(c.error));
            // The error must carry the path as well as the reason, so that a user can find the
            // file to correct.
            EXPECT_THAT(error.what(), HasSubstr(config_file().string()));
        }
    }
    // The file is only read, never rewritten.
    EXPECT_EQ(read_file(config_file()), "[a]\nx=1\n[a]\n");
}

TEST_F(ManagerStart, UnopenableLogFileFailsWithSpdlogsError)
{
    // A regular file where the log folder's parent must be.
    std::ofstream(temp.fs_path() / "blocker") << "x";
    // The log folder would now lie below a regular file, where no folder can be made, so opening
    // the log has to fail. The fixture's own value for the variable is overridden for this case.
    ScopedEnv state("XDG_STATE_HOME", (temp.fs_path() / "blocker").string());
    try {
        make_manager();
        ADD_FAILURE() << "no error";
    } catch (const spdlog::spdlog_ex& error) {
        EXPECT_THAT(error.what(), HasSubstr("Failed opening file "));
        EXPECT_THAT(error.what(), HasSubstr("blocker/Orvane/Test/Test.log for writing"));
    }
}

TEST_F(ManagerStart, ConsoleColourIsForcedByAnyValueButZero)
{
    struct Case
    {
        // nullopt leaves the variable unset, which differs from setting it to some text. "00"
        // forces colour while "0" does not, so the text is compared as a whole and not read as a
        // number.
        std::optional<std::string> value;
        bool colour;
    };
    // ctest's standard output is no terminal, so only forcing colours it.
    const Case cases[] = {{std::nullopt, false}, {"0", false}, {"", true},
                          {"1", true},           {"00", true}, {"no", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value.value_or("<unset>"));
        spdlog::drop_all();
        ScopedEnv force("ORV_LOG_FORCE_COLOR", c.value);
        make_manager();
        // The cast relies on the Manager's sink layout: the default logger's first sink is a
        // distributing sink, and the console is the second sink inside it. Changing that order
        // breaks this case even if the colours are right.
        auto level_sink = std::dynamic_pointer_cast<spdlog::sinks::dist_sink_mt>(
            spdlog::default_logger()->sinks().at(0));
        ASSERT_TRUE(level_sink);
        auto console = std::dynamic_pointer_cast<spdlog::sinks::ansicolor_stdout_sink_mt>(
            level_sink->sinks().at(1));
        ASSERT_TRUE(console);
        EXPECT_EQ(console->should_color(), c.colour);
    }
}

TEST_F(ManagerStart, DestructionFlushesAndLoggersKeepWorking)
{
    make_manager();
    detail::logger(log_c_foundation())->warn("before the end");
    manager.reset();
    // The file is read directly and no flush is called, so the text has to be on disk by the time
    // the destructor returns.
    EXPECT_THAT(read_file(log_file()), HasSubstr("before the end"));
    // The registry still owns the logger after the Manager is gone, so late messages, for example
    // from static objects, must not throw.
    EXPECT_NO_THROW(detail::logger(log_c_foundation())->warn("after the end"));
}

TEST_F(ManagerStart, FullDiskIsReportedAndNeverThrows)
{
    std::filesystem::create_directories(log_file().parent_path());
    // /dev/full can be opened but refuses each write with "no space left", so the Manager starts
    // normally and the failure comes up later.
    std::filesystem::create_symlink("/dev/full", log_file());
    make_manager();
    testing::internal::CaptureStderr();
    // Output may wait in a buffer, so the write error can surface in a log call, in the flush or
    // in the destructor. That is why all three are checked, and why the capture ends after the
    // reset.
    for (int i = 0; i < 100; ++i)
        EXPECT_NO_THROW(detail::logger(log_c_foundation())->warn("message {} that cannot be stored", i));
    EXPECT_NO_THROW(manager->flush());
    EXPECT_NO_THROW(manager.reset());
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("LOG ERROR"));
}

// Levels from "logging.ini": the configured levels and what reaches the file.
struct IniCase
{
    const char* name;
    // A null pointer means that no file is written at all. The three levels below are the expected
    // results, not input.
    const char* ini;
    Level global;
    Level foundation;
    Level qt;
};

// GoogleTest finds this through argument-dependent lookup, so it must stay in the namespace of
// IniCase. Without it a failing case would print the struct's raw bytes.
void PrintTo(const IniCase& c, std::ostream* out)
{
    *out << c.name;
}

class ManagerIniLevels : public LoggingTest, public testing::WithParamInterface<IniCase>
{};

TEST_P(ManagerIniLevels, GiveTheCategoryLevels)
{
    if (GetParam().ini)
        write_ini(GetParam().ini);
    auto& manager = make_manager();
    EXPECT_EQ(manager.default_level(), GetParam().global);
    EXPECT_EQ(manager.level(log_c_default), GetParam().global);
    EXPECT_EQ(manager.level(log_c_foundation), GetParam().foundation);
    EXPECT_EQ(manager.level(log_c_qt), GetParam().qt);
    // This category has neither a key nor a logger here, and its level is still answered with the
    // global one.
    EXPECT_EQ(manager.level(app_category), GetParam().global);

    // What the level sinks let through agrees with the levels.
    const auto foundation = GetParam().foundation;
    // Runs from trace (0) to critical (5) and leaves out off, which is no level to log at. With
    // the foundation at err (4), the texts for 0 to 3 must be missing and those for 4 and 5
    // present; with off (6) none may appear. The number in each text keeps one round from matching
    // another's line.
    for (int l = spdlog::level::trace; l < spdlog::level::off; ++l) {
        const auto level = static_cast<Level>(l);
        const auto text = fmt::format("foundation at level {}", l);
        detail::logger(log_c_foundation())->log(level, text);
        EXPECT_EQ(logged(text), level >= foundation) << text;
    }
    // The start line is an info message under the global level, so "global=warning" suppresses it
    // while "global=debug" keeps it.
    EXPECT_EQ(logged("=== Start of log"), GetParam().global <= spdlog::level::info);
}

namespace lv = spdlog::level;

// Without keys, the foundation follows the global level, info by default, while Qt starts at
// trace. A dotted key is one name, not a path into a section. Unknown, capitalised or empty level
// names give off instead of an error, so a misspelt value silences its category. Keys inside a
// section are ignored, and a section called [orv.foundation] must not be taken for a key with an
// empty value: that would give off, where the case expects debug from "global=debug".
INSTANTIATE_TEST_SUITE_P(
    Cases, ManagerIniLevels,
    testing::Values(
        IniCase{"NoFile", nullptr, lv::info, lv::info, lv::trace},
        IniCase{"GlobalAndDottedKey", "global=warning\norv.foundation=debug\n", lv::warn, lv::debug, lv::trace},
        IniCase{"WhiteSpaceAndComments", "; levels\n# more\n  global = err \n orv.foundation=warn\n", lv::err,
                lv::warn, lv::trace},
        IniCase{"ShortNamesAndCritical", "global=critical\norv.foundation=err\nQt=warn\n", lv::critical, lv::err, lv::warn},
        IniCase{"QtKeyWins", "Qt=error\n", lv::info, lv::info, lv::err},
        IniCase{"CapitalisedNameIsOff", "global=Debug\n", lv::off, lv::off, lv::trace},
        IniCase{"UnknownNameIsOff", "orv.foundation=verbose\n", lv::info, lv::off, lv::trace},
        IniCase{"EmptyValueIsOff", "orv.foundation=\n", lv::info, lv::off, lv::trace},
        IniCase{"KeysInSectionsHaveNoEffect", "[levels]\norv.foundation=debug\nglobal=trace\n", lv::info, lv::info,
                lv::trace},
        IniCase{"SectionNamedLikeACategoryIsNoKey", "global=debug\n[Qt]\n[orv.foundation]\nx=1\n", lv::debug,
                lv::debug, lv::trace},
        IniCase{"OnlyKeysBeforeTheFirstSection", "orv.foundation=trace\n[s]\nglobal=off\n", lv::info, lv::trace,
                lv::trace}),
    [](const testing::TestParamInfo<IniCase>& param) { return std::string(param.param.name); });

TEST_F(ManagerStart, NoIniFileIsNoError)
{
    EXPECT_FALSE(std::filesystem::exists(config_file()));
    EXPECT_NO_THROW(make_manager());
}

using ManagerLevels = LoggingTest;

TEST_F(ManagerLevels, SetLevelYieldsToTheIniUnlessForced)
{
    write_ini("orv.foundation=info\n");
    auto& manager = make_manager();
    // The last argument is the force flag: without it, a level set in the ini file stays in place.
    manager.set_level(log_c_foundation, lv::err, false);
    EXPECT_EQ(manager.level(log_c_foundation), lv::info);
    manager.set_level(log_c_foundation, lv::err, true);
    EXPECT_EQ(manager.level(log_c_foundation), lv::err);
    detail::logger(log_c_foundation())->warn("kept out");
    EXPECT_FALSE(logged("kept out"));

    // Without a key of its own the call wins and the category stops following
    // the default level.
    manager.create_logger(app_category, false);
    manager.set_level(app_category, lv::err, false);
    manager.set_default_level(lv::trace, true);
    EXPECT_EQ(manager.level(app_category), lv::err);
    detail::logger(app_category)->warn("app warning");
    // The default is trace by now, so a logger that still followed it would write this warning.
    // Its absence shows that err is applied and not merely reported.
    EXPECT_FALSE(logged("app warning"));
}

TEST_F(ManagerLevels, SetDefaultLevelYieldsToGlobalUnlessForced)
{
    write_ini("global=info\n");
    auto& manager = make_manager();
    manager.set_default_level(lv::debug, false);
    EXPECT_EQ(manager.default_level(), lv::info);
    detail::logger(log_c_foundation())->debug("ignored call");
    EXPECT_FALSE(logged("ignored call"));

    manager.set_default_level(lv::debug, true);
    EXPECT_EQ(manager.default_level(), lv::debug);
    // The Manager made this logger before the default changed, so the new level must reach
    // existing loggers too.
    detail::logger(log_c_foundation())->debug("forced call");
    detail::logger(log_c_default())->debug("default category");
    EXPECT_TRUE(logged("forced call"));
    EXPECT_TRUE(logged("default category"));
    // "Qt" has its own key from the start and does not follow.
    EXPECT_EQ(manager.level(log_c_qt), lv::trace);
}

TEST_F(ManagerLevels, LaterLoggersFollowTheDefaultLevel)
{
    auto& manager = make_manager();
    // The file has no "global" key here, so the unforced call takes effect, and the logger created
    // after it starts at warn.
    manager.set_default_level(lv::warn, false);
    manager.create_logger(app_category, false);
    detail::logger(app_category)->info("app info");
    detail::logger(app_category)->warn("app warn");
    EXPECT_FALSE(logged("app info"));
    EXPECT_TRUE(logged("[app] [warning] app warn"));
}

using ManagerLoggers = LoggingTest;

TEST_F(ManagerLoggers, ExistingNameFailsWithoutReplace)
{
    auto& manager = make_manager();
    const auto first = manager.create_logger(app_category, false);
    try {
        manager.create_logger(app_category, false);
        ADD_FAILURE() << "no error";
    } catch (const spdlog::spdlog_ex& error) {
        EXPECT_STREQ(error.what(), "logger with name 'app' already exists");
    }
    // The failed call must leave the first logger registered.
    EXPECT_EQ(spdlog::get("app"), first);
    // A second Manager runs into the names of the first. The exception leaves make_manager before
    // the assignment, so the fixture keeps its working Manager.
    EXPECT_THROW(make_manager(), spdlog::spdlog_ex);
}

TEST_F(ManagerLoggers, ReplacementTakesOverLevelChanges)
{
    auto& manager = make_manager();
    const auto first = manager.create_logger(app_category, false);
    const auto second = manager.create_logger(app_category, true);
    // Holding the first logger keeps its address from being reused, so unequal pointers really
    // mean two loggers.
    EXPECT_NE(first, second);
    EXPECT_EQ(spdlog::get("app"), second);

    // The level has to be applied to the logger now registered under the name; if the Manager
    // still served the replaced one, the warning below would be written.
    manager.set_level(app_category, lv::err, true);
    second->warn("replacement warning");
    EXPECT_FALSE(logged("replacement warning"));
}

TEST_F(ManagerLoggers, CreateLoggersKeepsTheOrderAndRegistersEach)
{
    auto& manager = make_manager();
    const auto loggers = manager.create_loggers({Category{"b"}, Category{"a.x"}, Category{"c"}});
    ASSERT_EQ(loggers.size(), 3u);
    EXPECT_EQ(loggers[0]->name(), "b");
    EXPECT_EQ(loggers[1]->name(), "a.x");
    EXPECT_EQ(loggers[2]->name(), "c");
    EXPECT_EQ(detail::logger(Category{"a.x"}), loggers[1]);
    // The category's level is info here, yet the logger itself lets everything pass. Filtering
    // happens in its level sink, so changing the logger's own level would be a second, competing
    // filter.
    EXPECT_EQ(loggers[1]->level(), lv::trace);
}

TEST_F(ManagerLoggers, ReplacingTheDefaultLoggerKeepsADefault)
{
    auto& manager = make_manager();
    const auto before = spdlog::default_logger();
    manager.register_default_logger();
    EXPECT_NE(spdlog::default_logger(), before);
    EXPECT_EQ(spdlog::get(""), spdlog::default_logger());

    manager.create_logger(log_c_default(), true);
    // spdlog clears its default logger when the registry entry of that name is dropped, so a
    // replacement has to install the new one as default again. Otherwise a null pointer would be
    // used further on.
    ASSERT_TRUE(spdlog::default_logger());
    EXPECT_EQ(spdlog::get(""), spdlog::default_logger());
    manager.set_default_level(lv::warn, true);
    detail::logger(log_c_default())->info("quiet default");
    EXPECT_FALSE(logged("quiet default"));
}

TEST_F(ManagerLoggers, UnknownCategoryWritesUnderTheDefaultLogger)
{
    make_manager();
    detail::logger(Category{"no.such"})->warn("homeless message");
    const auto lines = log_lines();
    ASSERT_FALSE(lines.empty());
    // The warning is the last message logged, so it is the last line. It carries no name, which
    // means that the requested category is lost from the text.
    EXPECT_THAT(lines.back(), testing::EndsWith("] [warning] homeless message"));
    EXPECT_THAT(lines.back(), testing::Not(HasSubstr("no.such")));
}

TEST_F(ManagerLoggers, LoggerNeverNullWithAnEmptyRegistry)
{
    // drop_all also clears spdlog's default logger, so neither the lookup by name nor the usual
    // fallback has anything to return, and detail::logger must still supply an object to log to.
    spdlog::drop_all();
    ASSERT_TRUE(detail::logger(log_c_foundation()));
    EXPECT_NO_THROW(detail::logger(log_c_foundation())->info("nowhere to go"));
}

} // namespace
