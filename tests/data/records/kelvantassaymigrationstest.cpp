// The Kelvant assay steps 1 -> 2, 2 -> 3 and 3 -> 4 and the chain to the
// current version: result texts turned into numbers, plate readouts moved to
// the shared records, members carried, modules named, and the log lines.

#include "data/protocol/kelvant/kelvantprotocol.h"
#include "kelvantmigrationfixtures.h"
#include "migrationlogs.h"

#include "data/assay/kelvant/kelvantassaymigrations.h"
#include "foundation/data/record/numbertext.h"
#include "foundation/data/record/uuidtext.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <clocale>
#include <string>
#include <vector>

namespace kelvant_assay_migrations_test {

namespace fixtures = orv::test::kelvant_migrations;
namespace assays = ::data::assay::kelvant;
using fixtures::AssayV1;
using fixtures::AssayV2;
using fixtures::AssayV3;
using fixtures::AssayV4;
using fixtures::assay_type;
using fixtures::common_type;
using fixtures::info_line;
using fixtures::joined;
using fixtures::member_of;
using fixtures::migrate_line;
using fixtures::protocol_type;
using fixtures::written;
using orv::test::records::logged_lines;
using orv::test::records::MigrationLogs;

// --- Result tables ---------------------------------------------------------

std::string text_cell(const std::string& text)
{
    // The text is inserted without escaping, so a case must not use quotes or backslashes in it.
    return R"({"value_id":"StringValue","value":")" + text + R"("})";
}

std::string absorbance_cell(const std::string& number)
{
    // The number stands in the JSON as a quoted string and must be passed in the form the writer
    // produces: a stored 1,234.5 is expected as 1234.5, and -1e-3 as -0.001.
    return R"({"value_id":"v2::DoubleValue","value":")" + number
           + R"(","number_spec":{"format":102,"precision":3,"truncate":false,"omit_group_separator":true,)"
             R"("suffix":"OD"}})";
}

// A row holds its cells joined by commas, without brackets; the outer brackets for the table and
// its single row are added where the case is used. The headers, in contrast, are a complete JSON
// array.
struct ResultTableCase
{
    const char* name;
    std::string urn;
    std::string headers;
    std::string stored_row;
    std::string migrated_row;
};

// GoogleTest uses this operator to print a parameter, so a failure shows the name of the case
// instead of the bytes of the struct.
std::ostream& operator<<(std::ostream& out, const ResultTableCase& c)
{
    return out << c.name;
}

// The conversion depends on how the urn ends. The bare ending ".samples_result" is enough, while
// one more letter after it leaves the table's texts as they were.
const std::string samples_urn = "orv.kvt.assay.samples_result";
const std::string two_headers = R"(["well","OD"])";

// Cells are paired with headers by position. Without headers nothing is converted, a cell beyond
// the last header stays text, and a row shorter than the headers is converted as far as it goes. A
// column headed "Well" with a capital letter is converted like "OD".
const std::vector<ResultTableCase>& result_table_cases()
{
    // A cell changes if its text reads as a number: "0.512" becomes an absorbance with the suffix
    // OD, while "a/b" and an empty text stay as they are. Null and integer cells pass through. A
    // cell that already held a double takes the newer value type but gets no number format.
    static const std::vector<ResultTableCase> cases = {
        {"a number text becomes an absorbance", samples_urn, two_headers, text_cell("A1") + "," + text_cell("0.512"),
         text_cell("A1") + "," + absorbance_cell("0.512")},
        {"the shortest urn", ".samples_result", two_headers, text_cell("A1") + "," + text_cell("2"),
         text_cell("A1") + "," + absorbance_cell("2")},
        {"US grouping and exponents", samples_urn, R"(["well","OD","OD"])",
         text_cell("A1") + "," + text_cell("1,234.5") + "," + text_cell("-1e-3"),
         text_cell("A1") + "," + absorbance_cell("1234.5") + "," + absorbance_cell("-0.001")},
        {"an urn with a further letter", samples_urn + "s", two_headers, text_cell("A1") + "," + text_cell("0.512"),
         text_cell("A1") + "," + text_cell("0.512")},
        {"another urn", "orv.pimrose.data.assay.assay.meta_data", two_headers,
         text_cell("A1") + "," + text_cell("0.512"), text_cell("A1") + "," + text_cell("0.512")},
        {"no headers", samples_urn, "[]", text_cell("0.5"), text_cell("0.5")},
        {"a capital Well is converted", samples_urn, R"(["Well","OD"])", text_cell("1.5") + "," + text_cell("0.25"),
         absorbance_cell("1.5") + "," + absorbance_cell("0.25")},
        {"a text that is no number", samples_urn, two_headers, text_cell("A1") + "," + text_cell("a/b"),
         text_cell("A1") + "," + text_cell("a/b")},
        {"an empty text", samples_urn, two_headers, text_cell("A1") + "," + text_cell(""),
         text_cell("A1") + "," + text_cell("")},
        {"empty and integer cells", samples_urn, R"(["well","OD","n"])",
         text_cell("A1") + R"(,null,{"value_id":"Int32Value","value":7})",
         text_cell("A1") + R"(,null,{"value_id":"Int32Value","value":7})"},
        {"a number cell", samples_urn, two_headers, text_cell("A1") + R"(,{"value_id":"DoubleValue","value":"0.5"})",
         text_cell("A1") + R"(,{"value_id":"v2::DoubleValue","value":"0.5"})"},
        {"cells beyond the headers", samples_urn, two_headers,
         text_cell("A1") + "," + text_cell("0.1") + "," + text_cell("0.2"),
         text_cell("A1") + "," + absorbance_cell("0.1") + "," + text_cell("0.2")},
        {"a short row", samples_urn, R"(["well","OD","OD"])", text_cell("A1") + "," + text_cell("0.1"),
         text_cell("A1") + "," + absorbance_cell("0.1")},
    };
    return cases;
}

