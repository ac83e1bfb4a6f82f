// The result, validation and fitting-curve tables of the assay base.
#include "assayfixture.h"

#include "data/resulttablehelpers.h"

#include <QSignalSpy>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <variant>

namespace assay_test::tables {
namespace {

namespace values_v1 = orv::foundation::data::v1;
namespace values_v2 = orv::foundation::data::v2;
using data::LabelType;
using orv::foundation::math::Point2D;
using ::testing::ElementsAre;

// Adds nothing to the shared fixture; the tests reach the stored tables through its table(), key()
// and table_count().
class AssayTablesTest : public AssayTest
{
};

// The first row has a text, a number and a series, one of each kind of result cell. The second has
// only a text, so that a row shorter than the headers is covered as well.
data::ResultRows sample_result_rows(double number)
{
    values_v2::DoubleValue value{number, std::nullopt};
    values_v2::DoubleVectorValue series{{values_v2::DoubleValue{1.5, std::nullopt}, value}};
    return {{std::string("A1"), value, series}, {std::string("A2")}};
}

// A label type and the last part of the key its result table is stored under.
struct ResultTableCase
{
    LabelType label;
    const char* suffix;
};

const ResultTableCase result_table_cases[] = {
    {LabelType::Blank, "blanks_result"},
    {LabelType::B0, "b0_result"},
    {LabelType::Standard, "standards_result"},
    {LabelType::Sample, "samples_result"},
};

TEST_F(AssayTablesTest, WithoutTablesEveryReaderAnswersEmpty)
{
    // The numbers cover the four label types with tables as well as 4 and 5, which have none; all
    // have to read as empty.
    for (int type = 0; type <= 5; ++type) {
        const auto label = static_cast<LabelType>(type);
        EXPECT_TRUE(assay->result(label).empty()) << type;
        EXPECT_TRUE(assay->result_header(label).empty()) << type;
        EXPECT_TRUE(assay->fitting_result(label).empty()) << type;
    }
    EXPECT_TRUE(assay->validation_result().empty());
    EXPECT_TRUE(assay->validation_result_header().empty());
    // Reading must not create the list of tables, or looking at an assay would change what is
    // stored.
    EXPECT_FALSE(assay->record_data.tables.has_value());
    EXPECT_TRUE(journal->entries().empty());
}

TEST_F(AssayTablesTest, EachLabelTypeWritesItsOwnResultTable)
{
    for (const auto& test : result_table_cases) {
        SCOPED_TRACE(test.suffix);
        // Each round starts without tables, so a count of one shows that the label wrote its own
        // table and no second one.
        assay->record_data.tables.reset();
        journal->clear();

        assay->set_result(test.label, {"name", "value", "series"}, sample_result_rows(2.0));

        ASSERT_EQ(table_count(), 1U);
        const Table* written = table(key(test.suffix));
        ASSERT_NE(written, nullptr);
        EXPECT_THAT(written->headers, ElementsAre("name", "value", "series"));
        ASSERT_EQ(written->items.size(), 2U);
        // The short row is stored with its single cell and is not padded to the three headers.
        EXPECT_EQ(written->items[1].size(), 1U);
        // The result signal comes last, so a listener finds the record already touched and
        // announced; its number is the label type that was written.
        EXPECT_EQ(journal->entries(), (Entries{"last_modified_changed()", "storable_data_changed()",
                                               fmt::format("result_changed({})", static_cast<int>(test.label))}));

        const auto rows = assay->result(test.label);
        ASSERT_EQ(rows.size(), 2U);
        ASSERT_EQ(rows[0].size(), 3U);
        EXPECT_EQ(std::get<std::string>(rows[0][0]), "A1");
        // A number is read back as a pair whose first part is the value.
        EXPECT_DOUBLE_EQ(std::get<data::LabelResultNumber>(rows[0][1]).first, 2.0);
        EXPECT_EQ(std::get<std::vector<data::LabelResultNumber>>(rows[0][2]).size(), 2U);
        EXPECT_THAT(assay->result_header(test.label), ElementsAre("name", "value", "series"));
    }
}

TEST_F(AssayTablesTest, RewritingAResultKeepsTheTablesIdAndPlace)
{
    assay->set_result(LabelType::Sample, {"a"}, sample_result_rows(1.0));
    assay->set_result(LabelType::Standard, {"b"}, sample_result_rows(1.0));
    // Kept before the rewrite, which would otherwise leave nothing to compare the id with.
    const auto first_id = assay->record_data.tables->at(0).id;

    assay->set_result(LabelType::Sample, {"c", "d"}, {{std::string("only")}});

    // The rewrite finds the table by its key and exchanges headers and rows inside it. The Samples
    // table therefore stays at index 0 with its id, and the Standards table stays at index 1.
    ASSERT_EQ(table_count(), 2U);
    const Table& rewritten = assay->record_data.tables->at(0);
    EXPECT_EQ(rewritten.id, first_id);
    EXPECT_EQ(rewritten.urn, key("samples_result"));
    EXPECT_THAT(rewritten.headers, ElementsAre("c", "d"));
    ASSERT_EQ(rewritten.items.size(), 1U);
    EXPECT_EQ(assay->record_data.tables->at(1).urn, key("standards_result"));
}

TEST_F(AssayTablesTest, ValidationResultIsStoredAsTextAndReadBack)
{
    assay->set_validation_result({"status", "name"}, {{"pass", "Blank low"}, {"fail", "Slope"}});

    const Table* written = table(key("validation_result"));
    ASSERT_NE(written, nullptr);
    // The cell is optional, so it is checked before the next line looks inside.
    ASSERT_TRUE(written->items[0][0].has_value());
    EXPECT_TRUE(std::holds_alternative<values_v1::StringValue>(written->items[0][0]->as_variant()));
    EXPECT_THAT(assay->validation_result_header(), ElementsAre("status", "name"));
    EXPECT_EQ(assay->validation_result(),
              (std::vector<std::vector<std::string>>{{"pass", "Blank low"}, {"fail", "Slope"}}));
    EXPECT_EQ(journal->entries(),
              (Entries{"last_modified_changed()", "storable_data_changed()", "validation_result_changed()"}));

    // An empty list of rows is a valid result: the headers are replaced and the old rows go, but
    // the table stays.
    assay->set_validation_result({"status"}, {});
    EXPECT_EQ(table_count(), 1U);
    EXPECT_THAT(assay->validation_result_header(), ElementsAre("status"));
    EXPECT_TRUE(assay->validation_result().empty());
}

// The error of the last failed fit is a table of its own, so a stored assay
// still tells why it has no concentrations; only a change is announced.
TEST_F(AssayTablesTest, FittingErrorIsStoredAndAnnouncedOnAChange)
{
    // This signal is counted by a spy, since the entries expected from the journal below do not
    // include it.
    QSignalSpy changed(assay.get(), &data::assay::BaseAssay::fitting_error_changed);
    EXPECT_FALSE(assay->fitting_error());
    // The getter for the property has no optional to return, so -1 stands for no error.
    EXPECT_EQ(assay->q_fitting_error(), -1);
    // There is no error to clear, so this is no change, and nothing is written or sent.
    assay->set_fitting_error(std::nullopt);
    EXPECT_TRUE(journal->entries().empty());

    assay->set_fitting_error(3);
    const Table* written = table(key("fitting_error"));
    ASSERT_NE(written, nullptr);
    EXPECT_THAT(written->headers, ElementsAre("code"));
    ASSERT_EQ(written->items.size(), 1U);
    // The code is stored as an integer cell in the single row of the table, not as text.
    EXPECT_TRUE(std::holds_alternative<values_v1::Int32Value>(written->items[0][0]->as_variant()));
    EXPECT_EQ(assay->fitting_error(), 3);
    EXPECT_EQ(assay->q_fitting_error(), 3);
    EXPECT_EQ(journal->entries(), (Entries{"last_modified_changed()", "storable_data_changed()"}));
    EXPECT_EQ(changed.count(), 1);

    journal->clear();
    // The same code again is no change, so the assay is not touched a second time.
    assay->set_fitting_error(3);
    EXPECT_TRUE(journal->entries().empty());
    assay->set_fitting_error(std::nullopt);
    EXPECT_FALSE(assay->fitting_error());
    // Clearing removes the row and keeps the table. A table without rows therefore means the same
    // as no table: no error.
    EXPECT_EQ(table_count(), 1U);
    EXPECT_TRUE(table(key("fitting_error"))->items.empty());
    EXPECT_EQ(journal->entries(), (Entries{"last_modified_changed()", "storable_data_changed()"}));
    // Four calls, but only two changes: from none to 3 and from 3 back to none.
    EXPECT_EQ(changed.count(), 2);
}

TEST_F(AssayTablesTest, FittingCurvesAreKeptPerLabelTypeAndB0SharesTheBlanks)
{
    const std::vector<Point2D> blank_curve{{0.0, 0.1}, {1.0, 0.2}};
    const std::vector<Point2D> b0_curve{{0.0, 0.5}};
    const std::vector<Point2D> standard_curve{{2.0, 4.0}};

    assay->set_fitting_result(LabelType::Blank, blank_curve);
    assay->set_fitting_result(LabelType::Standard, standard_curve);
    // Nothing was written for B0; it reads the table of the blanks and so gets their curve.
    EXPECT_EQ(assay->fitting_result(LabelType::B0), blank_curve);

    journal->clear();
    assay->set_fitting_result(LabelType::B0, b0_curve);

    // The signal carries 1, the B0 the caller passed, although the table written is the one of the
    // blanks. A listener that waits only for Blank would miss this change.
    EXPECT_EQ(journal->entries(),
              (Entries{"last_modified_changed()", "storable_data_changed()", "fitting_result_changed(1)"}));
    // Sharing works in both directions: the B0 curve has replaced the two points of the blank
    // curve.
    EXPECT_EQ(assay->fitting_result(LabelType::Blank), b0_curve);
    EXPECT_EQ(assay->fitting_result(LabelType::Standard), standard_curve);
    EXPECT_TRUE(assay->fitting_result(LabelType::Sample).empty());
    // Three writes leave two tables, since Blank and B0 use the same one.
    ASSERT_EQ(table_count(), 2U);
    const Table* blanks = table(key("blanks_fitting_result"));
    ASSERT_NE(blanks, nullptr);
    EXPECT_THAT(blanks->headers, ElementsAre("x", "y"));
    ASSERT_EQ(blanks->items.size(), 1U);
    const auto& x = std::get<values_v2::DoubleValue>(blanks->items[0][0]->as_variant());
    // Points are stored as bare numbers, without a number specification.
    EXPECT_FALSE(x.number_spec.has_value());
    EXPECT_NE(table(key("standards_fitting_result")), nullptr);
}

TEST_F(AssayTablesTest, AnExistingCurveTableKeepsItsOwnHeaders)
{
    Table stored;
    stored.urn = key("samples_fitting_result");
    // The columns are swapped and there is an extra one, so headers written anew as "x", "y" would
    // be noticed.
    stored.headers = {"y", "x", "note"};
    assay->record_data.tables.emplace().push_back(stored);

    assay->set_fitting_result(LabelType::Sample, {{1.0, 2.0}});

    ASSERT_EQ(table_count(), 1U);
    // This differs from set_result(), which replaces the headers of a table it finds. Here only
    // the rows are exchanged, and the id stays too.
    EXPECT_THAT(assay->record_data.tables->at(0).headers, ElementsAre("y", "x", "note"));
    EXPECT_EQ(assay->record_data.tables->at(0).id, stored.id);
    EXPECT_EQ(assay->record_data.tables->at(0).items.size(), 1U);
}

TEST_F(AssayTablesTest, ACurveTableWithoutXReadsEmptyWithTheErrorLine)
{
    Table stored;
    stored.urn = key("standards_fitting_result");
    // The first column holds usable numbers but is not called "x". The reader goes by the header
    // name and does not fall back to the position.
    stored.headers = {"concentration", "y"};
    stored.items.push_back({Table::Value{values_v2::DoubleValue{1.0, std::nullopt}},
                            Table::Value{values_v2::DoubleValue{2.0, std::nullopt}}});
    assay->record_data.tables.emplace().push_back(stored);

    EXPECT_TRUE(assay->fitting_result(LabelType::Standard).empty());
    // The curve was read once, so there is one line; the caller itself only sees an empty curve.
    EXPECT_EQ(log->count(spdlog::level::err, "table to points failed with: "), 1);
}

TEST_F(AssayTablesTest, LabelTypesWithoutTablesChangeNothingAndReadEmpty)
{
    // A table under the empty key must not answer for them either.
    Table unnamed;
    // A complete curve table with one point: a lookup that fell through to the empty key would
    // return that point instead of nothing.
    unnamed.headers = {"x", "y"};
    unnamed.items.push_back({Table::Value{values_v2::DoubleValue{1.0, std::nullopt}},
                             Table::Value{values_v2::DoubleValue{2.0, std::nullopt}}});
    assay->record_data.tables.emplace().push_back(unnamed);
    const auto before = assay->record_data;

    // Each round writes before it reads, so a write that got through would show in the readers as
    // well as in the comparison of the records.
    for (int type : {4, 5, -1}) {
        const auto label = static_cast<LabelType>(type);
        assay->set_result(label, {"a"}, sample_result_rows(1.0));
        assay->set_fitting_result(label, {{1.0, 1.0}});
        EXPECT_TRUE(assay->result(label).empty()) << type;
        EXPECT_TRUE(assay->result_header(label).empty()) << type;
        EXPECT_TRUE(assay->fitting_result(label).empty()) << type;
    }

    EXPECT_EQ(assay->record_data, before);
    EXPECT_TRUE(journal->entries().empty());
}

} // namespace
} // namespace assay_test::tables
