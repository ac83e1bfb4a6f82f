// Starts on a profile that another program left: a second Pimrose on a data
// folder in use ends after a message window without touching the database,
// a profile whose program was killed starts as usual, and the assays of
// readouts killed before their first measurement are removed at the next
// start while every other assay stays. The first program is the built
// Pimrose (or a session of the application's storage) run as a child
// process on the same profile; the later starts run in this process.
#include "startupfixture.h"

#include "protocolcontroller.h"

#include "data/protocol/pimrose/pimroseprotocolserializer.h"
#include "foundation/data/database.h"
#include "foundation/data/persistence/serializabledatapersistor.h"
#include "foundation/util/locations.h"
#include "timeouts.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QWindow>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace profile_start_test {
namespace {

using orv::test::program_timeout;
using startup_test::app_folder;

class ProfileStartTest : public startup_test::StartupTest
{
};

std::filesystem::path data_folder()
{
    return orv::foundation::util::data_location(app_folder);
}

std::unique_ptr<orv::foundation::data::Database> open_database()
{
    return std::make_unique<orv::foundation::data::Database>(
        "pmr_db", orv::foundation::data::DatabaseModifier{"Pimrose", "2026.6.0.1"}, data_folder());
}

// Every file of the database (the file, its journal and shared memory) with
// its bytes.
std::map<std::string, QByteArray> database_files()
{
    std::map<std::string, QByteArray> files;
    for (const auto& entry : std::filesystem::directory_iterator(data_folder())) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("pmr_db", 0) != 0)
            continue;
        QFile file(QString::fromStdString(entry.path().string()));
        files[name] = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("unreadable");
    }
    return files;
}

// A protocol file of the id in the test's folder, for the first program to
// import from its command line.
QString protocol_file(const std::string& id)
{
    using Record = data::protocol::pimrose::v8::PimroseProtocolData;
    QFile golden(QStringLiteral(ORV_STARTUP_GOLDEN_DIR "/pimrose_protocol_v8.json"));
    if (!golden.open(QIODevice::ReadOnly))
        return {};
    nlohmann::json document = nlohmann::json::parse(golden.readAll().toStdString());
    document["id"] = id;
    const Record record = orv::foundation::data::Serializer<Record>::deserialize(document.dump());
    // The persistor adds the file ending.
    const QString path = QDir(QString::fromStdString(data_folder().parent_path().string())).filePath(
        QString::fromStdString(id));
    orv::foundation::data::persistence::SerializableDataPersistor<Record> persistor("com.orvane.pimrose", 1, ".orv1p");
    return persistor.write(record, path) ? path + QStringLiteral(".orv1p") : QString();
}

// The built Pimrose, run on this process's profile.
class FirstProgram
{
public:
    explicit FirstProgram(const QStringList& arguments)
    {
        m_process.setProgram(QStringLiteral(ORV_PIMROSE_PATH));
        m_process.setArguments(arguments);
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        m_process.start();
    }
    ~FirstProgram()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished();
        }
    }
    FirstProgram(const FirstProgram&) = delete;
    FirstProgram& operator=(const FirstProgram&) = delete;

    // Waits until its main window showed, everything of its start done. No
    // application object lives between the runs: the output is waited for
    // directly.
    [[nodiscard]] bool wait_until_shown()
    {
        const QDeadlineTimer deadline(program_timeout);
        while (!m_output.contains("Main window showed its first frame")) {
            if (deadline.hasExpired() || m_process.state() == QProcess::NotRunning)
                return false;
            m_process.waitForReadyRead(static_cast<int>(deadline.remainingTime()));
            m_output += m_process.readAll();
        }
        return true;
    }
    void end(int signal_number)
    {
        ::kill(static_cast<pid_t>(m_process.processId()), signal_number);
        m_process.waitForFinished(static_cast<int>(program_timeout.count()));
    }
    int exit_code() const { return m_process.exitCode(); }
    std::string output() { return (m_output += m_process.readAll()).toStdString(); }

private:
    QProcess m_process;
    QByteArray m_output;
};

// The text of the message window start-up shows, if any.
std::optional<QString> shown_message;

void read_message_window(QWindow&)
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible())
            shown_message = box->text();
    }
}

// The ids of the listed protocols while the main window shows.
QStringList listed_protocols;

void read_listed_protocols(QWindow&)
{
    listed_protocols.clear();
    auto* controller = ProtocolController::create(nullptr, nullptr);
    if (!controller)
        return;
    const QAbstractItemModel* model = controller->protocols();
    const int id_role = model->roleNames().key(QByteArrayLiteral("id"), -1);
    for (int row = 0; row < model->rowCount(); ++row)
        listed_protocols.push_back(model->index(row, 0).data(id_role).toString());
}

