// The common records of every version: golden documents read and written,
// lifted to version 8 and split into the current protocol and assay records.

#include "foundation/data/common/commonmigrations.h"
#include "foundation/data/common/commonprotocoldata.h"
#include "foundation/data/record/codec.h"
#include "foundation/logging/logger.h"

#include "tests/support/logcapture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace data = orv::foundation::data;
namespace common = orv::foundation::data::common;
namespace record = orv::foundation::data::record;
namespace m1 = orv::foundation::data::module::v1;
namespace m3 = orv::foundation::data::module::v3;
namespace m4 = orv::foundation::data::module::v4;
using orv::foundation::util::JsonValue;

// The check is not fatal: a missing or empty file is reported here by name, and the empty text is
// still returned to the caller.
std::string golden_text(const std::string& name)
{
    std::ifstream file(std::string(ORV_RECORDS_GOLDEN_DIR) + "/" + name);
    std::ostringstream text;
    text << file.rdbuf();
    EXPECT_FALSE(text.str().empty()) << name;
    return text.str();
}

// The golden document in the written form: compact, without the never
// written "migrated".
std::string normalised(const std::string& text)
{
    JsonValue root = *JsonValue::parse(text);
    // Removes the member at the top level only. The other members keep their order, which matters
    // because expect_round_trip compares whole texts.
    std::erase_if(root.as_object(), [](const JsonValue::Member& m) { return m.first == "migrated"; });
    return record::to_json_text(root);
}

// The "module_id" tags of a written record, in order.
std::vector<std::string> module_kinds(const std::string& written)
{
    std::vector<std::string> kinds;
    // Works on the written text, so that records of different versions can be compared although
    // their module types differ.
    const JsonValue root = *JsonValue::parse(written);
    for (const JsonValue& module : root.find("modules")->as_array())
        kinds.push_back(module.find("module_id")->as_string());
    return kinds;
}

// A failed read is recorded with the file name and the reader's error, and a default record is
// returned in its place, so callers never dereference an empty result.
template <typename Record>
Record read_golden(const std::string& name)
{
    const auto result = record::read_json_text<Record>(golden_text(name));
    EXPECT_TRUE(result.has_value()) << name << ": " << (result ? "" : result.error());
    return result ? *result : Record{};
}

// Checks both directions: the record must write the golden text, and the written text must read
// back to an equal record. The second check catches a value that is written but not read again.
// The fatal assertion leaves just this helper, so the documents after it are still tested.
template <typename Record>
void expect_round_trip(const std::string& name)
{
    const Record read = read_golden<Record>(name);
    // The flag tells of a migration done in memory, so a record fresh from reading must not carry
    // it, even if its document has a "migrated" member.
    EXPECT_FALSE(read.was_migrated()) << name;
    const auto written = record::write_json_text(read);
    ASSERT_TRUE(written.has_value()) << written.error();
    EXPECT_EQ(*written, normalised(golden_text(name))) << name;
    EXPECT_EQ(*record::read_json_text<Record>(*written), read) << name;
}

TEST(CommonRecords, GoldenDocumentsOfEveryVersionReadAndWriteBack)
{
    expect_round_trip<common::v1::CommonData>("common_v1.json");
    expect_round_trip<common::v2::CommonData>("common_v2.json");
    expect_round_trip<common::v3::CommonData>("common_v3.json");
    expect_round_trip<common::v4::CommonData>("common_v4.json");
    expect_round_trip<common::v5::CommonData>("common_v5.json");
    expect_round_trip<common::v6::CommonData>("common_v6.json");
    expect_round_trip<common::v7::CommonData>("common_v7.json");
    expect_round_trip<common::v8::CommonData>("common_v8.json");
    expect_round_trip<common::v1::CommonProtocolData>("common_protocol_data.json");
    expect_round_trip<common::v1::CommonAssayData>("common_assay_data.json");
}

