/*
 * Exercises Database through its public calls on a real SQLite file in a temporary folder: JSON
 * documents go in with store and come back through load, count, contains and remove, addressed by
 * id, collection and scope. A fixture opens the database before the test body runs, and helpers
 * build the input documents and reduce loaded texts to their ids, so that order can be checked.
 * Storing also keeps modifier records of the writing program, which live in the same file and are
 * read back as ordinary documents. Some tests reach past the fixture's connection, with raw SQL, a
 * second connection or a damaged file, to fix what must hold for files that others have written.
 */
#include "foundation/data/database.h"
#include "foundation/util/timepoint.h"

#include "tests/support/databaseinterference.h"
#include "tests/support/logcapture.h"
#include "tests/support/tempdir.h"

#include <QDir>
#include <QFile>

#include <sqlite3.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>

using namespace orv::foundation::data;
using nlohmann::json;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

// The modifier that open() passes by default; tests compare modifiers() with it, so a changed
// version here must stay different from the one in "later".
const DatabaseModifier current{"Pimrose", "2026.6.0.1"};

// Builds a document that store accepts. The 1999 time is a marker that store must overwrite, and
// members of extra win over the defaults because update replaces equal keys.
json doc(const std::string& id, json extra = json::object())
{
    json document = {{"id", id}, {"last_modified", "1999-01-01 00:00:00.000000"}};
    document.update(extra);
    return document;
}

// Keeps the order of the texts, which the ordering tests depend on. A text without a string "id"
// throws and so fails the test.
std::vector<std::string> ids_of(const std::vector<std::string>& texts)
{
    std::vector<std::string> ids;
    for (const auto& text : texts)
        ids.push_back(json::parse(text).at("id").get<std::string>());
    return ids;
}

// The temporary folder comes from the base class, so it exists before db is initialised and
// outlives it: the connection closes before the base is torn down.
class DatabaseTest : public orv::test::TempDirTest
{
protected:
    // Every call makes a further connection to the same file. In "db = open(...)" the new
    // connection is built before the old one is destroyed, so both are open for a moment.
    std::unique_ptr<Database> open(const DatabaseModifier& modifier = current)
    {
        return std::make_unique<Database>("pmr_db", modifier, temp.fs_path());
    }

    // GoogleTest builds a new fixture object for each test, so this initialiser runs again every
    // time.
    std::unique_ptr<Database> db = open();
};

TEST_F(DatabaseTest, RefusesDocumentsWithoutRequiredProperties)
{
    const json without_time = {{"id", "a"}};
    try {
        db->store(without_time, "protocols", "pimrose");
        // Without this line a store that accepted the document would pass unnoticed, as the catch
        // block would just be skipped.
        FAIL() << "no exception";
    } catch (const DBPropertyMissing& error) {
        EXPECT_STREQ(error.what(),
                     R"(Expected property 'id' and 'last_modified' not found in json doc: {"id":"a"})");
    }
    EXPECT_THROW(db->store(json::array({1}), "protocols", "pimrose"), DBPropertyMissing);
    EXPECT_THROW(db->store(json{{"last_modified", ""}}, "protocols", "pimrose"), DBPropertyMissing);
    // An "id" that is present but not text gets past the property check and fails on the JSON
    // conversion instead, hence the other exception type.
    EXPECT_THROW(db->store(json{{"id", 5}, {"last_modified", ""}}, "protocols", "pimrose"), json::type_error);
    // A refused store leaves nothing behind, neither a document nor a modifier record.
    EXPECT_EQ(db->count("protocols", "pimrose"), 0u);
    EXPECT_TRUE(db->modifiers().empty());
}