// Overwrites, in place, a page that holds nothing but the filler's text (an
// overflow page of its row), as a fuzzer did: the file's check finds it, no
// document the program lists is read from it.
void damage_filler_page()
{
    QFile file(QString::fromStdString((data_folder() / "pmr_db.sqlite3").string()));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    QByteArray bytes = file.readAll();
    const QByteArray filler_only(4092, 'f');
    qsizetype page = 4096;
    while (page + 4096 <= bytes.size() && bytes.mid(page + 4, 4092) != filler_only)
        page += 4096;
    ASSERT_LE(page + 4096, bytes.size()) << "no page holds the filler alone";
    for (qsizetype i = 0; i < 4096; ++i)
        bytes[page + i] = static_cast<char>((i * 7919 + 13) % 251);
    ASSERT_TRUE(file.seek(0));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

struct SecondStart
{
    const char* name;
    // Done while the first program runs, before the second start.
    std::function<void()> prepare;
    // The first program was killed before the second start.
    bool first_killed;
};

// Stored before the first program starts, in the file itself.
const std::string filler_id = "00000000-0000-4000-8000-0000000005a2";
// The id in the file; an import gives the protocol a new one.
const std::string imported_id = "00000000-0000-4000-8000-0000000005b1";

TEST_F(ProfileStartTest, ASecondStartOnAProfileInUseEndsWithAMessageAndTouchesNothing)
{
    const std::vector<SecondStart> cases{
        {"second start on a sound database", [] {}, false},
        {"second start on a damaged database", [] { damage_filler_page(); }, false},
        {"second start after the first was killed", [] {}, true},
    };
    for (const SecondStart& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(data_folder());
        {
            // A filler protocol on a page of its own, beside the one that stays.
            const auto database = open_database();
            nlohmann::json filler{{"id", filler_id}, {"last_modified", ""}, {"text", std::string(20000, 'f')}};
            database->store(filler, "notes", "test");
        }
        const QString imported = protocol_file(imported_id);
        ASSERT_FALSE(imported.isEmpty());

        FirstProgram first({imported});
        ASSERT_TRUE(first.wait_until_shown()) << first.output();
        c.prepare();
        if (c.first_killed)
            first.end(SIGKILL);
        const auto before = database_files();

        shown_message.reset();
        when_main_window_shown(read_message_window);
        const int result = run();
        if (c.first_killed) {
            // The lock of the killed program does not stop the start.
            EXPECT_EQ(result, 0);
            EXPECT_FALSE(shown_message.has_value()) << shown_message->toStdString();
        } else {
            EXPECT_EQ(result, 1);
            const QString message = shown_message.value_or(QString());
            EXPECT_TRUE(message.contains(QStringLiteral("Pimrose is already running with this data folder")))
                << message.toStdString();
            EXPECT_TRUE(message.contains(QString::fromStdString(data_folder().string()))) << message.toStdString();
            EXPECT_EQ(database_files(), before);
            EXPECT_TRUE(has_line(log_lines(), QStringLiteral("Pimrose is already running with the data folder")));
            first.end(SIGTERM);
            EXPECT_EQ(first.exit_code(), 0) << first.output();
        }

        // The next start lists what the first program stored.
        when_main_window_shown(read_listed_protocols);
        listed_protocols.clear();
        EXPECT_EQ(run(), 0);
        // The import gave the protocol an id of its own, which the first
        // program logged when it made the protocol the current one.
        ASSERT_EQ(listed_protocols.size(), 1) << listed_protocols.join(", ").toStdString();
        EXPECT_NE(first.output().find(listed_protocols.first().toStdString()), std::string::npos)
            << first.output();
    }
}

struct KilledSession
{
    const char* ending;
    bool removed;
};

// What the session child printed: the id of its assay.
std::string run_killed_session(const char* ending)
{
    QProcess child;
    child.setProgram(QStringLiteral(ORV_STARTUP_TEST_BIN_DIR "/pimrose_readout_session_child"));
    child.setArguments({QString::fromLatin1(ending)});
    child.start();
    EXPECT_TRUE(child.waitForFinished(static_cast<int>(program_timeout.count())));
    EXPECT_EQ(child.exitStatus(), QProcess::CrashExit) << child.readAllStandardError().toStdString();
    // The id is the last line; the log lines come before it.
    const QList<QByteArray> lines = child.readAllStandardOutput().trimmed().split('\n');
    return lines.last().trimmed().toStdString();
}

// The program was killed while a readout's assay was in each state; the
// next start (the program's own, in this process) removes the assays of
// readouts that were killed before their first measurement and keeps the
// rest.
TEST_F(ProfileStartTest, TheStartAfterAKillRemovesOnlyAssaysOfReadoutsKilledBeforeTheirFirstReading)
{
    const std::vector<KilledSession> sessions{
        {"finished without a reading", false},
        {"ended with an error before a reading", false},
        {"imported without readings", false},
        {"killed after its start", true},
        {"never started", true},
    };
    std::vector<std::string> ids;
    for (const KilledSession& session : sessions) {
        ids.push_back(run_killed_session(session.ending));
        EXPECT_TRUE(open_database()->contains(ids.back(), "assay", "pmr")) << session.ending;
    }

    ASSERT_EQ(run(), 0);
    const auto database = open_database();
    for (std::size_t i = 0; i < sessions.size(); ++i) {
        SCOPED_TRACE(sessions[i].ending);
        EXPECT_EQ(database->contains(ids[i], "assay", "pmr"), !sessions[i].removed);
    }
}

} // namespace
} // namespace profile_start_test
