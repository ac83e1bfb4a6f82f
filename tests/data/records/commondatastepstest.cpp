// The common-data steps that every record family's version steps use, with
// their one "Migrate" line each, and the info lines of the record steps.

#include "migrationtesthelpers.h"
#include "pimroserecordtesthelpers.h"

#include "data/assay/pimrose/pimroseassayversions.h"
#include "data/commondatasteps.h"
#include "data/protocol/pimrose/pimroseprotocolversions.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace common_data_steps_test {

namespace records = orv::test::pimrose_records;
namespace record = orv::foundation::data::record;
namespace common = orv::foundation::data::common;
namespace assays = ::data::assay::pimrose;
namespace protocols = ::data::protocol::pimrose;

using records::MigrationLogs;
using records::module_id;
using records::same_modules;

// Versions count from 1 and variant alternatives from 0, so version 3 is alternative 2. This
// relies on the variant listing the assay versions in rising order without gaps.
template <int Version>
using GoldenAssay = std::variant_alternative_t<Version - 1, assays::PimroseAssayVersions::variant_type>;

// The common part of the golden assay of `Version`, whose modules hold every
// kind of list `Version`.
template <int Version>
auto golden_common()
{
    // The file name follows from the version, for example pimrose_assay_v4.json for 4. The
    // std::get below throws if the file was read as another version than its name says.
    const auto read = assays::read_pimrose_assay_json(
        records::golden_text("pimrose_assay_v" + std::to_string(Version) + ".json"));
    // Not an ASSERT, since a fatal assertion can only return from a void function. After a failed
    // read the default common data is returned, to give the caller a value of the right type.
    EXPECT_TRUE(read.has_value());
    return read ? std::get<GoldenAssay<Version>>(read->as_variant()).common.value
                : GoldenAssay<Version>().common.value;
}

// Runs one step on golden data and checks its log line, the carried fields and the modules.
// ModulesUnchanged tells whether the module contents must come through equal; when it is false,
// just their number, order and ids are compared.
template <int Version, bool ModulesUnchanged, typename Step>
void expect_common_step(Step step)
{
    SCOPED_TRACE(Version);
    const auto input = golden_common<Version>();
    const auto kept = input;
    // With an empty list the module loop below would pass without comparing anything.
    ASSERT_FALSE(input.modules.empty());

    // Created after the golden file has been read, so that the count of one message is about the
    // step alone.
    MigrationLogs logs;
    const auto lifted = step(input);
    const auto messages = logs.capture().messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].logger, "orv.foundation");
    EXPECT_EQ(messages[0].level, spdlog::level::debug);
    // For version 4 the expected line runs from v4::CommonData to v5::CommonData, with the full
    // namespace on both sides.
    const std::string from_name = "orv::foundation::data::common::v" + std::to_string(Version) + "::CommonData";
    const std::string to_name = "orv::foundation::data::common::v" + std::to_string(Version + 1) + "::CommonData";
    EXPECT_EQ(messages[0].text, "Migrate " + from_name + " -> " + to_name);

    EXPECT_EQ(lifted.id, input.id);
    EXPECT_EQ(lifted.last_modified, input.last_modified);
    EXPECT_EQ(lifted.type, input.type);
    EXPECT_EQ(lifted.generator, input.generator);
    // Chosen at compile time from the members the two types have. If the input already has the
    // creation time, both times are carried over; if the output alone has it, both are derived
    // from the last change; if neither has it, there is nothing to compare. The branches not
    // chosen are not instantiated, so they may name members that a version lacks.
    if constexpr (requires { input.created; }) {
        EXPECT_EQ(lifted.last_user_modified, input.last_user_modified);
        EXPECT_EQ(lifted.created, input.created);
    } else if constexpr (requires { lifted.created; }) {
        // Before version 5 there were no such times: both start at the last change.
        EXPECT_EQ(lifted.last_user_modified, input.last_modified);
        EXPECT_EQ(lifted.created, input.last_modified);
    }
    // The mark belongs to the result alone: the step returns a new record and leaves its input
    // unmarked.
    EXPECT_TRUE(lifted.was_migrated());
    EXPECT_FALSE(input.was_migrated());
    // Fatal, because the loop uses one index for both lists.
    ASSERT_EQ(lifted.modules.size(), input.modules.size());
    for (std::size_t i = 0; i < input.modules.size(); ++i)
        EXPECT_EQ(module_id(lifted.modules[i]), module_id(input.modules[i])) << i;
    if constexpr (ModulesUnchanged)
        EXPECT_TRUE(same_modules(input.modules, lifted.modules));
    EXPECT_EQ(input, kept);
}

