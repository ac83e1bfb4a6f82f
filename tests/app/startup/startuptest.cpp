#include "startupfixture.h"

#include "appcontroller.h"
#include "homecontroller.h"
#include "protocolcontroller.h"
#include "readoutcontroller.h"
#include "resultcontroller.h"

#include "data/protocol/pimrose/pimroseprotocolserializer.h"
#include "foundation/data/database.h"
#include "foundation/data/persistence/serializabledatapersistor.h"
#include "foundation/util/locations.h"
#include "scopedenv.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QQmlEngine>
#include <QSettings>
#include <QWindow>
#include <QtQml/qqml.h>

#include <sqlite3.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

namespace startup_test {
namespace {

// The folder "default_protocols" beside this program while it lives.
struct DefaultProtocolsFolder
{
    DefaultProtocolsFolder() { std::filesystem::create_directories(path); }
    ~DefaultProtocolsFolder() { std::filesystem::remove_all(path); }
    DefaultProtocolsFolder(const DefaultProtocolsFolder&) = delete;
    DefaultProtocolsFolder& operator=(const DefaultProtocolsFolder&) = delete;

    const std::filesystem::path path = std::filesystem::path(ORV_STARTUP_TEST_BIN_DIR) / "default_protocols";
};

// The program's database, opened as the program opens it.
std::unique_ptr<orv::foundation::data::Database> open_database()
{
    return std::make_unique<orv::foundation::data::Database>(
        "pmr_db", orv::foundation::data::DatabaseModifier{"Pimrose", "2026.6.0.1"},
        orv::foundation::util::data_location(app_folder));
}

// A stored Pimrose protocol of an older version.
nlohmann::json golden_protocol()
{
    QFile golden(QStringLiteral(ORV_STARTUP_GOLDEN_DIR "/pimrose_protocol_v5.json"));
    return golden.open(QIODevice::ReadOnly) ? nlohmann::json::parse(golden.readAll().toStdString())
                                            : nlohmann::json::object();
}

TEST_F(StartupTest, StartsLogsItsEnvironmentAndEndsWithZero)
{
    EXPECT_EQ(run(), 0);
    const QStringList lines = log_lines();
    ASSERT_FALSE(lines.isEmpty());
    for (const char* expected : {"System: ", "Arch: ", "App version: 2026.6.0.1", "Foundation version: 2026.06.1",
                                 "Loaded translation: :/i18n/app_en.qm", "Opening database at ",
                                 "Polling devices every 2 s"}) {
        EXPECT_TRUE(has_line(lines, QString::fromLatin1(expected))) << expected << "\n"
                                                                    << lines.join('\n').toStdString();
    }
    EXPECT_TRUE(lines.last().endsWith(QStringLiteral("Application terminating with return code 0")))
        << lines.last().toStdString();
    EXPECT_TRUE(std::filesystem::exists(orv::foundation::util::data_location(app_folder) / "pmr_db.sqlite3"));
    // The application's Controls configuration chooses the style.
    EXPECT_EQ(style_in_use(), QStringLiteral("Material"));
    // Automatic updates are off on a first start: no check is made.
    EXPECT_FALSE(has_line(lines, QStringLiteral("Application updates are not offered on Linux")));
}

TEST_F(StartupTest, AutomaticUpdatesCheckAtStart)
{
    QSettings(QStringLiteral("Orvane"), QStringLiteral("Pimrose")).setValue("ApplicationSettings/auto_update", true);
    EXPECT_EQ(run(), 0);
    QSettings(QStringLiteral("Orvane"), QStringLiteral("Pimrose")).clear();
    EXPECT_TRUE(has_line(log_lines(), QStringLiteral("Application updates are not offered on Linux")))
        << log_lines().join('\n').toStdString();
}

TEST_F(StartupTest, MainWindowThatFailsToLoadEndsWithMinusOne)
{
    // Qt Quick Controls settles its style once per process.
    if (application_made_before())
        GTEST_SKIP() << "needs a process of its own, as ctest runs it";
    leave_main_window_open();
    const orv::test::ScopedEnv style("QT_QUICK_CONTROLS_STYLE", std::string("NoSuchStyle"));
    EXPECT_EQ(run(), -1);
    const QStringList lines = log_lines();
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_TRUE(lines.last().endsWith(QStringLiteral("Application terminating with return code -1")))
        << lines.join('\n').toStdString();
}

TEST_F(StartupTest, FailingStartUpStepIsLoggedAsCriticalAndEndsWithOne)
{
    // A folder where the database file belongs cannot be opened as a database.
    std::filesystem::create_directories(orv::foundation::util::data_location(app_folder) / "pmr_db.sqlite3");
    EXPECT_EQ(run(), 1);
    const QStringList lines = log_lines();
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_TRUE(has_line(lines, QStringLiteral("Start-up failed: "))) << lines.join('\n').toStdString();
    EXPECT_FALSE(has_line(lines, QStringLiteral("Application terminating with return code")));
}

// The UI kit's fonts are registered before the main window loads, so its
// first frame already uses them; device polling starts right after the load.
TEST_F(StartupTest, KitFontsAreLoadedBeforeTheMainWindow)
{
    EXPECT_EQ(run(), 0);
    const QStringList lines = log_lines();
    const auto index_of = [&](const QString& text) {
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (lines.at(i).contains(text))
                return i;
        }
        return qsizetype{-1};
    };
    const qsizetype polling = index_of(QStringLiteral("Polling devices every 2 s"));
    ASSERT_GE(polling, 0) << lines.join('\n').toStdString();
    for (const char* expected : {"Loaded fonts [Reader] from :/qt/qml/Orvane/Lumivo/fonts/reader-regular.ttf",
                                 "Loaded fonts [Roboto] from :/qt/qml/Orvane/Lumivo/fonts/Roboto-Regular.ttf"}) {
        const qsizetype font_line = index_of(QString::fromLatin1(expected));
        EXPECT_GE(font_line, 0) << expected << "\n" << lines.join('\n').toStdString();
        EXPECT_LT(font_line, polling) << expected;
    }
}

TEST_F(StartupTest, LoggingThatCannotStartEndsWithOne)
{
    std::ofstream(orv::foundation::util::config_location(app_folder) / "logging.ini") << "[unclosed\n";
    testing::internal::CaptureStderr();
    EXPECT_EQ(run(), 1);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("Pimrose: cannot start logging: "), std::string::npos);
    std::filesystem::remove(orv::foundation::util::config_location(app_folder) / "logging.ini");
}

