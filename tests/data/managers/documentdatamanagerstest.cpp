// The document data managers on real database files: loading (order, lifting
// and storing back, documents too new to read), the rows kept in step with the
// documents, the registry's rules, and database failures that are logged and
// never escape.
#include "data/documentdatamanagers.h"
#include "foundation/data/database.h"
#include "foundation/util/timepoint.h"
#include "logcapture.h"
#include "runui.h"
#include "tempdir.h"

#include <QAbstractItemModelTester>
#include <QFile>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sqlite3.h>

#include <memory>
#include <string>
#include <vector>

namespace document_managers_test {

namespace fdata = orv::foundation::data;
using data::PimroseAssayDataManager;
using data::PimroseProtocolDataManager;
using data::UndecidedProtocolDataManager;
using data::assay::pimrose::PimroseAssay;
using data::protocol::pimrose::PimroseProtocol;
using data::protocol::undecided::UndecidedProtocol;

// Two tests count error log entries by this text, so changing the logged wording drops their
// counts to 0 and fails them.
const std::string load_failure = "Loading storage entry failed (probably because of too new data): ";

std::string golden_text(const std::string& name)
{
    // The macro has to expand to a string literal, because it is joined with "/" at compile time.
    QFile file(QStringLiteral(ORV_DOCUMENT_GOLDEN_DIR "/") + QString::fromStdString(name));
    // Without the throw, a missing file would read as empty text and show up as a JSON parse error
    // that does not name the file.
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("missing golden file " + name);
    return file.readAll().toStdString();
}

nlohmann::json golden(const std::string& name)
{
    return nlohmann::json::parse(golden_text(name));
}

// A current Pimrose protocol document with its own id and last user change.
nlohmann::json pimrose_document(const std::string& id, const std::string& last_user_modified)
{
    // Apart from the two replaced fields, the golden content stays as it is. Distinct ids let
    // several of these documents sit side by side in one collection and scope.
    nlohmann::json document = golden("pimrose_protocol_v8.json");
    document["id"] = id;
    document["last_user_modified"] = last_user_modified;
    return document;
}

// Gives the id in the text form that the database takes as its key, so a listed row can be
// compared with, or looked up as, a stored document.
std::string id_of(const std::shared_ptr<PimroseProtocol>& protocol)
{
    return fdata::datastorage_detail::id_text(protocol->id());
}

// Gives a test one database file in its own temporary folder, shared by the managers it makes.
// Making another manager on that database stands for another program start, because a manager
// fills its model from the database when it is constructed.
class DocumentManagersTest : public orv::test::TempDirTest
{
protected:
    std::shared_ptr<fdata::Database> open_database() const
    {
        return std::make_shared<fdata::Database>("pmr_db", fdata::DatabaseModifier{"Pimrose", "2026.6.0.1"},
                                                 temp.fs_path());
    }

    // The collection is fixed to the protocols, so the scope alone separates the two protocol
    // kinds. The tester attaches after construction: it sees the loaded rows as the starting state
    // and checks later changes through the model's signals.
    template <typename Manager>
    std::shared_ptr<Manager> make_manager(const std::string& scope)
    {
        auto manager = std::make_shared<Manager>(database, data::protocol_collection, scope);
        // The tester does not own the model. It is kept in the fixture because its checks last
        // only as long as it does, and Fatal ends the run at the first broken model rule.
        testers.push_back(std::make_unique<QAbstractItemModelTester>(
            manager->model(), QAbstractItemModelTester::FailureReportingMode::Fatal));
        return manager;
    }
    std::shared_ptr<PimroseProtocolDataManager> make_pimrose() { return make_manager<PimroseProtocolDataManager>("pmr"); }

    // Returns the raw text, not parsed JSON, so that equal results before and after a step show
    // that nothing was rewritten. A store through a manager also renews last_modified, which makes
    // a rewrite visible even when the content is otherwise the same.
    std::string stored(const std::string& id, const std::string& scope = "pmr") const
    {
        return database->load(id, data::protocol_collection, scope);
    }
    std::uint64_t stored_count(const std::string& scope = "pmr") const
    {
        return database->count(data::protocol_collection, scope);
    }
    // Goes past the managers and their models, which is how a test plants old or too new
    // documents, or one that an existing manager does not list.
    void store_raw(const nlohmann::json& document, const std::string& scope = "pmr")
    {
        database->store(document, data::protocol_collection, scope);
    }