TEST(CommonRecords, ReadValuesOfTheHead)
{
    const auto v5 = read_golden<common::v5::CommonData>("common_v5.json");
    EXPECT_EQ(record::uuid_text(v5.id), "00000000-0000-4000-8000-000000000005");
    // Times are written with six decimals, also when the fraction is zero, as in the next line.
    EXPECT_EQ(record::serialize_time_text(v5.last_modified), "2026-06-05 12:00:00.123456");
    EXPECT_EQ(record::serialize_time_text(v5.created), "2025-01-01 00:00:00.000000");
    EXPECT_EQ(v5.type, common::v1::Type::Kelvant);
    EXPECT_EQ(v5.generator.version, "2026.6.0.5");
    const auto assay = read_golden<common::v1::CommonAssayData>("common_assay_data.json");
    EXPECT_EQ(static_cast<int>(assay.type), 7);
    ASSERT_TRUE(assay.blobs.has_value());
    // An empty list in the document stays a present, empty list, while a list that the document
    // lacks stays absent. The two must not be merged, or the record would no longer write back the
    // text it came from.
    EXPECT_TRUE(assay.blobs->empty());
    EXPECT_FALSE(assay.tables.has_value());
}

TEST(CommonRecords, ModuleListErrorsNameTheKind)
{
    // The cell true fits none of the three cell types, so the message nests from the field through
    // the module's tag and its items down to one reason per type. The tests compare whole
    // messages, so any change of wording, even of a misspelt word, shows up here.
    const std::string bad_module = R"({"base_version": "1", "modules": [{"module_id": "Table", "items": [[true]]}]})";
    EXPECT_EQ(record::read_json_text<common::v1::CommonData>(bad_module).error(),
              "Failed to parse field 'modules': Could not parse tagged union with discrimininator module_id "
              "'Table': Failed to parse field 'items': Could not parse the variant. Each of the possible "
              "alternatives failed for the following reasons: \n1) Could not cast to string.\n"
              "2) Could not cast to int.\n3) Could not cast to double.");
    // An unknown tag is answered with the list of tags that this version accepts, so a new module
    // kind in version 1 would change the expected text.
    EXPECT_EQ(record::read_json_text<common::v1::CommonData>(
                  R"({"modules": [{"module_id": "WorkflowSteps"}]})").error(),
              "Failed to parse field 'modules': Could not parse tagged union, could not match module_id "
              "'WorkflowSteps'. The following tags are allowed: PimroseReadoutConfig, Blob, "
              "CuvetteMultiReadoutWorkflow, KineticConfig, ListOfTablesWithMeta, RestrictionPolicy, "
              "SimpleWorkflow, Table, Text");
    // An explicit null is an error, whereas a document without the field is accepted, as the short
    // documents in TimeTextsAndTypes show.
    EXPECT_EQ(record::read_json_text<common::v8::CommonData>(R"({"modules": null})").error(),
              "Failed to parse field 'modules': Could not cast to array!");
    // Reading does not stop at the first fault. All five bad fields are reported in one numbered
    // list, and the two faults inside the module are indented under the fifth. The type is refused
    // here because it is a bare number and not a string.
    const std::string nested = R"({"base_version": "7", "id": "x", "type": 3, "created": "2026-13-01 00:00",
        "modules": [{"module_id": "Text", "urn": 1, "content": false}]})";
    EXPECT_EQ(record::read_json_text<common::v8::CommonData>(nested).error(),
              "Found 5 errors:\n"
              "1) Failed to parse field 'base_version': Literal does not support string '7'. The following "
              "strings are supported: '8'.\n"
              "2) Failed to parse field 'id': Invalid UUID string at position 0: hex digit expected\n"
              "3) Failed to parse field 'type': Could not cast to string.\n"
              "4) Failed to parse field 'created': Could not parse input '2026-13-01 00:00' as timepoint\n"
              "5) Failed to parse field 'modules': Could not parse tagged union with discrimininator module_id "
              "'Text': Found 2 errors:\n"
              "    1) Failed to parse field 'urn': Could not cast to string.\n"
              "    2) Failed to parse field 'content': Could not cast to string.");
}

