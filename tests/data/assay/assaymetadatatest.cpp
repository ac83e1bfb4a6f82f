// The meta rows an assay keeps: upsert by section and name, internal rows,
// display order and the reading of stored cells.
#include "assayfixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace assay_test::meta_data {
namespace {

namespace values_v1 = orv::foundation::data::v1;
namespace values_v2 = orv::foundation::data::v2;
using data::MetaRow;
using Kind = data::MetaRow::Kind;
using Pairs = std::vector<std::pair<std::string, std::string>>;
using ::testing::ElementsAre;

// Gives the tests two ways past the assay's own methods: one reads the table straight from the
// record, the other plants a table there, so writing and reading can be checked apart from each
// other.
class AssayMetaDataTest : public AssayTest
{
protected:
    // The stored rows of the meta-data table as texts (a missing or non-text cell as "-").
    std::vector<std::vector<std::string>> stored_rows() const
    {
        // A missing table and a table without rows both come out as an empty list; a test that
        // must tell them apart asks table() itself.
        std::vector<std::vector<std::string>> rows;
        const Table* stored = table(key("meta_data"));
        if (!stored)
            return rows;
        for (const auto& row : stored->items) {
            auto& texts = rows.emplace_back();
            for (const auto& cell : row) {
                // The cell has to hold a value before its variant is looked at. An Int32Value of 3
                // gives "-", while an empty text stays "", so the two can be told apart in the
                // expected rows.
                const auto* text = cell ? std::get_if<values_v1::StringValue>(&cell->as_variant()) : nullptr;
                texts.push_back(text ? text->value : "-");
            }
        }
        return rows;
    }

    static Table::Cell text(std::string value) { return Table::Value{values_v1::StringValue{std::move(value)}}; }