TEST_F(DatabaseTest, StoreStampsTimeAndReplacesWholeDocument)
{
    // Taken before the store, so that the stamp can be bounded from both sides. The lower bound
    // also needs the stored text to keep enough precision, since a coarser time could fall before
    // this one.
    const auto before = orv::foundation::util::current_timepoint();
    json first = doc("p1", {{"only_first", true}, {"name", "µ-Assay ✓"}});
    // Reading first afterwards works because store writes the stamp into the object it is given
    // and leaves its members there.
    db->store(std::move(first), "protocols", "pimrose");
    EXPECT_NE(first.at("last_modified"), "1999-01-01 00:00:00.000000") << "moved-in document is stamped in place";

    const std::string text = db->load("p1", "protocols", "pimrose");
    EXPECT_THAT(text, HasSubstr("µ-Assay ✓")) << "texts are stored unescaped";
    const auto stamped = orv::foundation::util::deserialize_timepoint(json::parse(text).at("last_modified"));
    ASSERT_TRUE(stamped);
    EXPECT_GE(*stamped, before);
    EXPECT_LE(*stamped, orv::foundation::util::current_timepoint());

    // Same id, other members: the old body must vanish rather than be merged, so "only_first" is
    // gone and the count stays 1.
    db->store(doc("p1", {{"second", 2}}), "protocols", "pimrose");
    const json replaced = json::parse(db->load("p1", "protocols", "pimrose"));
    EXPECT_FALSE(replaced.contains("only_first"));
    EXPECT_EQ(replaced.at("second"), 2);
    EXPECT_EQ(db->count("protocols", "pimrose"), 1u);
}

TEST_F(DatabaseTest, MissingCollectionGivesEmptyAnswers)
{
    db->store(doc("p1"), "protocols", "pimrose");
    // Each pair differs from the stored document's place in one part, first the collection, then
    // the scope, so both must take part in the lookup.
    for (const auto& [collection, scope] : {std::pair{"assays", "pimrose"}, std::pair{"protocols", "other"}}) {
        EXPECT_FALSE(db->contains("p1", collection, scope));
        EXPECT_EQ(db->count(collection, scope), 0u);
        EXPECT_TRUE(db->load(100, collection, scope, "last_modified").empty());
        EXPECT_NO_THROW(db->remove("p1", collection, scope));
        try {
            // Loading by id throws when nothing is found, while the list form above returns an
            // empty vector.
            db->load("p1", collection, scope);
            FAIL() << "no exception";
        } catch (const DBEntryNotFound& error) {
            EXPECT_STREQ(error.what(), "Did not find an entry for id p1.");
        }
    }
    EXPECT_THROW(db->load("nope", "protocols", "pimrose"), DBEntryNotFound);
    EXPECT_NO_THROW(db->remove("nope", "protocols", "pimrose"));
    db->remove("p1", "protocols", "pimrose");
    EXPECT_FALSE(db->contains("p1", "protocols", "pimrose"));
}

TEST_F(DatabaseTest, LoadsNewestFirstWithinLimit)
{
    // All three carry the same 1999 time on entry; the order comes from the stamps that store
    // sets, so c is newest and a limit of 2 gives c, b.
    for (const char* id : {"a", "b", "c"})
        db->store(doc(id), "protocols", "pimrose");
    EXPECT_THAT(ids_of(db->load(2, "protocols", "pimrose", "last_modified")), ElementsAre("c", "b"));
    EXPECT_TRUE(db->load(0, "protocols", "pimrose", "last_modified").empty());
    // Counts beyond 32 bits are clamped, not wrapped to 0.
    const std::size_t huge = std::size_t{1} << 32;
    // The low 32 bits of 2^32 are all zero, so a plain cast to a 32-bit integer would ask for no
    // rows. The maximum value below would become -1 in such a cast, which SQLite's LIMIT takes as
    // no limit, so it would not reveal the mistake.
    EXPECT_EQ(db->load(huge, "protocols", "pimrose", "last_modified").size(), 3u);
    EXPECT_EQ(db->load(std::numeric_limits<std::size_t>::max(), "protocols", "pimrose", "last_modified").size(), 3u);
}

TEST_F(DatabaseTest, OrdersByCallerKeyWithMissingLast)
{
    // Ranks 9 and 10 show that numbers compare as numbers: as text, "9" would come before "10" in
    // descending order.
    db->store(doc("nine", {{"rank", 9}}), "c", "s");
    db->store(doc("none"), "c", "s");
    db->store(doc("ten", {{"rank", 10}}), "c", "s");
    db->store(doc("text", {{"rank", "a"}}), "c", "s");
    db->store(doc("null", {{"rank", nullptr}}), "c", "s");
    EXPECT_THAT(ids_of(db->load(10, "c", "s", "rank")), ElementsAre("text", "ten", "nine", "null", "none"));
    // A key that matches no member is data, not query text: all documents come back.
    EXPECT_EQ(db->load(10, "c", "s", "rank DESC; DROP TABLE documents; --").size(), 5u);
    EXPECT_EQ(db->count("c", "s"), 5u);
}