// The stored protocols are loaded at every start: an old version is lifted
// and written back by the first start, and the second start writes nothing.
TEST_F(StartupTest, StoredProtocolIsLiftedOnceAcrossStarts)
{
    const nlohmann::json old = golden_protocol();
    const std::string id = old.at("id");
    open_database()->store(old, "protocol", "pmr");

    ASSERT_EQ(run(), 0);
    const std::string lifted = open_database()->load(id, "protocol", "pmr");
    EXPECT_EQ(nlohmann::json::parse(lifted).at("derived_version"), "8");
    for (const char* failure : {"Loading storage entr", "Storing entry failed", "Removing entry failed"})
        EXPECT_FALSE(has_line(log_lines(), QString::fromLatin1(failure))) << failure;

    ASSERT_EQ(run(), 0);
    EXPECT_EQ(open_database()->load(id, "protocol", "pmr"), lifted);
}

// The controllers of the home page and of the whole application are the
// singletons' instances while the main window shows; a database last written
// by a newer Pimrose is announced by a warning.
TEST_F(StartupTest, ControllersAreRegisteredAndANewerDatabaseIsAnnounced)
{
    orv::foundation::data::Database("pmr_db", orv::foundation::data::DatabaseModifier{"Pimrose", "2026.7"},
                                    orv::foundation::util::data_location(app_folder))
        .store(nlohmann::json{{"id", "written-by-a-newer-pimrose"}, {"last_modified", 0}}, "protocol", "pmr");
    QList<AppNotification> notifications;
    bool home_registered = false;
    when_main_window_shown([&](QWindow&) {
        if (auto* app = AppController::create(nullptr, nullptr))
            notifications = app->notifications();
        home_registered = HomeController::create(nullptr, nullptr) != nullptr;
    });
    ASSERT_EQ(run(), 0);
    EXPECT_TRUE(home_registered);
    ASSERT_EQ(notifications.size(), 1);
    EXPECT_EQ(notifications.first().type, AppNotification::Type::Warning);
    EXPECT_TRUE(notifications.first().message.contains(QStringLiteral("2026.7")))
        << notifications.first().message.toStdString();
    // The controllers went with the event loop.
    EXPECT_EQ(AppController::create(nullptr, nullptr), nullptr);
    EXPECT_EQ(HomeController::create(nullptr, nullptr), nullptr);
}