    // A stored meta-data table with the given headers and rows.
    void store_meta_table(std::vector<std::string> headers, std::vector<std::vector<Table::Cell>> rows)
    {
        // The rows are stored as given, without padding, so a row may have fewer cells than there
        // are headers; several tests depend on that.
        Table stored;
        stored.urn = key("meta_data");
        stored.headers = std::move(headers);
        stored.items = std::move(rows);
        // The list of tables is optional and has to exist before the push; a list already there
        // keeps its tables.
        if (!assay->record_data.tables)
            assay->record_data.tables.emplace();
        assay->record_data.tables->push_back(std::move(stored));
    }
};

TEST_F(AssayMetaDataTest, AnAddedRowReplacesTheRowOfItsSectionAndNameInPlace)
{
    assay->add_meta_data({{"info", "device-type", "A", Kind::Text}, {"info", "operator", "Kim", Kind::Text}});
    // The section and name match the first row, so value and kind both change, while the row keeps
    // its place before "operator".
    assay->add_meta_data({{"info", "device-type", "B", Kind::Check}});

    EXPECT_EQ(stored_rows(), (std::vector<std::vector<std::string>>{{"info", "device-type", "B", "check"},
                                                                    {"info", "operator", "Kim", "text"}}));
    EXPECT_THAT(table(key("meta_data"))->headers, ElementsAre("section", "name", "value", "kind"));
}

TEST_F(AssayMetaDataTest, TwoRowsOfOneSectionAndNameInOneCallLeaveTheSecond)
{
    // The second row finds the one the first has just made. The value "1" is gone and the empty
    // value is stored as it is, not taken as a wish to keep the old one.
    assay->add_meta_data({{"analysis", "x", "1", Kind::Text}, {"analysis", "x", "", Kind::Infinity}});
    EXPECT_EQ(stored_rows(), (std::vector<std::vector<std::string>>{{"analysis", "x", "", "infinity"}}));
}

TEST_F(AssayMetaDataTest, EqualNamesInTwoSectionsStayApart)
{
    assay->add_meta_data({{"parameters", "wavelength", "450", Kind::Text}});
    assay->add_meta_data({{"analysis", "wavelength", "620", Kind::Text}});
    // The section is part of the key, so 450 and 620 both survive. The pairs carry only name and
    // value, which is why the same name shows up twice here.
    EXPECT_EQ(assay->meta_data(), (Pairs{{"wavelength", "450"}, {"wavelength", "620"}}));
}

TEST_F(AssayMetaDataTest, AnEmptySectionIsFiledUnderInfo)
{
    // A stored row with an empty section cell, then one without any cell there.
    store_meta_table({"section", "name", "value", "kind"},
                     {{text(""), text("operator"), text("Kim"), text("text")}, {std::nullopt, text("lab")}});
    // Both stored rows count as "info" rows, one through its empty text and one through its
    // missing cell, so they are replaced and no third or fourth row appears.
    assay->add_meta_data({{"info", "operator", "Lee", Kind::Text}, {"info", "lab", "B2", Kind::Text}});
    // A row given without a section replaces the "info" row of its name.
    assay->add_meta_data({{"", "lab", "C3", Kind::Text}});

    // The replacement writes the section as the caller gave it: the first row now says "info",
    // while the second holds the empty text of the last call.
    EXPECT_EQ(stored_rows(), (std::vector<std::vector<std::string>>{{"info", "operator", "Lee", "text"},
                                                                    {"", "lab", "C3", "text"}}));
    // On reading, the empty section turns into "info", so both rows look alike to a reader
    // although their stored cells differ.
    EXPECT_EQ(assay->synopsis_meta(),
              (std::vector<MetaRow>{{"info", "operator", "Lee", Kind::Text}, {"info", "lab", "C3", Kind::Text}}));
}

TEST_F(AssayMetaDataTest, AddingSignalsTheModelTheTouchAndStorageInOrderEvenWithoutRows)
{
    // An empty list still goes through the whole write, so the table is created and the signals
    // are sent.
    assay->add_info_meta_data({});

    EXPECT_EQ(journal->entries(),
              (Entries{"meta_data_changed()", "last_modified_changed()", "storable_data_changed()"}));
    // The pointer is asserted first because the next line dereferences it.
    ASSERT_NE(table(key("meta_data")), nullptr);
    EXPECT_TRUE(table(key("meta_data"))->items.empty());
}

TEST_F(AssayMetaDataTest, InfoPairsBecomeInfoTextRows)
{
    // The pairs name neither section nor kind; the method fills in "info" and Text and keeps the
    // order of the pairs.
    assay->add_info_meta_data({{"device-type", "Pimrose (A)"}, {"device-serial-number", "ORV1"}});
    EXPECT_EQ(stored_rows(), (std::vector<std::vector<std::string>>{{"info", "device-type", "Pimrose (A)", "text"},
                                                                    {"info", "device-serial-number", "ORV1", "text"}}));
}

TEST_F(AssayMetaDataTest, InternalRowsAreAppendedWithoutTouchOrMetaDataSignal)
{
    // Taken before the calls, so that the comparison below shows a touch by either of them.
    const auto modified = assay->record_data.last_user_modified;
    assay->add_internal_meta_data({{"app-version", "1.0"}});
    // "app-version" is already stored with the same value, yet it is added again: one row from the
    // first call and two from this one make three.
    assay->add_internal_meta_data({{"app-version", "1.0"}, {"device-firmware-version", "3"}});

    const Table* internal = table(key("internal_meta_data"));
    ASSERT_NE(internal, nullptr);
    EXPECT_THAT(internal->headers, ElementsAre("name", "value"));
    EXPECT_EQ(internal->items.size(), 3U);
    // The storage signal comes once for each call and not for each row: two calls with three rows
    // give two entries.
    EXPECT_EQ(journal->entries(), (Entries{"storable_data_changed()", "storable_data_changed()"}));
    EXPECT_EQ(assay->record_data.last_user_modified, modified);
    // Internal rows have a table of their own, so the visible table is not even created and
    // meta_data() has nothing to show.
    EXPECT_EQ(table(key("meta_data")), nullptr);
    EXPECT_TRUE(assay->meta_data().empty());
}

TEST_F(AssayMetaDataTest, SynopsisShowsKnownSectionsInOrderThenTheOthers)
{
    // The sections are mixed on purpose, so that the stored order differs from the display order.
    assay->add_meta_data({{"info", "i1", "", Kind::Text},
                          {"custom", "c1", "", Kind::Text},
                          {"parameters", "p1", "", Kind::Text},
                          {"analysis", "a1", "", Kind::Text},
                          {"info", "i2", "", Kind::Text},
                          {"parameters", "p2", "", Kind::Text}});

    std::vector<std::string> names;
    for (const auto& row : assay->synopsis_meta())
        names.push_back(row.name);
    // Within a section the stored order stays: p1 comes before p2 although other rows lie between
    // them. "custom" is not a known section and goes to the end.
    EXPECT_THAT(names, ElementsAre("p1", "p2", "a1", "i1", "i2", "c1"));
    EXPECT_THAT(data::meta_section_order(), ElementsAre("parameters", "analysis", "info"));
}

TEST_F(AssayMetaDataTest, StoredCellsAreReadByHeaderNameAndOnlyExactKindTexts)
{
    // The headers are in the reverse of the standard order, so a reader that went by position
    // would take the kind for the section.
    store_meta_table({"kind", "value", "name", "section"},
                     {{text("check"), text("v1"), text("n1"), text("parameters")},
                      {text("Check"), text("v2"), text("n2"), text("parameters")},
                      {text("infinity"), text("v3"), text("n3"), text("analysis")},
                      {text(" infinity"), text("v4"), text("n4"), text("analysis")}});

    // Neither case nor spaces are forgiven: "Check" and " infinity" match no kind and fall back to
    // Text, while the other fields of their rows are read as usual.
    EXPECT_EQ(assay->synopsis_meta(), (std::vector<MetaRow>{{"parameters", "n1", "v1", Kind::Check},
                                                            {"parameters", "n2", "v2", Kind::Text},
                                                            {"analysis", "n3", "v3", Kind::Infinity},
                                                            {"analysis", "n4", "v4", Kind::Text}}));
}

TEST_F(AssayMetaDataTest, NonTextCellsReadAsMissing)
{
    // Values of four types other than text fill the first row, one for each of its columns.
    const Table::Cell number = Table::Value{values_v2::DoubleValue{1.0, std::nullopt}};
    const Table::Cell integer = Table::Value{values_v1::Int32Value{3}};
    // The second row ends after its name, so its value and kind are missing cells rather than
    // cells of a wrong type.
    store_meta_table({"section", "name", "value", "kind"},
                     {{number, integer, Table::Value{values_v1::UuidValue{}},
                       Table::Value{values_v2::DoubleVectorValue{}}},
                      {text("parameters"), text("short")}});

    // The row without any text reads as an "info" row with empty name and value and kind Text. It
    // was stored first but comes second, because "parameters" is displayed before "info".
    EXPECT_EQ(assay->synopsis_meta(),
              (std::vector<MetaRow>{{"parameters", "short", "", Kind::Text}, {"info", "", "", Kind::Text}}));
}

TEST_F(AssayMetaDataTest, ATableWithoutSomeHeadersLeavesThoseFieldsAtTheirDefault)
{
    store_meta_table({"name", "value"}, {{text("n"), text("v")}});
    // Without a section column the row belongs to "info", and without a kind column it is Text.
    EXPECT_EQ(assay->synopsis_meta(), (std::vector<MetaRow>{{"info", "n", "v", Kind::Text}}));

    // Written rows always carry the four cells in the standard order.
    assay->add_meta_data({{"info", "n", "w", Kind::Text}});
    // The default section also counts when rows are matched: the new row replaces the stored one
    // instead of joining it, and its two cells become four.
    EXPECT_EQ(stored_rows(), (std::vector<std::vector<std::string>>{{"info", "n", "w", "text"}}));
}

TEST_F(AssayMetaDataTest, AFailedWriteIsLoggedAndAnnouncesNothing)
{
    // The foundation's category, so that the capture sees which logger wrote.
    if (!spdlog::get("orv.foundation"))
        spdlog::register_logger(std::make_shared<spdlog::logger>("orv.foundation"));
    orv::test::LogCapture capture;
    // From here on each attempt to write the record fails with the error text that the log lines
    // below quote.
    assay->record_fails = true;

    // The methods catch the error themselves, so a caller learns of the failure only through the
    // log.
    EXPECT_NO_THROW(assay->add_info_meta_data({{"operator", "Kim"}}));
    EXPECT_NO_THROW(assay->add_internal_meta_data({{"app-version", "1"}}));

    assay->record_fails = false;
    EXPECT_TRUE(journal->entries().empty());
    // The failure leaves no trace in the record, not even an empty list of tables.
    EXPECT_FALSE(assay->record_data.tables.has_value());
    std::vector<std::string> lines;
    for (const auto& message : capture.messages()) {
        // Messages of other loggers and levels are passed over, so that only the two error lines
        // are compared.
        if (message.logger == "orv.foundation" && message.level == spdlog::level::err)
            lines.push_back(message.text);
    }
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "A error occured during adding new meta data. Error: The test assay's record cannot "
                         "be written.",
                         "A error occured during adding new internal meta data. Error: The test assay's record cannot "
                         "be written."}));
}

TEST_F(AssayMetaDataTest, PopulatingCopiesTheProtocolsSynopsis)
{
    protocol->state.parameter_meta = {{"parameters", "wavelength", "450", Kind::Text}};
    assay->populate_protocol_meta();

    // The expectation comes from the protocol itself, so it has to be checked for rows first;
    // otherwise two empty lists would pass as a copy.
    const auto expected = protocol->synopsis_meta();
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(assay->synopsis_meta(), expected);
}

TEST_F(AssayMetaDataTest, PopulatingWithoutAProtocolDoesNothing)
{
    assay->protocol_fails = true;
    assay->populate_protocol_meta();
    // This differs from adding an empty list, which creates the table and sends three signals:
    // without a protocol no write is begun.
    EXPECT_TRUE(journal->entries().empty());
    EXPECT_EQ(table(key("meta_data")), nullptr);
}

} // namespace
} // namespace assay_test::meta_data