TEST(CommonRecords, TimeTextsAndTypes)
{
    // The document holds this one field; the others are left to their defaults, so a failure can
    // only concern the time text.
    const auto read_time = [](const std::string& text) {
        return record::read_json_text<common::v5::CommonData>(R"({"created": ")" + text + R"("})");
    };
    // Seconds may be left out on reading and are filled with zero; the written form has them.
    EXPECT_EQ(record::serialize_time_text(read_time("2026-06-01 12:00")->created), "2026-06-01 12:00:00.000000");
    // 2028 is a leap year and 2026 is not, so 29 February is accepted here and refused below. Hour
    // 24 and a date without a time are refused as well.
    EXPECT_TRUE(read_time("2028-02-29 12:00:00").has_value());
    for (const char* bad : {"2026-02-29 12:00:00", "2026-06-01 24:00:00", "2026-06-01"})
        EXPECT_EQ(read_time(bad).error(),
                  std::string("Failed to parse field 'created': Could not parse input '") + bad + "' as timepoint");
    const auto type_of = [](const std::string& text) {
        return record::read_json_text<common::v1::CommonData>(R"({"type": ")" + text + R"("})");
    };
    EXPECT_EQ(type_of("Kelvant")->type, common::v1::Type::Kelvant);
    // A text made of digits is taken as the number of the type: "3" gives Sorvik, and "7" is kept
    // as 7.
    EXPECT_EQ(type_of("3")->type, common::v1::Type::Sorvik);
    EXPECT_EQ(static_cast<int>(type_of("7")->type), 7);
    // A text that is neither a known name nor a number ends in the numeric conversion, whose own
    // failure text, "stoi", is all that the message gives.
    EXPECT_EQ(type_of("pimrose").error(), "Failed to parse field 'type': stoi");
}

TEST(CommonRecords, NewIdentityKeepsCreationTimes)
{
    common::v5::CommonData first;
    const common::v5::CommonData second;
    EXPECT_NE(first.id, second.id);
    // All three times start at the epoch, so a time that set_new_id() renews is clearly later. No
    // waiting and no comparison of two nearby clock readings is needed.
    first.created = first.last_user_modified = first.last_modified = record::TimePoint{};
    const auto old_id = first.id;
    first.set_new_id();
    EXPECT_NE(first.id, old_id);
    EXPECT_GT(first.last_modified, record::TimePoint{});
    // A new identity renews the id and last_modified, while the time of creation and that of the
    // last user edit stay as they were.
    EXPECT_EQ(first.created, record::TimePoint{});
    EXPECT_EQ(first.last_user_modified, record::TimePoint{});
}

TEST(CommonRecords, AbsentListsAreLeftOut)
{
    common::v1::CommonProtocolData protocol;
    const JsonValue written = *JsonValue::parse(*record::write_json_text(protocol));
    std::vector<std::string> keys;
    for (const auto& member : written.as_object())
        keys.push_back(member.first);
    // The comparison covers the order of the keys too. A default record has none of its optional
    // lists, and these are missing from the text altogether instead of being written as null or
    // [].
    EXPECT_EQ(keys, (std::vector<std::string>{"base_version", "id", "last_modified", "last_user_modified",
                                              "created", "type", "generator"}));
}

// Raises the foundation logger to debug level while a test runs.
class MigrationTest : public ::testing::Test
{
protected:
    // The migration steps log at debug level, which a logger set to a higher level would drop, and
    // every count of lines would then be zero.
    void SetUp() override
    {
        m_logger = orv::foundation::logging::detail::logger(log_c_foundation());
        m_level = m_logger->level();
        m_logger->set_level(spdlog::level::debug);
    }
    // The logger is shared with the rest of the process, so the saved level is put back for the
    // tests that follow.
    void TearDown() override { m_logger->set_level(m_level); }

    // Counts all migration lines captured so far, so a caller that wants those of one migration
    // takes the difference of two counts.
    int migrate_lines() const { return m_capture.count(spdlog::level::debug, "Migrate "); }

    orv::test::LogCapture m_capture;

private:
    std::shared_ptr<spdlog::logger> m_logger;
    spdlog::level::level_enum m_level = spdlog::level::info;
};

