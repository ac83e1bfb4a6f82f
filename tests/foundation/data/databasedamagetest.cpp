#include "foundation/data/database.h"
#include "foundation/data/detail/databasesalvage.h"
#include "foundation/data/unstoreddocuments.h"

#include "tests/support/logcapture.h"
#include "tests/support/smalldisk.h"
#include "tests/support/tempdir.h"

#include <QDir>
#include <QFile>

#include <sqlite3.h>

#include <fmt/format.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <functional>
#include <limits>
#include <set>

namespace database_damage_test {
using namespace orv::foundation::data;
using nlohmann::json;

namespace {

const DatabaseModifier current{"Pimrose", "2026.6.0.1"};
constexpr int page_size = 4096;
constexpr int stored_documents = 13;

json document(int number)
{
    // About a third of a page each: a damaged page holds only a few of them.
    return {{"id", "doc-" + std::to_string(number)},
            {"last_modified", ""},
            {"last_user_modified", "2026-01-" + std::to_string(10 + number)},
            {"text", "body-of-doc-" + std::to_string(number) + "|" + std::string(1200, 'x')}};
}

std::set<std::string> ids_of(const std::vector<std::string>& texts)
{
    std::set<std::string> ids;
    for (const auto& text : texts)
        ids.insert(json::parse(text).at("id").get<std::string>());
    return ids;
}

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The number of the first page of the file holding `text`.
int page_holding(const QString& path, const QByteArray& text)
{
    const qsizetype at = contents(path).indexOf(text);
    return at < 0 ? -1 : static_cast<int>(at / page_size) + 1;
}

void overwrite_page(const QString& path, int page)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.seek(qint64{page - 1} * page_size));
    QByteArray garbage(page_size, '\0');
    for (int i = 0; i < page_size; ++i)
        garbage[i] = static_cast<char>((i * 7919 + 13) % 251);
    ASSERT_EQ(file.write(garbage), page_size);
}

