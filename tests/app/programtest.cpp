/*
 * Runs the real Pimrose executable as a child process and checks its exit code, console output,
 * log and database files. The fixture puts the child's home and runtime folders under the test's
 * temporary directory, so a test first lays out files there, then calls start(), waits for the end
 * and reads what is left. Console text gathers in `output`, which tests with several runs clear
 * between them, while the home folder and its log last through all runs of one test.
 */
#include "signalwait.h"
#include "tempdir.h"

#include "appversion.h"
#include "data/assay/pimrose/pimroseassay.h"
#include "data/documentdatamanagers.h"
#include "data/protocol/pimrose/pimroseprotocol.h"
#include "foundation/data/database.h"
#include "foundation/data/datamanagerregistry.h"
#include "runui.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>

#include <csignal>
#include <map>
#include <memory>

namespace {

using orv::test::program_timeout;

// Pimrose started offscreen in a home folder of its own.
class PimroseProgram : public orv::test::TempDirTest
{
protected:
    QString home() const { return temp.file(QStringLiteral("home")); }

    void start(const QStringList& arguments = {}, const QProcessEnvironment& extra = {})
    {
        const QString home = this->home();
        const QString runtime = temp.file(QStringLiteral("runtime"));
        QDir().mkpath(home);
        QDir().mkpath(runtime);
        // The XDG rules want the runtime folder open to its owner alone, so group and other rights
        // are taken away whatever the umask left.
        QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // These variables take precedence over the defaults below HOME. If they were inherited,
        // the program would use the folders of the user running the tests, and the fixed paths
        // below home() would miss its files.
        for (const char* variable : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_STATE_HOME", "XDG_CACHE_HOME"})
            environment.remove(QString::fromLatin1(variable));
        environment.insert(QStringLiteral("HOME"), home);
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.remove(QStringLiteral("ORV_LOG_FORCE_COLOR"));
        // The extras go in last, so a test can override any value set above.
        for (const QString& key : extra.keys())
            environment.insert(key, extra.value(key));
        process.setProcessEnvironment(environment);
        process.setArguments(arguments);
        process.setProgram(QStringLiteral(ORV_PIMROSE_PATH));
        // Both console channels end up in `output`, so the tests need not know which one a line
        // was written to.
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start();
        ASSERT_TRUE(process.waitForStarted(static_cast<int>(program_timeout.count())));
    }

    // Waits until the console shows `text`; the console is written at once,
    // the log file only when the program ends.
    bool wait_for_output(const QByteArray& text)
    {
        // readAll() takes the bytes out of the process, so each read is appended and the search
        // covers everything so far. A text that arrives split over two reads is still found.
        return orv::test::wait_for([&] {
            output += process.readAll();
            return output.contains(text);
        }, program_timeout);
    }

    // Gives an empty string when the log can't be opened, so a missing log shows up as a failed
    // content check in the caller.
    QString log_text() const
    {
        QFile file(temp.file(QStringLiteral("home/.local/state/Orvane/Pimrose/Pimrose.log")));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    QProcess process;
    QByteArray output;
};

TEST_F(PimroseProgram, QuitSignalsEndItCleanlyWithItsLogWritten)
{
    for (const int signal_number : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(signal_number);
        output.clear();
        start();
        // The signal has to wait for this line. One that came before the program handles it would
        // kill the process by default action, and exitStatus() would then be CrashExit.
        ASSERT_TRUE(wait_for_output("=== Start of log (")) << output.toStdString();
        ASSERT_EQ(::kill(static_cast<pid_t>(process.processId()), signal_number), 0);
        ASSERT_TRUE(orv::test::wait_for([&] { return process.state() == QProcess::NotRunning; },
                                             program_timeout));
        // The last lines can arrive after the wait above made its final read, so the rest is
        // fetched once the process has ended.
        output += process.readAll();

        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << output.toStdString();
        EXPECT_EQ(process.exitCode(), 0) << output.toStdString();
        const QString log = log_text();
        EXPECT_TRUE(log.contains(QStringLiteral("=== Start of log ("))) << log.toStdString();
        // The log carries the plain number, so SIGTERM is expected as "Received signal 15,
        // quitting".
        EXPECT_TRUE(log.contains(QStringLiteral("Received signal %1, quitting").arg(signal_number)));
        EXPECT_TRUE(log.trimmed().endsWith(QStringLiteral("Application terminating with return code 0")))
            << log.toStdString();
    }
    // Every run continues the same log file.
    EXPECT_EQ(log_text().count(QStringLiteral("=== Start of log (")), 3);
}

TEST_F(PimroseProgram, MainWindowThatFailsToLoadGivesExitStatus255)
{
    QProcessEnvironment extra;
    // A controls style that does not exist makes the QML of the main window fail to load, with no
    // change to the program itself.
    extra.insert(QStringLiteral("QT_QUICK_CONTROLS_STYLE"), QStringLiteral("NoSuchStyle"));
    start({}, extra);
    ASSERT_TRUE(orv::test::wait_for([&] { return process.state() == QProcess::NotRunning; }, program_timeout));
    output += process.readAll();
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << output.toStdString();
    // An exit status keeps only the low eight bits, so the return code -1 arrives as 255 while the
    // log below still shows -1.
    EXPECT_EQ(process.exitCode(), 255) << output.toStdString();
    EXPECT_TRUE(log_text().trimmed().endsWith(QStringLiteral("Application terminating with return code -1")))
        << log_text().toStdString();
}

TEST_F(PimroseProgram, VersionOptionPrintsNameAndVersion)
{
    start({QStringLiteral("--version")});
    ASSERT_TRUE(orv::test::wait_for([&] { return process.state() == QProcess::NotRunning; }, program_timeout));
    output += process.readAll();
    EXPECT_EQ(process.exitCode(), 0);
    // The newline belongs to the match: a version with a further digit at the end would not pass.
    EXPECT_TRUE(output.contains("Pimrose 2026.6.0.1\n")) << output.toStdString();
}

// A run that only prints leaves the profile's database as it is, byte for
// byte, with an assay without measurements in it that no readout left.
TEST_F(PimroseProgram, PrintingRunsLeaveTheDatabaseByteForByte)
{
    const QString folder = home() + QStringLiteral("/.local/share/Orvane/Pimrose");
    QDir().mkpath(folder);
    {
        // The block's end releases managers and database, so this process is done with the folder
        // before the first snapshot is taken and the child starts.
        const auto database = std::make_shared<orv::foundation::data::Database>(
            "pmr_db", orv::foundation::data::DatabaseModifier{"Pimrose", app_version}, folder.toStdString());
        const auto protocols = std::make_shared<orv::foundation::data::DataManagerRegistry>();
        const auto assays = std::make_shared<orv::foundation::data::DataManagerRegistry>();
        run_ui_register_data_managers(*protocols, *assays, database);
        data::protocol::pimrose::PimroseProtocol protocol;
        protocol.set_name("Imported");
        data::assay::pimrose::PimroseAssay imported(protocol);
        data::find_pimrose_assay_data_manager(*assays)->data_model().insert_from_data(0, imported.data());
    }
    // Maps each file name to its bytes, so comparing two snapshots reveals an added, a removed and
    // a changed file alike.
    const auto files = [&folder] {
        std::map<QString, QByteArray> contents;
        for (const QString& name : QDir(folder).entryList(QDir::Files)) {
            QFile file(folder + QLatin1Char('/') + name);
            contents[name] = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("unreadable");
        }
        return contents;
    };
    const auto before = files();
    // Without this check a wrong folder would give two empty maps, and the comparisons below would
    // pass without having looked at a database.
    ASSERT_EQ(before.count(QStringLiteral("pmr_db.sqlite3")), 1u);

    for (const char* option : {"--version", "--help"}) {
        SCOPED_TRACE(option);
        output.clear();
        start({QString::fromLatin1(option)});
        ASSERT_TRUE(orv::test::wait_for([&] { return process.state() == QProcess::NotRunning; }, program_timeout));
        output += process.readAll();
        EXPECT_EQ(process.exitCode(), 0) << output.toStdString();
        EXPECT_EQ(files(), before);
    }
}

TEST_F(PimroseProgram, MalformedLoggingIniStopsItWithTheReadersError)
{
    const QString config = home() + QStringLiteral("/.local/share/Orvane/Pimrose/logging.ini");
    QDir().mkpath(QFileInfo(config).path());
    // The open bracket stands on the second line, which is why the message is expected to say
    // "logging.ini(2)".
    const QByteArray text = "global=info\n[levels\n";
    {
        // The file is closed at the end of this block, so its text is on disk before the program
        // reads it.
        QFile file(config);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    start();
    ASSERT_TRUE(orv::test::wait_for([&] { return process.state() == QProcess::NotRunning; },
                                    program_timeout));
    output += process.readAll();
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 1);
    EXPECT_TRUE(output.contains("Pimrose: cannot start logging: ")) << output.toStdString();
    EXPECT_TRUE(output.contains("logging.ini(2): unmatched '['")) << output.toStdString();
    QFile file(config);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The refused file must stay as the user wrote it, neither repaired nor replaced by defaults.
    EXPECT_EQ(file.readAll(), text);
}

} // namespace