// Lifts one golden document to version 8 and compares what must survive unchanged: id,
// last_modified, type, generator and the order of the module kinds. Since last_modified is among
// them, a migration does not count as a modification. The line counter comes in as a callable
// because this free function has no access to the fixture.
template <typename Record>
void expect_lifted(const std::string& name, int steps, const std::function<int()>& lines)
{
    const Record stored = read_golden<Record>(name);
    // Taken after the read, so that the difference covers the migration alone.
    const int before = lines();
    const common::v8::CommonData lifted = data::migrate_to<common::v8::CommonData>(stored);
    EXPECT_EQ(lines() - before, steps) << name;
    // The flag is set by an actual step: a version 8 document passes through with zero steps and
    // stays unmarked.
    EXPECT_EQ(lifted.was_migrated(), steps > 0) << name;
    EXPECT_EQ(lifted.id, stored.id);
    EXPECT_EQ(lifted.last_modified, stored.last_modified);
    EXPECT_EQ(lifted.type, stored.type);
    EXPECT_EQ(lifted.generator, stored.generator);
    EXPECT_EQ(module_kinds(*record::write_json_text(lifted)), module_kinds(*record::write_json_text(stored)))
        << name;
}

TEST_F(MigrationTest, EveryVersionReachesVersionEightWithOneLogLinePerStep)
{
    const auto lines = [this] { return migrate_lines(); };
    // The number of steps is 8 minus the stored version, so version 1 takes seven and version 8
    // none. A new version adds one to each of these numbers.
    expect_lifted<common::v1::CommonData>("common_v1.json", 7, lines);
    expect_lifted<common::v2::CommonData>("common_v2.json", 6, lines);
    expect_lifted<common::v3::CommonData>("common_v3.json", 5, lines);
    expect_lifted<common::v4::CommonData>("common_v4.json", 4, lines);
    expect_lifted<common::v5::CommonData>("common_v5.json", 3, lines);
    expect_lifted<common::v6::CommonData>("common_v6.json", 2, lines);
    expect_lifted<common::v7::CommonData>("common_v7.json", 1, lines);
    expect_lifted<common::v8::CommonData>("common_v8.json", 0, lines);
    // Versions 1 to 6 each pass through this step once, which makes six; version 7 starts behind
    // it and version 8 needs no step.
    EXPECT_EQ(m_capture.count(spdlog::level::debug, "Migrate orv::foundation::data::common::v6::CommonData -> "
                                                    "orv::foundation::data::common::v7::CommonData"),
              6);
}

TEST_F(MigrationTest, VersionOneModulesReachVersionEight)
{
    const auto stored = read_golden<common::v1::CommonData>("common_v1.json");
    const auto lifted = data::migrate_to<common::v8::CommonData>(stored);
    // Both of these times are filled from the stored last_modified and not from the clock, so an
    // old document does not look newly created.
    EXPECT_EQ(lifted.last_user_modified, stored.last_modified);
    EXPECT_EQ(lifted.created, stored.last_modified);
    // The field is written as a JSON string, so the quotation marks belong to the expected text.
    EXPECT_EQ(*record::write_json_text(lifted.base_version), "\"8\"");

    // at() throws for a missing module and std::get for another kind, so a module that moved or
    // was not lifted ends the test here. The reference stays valid as long as lifted does.
    const auto& workflow = std::get<m3::CuvetteMultiReadoutWorkflow>(lifted.modules.at(2));
    EXPECT_TRUE(workflow.with_dilution);
    EXPECT_EQ(workflow.readout_count, 3);
    EXPECT_EQ(workflow.evaluation_formula.text, "A-B");
    // The lift carries over the formula's text and invents nothing else: no urn, and all three
    // corrections switched off.
    EXPECT_TRUE(workflow.evaluation_formula.urn.empty());
    EXPECT_FALSE(workflow.evaluation_formula.use_blank_correction || workflow.evaluation_formula.use_dilution
                 || workflow.evaluation_formula.use_concentration);

    const auto& table = std::get<m4::Table>(lifted.modules.at(7));
    ASSERT_EQ(table.items.size(), 2u);
    // The first row holds a text, an integer and a fraction, and each plain cell becomes the value
    // type that fits it: "S1", 3 and 0.5.
    EXPECT_EQ(std::get<orv::foundation::data::v1::StringValue>(*table.items[0][0]).value, "S1");
    EXPECT_EQ(std::get<orv::foundation::data::v1::Int32Value>(*table.items[0][1]).value, 3);
    const auto& number = std::get<orv::foundation::data::v2::DoubleValue>(*table.items[0][2]);
    EXPECT_EQ(number.value.value, 0.5);
    // Stored numbers came without a format, so the lifted value has none instead of a made-up
    // default.
    EXPECT_FALSE(number.number_spec.has_value());
    // An empty cell stays empty and keeps its place, so the cells after it do not shift.
    EXPECT_FALSE(table.items[1][0].has_value());
    // A double with a whole value stays a double: 2.0 must not turn into an Int32Value.
    EXPECT_EQ(std::get<orv::foundation::data::v2::DoubleValue>(*table.items[1][2]).value.value, 2.0);

    const auto& lists = std::get<m1::ListOfTablesWithMeta>(lifted.modules.at(4));
    // This kind has the same type in both versions, so the two modules can be compared directly
    // and must be equal.
    EXPECT_EQ(lists, std::get<m1::ListOfTablesWithMeta>(stored.modules.at(4)));
}

