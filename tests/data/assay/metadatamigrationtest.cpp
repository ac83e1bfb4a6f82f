// Lifting the meta data of older stored assays into one standard table.
#include "assayfixture.h"

#include "app/testprotocol.h"
#include "data/assay/metadatatable.h"

#include <gtest/gtest.h>

namespace assay_test::meta_migration {
namespace {

namespace values_v1 = orv::foundation::data::v1;
namespace values_v2 = orv::foundation::data::v2;
using Record = orv::foundation::data::common::v1::CommonAssayData;
using TextRows = std::vector<std::vector<std::string>>;

// The urn for a table that has to be created when the record holds no meta-data table. Its ending
// .meta_data matters, as the test with another key shows.
constexpr const char* meta_key = "orv.test.assay.meta_data";

Table::Cell text(const std::string& value)
{
    return Table::Value{values_v1::StringValue{value}};
}

Table make_table(const std::string& urn, std::vector<std::string> headers, const TextRows& rows)
{
    Table table;
    table.urn = urn;
    table.headers = std::move(headers);
    for (const auto& row : rows) {
        auto& cells = table.items.emplace_back();
        for (const auto& value : row)
            cells.push_back(value == "<none>" ? Table::Cell{} : text(value));
    }
    return table;
}

// Meant for tables whose cells are all present and hold texts, as the migrated ones must. A cell
// of another kind makes std::get throw and fails the test.
TextRows texts_of(const Table& table)
{
    TextRows rows;
    for (const auto& row : table.items) {
        auto& texts = rows.emplace_back();
        for (const auto& cell : row)
            texts.push_back(std::get<values_v1::StringValue>(cell->as_variant()).value);
    }
    return rows;
}

// The headers and their order in a migrated table, whatever the stored table had. The expected
// rows below are written in this order.
const std::vector<std::string> standard_headers{"section", "name", "value", "kind"};
// A protocol with a parameter row and a check row of its own in its synopsis.
std::shared_ptr<orv::test::TestProtocol> migration_protocol()
{
    auto protocol = orv::test::TestProtocol::create();
    // One plain text row and one check row with an empty value, so that both the kind and an empty
    // value have to survive the migration.
    protocol->state.parameter_meta = {{"parameters", "wavelength", "450", data::MetaRow::Kind::Text},
                                      {"analysis", "blank", "", data::MetaRow::Kind::Check}};
    return protocol;
}

// The stored texts of that protocol's synopsis rows.
const TextRows& protocol_rows()
{
    // Computed once, from a protocol of its own. This works for all tests because each call of
    // migration_protocol() gives the same rows. The kinds are turned into the lower-case texts the
    // migrated table stores.
    static const TextRows rows = [] {
        TextRows made;
        for (const auto& row : migration_protocol()->synopsis_meta()) {
            const char* kind = row.kind == data::MetaRow::Kind::Check      ? "check"
                               : row.kind == data::MetaRow::Kind::Infinity ? "infinity"
                                                                           : "text";
            made.push_back({row.section, row.name, row.value, kind});
        }
        return made;
    }();
    return rows;
}

// Takes the first list by value, so a temporary can be extended and returned. A braced list cannot
// be an operand, which is why the cases spell out TextRows on the left.
TextRows operator+(TextRows first, const TextRows& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// The id is not part of the expectation; the test compares it separately for the table that is
// kept.
struct ExpectedTable
{
    std::string urn;
    std::vector<std::string> headers;
    TextRows rows;
};

struct MigrationCase
{
    const char* name;
    // An absent list and an empty one are different states of a record, and both must end with one
    // new table.
    std::optional<std::vector<Table>> tables;
    std::vector<ExpectedTable> expected;
};

// Each case gives the tables before and after the migration. Rows gathered from stored tables come
// first, in the order of those tables, and the protocol's rows follow at the end.
std::vector<MigrationCase> migration_cases()
{
    // A table that has nothing to do with meta data. It must come through unchanged.
    const Table results = make_table("orv.test.assay.samples_result", {"a"}, {{"1"}});
    // A missing or empty section becomes "info", a missing kind "text". Cells are found by header
    // name, so reversed columns still land in the right place. Kinds are compared with their case:
    // "Check" and "Infinity" end as "text", "infinity" stays. A table of extra rows disappears
    // once its rows are taken over; without a meta-data table a new one is added at the end, after
    // the results table. A second meta-data table gives its rows to the first and also stays as it
    // was.
    return {
        {"no tables", std::nullopt, {{meta_key, standard_headers, protocol_rows()}}},
        {"empty list", std::vector<Table>{}, {{meta_key, standard_headers, protocol_rows()}}},
        {"name and value only, then extra rows",
         std::vector<Table>{results,
                            make_table("old.meta_data", {"name", "value"}, {{"operator", "Kim"}}),
                            make_table("old.extra_csv_meta", {"section", "name", "value", "kind"},
                                       {{"custom", "batch", "7", "infinity"}})},
         {{results.urn, {"a"}, {{"1"}}},
          {"old.meta_data", standard_headers,
           TextRows{{"info", "operator", "Kim", "text"}, {"custom", "batch", "7", "infinity"}} + protocol_rows()}}},
        {"extra rows only",
         std::vector<Table>{make_table("x.extra_csv_meta", {"name", "value"}, {{"lab", "B2"}}), results},
         {{results.urn, {"a"}, {{"1"}}},
          {meta_key, standard_headers, TextRows{{"info", "lab", "B2", "text"}} + protocol_rows()}}},
        {"headers in reverse order",
         std::vector<Table>{make_table("old.meta_data", {"kind", "value", "name", "section"},
                                       {{"check", "", "blank", "parameters"}, {"Check", "v", "n", ""}})},
         {{"old.meta_data", standard_headers,
           TextRows{{"parameters", "blank", "", "check"}, {"info", "n", "v", "text"}} + protocol_rows()}}},
        {"two meta-data tables",
         std::vector<Table>{make_table("a.meta_data", {"name", "value"}, {{"first", "1"}}),
                            make_table("b.meta_data", {"name", "value"}, {{"second", "2"}})},
         {{"a.meta_data", standard_headers,
           TextRows{{"info", "first", "1", "text"}, {"info", "second", "2", "text"}} + protocol_rows()},
          {"b.meta_data", {"name", "value"}, {{"second", "2"}}}}},
        {"kind texts other than check and infinity",
         std::vector<Table>{make_table("old.meta_data", {"section", "name", "value", "kind"},
                                       {{"info", "a", "", "Infinity"}, {"info", "b", "", "bool"},
                                        {"info", "c", "", "<none>"}, {"info", "d", "", "infinity"}})},
         {{"old.meta_data", standard_headers,
           TextRows{{"info", "a", "", "text"}, {"info", "b", "", "text"}, {"info", "c", "", "text"},
                    {"info", "d", "", "infinity"}} + protocol_rows()}}},
    };
}

TEST(MetaDataMigrationTest, GathersAllMetaRowsIntoTheFirstMetaDataTable)
{
    const auto protocol = migration_protocol();
    // The expectations are built from these rows, so with too few of them the cases would prove
    // little, and the next line needs the first one to exist.
    ASSERT_GE(protocol_rows().size(), 2U);
    // One row is compared with literal texts, because the expected rows otherwise come from the
    // same protocol that the migration reads.
    EXPECT_EQ(protocol_rows()[0], (std::vector<std::string>{"parameters", "wavelength", "450", "text"}));
    for (const auto& test : migration_cases()) {
        SCOPED_TRACE(test.name);
        Record record;
        record.tables = test.tables;
        // The first meta-data table keeps its id and place.
        std::optional<std::pair<std::size_t, boost::uuids::uuid>> kept;
        // This has to happen before the migration, which changes the record. The test for a
        // present list comes first, since one case has none.
        for (std::size_t index = 0; record.tables && index < record.tables->size(); ++index) {
            if (record.tables->at(index).urn.ends_with(".meta_data")) {
                kept.emplace(index, record.tables->at(index).id);
                break;
            }
        }

        data::assay::migrate_meta_data_table(record, *protocol, meta_key);

        ASSERT_TRUE(record.tables.has_value());
        // A wrong number of tables ends the test here, before the loop reaches for a table that is
        // not there.
        ASSERT_EQ(record.tables->size(), test.expected.size());
        for (std::size_t index = 0; index < test.expected.size(); ++index) {
            const auto& table = record.tables->at(index);
            const auto& expected = test.expected[index];
            EXPECT_EQ(table.urn, expected.urn) << index;
            EXPECT_EQ(table.headers, expected.headers) << index;
            EXPECT_EQ(texts_of(table), expected.rows) << index;
        }
        // The index is still valid afterwards because no case places a table of extra rows, which
        // the migration removes, in front of a meta-data table. A new case that does so needs
        // another way to find the table.
        if (kept)
            EXPECT_EQ(record.tables->at(kept->first).id, kept->second);
    }
}

TEST(MetaDataMigrationTest, ASecondRunAppendsTheProtocolRowsAgain)
{
    const auto protocol = migration_protocol();
    Record record;
    data::assay::migrate_meta_data_table(record, *protocol, meta_key);
    // The second run finds the table that the first one made and adds no further table, but it
    // does not notice that the protocol's rows are already in it. The migration is therefore to be
    // run once per record.
    data::assay::migrate_meta_data_table(record, *protocol, meta_key);

    ASSERT_EQ(record.tables->size(), 1U);
    EXPECT_EQ(texts_of(record.tables->front()), protocol_rows() + protocol_rows());
}

TEST(MetaDataMigrationTest, CellsOfOtherKindsReadAsEmptyTexts)
{
    const auto protocol = orv::test::TestProtocol::create();
    Record record;
    Table stored;
    stored.urn = "old.meta_data";
    stored.headers = {"section", "name", "value"};
    // An integer, a double and a uuid take the places of section, name and value. Each reads as an
    // empty text, and the empty section then turns into "info". The kind column is missing, so the
    // kind is "text".
    stored.items.push_back({Table::Value{values_v1::Int32Value{1}},
                            Table::Value{values_v2::DoubleValue{2.0, std::nullopt}},
                            Table::Value{values_v1::UuidValue{}}});
    record.tables.emplace().push_back(stored);

    data::assay::migrate_meta_data_table(record, *protocol, meta_key);

    // The stored row comes before the protocol's rows, so the front one is the row under test.
    const auto rows = texts_of(record.tables->front());
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.front(), (std::vector<std::string>{"info", "", "", "text"}));
}

TEST(MetaDataMigrationTest, AKeyThatIsNoMetaDataKeyLeavesItsNewTableEmpty)
{
    const auto protocol = migration_protocol();
    Record record;
    // The key names the table to create, but rows are gathered into a table whose urn ends with
    // .meta_data. This one does not, so it gets neither headers nor rows.
    data::assay::migrate_meta_data_table(record, *protocol, "orv.test.assay.other");

    ASSERT_EQ(record.tables->size(), 1U);
    EXPECT_EQ(record.tables->front().urn, "orv.test.assay.other");
    EXPECT_TRUE(record.tables->front().headers.empty());
    EXPECT_TRUE(record.tables->front().items.empty());
}

TEST(MetaDataMigrationTest, TheMigratedTableReadsBackThroughTheAssay)
{
    auto protocol = migration_protocol();
    auto assay = orv::test::TestAssay::create(protocol);
    // The stored table has neither section nor kind and no meta-data table beside it, so the
    // migration has to create the table that the assay reads below.
    assay->record_data.tables.emplace().push_back(
        make_table("old.extra_csv_meta", {"name", "value"}, {{"operator", "Kim"}}));

    data::assay::migrate_meta_data_table(assay->record_data, *protocol, meta_key);

    const auto rows = assay->synopsis_meta();
    // The migrated table now holds the protocol's rows as well, yet the synopsis must list them
    // once. The one extra row is the operator.
    ASSERT_EQ(rows.size(), protocol_rows().size() + 1);
    // The synopsis has the protocol's rows in front, while in the stored table the operator row
    // comes first.
    EXPECT_EQ(rows.front().name, "wavelength");
    EXPECT_EQ(rows.back().name, "operator");
}

} // namespace
} // namespace assay_test::meta_migration