int root_page_of(const QString& path, const char* index)
{
    sqlite3* raw = nullptr;
    int page = -1;
    if (sqlite3_open_v2(path.toUtf8().constData(), &raw, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* query = nullptr;
        sqlite3_prepare_v2(raw, "SELECT rootpage FROM sqlite_master WHERE name = ?1", -1, &query, nullptr);
        sqlite3_bind_text(query, 1, index, -1, SQLITE_STATIC);
        if (sqlite3_step(query) == SQLITE_ROW)
            page = sqlite3_column_int(query, 0);
        sqlite3_finalize(query);
    }
    sqlite3_close(raw);
    return page;
}

class DatabaseDamageTest : public orv::test::TempDirTest
{
public:
    std::unique_ptr<Database> open() { return std::make_unique<Database>("pmr_db", current, temp.fs_path()); }
    QString file() const { return temp.file("pmr_db.sqlite3"); }
    const orv::test::TempDir& folder() const { return temp; }

    void store_documents(const QString& name, int count)
    {
        Database database(name.toStdString(), current, temp.fs_path());
        for (int number = 0; number < count; ++number)
            database.store(document(number), "protocol", "pmr");
    }

    // The files beside the database whose name says they hold a damaged copy.
    QStringList copies() const
    {
        return QDir(temp.path()).entryList({QStringLiteral("pmr_db-damaged-*.sqlite3")}, QDir::Files);
    }

    orv::test::LogCapture logs;
};

enum class Readable {
    All,
    // The documents on the damaged page are lost, the others are listed.
    AllButTheDamagedPage,
    // Pages of another file stand in for some of its own.
    Mixed,
};

struct Damage
{
    const char* name;
    // Damages the closed database "pmr_db" of the fixture.
    std::function<void(DatabaseDamageTest&, const QString& file)> apply;
    Readable readable;
};

class DatabaseDamageCases : public DatabaseDamageTest, public ::testing::WithParamInterface<Damage>
{
};

// The user's 13 documents, a damage, then a start: the damaged file is copied
// aside as it was before anything is written, every document that can still
// be read is listed, the damage is reported with the count of the lost ones,
// and new work is stored in a sound file that the next start lists.
TEST_P(DatabaseDamageCases, CopiesTheFileAsideListsWhatIsReadableAndStoresOn)
{
    store_documents(QStringLiteral("pmr_db"), stored_documents);
    GetParam().apply(*this, file());
    const QByteArray damaged = contents(file());
    const QByteArray damaged_journal = contents(file() + "-wal");

    auto db = open();
    std::optional<DatabaseDamage> reported;
    db->on_damage([&](const DatabaseDamage& damage) { reported = damage; });
    const std::set<std::string> listed =
        ids_of(db->load(std::numeric_limits<std::size_t>::max(), "protocol", "pmr", "last_user_modified"));

    ASSERT_TRUE(reported.has_value());
    EXPECT_EQ(db->damage()->copy, reported->copy);
    ASSERT_EQ(copies().size(), 1) << copies().join(' ').toStdString();
    EXPECT_EQ(QString::fromStdString(reported->copy.string()), temp.file(copies().first()));
    EXPECT_EQ(contents(temp.file(copies().first())), damaged);
    EXPECT_EQ(contents(temp.file(copies().first()) + "-wal"), damaged_journal);
    if (GetParam().readable == Readable::All) {
        EXPECT_EQ(reported->unreadable_documents, 0u);
        EXPECT_EQ(listed.size(), std::size_t{stored_documents});
    } else if (GetParam().readable == Readable::AllButTheDamagedPage) {
        EXPECT_GE(reported->unreadable_documents, 1u);
        EXPECT_LE(reported->unreadable_documents, 3u);
        EXPECT_EQ(listed.size() + reported->unreadable_documents, std::size_t{stored_documents});
        EXPECT_FALSE(listed.contains("doc-6"));
    }
    EXPECT_EQ(logs.count(spdlog::level::err, "The database "), 1);

    db->store(json{{"id", "new-work"}, {"last_modified", ""}}, "protocol", "pmr");
    db.reset();
    db = open();
    const std::set<std::string> after_restart =
        ids_of(db->load(std::numeric_limits<std::size_t>::max(), "protocol", "pmr", "last_user_modified"));
    EXPECT_FALSE(db->damage().has_value());
    EXPECT_TRUE(after_restart.contains("new-work"));
    EXPECT_EQ(after_restart.size(), listed.size() + 1);
    EXPECT_EQ(copies().size(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Damages, DatabaseDamageCases,
    ::testing::Values(
        Damage{"DataPageOverwritten",
               [](DatabaseDamageTest&, const QString& file) {
                   const int page = page_holding(file, "body-of-doc-6|");
                   ASSERT_GT(page, 1);
                   overwrite_page(file, page);
               },
               Readable::AllButTheDamagedPage},
        Damage{"IndexPageOverwritten",
               [](DatabaseDamageTest&, const QString& file) {
                   // The index that lists the documents newest first.
                   const int page = root_page_of(file, "documents_by_last_user_modified");
                   ASSERT_GT(page, 1);
                   overwrite_page(file, page);
               },
               Readable::All},
        Damage{"JournalOfAnotherDatabaseLeftOver",
               [](DatabaseDamageTest& test, const QString& file) {
                   // Another database that a program was still writing when it ended.
                   test.store_documents(QStringLiteral("other"), 30);
                   Database other("other", current, test.folder().fs_path());
                   for (int number = 40; number < 43; ++number)
                       other.store(document(number), "assay", "pmr");
                   ASSERT_TRUE(QFile::copy(test.folder().file("other.sqlite3-wal"), file + "-wal"));
               },
               Readable::Mixed}),
    [](const ::testing::TestParamInfo<Damage>& info) { return std::string(info.param.name); });

// A sound file is not copied, and its stored documents are listed.
TEST_F(DatabaseDamageTest, SoundDatabaseIsNeitherCopiedNorReported)
{
    store_documents(QStringLiteral("pmr_db"), 3);
    auto db = open();
    bool reported = false;
    db->on_damage([&](const DatabaseDamage&) { reported = true; });
    EXPECT_EQ(db->load(10, "protocol", "pmr", "last_user_modified").size(), 3u);
    EXPECT_FALSE(reported);
    EXPECT_FALSE(db->damage().has_value());
    EXPECT_TRUE(copies().isEmpty());
}


void write_file(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// Runs SQL on the closed file as another program would, and gives the first
// column of the first row.
std::string run_sql(const QString& path, const std::string& sql)
{
    sqlite3* raw = nullptr;
    std::string first;
    EXPECT_EQ(sqlite3_open(path.toUtf8().constData(), &raw), SQLITE_OK);
    sqlite3_stmt* query = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(raw, sql.c_str(), -1, &query, nullptr), SQLITE_OK) << sqlite3_errmsg(raw);
    const int rc = sqlite3_step(query);
    EXPECT_TRUE(rc == SQLITE_ROW || rc == SQLITE_DONE) << sqlite3_errmsg(raw);
    if (rc == SQLITE_ROW && sqlite3_column_text(query, 0))
        first = reinterpret_cast<const char*>(sqlite3_column_text(query, 0));
    sqlite3_finalize(query);
    sqlite3_close(raw);
    return first;
}

// A protocol document written by another program under the given rowid.
void add_protocol_at(const QString& path, std::int64_t rowid, const std::string& id)
{
    run_sql(path, fmt::format("INSERT INTO documents (rowid, scope, collection, id, body) VALUES"
                              " ({}, 'pmr', 'protocol', '{}', '{{\"id\":\"{}\"}}')",
                              rowid, id, id));
}

std::set<std::string> stored_ids(int count)
{
    std::set<std::string> ids;
    for (int number = 0; number < count; ++number)
        ids.insert("doc-" + std::to_string(number));
    return ids;
}

int read_u16(const QByteArray& bytes, qsizetype at)
{
    return (static_cast<unsigned char>(bytes[at]) << 8) | static_cast<unsigned char>(bytes[at + 1]);
}

int read_u32(const QByteArray& bytes, qsizetype at)
{
    return (read_u16(bytes, at) << 16) | read_u16(bytes, at + 2);
}

// Bends the documents table so that the seek for the rowid after one leaf's
// last row lands on that leaf and answers the next leaf's first row, whose
// rowid now reads as 1: a smaller rowid than asked for. Returns the id of
// that row, which cannot be read by its rowid any more.
std::string make_seek_answer_a_smaller_rowid(const QString& path)
{
    const int root = root_page_of(path, "documents");
    QByteArray bytes = contents(path);
    const qsizetype page = qsizetype{root - 1} * page_size;
    EXPECT_EQ(static_cast<unsigned char>(bytes[page]), 0x05) << "the table's root is no interior page";
    EXPECT_GE(read_u16(bytes, page + 3), 2);
    // The divider of the second leaf, and the leaf after it.
    const qsizetype divider_cell = page + read_u16(bytes, page + 12 + 2);
    const int divider = static_cast<unsigned char>(bytes[divider_cell + 4]);
    EXPECT_LT(divider, 0x7f);
    const qsizetype next_cell = page + read_u16(bytes, page + 12 + 4);
    const int next_leaf = read_u16(bytes, page + 3) > 2 ? read_u32(bytes, next_cell) : read_u32(bytes, page + 8);
    const std::string lost = run_sql(path, "SELECT id FROM documents WHERE rowid = " + std::to_string(divider + 1));

    bytes[divider_cell + 4] = static_cast<char>(divider + 1);
    const qsizetype leaf = qsizetype{next_leaf - 1} * page_size;
    EXPECT_EQ(static_cast<unsigned char>(bytes[leaf]), 0x0d) << "no leaf page after the divider";
    qsizetype cell = leaf + read_u16(bytes, leaf + 8);
    while (static_cast<unsigned char>(bytes[cell]) & 0x80) // the payload size
        ++cell;
    EXPECT_EQ(static_cast<unsigned char>(bytes[cell + 1]), divider + 1);
    bytes[cell + 1] = 1;
    write_file(path, bytes);
    return lost;
}

struct EndingCase
{
    const char* name;
    // Damages the closed database of the fixture's 13 documents; returns the
    // ids that can still be read.
    std::function<std::set<std::string>(const QString& file)> apply;
    bool damaged;
};

class RescueEnds : public DatabaseDamageTest, public ::testing::WithParamInterface<EndingCase>
{
};

// Whatever the damage, the start ends: it lists every document that can still
// be read, rescues the file once, and the rescued file lists the same.
TEST_P(RescueEnds, ListsEveryReadableDocumentAndRescuesOnce)
{
    store_documents(QStringLiteral("pmr_db"), stored_documents);
    const std::set<std::string> readable = GetParam().apply(file());

    auto db = open();
    std::optional<DatabaseDamage> reported;
    db->on_damage([&](const DatabaseDamage& damage) { reported = damage; });
    EXPECT_EQ(ids_of(db->load(std::numeric_limits<std::size_t>::max(), "protocol", "pmr", "last_user_modified")),
              readable);
    EXPECT_EQ(reported.has_value(), GetParam().damaged);
    EXPECT_EQ(copies().size(), GetParam().damaged ? 1 : 0);

    db->store(json{{"id", "new-work"}, {"last_modified", ""}}, "protocol", "pmr");
    db.reset();
    db = open();
    std::set<std::string> after_restart = readable;
    after_restart.insert("new-work");
    EXPECT_EQ(ids_of(db->load(std::numeric_limits<std::size_t>::max(), "protocol", "pmr", "last_user_modified")),
              after_restart);
    EXPECT_FALSE(db->damage().has_value());
}

INSTANTIATE_TEST_SUITE_P(
    Damages, RescueEnds,
    ::testing::Values(
        EndingCase{"SoundFile", [](const QString&) { return stored_ids(stored_documents); }, false},
        EndingCase{"DataPageOverwritten",
                   [](const QString& file) {
                       std::set<std::string> readable = stored_ids(stored_documents);
                       const int page = page_holding(file, "body-of-doc-6|");
                       for (int number = 0; number < stored_documents; ++number) {
                           if (page_holding(file, "body-of-doc-" + QByteArray::number(number) + "|") == page)
                               readable.erase("doc-" + std::to_string(number));
                       }
                       overwrite_page(file, page);
                       return readable;
                   },
                   true},
        EndingCase{"IndexPageOverwritten",
                   [](const QString& file) {
                       overwrite_page(file, root_page_of(file, "documents_by_last_user_modified"));
                       return stored_ids(stored_documents);
                   },
                   true},
        EndingCase{"SeekAnswersASmallerRowid",
                   [](const QString& file) {
                       std::set<std::string> readable = stored_ids(stored_documents);
                       readable.erase(make_seek_answer_a_smaller_rowid(file));
                       return readable;
                   },
                   true},
        // The greatest rowid there is: the rowid after it does not exist.
        EndingCase{"GreatestRowidBesideADamagedIndexPage",
                   [](const QString& file) {
                       add_protocol_at(file, std::numeric_limits<std::int64_t>::max(), "doc-last");
                       overwrite_page(file, root_page_of(file, "documents_by_last_user_modified"));
                       std::set<std::string> readable = stored_ids(stored_documents);
                       readable.insert("doc-last");
                       return readable;
                   },
                   true},
        // Nothing of the table can be read, and the index names a row far out.
        EndingCase{"TableRootDamagedWhileTheIndexNamesAFarRowid",
                   [](const QString& file) {
                       add_protocol_at(file, std::int64_t{1} << 40, "doc-far");
                       overwrite_page(file, root_page_of(file, "documents"));
                       return std::set<std::string>();
                   },
                   true}),
    [](const ::testing::TestParamInfo<EndingCase>& info) { return std::string(info.param.name); });

// A row that carries another document's body (the identifier index, which
// answers a lookup alone, still names it by its own id): the lookup of its
// id finds no document instead of the other one, the damage is reported
// with that document as unreadable, and the list holds each document once.
TEST_F(DatabaseDamageTest, RowCarryingAnotherDocumentsBodyIsNotServedForIt)
{
    store_documents(QStringLiteral("pmr_db"), stored_documents);
    run_sql(file(), "UPDATE documents SET body = (SELECT body FROM documents WHERE id = 'doc-1') WHERE id = 'doc-0'");

    auto db = open();
    std::optional<DatabaseDamage> reported;
    db->on_damage([&](const DatabaseDamage& damage) { reported = damage; });
    EXPECT_THROW(db->load("doc-0", "protocol", "pmr"), DBEntryNotFound);
    ASSERT_TRUE(reported.has_value());
    EXPECT_EQ(reported->unreadable_documents, 1u);
    EXPECT_EQ(json::parse(db->load("doc-1", "protocol", "pmr")).at("id"), "doc-1");
    const auto listed = db->load(std::numeric_limits<std::size_t>::max(), "protocol", "pmr", "last_user_modified");
    EXPECT_EQ(listed.size(), std::size_t{stored_documents - 1});
    std::set<std::string> readable = stored_ids(stored_documents);
    readable.erase("doc-0");
    EXPECT_EQ(ids_of(listed), readable);
}

// The user's 13 documents in `folder`, the page of doc-6 then overwritten.
// With a journal, two later stores stay in the journal that a program killed
// while writing leaves beside the file. Returns the ids that can still be read.
std::set<std::string> make_damaged_database(const std::filesystem::path& folder, bool left_over_journal)
{
    const QString file = QString::fromStdString((folder / "pmr_db.sqlite3").string());
    {
        Database database("pmr_db", current, folder);
        for (int number = 0; number < stored_documents; ++number)
            database.store(document(number), "protocol", "pmr");
    }
    std::set<std::string> readable = stored_ids(stored_documents);
    if (left_over_journal) {
        QByteArray main;
        QByteArray journal;
        {
            Database database("pmr_db", current, folder);
            for (int number : {20, 21}) {
                database.store(document(number), "protocol", "pmr");
                readable.insert("doc-" + std::to_string(number));
            }
            main = contents(file);
            journal = contents(file + "-wal");
        }
        write_file(file, main);
        write_file(file + "-wal", journal);
    }
    const int page = page_holding(file, "body-of-doc-6|");
    EXPECT_GT(page, 1);
    for (int number = 0; number < stored_documents; ++number) {
        if (page_holding(file, "body-of-doc-" + QByteArray::number(number) + "|") == page)
            readable.erase("doc-" + std::to_string(number));
    }
    overwrite_page(file, page);
    return readable;
}

// The files a rescue cut short would leave.
QStringList unfinished_files(const QString& folder)
{
    return QDir(folder).entryList({QStringLiteral("*.rebuilt"), QStringLiteral("*.rebuilding*"),
                                   QStringLiteral("*-copying*"), QStringLiteral("*-rescued*")},
                                  QDir::Files);
}

enum class Room {
    NoneForTheCopy,
    ForTheCopyOnly,
    ForTheCopyAndTheRebuiltFile,
};

std::string room_name(Room room)
{
    switch (room) {
    case Room::NoneForTheCopy: return "NoRoomForTheCopy";
    case Room::ForTheCopyOnly: return "RoomForTheCopyOnly";
    case Room::ForTheCopyAndTheRebuiltFile: break;
    }
    return "RoomForBoth";
}

class RescueOnASmallDisk : public DatabaseDamageTest, public ::testing::WithParamInterface<std::tuple<Room, bool>>
{
};

// A damaged database on a disk with little free room: without room for the
// copy and the rebuilt file, the readable documents are listed from the
// damaged file, which is left byte for byte, writes are refused as damaged,
// and the notice says how much room the rescue needs; once there is room,
// the next start rescues. With room, the copy equals the damaged file.
TEST_P(RescueOnASmallDisk, ListsWhatIsReadableAndRescuesOnceThereIsRoom)
{
    const std::filesystem::path folder = temp.fs_path() / "disk";
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(folder.string())));
    const auto disk = orv::test::SmallDisk::mount_on(folder.string());
    if (!disk)
        GTEST_SKIP() << "no file system of the test's own can be mounted here";
    const auto [room, left_over_journal] = GetParam();
    const QString path = QString::fromStdString((folder / "pmr_db.sqlite3").string());
    const std::set<std::string> readable = make_damaged_database(folder, left_over_journal);
    const QByteArray damaged = contents(path);
    const QByteArray damaged_journal = contents(path + "-wal");
    const std::uint64_t size = static_cast<std::uint64_t>(damaged.size() + damaged_journal.size());
    // Opening the file takes the block of its shared-memory index.
    constexpr std::uint64_t index_room = 32 * 1024;
    switch (room) {
    case Room::NoneForTheCopy: disk->fill_leaving(size / 2 + index_room); break;
    case Room::ForTheCopyOnly: disk->fill_leaving(size + size / 2 + index_room); break;
    case Room::ForTheCopyAndTheRebuiltFile: break;
    }
    const auto copies_in_folder = [&] {
        return QDir(QString::fromStdString(folder.string()))
            .entryList({QStringLiteral("pmr_db-damaged-*.sqlite3")}, QDir::Files);
    };
    const auto start = [&](std::optional<DatabaseDamage>& reported) {
        auto db = std::make_unique<Database>("pmr_db", current, folder);
        db->on_damage([&](const DatabaseDamage& damage) { reported = damage; });
        EXPECT_EQ(ids_of(db->load(std::numeric_limits<std::size_t>::max(), "protocol", "pmr", "last_user_modified")),
                  readable);
        return db;
    };
    const auto expect_rescued = [&](const std::optional<DatabaseDamage>& reported) {
        ASSERT_TRUE(reported.has_value());
        EXPECT_TRUE(reported->rebuilt);
        ASSERT_EQ(copies_in_folder().size(), 1);
        const QString copy = QString::fromStdString(reported->copy.string());
        EXPECT_EQ(copy, QString::fromStdString((folder / copies_in_folder().first().toStdString()).string()));
        EXPECT_EQ(contents(copy), damaged);
        EXPECT_EQ(contents(copy + "-wal"), damaged_journal);
    };

    std::optional<DatabaseDamage> reported;
    auto db = start(reported);
    if (room == Room::ForTheCopyAndTheRebuiltFile) {
        expect_rescued(reported);
    } else {
        ASSERT_TRUE(reported.has_value());
        EXPECT_FALSE(reported->rebuilt);
        EXPECT_EQ(reported->room_needed, 2 * size);
        EXPECT_TRUE(reported->copy.empty());
        EXPECT_TRUE(copies_in_folder().isEmpty());
        try {
            db->store(json{{"id", "new-work"}, {"last_modified", ""}}, "protocol", "pmr");
            ADD_FAILURE() << "a store into the damaged file went through";
        } catch (const DatabaseError& error) {
            EXPECT_EQ(store_failure_cause(error), StoreFailureCause::Damaged) << error.what();
        }
        db.reset();
        EXPECT_EQ(contents(path), damaged);
        EXPECT_EQ(contents(path + "-wal"), damaged_journal);

        disk->free();
        reported.reset();
        db = start(reported);
        expect_rescued(reported);
    }
    db.reset();
    EXPECT_TRUE(unfinished_files(QString::fromStdString(folder.string())).isEmpty())
        << unfinished_files(QString::fromStdString(folder.string())).join(' ').toStdString();
}

INSTANTIATE_TEST_SUITE_P(RoomAndJournal, RescueOnASmallDisk,
                         ::testing::Combine(::testing::Values(Room::NoneForTheCopy, Room::ForTheCopyOnly,
                                                              Room::ForTheCopyAndTheRebuiltFile),
                                            ::testing::Bool()),
                         [](const ::testing::TestParamInfo<std::tuple<Room, bool>>& info) {
                             return room_name(std::get<0>(info.param))
                                 + (std::get<1>(info.param) ? "WithALeftOverJournal" : "");
                         });

class KilledRescue : public DatabaseDamageTest, public ::testing::WithParamInterface<std::tuple<const char*, bool>>
{
};

// A program killed at a step of the rescue: the next start gives the notice
// with the copy of the damaged file, lists every readable document, and
// gives the notice once only.
TEST_P(KilledRescue, NextStartGivesTheNoticeAndLosesNothingReadable)
{
    const auto [step, left_over_journal] = GetParam();
    const std::set<std::string> readable = make_damaged_database(temp.fs_path(), left_over_journal);
    const QByteArray damaged = contents(file());
    const QByteArray damaged_journal = contents(file() + "-wal");

    const pid_t child = ::fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        detail::set_rescue_step_hook([kill_at = std::string(step)](std::string_view reached) {
            if (reached == kill_at)
                ::raise(SIGKILL);
        });
        try {
            Database database("pmr_db", current, temp.fs_path());
            database.load(std::numeric_limits<std::size_t>::max(), "protocol", "pmr", "last_user_modified");
        } catch (...) {
        }
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the rescue never reached " << step;

    auto db = open();
    std::optional<DatabaseDamage> reported;
    db->on_damage([&](const DatabaseDamage& damage) { reported = damage; });
    EXPECT_EQ(ids_of(db->load(std::numeric_limits<std::size_t>::max(), "protocol", "pmr", "last_user_modified")),
              readable);
    ASSERT_TRUE(reported.has_value());
    EXPECT_TRUE(reported->rebuilt);
    ASSERT_EQ(copies().size(), 1) << copies().join(' ').toStdString();
    EXPECT_EQ(QString::fromStdString(reported->copy.string()), temp.file(copies().first()));
    EXPECT_EQ(contents(temp.file(copies().first())), damaged);
    EXPECT_EQ(contents(temp.file(copies().first()) + "-wal"), damaged_journal);
    EXPECT_TRUE(unfinished_files(temp.path()).isEmpty()) << unfinished_files(temp.path()).join(' ').toStdString();

    db.reset();
    db = open();
    EXPECT_EQ(ids_of(db->load(std::numeric_limits<std::size_t>::max(), "protocol", "pmr", "last_user_modified")),
              readable);
    EXPECT_FALSE(db->damage().has_value());
}

INSTANTIATE_TEST_SUITE_P(StepAndJournal, KilledRescue,
                         ::testing::Combine(::testing::Values("copy", "rebuild", "swap", "notice"),
                                            ::testing::Bool()),
                         [](const ::testing::TestParamInfo<std::tuple<const char*, bool>>& info) {
                             return std::string("KilledAt_") + std::get<0>(info.param)
                                 + (std::get<1>(info.param) ? "_WithALeftOverJournal" : "");
                         });

} // namespace
} // namespace database_damage_test
