#include "foundation/data/database.h"

#include "tests/support/logcapture.h"
#include "tests/support/tempdir.h"

#include <QDir>
#include <QFile>

#include <sqlite3.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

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

} // namespace
} // namespace database_damage_test