// The id finds the case's table again after the step, which may leave other modules in the list.
constexpr char result_table_id[] = "00000000-0000-4000-8000-000000000a10";

// The rows of the case's table after the step 1 -> 2.
std::string migrated_rows(const ResultTableCase& c)
{
    // The table gets a single row. The brackets added here are the same ones the tests put around
    // the expected row.
    const std::string table = fixtures::table_module(result_table_id, c.urn, c.headers, "[[" + c.stored_row + "]]");
    const auto from = fixtures::read_assay<AssayV1>(fixtures::assay_text(1, table));
    MigrationLogs logs;
    const AssayV2 to = assays::migrate_kelvant_assay_v1_step(from);
    for (const auto& module : to.common->modules) {
        // The modules are variants, and get_if gives null for one that holds another type, so the
        // pointer is tested before the id is read. A table left in an older type would not be
        // found either.
        const auto* held = std::get_if<orv::foundation::data::module::v4::Table>(&module.as_variant());
        if (held && orv::foundation::data::record::uuid_text(held->id) == result_table_id)
            return written(held->items);
    }
    // This text cannot equal an expected row, which starts with "[[", so a lost table fails the
    // comparison and names the cause in the message.
    return "(no table)";
}

// The class is empty; it ties the parameter type to the two tests below, which both run through
// the same cases.
class KelvantResultTables : public testing::TestWithParam<ResultTableCase>
{
};

TEST_P(KelvantResultTables, ConvertedAsWrittenInUsEnglish)
{
    EXPECT_EQ(migrated_rows(GetParam()), "[[" + GetParam().migrated_row + "]]");
}

// German number forms in the process and in Qt change nothing: the texts
// were written in US English, and numbers are stored with a decimal point.
TEST_P(KelvantResultTables, ConvertedAlikeUnderAGermanLocale)
{
    // With a null pointer setlocale changes nothing and returns the current name. That name lies
    // in storage a later call may overwrite, so it is copied into a string before the locale is
    // switched.
    const std::string process_locale = std::setlocale(LC_ALL, nullptr);
    const QLocale qt_locale;
    // setlocale returns null for a locale that is not installed and then changes nothing. Stopping
    // here is fine without restoring, because Qt's default has not been touched yet.
    ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr) << "the locale de_DE.UTF-8 is missing";
    // In German the comma is the decimal sign and the point groups digits, so code that followed
    // the locale would misread "1,234.5" and "0.512". Setting the default affects QLocale objects
    // constructed without arguments from here on.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const std::string rows = migrated_rows(GetParam());
    // Both locales are shared by the whole process, so they are put back before the result is
    // checked; otherwise later tests would run with German number forms.
    std::setlocale(LC_ALL, process_locale.c_str());
    QLocale::setDefault(qt_locale);
    EXPECT_EQ(rows, "[[" + GetParam().migrated_row + "]]");
}

INSTANTIATE_TEST_SUITE_P(Cases, KelvantResultTables, testing::ValuesIn(result_table_cases()));