TEST_F(MigrationTest, RegressionWorkflowsGainBoundlessParametersAndUnitWeights)
{
    const auto stored = read_golden<common::v2::CommonData>("common_v2.json");
    const auto lifted = data::migrate_to<common::v8::CommonData>(stored);
    const auto& workflow = std::get<m3::CuvetteRegressionWorkflow>(lifted.modules.at(4));
    EXPECT_EQ(workflow.weight_mode, m1::FittingWeightMode::Unit);
    EXPECT_EQ(workflow.fitting_method, m1::FittingAlgorithm::FourPL);
    EXPECT_EQ(workflow.concentration_unit, "ng/ml");
    ASSERT_EQ(workflow.fitting_parameters.size(), 3u);
    const auto& slope = workflow.fitting_parameters[0];
    EXPECT_EQ(std::get<orv::foundation::data::v1::DoubleValue>(*slope.value).value.value, 1.5);
    // The bounds are absent, not zero. A zero would be a real limit and would restrict a parameter
    // that had none.
    EXPECT_FALSE(slope.lower_bound || slope.upper_bound);
    // A kind without a name becomes Base; a list of numbers stays a list.
    EXPECT_EQ(workflow.fitting_parameters[1].type, m1::FittingParameter::Type::Base);
    EXPECT_EQ(std::get<orv::foundation::data::v1::DoubleVectorValue>(*workflow.fitting_parameters[1].value).value,
              (std::vector<orv::foundation::data::detail::SerializableDouble>{1.0, 2.0}));
    // A parameter without a value keeps its entry in the list, so the count of three above still
    // holds.
    EXPECT_FALSE(workflow.fitting_parameters[2].value.has_value());
    // Standards: a v3 table whose integer cell became an Int32Value.
    ASSERT_EQ(workflow.standards.items.size(), 2u);
    // The cells hold the v1 DoubleValue here, unlike the m4 table of
    // VersionOneModulesReachVersionEight with its v2 values. A table nested in this workflow keeps
    // the older cell type even in a version 8 record.
    EXPECT_EQ(std::get<orv::foundation::data::v1::DoubleValue>(*workflow.standards.items[0][0]).value.value, 1.5);
    EXPECT_EQ(std::get<orv::foundation::data::v1::Int32Value>(*workflow.standards.items[1][0]).value, 2);
}

TEST_F(MigrationTest, AnnotatedFormulasGetFreshIdentifiers)
{
    const auto stored = read_golden<common::v4::CommonData>("common_v4.json");
    // The same input is migrated twice, so any difference between the results comes from the
    // migration itself.
    const auto first = data::Migrator<common::v4::CommonData>::migrate(stored);
    const auto second = data::Migrator<common::v4::CommonData>::migrate(stored);
    const auto& a = std::get<m3::CuvetteMultiReadoutWorkflow>(first.modules.at(1));
    const auto& b = std::get<m3::CuvetteMultiReadoutWorkflow>(second.modules.at(1));
    EXPECT_NE(a.evaluation_formula.id, b.evaluation_formula.id);
    auto same = b;
    // With the identifier made equal, the comparison of the whole workflows shows that it was
    // their one difference.
    same.evaluation_formula.id = a.evaluation_formula.id;
    EXPECT_EQ(a, same);
    EXPECT_TRUE(first.was_migrated());
    EXPECT_EQ(read_golden<common::v4::CommonData>("common_v4.json").id, stored.id); // the input is unchanged
}