TEST_F(DatabaseTest, ListsByLastUserChangeInTheCollationOfValues)
{
    // The data managers' order key, with values of every JSON type and a tie.
    const std::vector<std::pair<std::string, json>> stored = {
        {"june 1", "2026-06-01T08:00:00.000000Z"}, {"ten", 10}, {"null", nullptr}, {"object", {{"a", 1}}},
        {"true", true}, {"june 2", "2026-06-02T08:00:00.000000Z"}, {"nine and a half", 9.5}, {"array", {1}},
        {"false", false}, {"june 1 again", "2026-06-01T08:00:00.000000Z"},
    };
    // "june 1 again" has the same value as "june 1" and is expected ahead of it, so the order of
    // the pairs in this list matters.
    for (const auto& [id, value] : stored)
        db->store(doc(id, {{"last_user_modified", value}}), "protocol", "pmr");
    // Stored last, yet expected last in a newest-first list: a missing key sorts below an explicit
    // null, whatever the time of storing.
    db->store(doc("none"), "protocol", "pmr");
    const auto expected = ElementsAre("object", "array", "june 2", "june 1 again", "june 1", "ten",
                                      "nine and a half", "true", "false", "null", "none");
    EXPECT_THAT(ids_of(db->load(100, "protocol", "pmr", "last_user_modified")), expected);
    // The same rule as for any other key.
    for (const auto& [id, value] : stored)
        db->store(doc(id, {{"last_user_modified", value}, {"other_key", value}}), "protocol", "pmr");
    // Stored again so that it remains the latest document, as in the first round.
    db->store(doc("none"), "protocol", "pmr");
    EXPECT_THAT(ids_of(db->load(100, "protocol", "pmr", "other_key")), expected);
    EXPECT_THAT(ids_of(db->load(3, "protocol", "pmr", "last_user_modified")), ElementsAre("object", "array", "june 2"));
}

TEST_F(DatabaseTest, FileOfAnEarlierReleaseReadsAsBefore)
{
    // Closes the fixture's connection before the file is altered. The tables that the SQL below
    // fills already exist, because opening the database created them.
    db.reset();
    // The tables as the first release wrote them, with a row whose body has
    // no "id" (it does not count) among three that do.
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(temp.file("pmr_db.sqlite3").toUtf8().constData(), &raw), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(raw, R"sql(
        PRAGMA journal_mode = WAL;
        DROP INDEX IF EXISTS documents_with_id;
        DROP INDEX IF EXISTS documents_by_last_user_modified;
        DROP INDEX IF EXISTS documents_by_last_modified;
        DELETE FROM documents;
        INSERT INTO collections (scope, name) VALUES ('pmr', 'protocol');
        INSERT INTO documents (scope, collection, id, body) VALUES
            ('pmr', 'protocol', 'b', '{"id":"b","last_modified":"x","last_user_modified":"2"}'),
            ('pmr', 'protocol', 'c', '{"id":"c","last_modified":"x","last_user_modified":"3"}'),
            ('pmr', 'protocol', 'no-id', '{"last_modified":"x","last_user_modified":"9"}'),
            ('pmr', 'protocol', 'a', '{"id":"a","last_modified":"x","last_user_modified":"1"}');
        )sql",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(raw);

    db = open();
    // The row without "id" in its body has the highest value, "9", and would head this list if it
    // counted.
    EXPECT_THAT(ids_of(db->load(100, "protocol", "pmr", "last_user_modified")), ElementsAre("c", "b", "a"));
    EXPECT_EQ(db->count("protocol", "pmr"), 3u);
    EXPECT_TRUE(db->contains("a", "protocol", "pmr"));
    // The id column of that row does hold 'no-id'; the body decides whether the document exists.
    EXPECT_FALSE(db->contains("no-id", "protocol", "pmr"));
    EXPECT_THROW(db->load("no-id", "protocol", "pmr"), DBEntryNotFound);
    EXPECT_THAT(db->load("b", "protocol", "pmr"), HasSubstr(R"("last_user_modified":"2")"));
}