// --- Plate readouts -------------------------------------------------------

std::string time_text(int second)
{
    // Seconds below ten get a leading zero: 7 gives "2026-06-01 12:00:07.000000". The argument
    // must lie between 0 and 59 for the text to be a valid time.
    return "2026-06-01 12:00:" + std::string(second < 10 ? "0" : "") + std::to_string(second) + ".000000";
}

// A plate of 96 wells as stored in version 1 and as the shared plate record.
struct PlateTexts
{
    std::string stored;
    std::string migrated;
};

PlateTexts plate_texts(int plate)
{
    PlateTexts texts{R"({"values":[)", R"({"values":[)"};
    for (int well = 0; well < 96; ++well) {
        // The separator goes in front of a well, except the first, because JSON allows no trailing
        // comma.
        const std::string separator = well == 0 ? "" : ",";
        // Plate 1, well 3 gives 100 + 0.75 = 100.75. The offset within a plate ends at 23.75, so
        // the values of two plates do not overlap and a swapped plate or well shows up. Quarters
        // are exact in binary, which keeps the number text short.
        const std::string number = orv::foundation::data::record::format_double_text(plate * 100 + well / 4.0);
        // A plate has more wells than a minute has seconds, so the second wraps around: well 61
        // gets second 1.
        const std::string rest = R"(,"timestamp":")" + time_text(well % 60) + R"(","quantity":"abs"})";
        texts.stored += separator + R"({"value":)" + number + rest;
        // Just the value changes its shape: {"value":100.75,...} becomes
        // {"value":{"value":"100.75"},...}, a nested object with the number as text. Timestamp and
        // quantity stay the same.
        texts.migrated += separator + R"({"value":{"value":")" + number + R"("})" + rest;
    }
    texts.stored += "]}";
    texts.migrated += "]}";
    return texts;
}

// This is a bare member without a comma, to be placed inside a readout of version 1. The expected
// texts of version 2 do not contain it, so the step drops it from the readout.
const std::string sample_result_table =
    R"("sample_result_table":{"id":"00000000-0000-4000-8000-000000000a20","urn":"x.samples_result",)"
    R"("headers":["well"],"items":[]})";

TEST(KelvantAssayMigration, EndpointPlatesBecomeSharedPlateRecords)
{
    const PlateTexts first = plate_texts(0);
    const PlateTexts second = plate_texts(1);
    const std::string endpoint =
        R"(,"endpoint":{"measurement":[)" + first.stored + "," + second.stored + "]," + sample_result_table + "}";
    const auto from = fixtures::read_assay<AssayV1>(fixtures::assay_text(1, "", endpoint));
    // These assertions make sure the stored readout was read at all, so that a mistake in the text
    // above is not taken for a fault of the step.
    ASSERT_TRUE(from.endpoint.has_value());
    ASSERT_EQ(from.endpoint->measurement.size(), 2u);
    MigrationLogs logs;
    const AssayV2 to = assays::migrate_kelvant_assay_v1_step(from);

    // The readout is compared as a whole, so the order of the plates counts and a leftover result
    // table would fail the test.
    EXPECT_EQ(written(to.endpoint), R"({"measurement":[)" + first.migrated + "," + second.migrated + "]}");
    EXPECT_FALSE(to.kinetic.has_value());
    EXPECT_FALSE(to.heatmap_config.has_value());
}

TEST(KelvantAssayMigration, KineticCyclesKeepTheirStartAndPlates)
{
    const PlateTexts first = plate_texts(2);
    const PlateTexts second = plate_texts(3);
    // There are two cycles with one plate each. Their start times and value ranges differ, so a
    // start attached to the wrong cycle would be noticed.
    const std::string kinetic = R"(,"kinetic":{"measurements":[{"scheduled_start":")" + time_text(1)
                                + R"(","measurements":[)" + first.stored + R"(]},{"scheduled_start":")" + time_text(2)
                                + R"(","measurements":[)" + second.stored + "]}]," + sample_result_table + "}";
    const auto from = fixtures::read_assay<AssayV1>(fixtures::assay_text(1, "", kinetic));
    ASSERT_TRUE(from.kinetic.has_value());
    MigrationLogs logs;
    const AssayV2 to = assays::migrate_kelvant_assay_v1_step(from);

    EXPECT_EQ(written(to.kinetic), R"({"measurements":[{"scheduled_start":")" + time_text(1)
                                       + R"(","measurements":[)" + first.migrated + R"(]},{"scheduled_start":")"
                                       + time_text(2) + R"(","measurements":[)" + second.migrated + "]}]}");
    EXPECT_FALSE(to.endpoint.has_value());
}