// The second template argument is true for the steps from versions 2, 3 and 5, which must hand on
// equal modules. A new step needs a line here with its own choice.
TEST(CommonDataSteps, EachStepLiftsOneVersionWithOneLine)
{
    expect_common_step<1, false>(data::migrate_common_data_v1_to_v2);
    expect_common_step<2, true>(data::migrate_common_data_v2_to_v3);
    expect_common_step<3, true>(data::migrate_common_data_v3_to_v4);
    expect_common_step<4, false>(data::migrate_common_data_v4_to_v5);
    expect_common_step<5, true>(data::migrate_common_data_v5_to_v6);
    expect_common_step<6, false>(data::migrate_common_data_v6_to_v7);
    expect_common_step<7, false>(data::migrate_common_data_v7_to_v8);
}

TEST(CommonDataSteps, AMarkedInputStaysMarked)
{
    common::v5::CommonData input;
    input.migrated = true;
    MigrationLogs logs;
    EXPECT_TRUE(data::migrate_common_data_v5_to_v6(input).was_migrated());
}

// The info line of a record step: the id as 36 lower-case characters, the
// version as the text of the record's own "base_version".
template <typename Record, typename Log>
std::string migration_line(const Record& record, Log log)
{
    // The capture has to exist before the log call, or the line would be missed.
    MigrationLogs logs;
    log(record);
    const auto messages = logs.capture().messages();
    EXPECT_EQ(messages.size(), 1u);
    // The count check above does not end the function, so this guard keeps the index below from
    // reaching into an empty list.
    if (messages.empty())
        return {};
    EXPECT_EQ(messages[0].logger, "app");
    EXPECT_EQ(messages[0].level, spdlog::level::info);
    return messages[0].text;
}

// Record appears in no parameter and must be named by the caller, while Log is deduced.
template <typename Record, typename Log>
std::string line_of_record_with_fixed_id(Log log)
{
    Record record;
    // The id is given in upper case and the expected lines have it in lower case, so the test also
    // covers how the id is turned into text.
    record.common->id = *record::parse_uuid_text("0123ABCD-4567-4ABC-8DEF-0123456789AB");
    return migration_line(record, log);
}

// Expands to one call for each index, so nine indices give nine lines. Elements of a braced list
// are evaluated from left to right, which keeps the lines in the order of the alternatives. The
// log callable must be generic, as each call passes another record type.
template <typename Document, typename Log, std::size_t... I>
std::vector<std::string> migration_lines(Log log, std::index_sequence<I...>)
{
    return {line_of_record_with_fixed_id<std::variant_alternative_t<I, typename Document::variant_type>>(log)...};
}

TEST(CommonDataSteps, RecordStepsLogTheIdAndTheBaseVersion)
{
    const auto assay_lines = migration_lines<assays::PimroseAssayVersions>(
        [](const auto& record) { data::log_assay_migration(record); }, std::make_index_sequence<9>());
    std::vector<std::string> expected;
    // The printed number is the record's own text and not its place in the variant: the ninth
    // assay alternative prints 1.
    for (const char* base : {"1", "2", "3", "4", "5", "6", "7", "8", "1"})
        expected.push_back(std::string("Migrating assay 0123abcd-4567-4abc-8def-0123456789ab from version ") + base);
    EXPECT_EQ(assay_lines, expected);

    const auto protocol_lines = migration_lines<protocols::PimroseProtocolVersions>(
        [](const auto& record) { data::log_protocol_migration(record); }, std::make_index_sequence<8>());
    expected.clear();
    // Here the sixth alternative prints 7, the seventh 8 and the eighth 1, so a number computed
    // from the index would fail.
    for (const char* base : {"1", "2", "3", "4", "5", "7", "8", "1"})
        expected.push_back(std::string("Migrating protocol 0123abcd-4567-4abc-8def-0123456789ab from version ")
                           + base);
    EXPECT_EQ(protocol_lines, expected);

    protocols::v6::PimroseProtocolData nil_protocol;
    // A nil id is still written out at full length, not left empty.
    nil_protocol.common->id = boost::uuids::uuid{};
    EXPECT_EQ(migration_line(nil_protocol, [](const auto& record) { data::log_protocol_migration(record); }),
              "Migrating protocol 00000000-0000-0000-0000-000000000000 from version 7");
}

} // namespace common_data_steps_test