TEST_F(DatabaseTest, HostileNamesAreRefusedAndIdsAreData)
{
    // Each bad name is tried as collection and as scope. Even calls that answer quietly for an
    // unknown collection must throw for a malformed name.
    for (const std::string bad : {"", "a b", "x;DROP TABLE documents", "p.q", "ü"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(db->store(doc("x"), bad, "s"), std::invalid_argument);
        EXPECT_THROW(db->store(doc("x"), "c", bad), std::invalid_argument);
        EXPECT_THROW(db->contains("x", bad, "s"), std::invalid_argument);
        EXPECT_THROW(db->count("c", bad), std::invalid_argument);
        EXPECT_THROW(db->load(1, bad, "s", "id"), std::invalid_argument);
        EXPECT_THROW(db->remove("x", "c", bad), std::invalid_argument);
    }
    // A double quote in the sort key is refused, whereas other punctuation is accepted and simply
    // matches no member.
    EXPECT_THROW(db->load(1, "c", "s", R"(a"b)"), std::invalid_argument);
    EXPECT_THROW(Database("../escape", current, temp.fs_path()), std::invalid_argument);

    // Ids, unlike names, may hold any of these characters. If the text reached the SQL as code,
    // "other" would be deleted too.
    const std::string id = "x'); DELETE FROM documents; --";
    db->store(doc(id), "c", "s");
    db->store(doc("other"), "c", "s");
    EXPECT_TRUE(db->contains(id, "c", "s"));
    db->remove(id, "c", "s");
    EXPECT_FALSE(db->contains(id, "c", "s"));
    EXPECT_TRUE(db->contains("other", "c", "s"));
}

TEST_F(DatabaseTest, ModifierRecordsFollowProgramVersions)
{
    // Goes through the ordinary load, as modifier records are documents in "meta_modifier". With
    // no record, at(0) throws.
    auto newest_modifier = [&] {
        return json::parse(db->load(1, "meta_modifier", "_default", "last_modified").at(0));
    };
    db->store(doc("a"), "c", "s");
    EXPECT_THAT(db->modifiers(), ElementsAre(current));
    const json first = newest_modifier();
    EXPECT_EQ(first.size(), 4u);
    // The pattern is a random (version 4) UUID in lower case; the fixed 4 is the version digit.
    EXPECT_THAT(first.at("id").get<std::string>(),
                ::testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[0-9a-f]{4}-[0-9a-f]{12}"));

    db->store(doc("b"), "c", "s");
    EXPECT_EQ(db->count("meta_modifier", "_default"), 1u);
    const json refreshed = newest_modifier();
    EXPECT_EQ(refreshed.at("id"), first.at("id"));
    // Comparing the texts compares the times, because the format runs from year down to fraction
    // with fixed widths.
    EXPECT_GT(refreshed.at("last_modified").get<std::string>(), first.at("last_modified").get<std::string>());

    const DatabaseModifier later{"Pimrose", "2027.1.0.0"};
    db = open(later);
    db->store(doc("c"), "c", "s");
    EXPECT_THAT(db->modifiers(), ElementsAre(current, later));

    // The newest record now belongs to "later", so storing as "current" again adds a third record
    // instead of reviving the first. modifiers() still lists two, since it merges equal modifiers.
    db = open(current);
    db->store(doc("d"), "c", "s");
    EXPECT_EQ(db->modifiers().size(), 2u);
    EXPECT_EQ(db->count("meta_modifier", "_default"), 3u);
}

TEST_F(DatabaseTest, UnreadableModifierRecordStartsANewOne)
{
    orv::test::LogCapture logs;
    // Becomes the newest modifier record; its "name" is no text.
    db->store(json{{"id", "broken"}, {"last_modified", ""}, {"name", 7}, {"version", "1"}}, "meta_modifier",
              "_default");
    EXPECT_EQ(logs.count(spdlog::level::err, "Couldn't parse previous modifier: {\"id\":\"broken\""), 1);
    // The broken record plus the new one: the unreadable record is kept, not overwritten.
    EXPECT_EQ(db->count("meta_modifier", "_default"), 2u);
    EXPECT_TRUE(db->contains("broken", "meta_modifier", "_default"));
}

// A store whose document is committed succeeds, even when the refresh of
// the modifier record fails: that failure is logged, never raised, so no
// caller takes a stored document for lost.
TEST_F(DatabaseTest, ModifierFailureIsLoggedAndTheStoredDocumentCountsAsStored)
{
    // Another program's trigger makes every write of a modifier record fail.
    orv::test::refuse_modifier_records(temp.file("pmr_db.sqlite3").toStdString());

    orv::test::LogCapture logs;
    EXPECT_NO_THROW(db->store(doc("saved"), "c", "s"));
    EXPECT_EQ(logs.count(spdlog::level::err, "Refreshing the modifier record failed; the document is stored: "), 1);
    EXPECT_TRUE(db->contains("saved", "c", "s"));
    // The refused write leaves no modifier record, although the document itself is there.
    EXPECT_TRUE(db->modifiers().empty());
}

TEST_F(DatabaseTest, DocumentsSurviveReopeningAndAreSharedBetweenConnections)
{
    db->store(doc("a"), "c", "s");
    // Opened while db is still connected, so the check on "b" shows that db sees another
    // connection's commit without reopening.
    Database second("pmr_db", current, temp.fs_path());
    second.store(doc("b"), "c", "s");
    EXPECT_TRUE(db->contains("b", "c", "s"));
    // Closing first makes the next open start without the old connection, which a bare assignment
    // would not do.
    db.reset();
    db = open();
    EXPECT_EQ(db->count("c", "s"), 2u);
    EXPECT_TRUE(QFile::exists(temp.file("pmr_db.sqlite3")));
}

TEST_F(DatabaseTest, OpeningFailuresAreDatabaseErrors)
{
    QFile blocker(temp.file("file"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    try {
        // "file" is a regular file, so no folder can be created beneath it. The failure comes from
        // the operating system, and its code is just checked to be non-zero because it varies by
        // platform.
        Database broken("pmr_db", current, temp.fs_path() / "file" / "sub");
        FAIL() << "no exception";
    } catch (const std::runtime_error& error) {
        // Catching the base class and casting checks both that callers can handle this as a
        // std::runtime_error and that the details remain available.
        const auto* database_error = dynamic_cast<const DatabaseError*>(&error);
        ASSERT_NE(database_error, nullptr);
        EXPECT_EQ(database_error->domain(), DatabaseError::Domain::System);
        EXPECT_NE(database_error->code(), 0);
    }
    // A file that is no database is refused when it is first used.
    QFile garbage(temp.file("junk.sqlite3"));
    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
    garbage.write(QByteArray(4096, 'x'));
    garbage.close();
    try {
        // SQLite itself reads a file's header lazily, so the constructor must already access the
        // file for the error to surface here.
        Database junk("junk", current, temp.fs_path());
        FAIL() << "no exception";
    } catch (const DatabaseError& error) {
        EXPECT_EQ(error.domain(), DatabaseError::Domain::Sqlite);
        EXPECT_EQ(error.code(), 26); // SQLITE_NOTADB
    }
}

TEST_F(DatabaseTest, OpensInWorkingFolderWithoutDirectory)
{
    const QString previous = QDir::currentPath();
    // The first setCurrent fails while the folder does not exist; then mkpath creates it and the
    // change is tried again.
    ASSERT_TRUE(QDir::setCurrent(temp.file("cwd")) || (QDir().mkpath(temp.file("cwd")) && QDir::setCurrent(temp.file("cwd"))));
    orv::test::LogCapture logs;
    {
        // With no directory given, the file lands in the current folder. The inner block closes
        // the database before that folder is left.
        Database here("local_db", current, std::nullopt);
        here.store(doc("a"), "c", "s");
    }
    // The current folder belongs to the whole process, so later tests would inherit it if it were
    // not restored.
    QDir::setCurrent(previous);
    EXPECT_EQ(logs.count(spdlog::level::info, "Opening database at program location"), 1);
    EXPECT_TRUE(QFile::exists(temp.file("cwd/local_db.sqlite3")));
}

} // namespace