TEST(KelvantAssayMigration, AbsentReadoutsStayAbsent)
{
    EXPECT_EQ(assays::v2::migrate_endpoint(std::nullopt), std::nullopt);
    EXPECT_EQ(assays::v2::migrate_kinetic_data(std::nullopt), std::nullopt);
    const auto from = fixtures::read_assay<AssayV1>(fixtures::assay_text(1, ""));
    MigrationLogs logs;
    const AssayV2 to = assays::migrate_kelvant_assay_v1_step(from);
    const std::string whole = written(to);
    // The keys are searched with their quotes in the whole text, the embedded protocol included.
    // An absent readout therefore has to be left out, not written as null.
    for (const char* key : {R"("endpoint")", R"("kinetic")", R"("heatmap_config")"})
        EXPECT_EQ(whole.find(key), std::string::npos) << key;
}

// The embedded protocol is lifted with the assay and keeps its members.
TEST(KelvantAssayMigration, OneToTwoLiftsItsProtocol)
{
    const auto from = fixtures::read_assay<AssayV1>(fixtures::assay_text(1, ""));
    MigrationLogs logs;
    const AssayV2 to = assays::migrate_kelvant_assay_v1_step(from);
    EXPECT_EQ(to.protocol.common->id, from.protocol.common->id);
    // Comparing the written texts works even where the two versions use different types for a
    // member.
    EXPECT_EQ(written(to.protocol.evaluation), written(from.protocol.evaluation));
    EXPECT_EQ(written(to.protocol.known_components), written(from.protocol.known_components));
    EXPECT_EQ(to.protocol.plate_layout, from.protocol.plate_layout);
    EXPECT_TRUE(to.protocol.was_migrated());
}

// --- Step 2 -> 3 ------------------------------------------------------------

TEST(KelvantAssayMigration, TwoToThreeCarriesReadoutsAndHeatMap)
{
    const std::string heatmap = R"({"gradient_type":"viridis","min_override":0.5,"scale_mode":"Logarithmic"})";
    // Version 2 already stores plates in the shared form, so the migrated text serves here as
    // input and as expected output.
    const std::string endpoint = R"({"measurement":[)" + plate_texts(0).migrated + "]}";
    const std::string kinetic =
        R"({"measurements":[{"scheduled_start":")" + time_text(3) + R"(","measurements":[]}]})";
    // The members are a fragment that starts with a comma and is inserted into the document. The
    // other texts are the expected results, where an empty text means the member must be absent.
    struct Case
    {
        const char* name;
        std::string members;
        std::string endpoint;
        std::string kinetic;
        std::string heatmap;
    };
    const Case cases[] = {
        {"none", "", "", "", ""},
        {"all", R"(,"endpoint":)" + endpoint + R"(,"kinetic":)" + kinetic + R"(,"heatmap_config":)" + heatmap,
         endpoint, kinetic, heatmap},
        {"heat map only", R"(,"heatmap_config":)" + heatmap, "", "", heatmap},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto from = fixtures::read_assay<AssayV2>(fixtures::assay_text(2, "", c.members));
        // The text is taken before the step and compared after it, because a step has to leave its
        // input unchanged.
        const std::string kept = written(from);
        MigrationLogs logs;
        const AssayV3 to = assays::migrate_kelvant_assay_v2_step(from);
        EXPECT_EQ(written(from), kept);
        EXPECT_EQ(to.endpoint ? written(*to.endpoint) : "", c.endpoint);
        EXPECT_EQ(to.kinetic ? written(*to.kinetic) : "", c.kinetic);
        EXPECT_EQ(to.heatmap_config ? written(*to.heatmap_config) : "", c.heatmap);
        EXPECT_EQ(to.protocol.common->id, from.protocol.common->id);
    }
}

// --- Step 3 -> 4 ------------------------------------------------------------