// Protocol files in the folder "default_protocols" beside this program are
// listed and stored under their own ids at start; the folder goes at the end.
TEST_F(StartupTest, DefaultProtocolsBesideTheProgramAreImportedAtStart)
{
    using Record = data::protocol::pimrose::v8::PimroseProtocolData;
    const DefaultProtocolsFolder default_protocols;
    const std::filesystem::path& folder = default_protocols.path;

    QFile golden(QStringLiteral(ORV_STARTUP_GOLDEN_DIR "/pimrose_protocol_v8.json"));
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
    nlohmann::json document = nlohmann::json::parse(golden.readAll().toStdString());
    const std::vector<std::string> ids = {"00000000-0000-4000-8000-0000000002a1", "00000000-0000-4000-8000-0000000002a2"};
    orv::foundation::data::persistence::SerializableDataPersistor<Record> persistor("com.orvane.pimrose", 1, ".orv1p");
    for (const std::string& id : ids) {
        document["id"] = id;
        const Record record = orv::foundation::data::Serializer<Record>::deserialize(document.dump());
        ASSERT_TRUE(persistor.write(record, QString::fromStdString((folder / id).string())));
    }

    ASSERT_EQ(run(), 0);
    const orv::foundation::data::Database database("pmr_db",
                                                   orv::foundation::data::DatabaseModifier{"Pimrose", "2026.6.0.1"},
                                                   orv::foundation::util::data_location(app_folder));
    for (const std::string& id : ids)
        EXPECT_FALSE(database.load(id, "protocol", "pmr").empty()) << id;
    for (const char* failure : {"Peeking at document meta data failed", "Unsupported document type for import",
                                "Importing document failed", "Listing default protocols failed",
                                "No data manager registered"})
        EXPECT_FALSE(has_line(log_lines(), QString::fromLatin1(failure))) << failure;
}

// The steps that log write their lines in start-up order; a default protocol
// file that cannot be imported is logged and start-up goes on.
TEST_F(StartupTest, StepsLogInStartUpOrder)
{
    const DefaultProtocolsFolder default_protocols;
    const std::filesystem::path& folder = default_protocols.path;
    std::ofstream(folder / "broken.orv1p") << "no archive";

    ASSERT_EQ(run(), 0);
    const QStringList lines = log_lines();
    qsizetype previous = -1;
    for (const char* expected : {"Loaded translation: ", "Available drivers:", "Peeking at document meta data failed",
                                 "Polling devices every 2 s", "Application terminating with return code 0"}) {
        qsizetype found = -1;
        for (qsizetype i = 0; i < lines.size() && found < 0; ++i) {
            if (lines.at(i).contains(QString::fromLatin1(expected)))
                found = i;
        }
        EXPECT_GT(found, previous) << expected << "\n" << lines.join('\n').toStdString();
        previous = found;
    }
}

