// A quit signal in each state of quitscenes.h: pimrose-quit-scenes reaches the
// state, the test sends the signal from outside, and the program ends in
// order: with its exit status, without a crash, its log written to the end
// and what was typed before the signal stored.
#include "quitscenes.h"

#include "foundation/data/database.h"
#include "signalwait.h"
#include "tempdir.h"

#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QProcess>

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <tuple>

namespace {

using namespace std::chrono_literals;

// Reaching a scene takes a start-up, for a readout the reader's discovery,
// and for the question two writes that the database refuses after its busy
// wait of 10 s each.
constexpr auto scene_timeout = 90s;

struct Expectation
{
    // The program's exit status.
    int status = 0;
    // A text that a document of this collection holds afterwards, if any.
    const char* collection = nullptr;
    const char* stored = nullptr;
};

Expectation expected_for(const std::string& scene)
{
    if (scene == quit_scenes::name_typed)
        return {0, "protocol", quit_scenes::typed_protocol_name};
    if (scene == quit_scenes::readout)
        return {0, "assay", quit_scenes::readout_protocol_name};
    if (scene == quit_scenes::quit_question)
        return {0, "protocol", quit_scenes::refused_protocol_name};
    // Start-up fails without its database.
    if (scene == quit_scenes::database_window)
        return {1};
    return {0};
}

class QuitSignalTest : public ::testing::TestWithParam<std::tuple<int, const char*>>
{
protected:
    QString profile(const QString& relative) const { return temp.file(relative); }

    std::filesystem::path data_folder() const { return (temp.fs_path() / "data" / "Orvane" / "Pimrose"); }

    void start(const QString& scene)
    {
        const QString runtime = profile(QStringLiteral("runtime"));
        QDir().mkpath(runtime);
        QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), temp.path());
        environment.insert(QStringLiteral("XDG_DATA_HOME"), profile(QStringLiteral("data")));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), profile(QStringLiteral("config")));
        environment.insert(QStringLiteral("XDG_STATE_HOME"), profile(QStringLiteral("state")));
        environment.insert(QStringLiteral("XDG_CACHE_HOME"), profile(QStringLiteral("cache")));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // The readout's reader answers discovery on this machine only.
        environment.insert(QStringLiteral("ORV_DISCOVERY_TARGETS"), QStringLiteral("127.0.0.1"));
        environment.remove(QStringLiteral("ORV_LOG_FORCE_COLOR"));
        process.setProcessEnvironment(environment);
        process.setProgram(QStringLiteral(ORV_QUIT_SCENES_PATH));
        process.setArguments({scene});
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start();
        ASSERT_TRUE(process.waitForStarted(static_cast<int>(orv::test::program_timeout.count())));
    }

    bool wait_for_output(const QByteArray& text, std::chrono::milliseconds timeout)
    {
        return orv::test::wait_for([&] {
            output += process.readAll();
            return output.contains(text);
        }, timeout);
    }

    QString log_text() const
    {
        QFile file(profile(QStringLiteral("state/Orvane/Pimrose/Pimrose.log")));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    // Whether a document of the collection holds `text`, read from the
    // program's database once it has ended.
    bool stored(const std::string& collection, const std::string& text) const
    {
        const orv::foundation::data::Database database(
            "pmr_db", orv::foundation::data::DatabaseModifier{"Pimrose", "2026.6.0.1"}, data_folder());
        for (const std::string& document : database.load(100, collection, "pmr", "last_modified")) {
            if (document.find(text) != std::string::npos)
                return true;
        }
        return false;
    }

    orv::test::TempDir temp;
    QProcess process;
    QByteArray output;
};

TEST_P(QuitSignalTest, EndsInOrderWithWhatWasTypedStored)
{
    const auto [signal_number, scene] = GetParam();
    const Expectation expected = expected_for(scene);
    if (std::string(scene) == quit_scenes::database_window) {
        // The folder refuses the journal beside the file.
        std::filesystem::create_directories(data_folder() / "pmr_db.sqlite3-wal");
    }

    ASSERT_NO_FATAL_FAILURE(start(QString::fromLatin1(scene)));
    ASSERT_TRUE(wait_for_output(quit_scenes::ready_line, scene_timeout)) << output.toStdString();
    ASSERT_EQ(::kill(static_cast<pid_t>(process.processId()), signal_number), 0);
    ASSERT_TRUE(orv::test::wait_for([&] { return process.state() == QProcess::NotRunning; },
                                    orv::test::program_timeout))
        << "still running after the signal\n" << output.toStdString();
    output += process.readAll();

    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << output.toStdString();
    EXPECT_EQ(process.exitCode(), expected.status) << output.toStdString();
    const QString log = log_text();
    EXPECT_TRUE(log.contains(QStringLiteral("Received signal %1, quitting").arg(signal_number))) << log.toStdString();
    EXPECT_TRUE(log.trimmed().endsWith(QStringLiteral("Application terminating with return code %1").arg(expected.status))
                || expected.status != 0)
        << log.toStdString();
    if (expected.stored != nullptr)
        EXPECT_TRUE(stored(expected.collection, expected.stored)) << "\"" << expected.stored << "\" is not stored";
}

std::string cell_name(const ::testing::TestParamInfo<QuitSignalTest::ParamType>& info)
{
    const auto [signal_number, scene] = info.param;
    std::string name = signal_number == SIGTERM ? "SIGTERM_" : signal_number == SIGINT ? "SIGINT_" : "SIGHUP_";
    for (const char* c = scene; *c != '\0'; ++c)
        name += *c == '-' ? '_' : *c;
    return name;
}

INSTANTIATE_TEST_SUITE_P(SignalsByState, QuitSignalTest,
                         ::testing::Combine(::testing::Values(SIGTERM, SIGINT, SIGHUP),
                                            ::testing::Values(quit_scenes::idle, quit_scenes::name_typed,
                                                              quit_scenes::readout, quit_scenes::quit_question,
                                                              quit_scenes::database_window)),
                         cell_name);

} // namespace