TEST(KelvantAssayMigration, ThreeToFourNamesItsModules)
{
    const std::string heatmap = R"(,"heatmap_config":{"gradient_type":"g","scale_mode":"Linear"})";
    const auto cases =
        fixtures::assay_modules_cases(fixtures::readout_module("00000000-0000-4000-8000-000000000a34", "[405]"), "readout");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto from = fixtures::read_assay<AssayV3>(fixtures::assay_text(3, c.modules, heatmap));
        const std::string kept = written(from);
        MigrationLogs logs;
        const AssayV4 to = assays::migrate_kelvant_assay_v3_step(from);

        EXPECT_EQ(written(from), kept);
        // The marker "(absent)" keeps a missing member apart from one that is present but empty,
        // and the expected value of a case uses the same marker.
        EXPECT_EQ(to.fitting_parameters ? written(*to.fitting_parameters) : "(absent)", c.fitting_parameters);
        // The meta data table is rebuilt last, with the protocol's synopsis rows.
        AssayV4 without_meta = to;
        // The meta data table is taken from a copy, so the module lists can be compared without it
        // while the migrated assay itself stays complete for the checks that follow.
        const auto meta = fixtures::take_meta_table(without_meta);
        ASSERT_EQ(meta.urn, "orv.pimrose.data.assay.assay.meta_data");
        EXPECT_EQ(meta.headers, (std::vector<std::string>{"section", "name", "value", "kind"}));
        // The expected number of rows is asked of a protocol model built from the migrated
        // protocol, so it follows the synopsis instead of being fixed here.
        const ::data::protocol::kelvant::KelvantProtocol model(to.protocol);
        EXPECT_EQ(meta.items.size(), model.synopsis_meta().size());
        const std::string whole = written(without_meta);
        // The expected lists carry no leading comma, while the extracted text has one as soon as
        // there is a list. The comma is therefore added for cases that are not empty.
        EXPECT_EQ(fixtures::written_lists(whole, "protocol"), c.lists.empty() ? "" : "," + c.lists);
        EXPECT_EQ(written(to.heatmap_config), written(from.heatmap_config));
        EXPECT_EQ(to.protocol.common->id, from.protocol.common->id);
        EXPECT_TRUE(to.was_migrated());
    }
}

// --- The chain and its lines ---------------------------------------------

TEST(KelvantAssayMigration, ChainWritesEveryStepInOrder)
{
    // The order is part of the expectation: the assay reports its own step, then its id and its
    // common part, and after that the embedded protocol does the same.
    const std::vector<std::string> one_to_two = {
        migrate_line(assay_type(1), assay_type(2)), info_line("assay", fixtures::assay_id, 6),
        migrate_line(common_type(6), common_type(7)), migrate_line(protocol_type(1), protocol_type(2)),
        info_line("protocol", fixtures::protocol_id, 6), migrate_line(common_type(6), common_type(7))};
    const std::vector<std::string> two_to_three = {
        migrate_line(assay_type(2), assay_type(3)), info_line("assay", fixtures::assay_id, 7),
        migrate_line(common_type(7), common_type(8)), migrate_line(protocol_type(2), protocol_type(3)),
        info_line("protocol", fixtures::protocol_id, 7), migrate_line(common_type(7), common_type(8))};
    // The common part goes from 6 to 7 and from 7 to 8 in the first two steps and stays at 8 in
    // the last one. That step therefore has four lines instead of six.
    const std::vector<std::string> three_to_four = {
        migrate_line(assay_type(3), assay_type(4)), info_line("assay", fixtures::assay_id, 8),
        migrate_line(protocol_type(3), protocol_type(4)), info_line("protocol", fixtures::protocol_id, 8)};
    struct Case
    {
        int version;
        std::vector<std::string> lines;
    };
    // A document enters the chain at its own version and runs the steps from there: version 1
    // gives 6 + 6 + 4 = 16 lines, version 2 gives 10, version 3 gives 4, and the current version
    // gives none.
    const Case cases[] = {{1, joined({one_to_two, two_to_three, three_to_four})},
                          {2, joined({two_to_three, three_to_four})},
                          {3, three_to_four},
                          {4, {}}};
    const std::string table = fixtures::table_module("00000000-0000-4000-8000-000000000a40", "urn.t", "[]", "[]");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        const auto stored =
            fixtures::read_document<fixtures::KelvantAssayVersions>(fixtures::assay_text(c.version, table));
        const AssayV4 current = fixtures::expect_chain_lift(stored, assays::run_kelvant_assay_migration_chain, c.lines);
        // A document of version 4 passes no step, so neither the assay nor its protocol may report
        // a migration. For the older versions both must.
        EXPECT_EQ(current.common->was_migrated(), c.version != 4);
        EXPECT_EQ(current.protocol.was_migrated(), c.version != 4);
        fixtures::expect_fixture_heads(current);
    }
}

} // namespace kelvant_assay_migrations_test