// Each controller is its singleton's instance for the engine that shows the
// main window; taking the system down writes no warning, so no binding reads
// a controller that is gone.
TEST_F(StartupTest, TheEnginesSingletonsAreTheControllersAndTeardownWarnsNothing)
{
    std::vector<std::pair<QObject*, QObject*>> created_and_engine_instances;
    when_main_window_shown([&](QWindow& window) {
        QQmlEngine* engine = qmlEngine(&window);
        ASSERT_NE(engine, nullptr);
        const auto instance_of = [engine](const char* name) {
            return engine->singletonInstance<QObject*>(qmlTypeId("Orvane.App", 1, 0, name));
        };
        created_and_engine_instances = {
            {ProtocolController::create(nullptr, nullptr), instance_of("ProtocolController")},
            {ReadoutController::create(nullptr, nullptr), instance_of("ReadoutController")},
            {ResultController::create(nullptr, nullptr), instance_of("ResultController")},
            {HomeController::create(nullptr, nullptr), instance_of("HomeController")},
            {AppController::create(nullptr, nullptr), instance_of("AppController")},
        };
    });
    ASSERT_EQ(run(), 0);
    ASSERT_EQ(created_and_engine_instances.size(), 5u);
    for (const auto& [created, engine_instance] : created_and_engine_instances) {
        EXPECT_NE(created, nullptr);
        EXPECT_EQ(created, engine_instance);
    }
    // What the event loop and the teardown wrote: everything after the last
    // start-up step's line.
    const QStringList lines = log_lines();
    qsizetype polling = 0;
    while (polling < lines.size() && !lines.at(polling).contains(QStringLiteral("Polling devices every 2 s")))
        ++polling;
    ASSERT_LT(polling, lines.size());
    for (qsizetype i = polling + 1; i < lines.size(); ++i) {
        for (const char* level : {"[warning]", "[error]", "[critical]"})
            EXPECT_FALSE(lines.at(i).contains(QString::fromLatin1(level))) << lines.at(i).toStdString();
    }
}

// The message window start-up shows before it ends, if any: its text.
std::optional<QString> shown_message;

void read_message_window(QWindow&)
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible())
            shown_message = box->text();
    }
}