    // Drops the documents table behind the database's back.
    void break_database() const
    {
        // Uses a second SQLite connection to the same file, so the open Database object learns of
        // the loss only through its next statement. The ASSERT macros leave this function alone,
        // not the test that called it.
        sqlite3* raw = nullptr;
        ASSERT_EQ(sqlite3_open(temp.file("pmr_db.sqlite3").toUtf8().constData(), &raw), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(raw, "DROP TABLE documents;", nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(raw);
    }

    // The base class holds the temporary folder and is constructed first, so the folder exists
    // when this initialiser runs. Being declared before the testers, the database pointer is also
    // released after them.
    std::shared_ptr<fdata::Database> database = open_database();
    std::vector<std::unique_ptr<QAbstractItemModelTester>> testers;
};

TEST_F(DocumentManagersTest, EmptyDatabaseGivesEmptyModelsAndWritesNothing)
{
    const auto pimrose = make_pimrose();
    const auto undecided = make_manager<UndecidedProtocolDataManager>("undecided");
    EXPECT_EQ(pimrose->model()->rowCount(), 0);
    EXPECT_EQ(undecided->model()->rowCount(), 0);
    EXPECT_EQ(stored_count(), 0u);
    EXPECT_EQ(stored_count("undecided"), 0u);
    // Every store records its writer: none was made.
    EXPECT_TRUE(database->modifiers().empty());
}

TEST_F(DocumentManagersTest, ListStartsWithTheLatestUserChange)
{
    // The expected order b, c, a (11:00, 10:30, 10:00) differs from the order of ids and of
    // storing, which is a, b, c, and from its reverse. Only sorting by the user's last change
    // passes.
    const std::string early = "00000000-0000-4000-8000-00000000000a";
    const std::string late = "00000000-0000-4000-8000-00000000000b";
    const std::string middle = "00000000-0000-4000-8000-00000000000c";
    store_raw(pimrose_document(early, "2026-05-01 10:00:00.000000"));
    store_raw(pimrose_document(late, "2026-05-01 11:00:00.000000"));
    store_raw(pimrose_document(middle, "2026-05-01 10:30:00.000000"));

    const auto manager = make_pimrose();
    const auto& rows = manager->data_model().rows;
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(id_of(rows.at(0)), late);
    EXPECT_EQ(id_of(rows.at(1)), middle);
    EXPECT_EQ(id_of(rows.at(2)), early);
}

// Each kind's oldest stored version is listed lifted and stored back once:
// a second start reads the current version and writes nothing.
TEST_F(DocumentManagersTest, OldVersionsAreListedLiftedAndStoredBackOnce)
{
    struct Case
    {
        std::string golden;
        std::string scope;
        std::string current_version;
    };
    // The two Pimrose files share the scope "pmr", and both must arrive at version 8, from version
    // 1 as well as from version 5.
    for (const Case& example : {Case{"pimrose_protocol_v5.json", "pmr", "8"},
                                Case{"pimrose_protocol_v1.json", "pmr", "8"},
                                Case{"undecided_protocol_v1.json", "undecided", "3"}}) {
        SCOPED_TRACE(example.golden);
        const nlohmann::json old = golden(example.golden);
        const std::string id = old.at("id");
        store_raw(old, example.scope);
        // Read back from the database instead of dumping the golden JSON, so the later comparison
        // sets stored text against stored text.
        const std::string before = stored(id, example.scope);

        // Each call builds a new manager and drops it on return, so calling it twice acts as two
        // program starts on one database.
        const auto load = [&] {
            if (example.scope == "pmr")
                return make_pimrose()->model()->rowCount();
            return make_manager<UndecidedProtocolDataManager>("undecided")->model()->rowCount();
        };
        EXPECT_EQ(load(), 1);
        const std::string lifted = stored(id, example.scope);
        // A difference here shows that the lifted form was written back. The equality after the
        // second load shows that a current document is left alone.
        EXPECT_NE(lifted, before);
        EXPECT_EQ(nlohmann::json::parse(lifted).at("derived_version"), example.current_version);

        EXPECT_EQ(load(), 1);
        EXPECT_EQ(stored(id, example.scope), lifted);
        // Clears the scope for the next case: with this document left behind, the second Pimrose
        // file would be listed as row two and the expected count of 1 would fail.
        database->remove(id, data::protocol_collection, example.scope);
    }
}

TEST_F(DocumentManagersTest, TooNewDocumentIsLeftOutLoggedAndKept)
{
    // Its user change at 10:00 is later than the readable document's 09:00, so if it were listed
    // it would take row 0 and the id check below would catch it.
    nlohmann::json future = pimrose_document("00000000-0000-4000-8000-000000000099", "2026-05-01 10:00:00.000000");
    future["derived_version"] = "99";
    store_raw(future);
    store_raw(pimrose_document("00000000-0000-4000-8000-000000000001", "2026-05-01 09:00:00.000000"));
    const std::string before = stored("00000000-0000-4000-8000-000000000099");

    // The second start shows that skipping the document did not alter or delete it. A fresh log
    // capture per start makes the expected count 1 both times, not 1 and then 2.
    for (int start = 0; start < 2; ++start) {
        orv::test::LogCapture log;
        const auto manager = make_pimrose();
        ASSERT_EQ(manager->model()->rowCount(), 1);
        EXPECT_EQ(id_of(manager->data_model().rows.at(0)), "00000000-0000-4000-8000-000000000001");
        EXPECT_EQ(log.count(spdlog::level::err, load_failure), 1);
    }
    EXPECT_EQ(stored("00000000-0000-4000-8000-000000000099"), before);
}

TEST_F(DocumentManagersTest, InsertedRowsAreStored)
{
    const auto manager = make_pimrose();
    auto& model = manager->data_model();

    // Four ways of adding rows are mixed on purpose, as each must reach the database: 2 rows, then
    // 1 at position 1, then 1 at position 3 (the end of a list of three), then 1 at the front,
    // giving 5.
    ASSERT_TRUE(model.insertRows(0, 2));
    model.add_row(PimroseProtocol(), 1);
    model.emplace_row(3);
    PimroseProtocol::Record record = PimroseProtocol().data();
    data::insert_pimrose_protocol_from_data(model, 0, std::move(record));

    ASSERT_EQ(model.rows.size(), 5);
    // The count equals the number of rows only if every row has its own id, since rows sharing an
    // id would share one document.
    EXPECT_EQ(stored_count(), 5u);
    for (const auto& protocol : model.rows)
        EXPECT_TRUE(database->contains(id_of(protocol), "protocol", "pmr")) << id_of(protocol);
}

TEST_F(DocumentManagersTest, InsertedRowWhoseDocumentExistsWritesNothing)
{
    // The manager has to exist before the document is stored. Otherwise it would load the document
    // at construction, and the insertion below would not be the first row with that id.
    const auto manager = make_pimrose();
    const std::string text = golden_text("pimrose_protocol_v8.json");
    store_raw(nlohmann::json::parse(text));
    const std::string id = nlohmann::json::parse(text).at("id");
    const std::string before = stored(id);

    const auto inserted = data::insert_pimrose_protocol_from_data(
        manager->data_model(), 0, fdata::Serializer<PimroseProtocol::Record>::deserialize(text));
    EXPECT_EQ(stored(id), before);
    inserted->set_name("Not stored by the insertion");
    // The rename is a change of stored data: it is written.
    EXPECT_NE(stored(id), before);

    // Puts the unrenamed document back, so the next insertion, whose record carries the new name,
    // would change the stored text if it wrote anything.
    database->remove(id, "protocol", "pmr");
    store_raw(nlohmann::json::parse(text));
    const std::string again = stored(id);
    manager->data_model().emplace_row(1, PimroseProtocol::Record(inserted->data()));
    EXPECT_EQ(stored(id), again);
    // The insertion that wrote nothing still added its row: the list holds two rows although the
    // database has one document.
    EXPECT_EQ(manager->model()->rowCount(), 2);
}

TEST_F(DocumentManagersTest, ChangedEntityIsStoredWithTheWritingTime)
{
    const auto manager = make_pimrose();
    // Both times lie in 2001, so a store that kept the document's own last_modified would fall far
    // below the time taken before the insertion.
    nlohmann::json document = pimrose_document("00000000-0000-4000-8000-000000000042", "2001-01-01 00:00:00.000000");
    document["last_modified"] = "2001-01-01 00:00:00.000000";
    const auto before = orv::foundation::util::current_timepoint();
    const auto protocol = data::insert_pimrose_protocol_from_data(
        manager->data_model(), 0, fdata::Serializer<PimroseProtocol::Record>::deserialize(document.dump()));

    // Reads the database anew on each call, so the same check serves after the insertion and after
    // the rename. A text that is not a valid time makes value() throw and fails the test.
    const auto written_at = [&] {
        const auto text = nlohmann::json::parse(stored(id_of(protocol))).at("last_modified").get<std::string>();
        return orv::foundation::util::deserialize_timepoint(text).value();
    };
    EXPECT_GE(written_at(), before);

    protocol->set_name("Renamed");
    const nlohmann::json renamed = nlohmann::json::parse(stored(id_of(protocol)));
    // Reads the name through the entity instead of a JSON key, so the test does not depend on
    // where the document keeps it.
    EXPECT_EQ(PimroseProtocol(fdata::Serializer<PimroseProtocol::Record>::deserialize(renamed.dump())).name(),
              "Renamed");
    EXPECT_GE(written_at(), before);
}

TEST_F(DocumentManagersTest, RemovedRowsDeleteTheirDocuments)
{
    const auto manager = make_pimrose();
    auto& model = manager->data_model();
    ASSERT_TRUE(model.insertRows(0, 6));
    // The ids are noted before the removal, because afterwards the rows that would tell them are
    // gone from the model.
    std::vector<std::string> ids;
    for (const auto& protocol : model.rows)
        ids.push_back(id_of(protocol));

    // Takes out rows 2, 3 and 4 of 0 to 5. Documents 0, 1 and 5 must remain, which is the
    // condition i < 2 || i > 4 below.
    ASSERT_TRUE(model.removeRows(2, 3));
    EXPECT_EQ(stored_count(), 3u);
    for (std::size_t i = 0; i < ids.size(); ++i)
        EXPECT_EQ(database->contains(ids[i], "protocol", "pmr"), i < 2 || i > 4) << i;

    // A row whose document is gone already deletes nothing else.
    database->remove(ids[0], "protocol", "pmr");
    // Row 0 is still ids[0], whose document was just deleted directly. That deletion brought the
    // count from 3 to 2, and removing the row must leave it at 2.
    ASSERT_TRUE(model.removeRows(0, 1));
    EXPECT_EQ(stored_count(), 2u);
    EXPECT_TRUE(database->contains(ids[1], "protocol", "pmr"));
    EXPECT_TRUE(database->contains(ids[5], "protocol", "pmr"));
}

TEST_F(DocumentManagersTest, RegistryKeepsOneManagerPerType)
{
    fdata::DataManagerRegistry registry;
    run_ui_register_protocol_manager(registry, database);
    EXPECT_FALSE(data::registry_lacks_pimrose_protocol_manager(registry));
    EXPECT_TRUE(data::registry_lacks_undecided_protocol_manager(registry));
    // A try block in place of EXPECT_THROW, because the message is checked too: it must begin with
    // the fixed text and name the model type.
    try {
        run_ui_register_protocol_manager(registry, database);
        FAIL() << "no exception";
    } catch (const std::runtime_error& error) {
        const std::string text = error.what();
        EXPECT_EQ(text.rfind("The given manager type is already registered: ", 0), 0u) << text;
        EXPECT_NE(text.find("PimroseProtocolModel"), std::string::npos) << text;
    }
    // The refused registration must leave the registry as it was, with the first manager still the
    // one that is found.
    EXPECT_EQ(registry.managers().size(), 1u);
    EXPECT_TRUE(data::find_pimrose_protocol_data_manager(registry));
    EXPECT_EQ(data::find_pimrose_protocol_data_manager(registry), registry.managers().front());
    EXPECT_FALSE(fdata::find_data_manager<UndecidedProtocolDataManager>(registry));
}

TEST_F(DocumentManagersTest, StartUpRegistersTheManagersInOrder)
{
    // One current document per manager, so every model contributes exactly one row and the row
    // numbers below tell which manager it came from.
    store_raw(golden("pimrose_protocol_v8.json"));
    store_raw(golden("undecided_protocol_v3.json"), "undecided");
    database->store(golden("pimrose_assay_v9.json"), data::assay_collection, data::pimrose_scope);
    fdata::DataManagerRegistry protocols;
    fdata::DataManagerRegistry assays;
    run_ui_register_data_managers(protocols, assays, database);

    const auto managers = protocols.managers();
    ASSERT_EQ(managers.size(), 2u);
    EXPECT_TRUE(std::dynamic_pointer_cast<PimroseProtocolDataManager>(managers[0]));
    EXPECT_TRUE(std::dynamic_pointer_cast<UndecidedProtocolDataManager>(managers[1]));
    EXPECT_TRUE(data::registry_lacks_pimrose_assay_manager(protocols));

    // The assays, and only they, are in the assay registry, loaded.
    ASSERT_EQ(assays.managers().size(), 1u);
    EXPECT_FALSE(data::registry_lacks_pimrose_assay_manager(assays));
    EXPECT_TRUE(data::registry_lacks_pimrose_protocol_manager(assays));
    const auto assay_manager = data::find_pimrose_assay_data_manager(assays);
    ASSERT_TRUE(assay_manager);
    EXPECT_EQ(assay_manager, assays.managers().front());
    EXPECT_EQ(assay_manager->model()->rowCount(), 1);
    EXPECT_EQ(assays.model()->rowCount(), 1);
    EXPECT_THROW(run_ui_register_assay_manager(assays, database), std::runtime_error);
    EXPECT_EQ(assays.managers().size(), 1u);
    // The joined list shows the Pimrose protocols first.
    ASSERT_EQ(protocols.model()->rowCount(), 2);
    using Type = fdata::common::v1::CommonBase::Type;
    // Asks through the registry's joined model, so the row order checked is the one made from the
    // registration order, not that of a single manager.
    const auto type_of = [&](int row) {
        return protocols.model()->index(row, 0).data(data::protocol::ProtocolListModel::TypeRole).value<Type>();
    };
    EXPECT_EQ(type_of(0), Type::Pimrose);
    EXPECT_EQ(type_of(1), Type::Undecided);
}

// Failures of the database itself are logged; none escapes a constructor or a
// model signal, and a document that could not be deleted stays.
TEST_F(DocumentManagersTest, DatabaseFailuresAreLoggedAndNeverThrown)
{
    // This manager and its row are made while the table still exists, so there is a live row to
    // rename and remove once the database is broken.
    const auto manager = make_pimrose();
    ASSERT_TRUE(manager->data_model().insertRows(0, 1));
    break_database();

    orv::test::LogCapture log;
    std::shared_ptr<PimroseProtocolDataManager> second;
    EXPECT_NO_THROW(second = make_pimrose());
    EXPECT_EQ(second->model()->rowCount(), 0);
    EXPECT_EQ(log.count(spdlog::level::err, "Loading storage entries failed: "), 1);

    // The log counts add up over the test: this insertion brings the store failures to 1 and the
    // rename below to 2.
    EXPECT_NO_THROW(manager->data_model().insertRows(0, 1));
    EXPECT_EQ(log.count(spdlog::level::err, "Storing entry failed because of: "), 1);
    EXPECT_NO_THROW(manager->data_model().rows.at(0)->set_name("Changed"));
    EXPECT_EQ(log.count(spdlog::level::err, "Storing entry failed because of: "), 2);
    // Two rows are removed and each failed deletion is logged, hence 2. The rows leave the list
    // even though their documents could not be deleted.
    EXPECT_NO_THROW(manager->data_model().removeRows(0, 2));
    EXPECT_EQ(log.count(spdlog::level::err, "Removing entry failed because of: "), 2);
    EXPECT_EQ(manager->model()->rowCount(), 0);
}

// The Pimrose assays, stored in their own collection.
class AssayManagerTest : public DocumentManagersTest
{
protected:
    // Needed beside make_manager, which is tied to the protocol collection. The scope "pmr" is the
    // same as for the Pimrose protocols, so the collection name alone keeps the two apart.
    std::shared_ptr<PimroseAssayDataManager> make_assays()
    {
        auto manager = data::construct_pimrose_assay_data_manager(database, "assay", "pmr");
        testers.push_back(std::make_unique<QAbstractItemModelTester>(
            manager->model(), QAbstractItemModelTester::FailureReportingMode::Fatal));
        return manager;
    }
    std::string stored_assay(const std::string& id) const { return database->load(id, "assay", "pmr"); }
    void store_assay(const nlohmann::json& document) { database->store(document, "assay", "pmr"); }
};

TEST_F(AssayManagerTest, StoredAssayIsListedAndLeftAsItIs)
{
    // Already at the current version, so loading has nothing to lift and the stored text must come
    // through unchanged.
    const nlohmann::json document = golden("pimrose_assay_v9.json");
    const std::string id = document.at("id");
    store_assay(document);
    const std::string before = stored_assay(id);

    const auto manager = make_assays();
    ASSERT_EQ(manager->model()->rowCount(), 1);
    EXPECT_EQ(fdata::datastorage_detail::id_text(manager->data_model().rows.at(0)->id()), id);
    EXPECT_EQ(stored_assay(id), before);
    // Assays live apart from the protocols.
    EXPECT_EQ(stored_count(), 0u);
    EXPECT_EQ(make_pimrose()->model()->rowCount(), 0);
}

TEST_F(AssayManagerTest, OldAssaysAreListedLiftedAndStoredBackOnce)
{
    // Version 8 is one step below the current 9, so the list covers a single lifting step as well
    // as the long way from version 1.
    for (const std::string name : {"pimrose_assay_v1.json", "pimrose_assay_v5.json", "pimrose_assay_v8.json"}) {
        SCOPED_TRACE(name);
        const nlohmann::json old = golden(name);
        const std::string id = old.at("id");
        store_assay(old);
        const std::string before = stored_assay(id);

        EXPECT_EQ(make_assays()->model()->rowCount(), 1);
        const std::string lifted = stored_assay(id);
        EXPECT_NE(lifted, before);
        EXPECT_EQ(nlohmann::json::parse(lifted).at("derived_version"), "9");

        EXPECT_EQ(make_assays()->model()->rowCount(), 1);
        EXPECT_EQ(stored_assay(id), lifted);
        database->remove(id, "assay", "pmr");
    }
}

TEST_F(AssayManagerTest, UnreadableAssayIsLeftOutLoggedAndKept)
{
    // A copy of the readable document with its own id: had it kept the golden id, both would have
    // claimed the same key in the database.
    nlohmann::json future = golden("pimrose_assay_v9.json");
    future["derived_version"] = "99";
    future["id"] = "00000000-0000-4000-8000-000000000099";
    store_assay(future);
    const std::string readable_id = golden("pimrose_assay_v9.json").at("id");
    store_assay(golden("pimrose_assay_v9.json"));
    const std::string before = stored_assay("00000000-0000-4000-8000-000000000099");

    orv::test::LogCapture log;
    const auto manager = make_assays();
    ASSERT_EQ(manager->model()->rowCount(), 1);
    EXPECT_EQ(fdata::datastorage_detail::id_text(manager->data_model().rows.at(0)->id()), readable_id);
    EXPECT_EQ(log.count(spdlog::level::err, load_failure), 1);
    EXPECT_EQ(stored_assay("00000000-0000-4000-8000-000000000099"), before);
}

TEST_F(AssayManagerTest, InsertedAndRemovedAssaysFollowTheirDocuments)
{
    const auto manager = make_assays();
    auto& model = manager->data_model();
    const PimroseProtocol protocol;
    model.emplace_row(0, protocol);
    // The same protocol is used twice to show that each assay gets its own id and document.
    // Inserting at 0 again puts the newer assay on top, so the id called first belongs to the
    // later one.
    model.emplace_row(0, protocol);
    ASSERT_EQ(model.rows.size(), 2);
    const std::string first = fdata::datastorage_detail::id_text(model.rows.at(0)->id());
    const std::string second = fdata::datastorage_detail::id_text(model.rows.at(1)->id());
    EXPECT_TRUE(database->contains(first, "assay", "pmr"));
    EXPECT_TRUE(database->contains(second, "assay", "pmr"));

    // The storage's own instances write and read the same documents.
    auto& storage = *manager->storage();
    // Stored through the storage and not the model, so the storage now reads 3 entries while the
    // list still has 2 rows.
    data::store_pimrose_assay_entry(storage, PimroseAssay(protocol));
    EXPECT_EQ(data::load_pimrose_assay_entries(storage).size(), 3u);

    // Removing the top row must delete that assay's document and leave the other, although both
    // were made from one protocol.
    ASSERT_TRUE(model.removeRows(0, 1));
    EXPECT_FALSE(database->contains(first, "assay", "pmr"));
    EXPECT_TRUE(database->contains(second, "assay", "pmr"));
}

} // namespace document_managers_test