TEST(CommonData, SplitsVersionEightIntoProtocolAndAssayRecords)
{
    const auto v8 = read_golden<common::v8::CommonData>("common_v8.json");
    const auto protocol = data::to_common_protocol_data(v8);
    EXPECT_TRUE(protocol.was_migrated());
    EXPECT_EQ(protocol.id, v8.id);
    EXPECT_EQ(protocol.created, v8.created);
    // Lists in the split records are optional, so presence is checked before the content is used.
    ASSERT_TRUE(protocol.texts.has_value());
    ASSERT_EQ(protocol.texts->size(), 2u);
    // The texts stand at positions 3 and 5 among the mixed modules. The split gathers them in one
    // list and keeps their order.
    EXPECT_EQ(protocol.texts->at(0), std::get<m1::Text>(v8.modules.at(3)));
    EXPECT_EQ(protocol.texts->at(1), std::get<m1::Text>(v8.modules.at(5)));
    EXPECT_EQ(protocol.tables->size(), 1u);
    EXPECT_EQ(protocol.assay_validations->size(), 1u);
    EXPECT_EQ(protocol.workflow_steps->size(), 1u);
    EXPECT_EQ(protocol.restriction_policies->size(), 1u);
    EXPECT_EQ(protocol.blobs->size(), 1u);
    // The split does not make up a verification: neither the mark nor its colour is set.
    EXPECT_FALSE(protocol.verified || protocol.verification_color);

    const auto assay = data::to_common_assay_data(v8);
    EXPECT_TRUE(assay.was_migrated());
    EXPECT_EQ(assay.texts->size(), 2u);
    EXPECT_EQ(assay.tables->size(), 1u);
    EXPECT_EQ(assay.blobs->size(), 1u);
    const auto written = *record::write_json_text(assay);
    // The split records count their versions from "1" again, independently of the version 8 they
    // come from.
    EXPECT_TRUE(written.starts_with(R"({"base_version":"1",)")) << written;
    // The assay record takes over the texts, tables and blobs, but no assay validations, although
    // version 8 holds one.
    EXPECT_EQ(written.find("assay_validations"), std::string::npos);

    // Without modules the lists are absent, not empty, so they also stay out of the written text,
    // as AbsentListsAreLeftOut checks.
    const auto empty = data::to_common_protocol_data(common::v8::CommonData{});
    EXPECT_FALSE(empty.assay_validations || empty.blobs || empty.restriction_policies || empty.tables
                 || empty.texts || empty.workflow_steps);
}

} // namespace

namespace {

// A bounded random loop in place of a fuzz target: damaged documents give a
// result or an error text, never an exception or a crash.
TEST(CommonRecords, DamagedDocumentsNeverThrow)
{
    const std::string original = golden_text("common_v8.json");
    // The seed is fixed and the numbers are used through plain remainders, not through library
    // distributions whose results may differ. Each run therefore damages the document in the same
    // way, and a failure can be repeated.
    std::mt19937 random(20260601);
    // Holds the signs of JSON syntax, digits, the letters of true, false and null, and the two
    // UTF-8 bytes of one letter. As single bytes are inserted, broken UTF-8 sequences occur too.
    const std::string alphabet = "{}[]\",:0123456789.-+eEtrufalsn \\u\xC3\xA4";
    int failures = 0;
    for (int round = 0; round < 1500; ++round) {
        std::string text = original;
        const int edits = 1 + static_cast<int>(random() % 4);
        for (int i = 0; i < edits; ++i) {
            // The remainder needs a text that is not empty. Four edits take away at most 32
            // characters, far less than this document with its many modules has.
            const std::size_t at = random() % text.size();
            switch (random() % 3) {
            case 0: text[at] = alphabet[random() % alphabet.size()]; break;
            // Near the end fewer than the drawn number of characters may be left; erase() then
            // stops at the end of the text.
            case 1: text.erase(at, 1 + random() % 8); break;
            default: text.insert(at, 1, alphabet[random() % alphabet.size()]); break;
            }
        }
        EXPECT_NO_THROW({
            const auto result = record::read_json_text<common::v8::CommonData>(text);
            if (!result) {
                ++failures;
                EXPECT_FALSE(result.error().empty());
            }
        });
    }
    // Guards the loop against proving nothing: if no damaged document were refused, the check of
    // the error texts would never have run.
    EXPECT_GT(failures, 0);
}

} // namespace