QString database_file()
{
    return QString::fromStdString((orv::foundation::util::data_location(app_folder) / "pmr_db.sqlite3").string());
}

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A database with one stored document (of no kind the program lists), closed.
void store_one_document()
{
    open_database()->store(nlohmann::json{{"id", "stored"}, {"last_modified", ""}, {"text", std::string(20'000, 'x')}},
               "notes", "test");
}

struct UnopenableDatabase
{
    const char* name;
    std::function<void()> apply;
    const char* cause;
};

// A database that cannot be opened: a message window names the file and the
// cause before the program ends with 1, and the file is left as it was.
TEST_F(StartupTest, DatabaseThatCannotBeOpenedIsExplainedInAWindowBeforeTheEnd)
{
    const std::vector<UnopenableDatabase> cases{
        // The folder refuses the journal beside the file, as a read-only
        // folder does (a folder stands in its place: root may write anywhere).
        {"unwritable folder", [] { QDir().mkpath(database_file() + "-wal"); },
         "the file or its folder cannot be read or written"},
        {"overwritten header",
         [] {
             QFile file(database_file());
             ASSERT_TRUE(file.open(QIODevice::ReadWrite));
             file.write(QByteArray(100, '\0'));
         },
         "the file is damaged or is not a database"},
        {"file cut in half",
         [] { ASSERT_TRUE(QFile::resize(database_file(), QFileInfo(database_file()).size() / 2)); },
         "the file is damaged or is not a database"},
    };
    for (const auto& unopenable : cases) {
        SCOPED_TRACE(unopenable.name);
        std::filesystem::remove_all(orv::foundation::util::data_location(app_folder));
        store_one_document();
        unopenable.apply();
        const QByteArray before = contents(database_file());
        shown_message.reset();
        when_main_window_shown(read_message_window);

        EXPECT_EQ(run(), 1);
        ASSERT_TRUE(shown_message.has_value());
        EXPECT_TRUE(shown_message->contains(database_file())) << shown_message->toStdString();
        EXPECT_TRUE(shown_message->contains(QString::fromLatin1(unopenable.cause))) << shown_message->toStdString();
        EXPECT_EQ(contents(database_file()), before);
        EXPECT_TRUE(QDir(QFileInfo(database_file()).path())
                        .entryList({QStringLiteral("*damaged*")}, QDir::Files)
                        .isEmpty());
    }
}

// A database with a damaged page: start-up lists every protocol that can still
// be read, tells the user what happened, and new work is listed at the next start.
TEST_F(StartupTest, DamagedDatabaseListsWhatIsReadableAndSaysSo)
{
    const nlohmann::json protocol = golden_protocol();
    {
        const auto database = open_database();
        for (int number = 0; number < 13; ++number) {
            nlohmann::json copy = protocol;
            copy["id"] = fmt::format("00000000-0000-4000-8000-{:012d}", number);
            database->store(copy, "protocol", "pmr");
        }
    }
    QByteArray bytes = contents(database_file());
    const qsizetype marker = bytes.indexOf(R"("id":"00000000-0000-4000-8000-000000000006")");
    ASSERT_GT(marker, 4096);
    const qsizetype page = marker / 4096 * 4096;
    for (qsizetype i = 0; i < 4096; ++i)
        bytes[page + i] = static_cast<char>((i * 7919 + 13) % 251);
    {
        QFile file(database_file());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    QList<AppNotification> notifications;
    int listed = -1;
    when_main_window_shown([&](QWindow&) {
        if (auto* app = AppController::create(nullptr, nullptr))
            notifications = app->notifications();
        if (auto* protocols = ProtocolController::create(nullptr, nullptr))
            listed = protocols->protocols()->rowCount();
    });
    ASSERT_EQ(run(), 0);
    ASSERT_EQ(notifications.size(), 1);
    EXPECT_EQ(notifications.first().type, AppNotification::Type::Error);
    EXPECT_EQ(notifications.first().title, QStringLiteral("The database was damaged and has been rebuilt."));
    const QStringList copies = QDir(QFileInfo(database_file()).path())
                                   .entryList({QStringLiteral("pmr_db-damaged-*.sqlite3")}, QDir::Files);
    ASSERT_EQ(copies.size(), 1);
    EXPECT_EQ(contents(QFileInfo(database_file()).dir().filePath(copies.first())), bytes);
    EXPECT_TRUE(notifications.first().message.contains(copies.first())) << notifications.first().message.toStdString();
    const int lost = 13 - listed;
    EXPECT_GE(lost, 1);
    EXPECT_TRUE(notifications.first().message.startsWith(QString::number(lost) + QStringLiteral(" documents")))
        << notifications.first().message.toStdString();

    // New work goes into the mended file and is listed at the next start.
    nlohmann::json fresh = protocol;
    fresh["id"] = "00000000-0000-4000-8000-000000000099";
    open_database()->store(fresh, "protocol", "pmr");
    notifications.clear();
    ASSERT_EQ(run(), 0);
    EXPECT_TRUE(notifications.isEmpty());
    EXPECT_EQ(listed, 13 - lost + 1);
}

// A database whose schema mark is higher than this program writes, as a later
// schema marks its file: the mark is kept and the newer database is announced.
TEST_F(StartupTest, AHigherSchemaMarkIsKeptAndAnnounced)
{
    store_one_document();
    {
        sqlite3* raw = nullptr;
        ASSERT_EQ(sqlite3_open(database_file().toUtf8().constData(), &raw), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(raw, "PRAGMA user_version = 7", nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(raw);
    }
    QList<AppNotification> notifications;
    when_main_window_shown([&](QWindow&) {
        if (auto* app = AppController::create(nullptr, nullptr))
            notifications = app->notifications();
    });
    ASSERT_EQ(run(), 0);
    ASSERT_EQ(notifications.size(), 1);
    EXPECT_EQ(notifications.first().title, QStringLiteral("A database from a future application version has been detected."));
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(database_file().toUtf8().constData(), &raw), SQLITE_OK);
    sqlite3_stmt* query = nullptr;
    sqlite3_prepare_v2(raw, "PRAGMA user_version", -1, &query, nullptr);
    ASSERT_EQ(sqlite3_step(query), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(query, 0), 7);
    sqlite3_finalize(query);
    sqlite3_close(raw);
}

} // namespace
} // namespace startup_test
