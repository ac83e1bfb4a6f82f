// Undecided protocol documents: the golden documents of every version read
// and lifted to the current record with their log lines, the written form of
// the current record, the texts of bad documents, and the defaults of a
// document that holds only its version.

#include "migrationtesthelpers.h"
#include "pimroserecordtesthelpers.h"

#include "data/commondatasteps.h"
#include "data/protocol/undecided/undecidedprotocolmigrations.h"
#include "data/protocol/undecided/undecidedprotocolserializer.h"
#include "data/protocol/undecided/undecidedprotocolversions.h"
#include "foundation/util/timepoint.h"

#include <gtest/gtest.h>

#include <boost/uuid/uuid.hpp>

#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

namespace undecided_protocol_test {

namespace records = orv::test::pimrose_records;
namespace record = orv::foundation::data::record;
namespace common = orv::foundation::data::common;
namespace modules = orv::foundation::data::module;
namespace undecided = ::data::protocol::undecided;

using Current = undecided::v3::UndecidedProtocolData;
using UndecidedSerializer = orv::foundation::data::Serializer<Current>;

std::string undecided_golden(int version)
{
    return records::golden_text("undecided_protocol_v" + std::to_string(version) + ".json");
}

record::TimePoint time_of(const std::string& text)
{
    const auto time = orv::foundation::util::deserialize_timepoint(text);
    EXPECT_TRUE(time.has_value()) << text;
    return time.value_or(record::TimePoint{});
}

boost::uuids::uuid uuid_of(const std::string& text)
{
    const auto id = record::parse_uuid_text(text);
    EXPECT_TRUE(id.has_value()) << text;
    return id.value_or(boost::uuids::uuid{});
}

// The error text that `deserialize` throws, or a note that it read.
std::string deserialize_error(const std::string& text)
{
    try {
        UndecidedSerializer::deserialize(text);
        return "(read)";
    } catch (const std::runtime_error& error) {
        return error.what();
    }
}

// The record as read, without lifting, to compare the lifted one against.
template <typename Record>
Record read_unlifted(const std::string& text)
{
    const auto read = record::read_versioned_document<undecided::UndecidedProtocolVersions>(text);
    EXPECT_TRUE(read.has_value()) << (read ? "" : read.error());
    const Record* held = read ? std::get_if<Record>(&read->as_variant()) : nullptr;
    EXPECT_NE(held, nullptr);
    return held ? *held : Record{};
}

struct LogLine
{
    std::string logger;
    spdlog::level::level_enum level;
    std::string text;
    bool operator==(const LogLine&) const = default;
};

std::ostream& operator<<(std::ostream& out, const LogLine& line)
{
    return out << line.logger << "/" << static_cast<int>(line.level) << ": " << line.text;
}

std::vector<LogLine> lines_of(records::MigrationLogs& logs)
{
    std::vector<LogLine> lines;
    for (const auto& message : logs.capture().messages())
        lines.push_back({message.logger, message.level, message.text});
    return lines;
}

const std::string v1_name = "data::protocol::undecided::v1::UndecidedProtocolData";
const std::string v2_name = "data::protocol::undecided::v2::UndecidedProtocolData";
const std::string v3_name = "data::protocol::undecided::v3::UndecidedProtocolData";

LogLine step_line(const std::string& from, const std::string& to)
{
    return {"orv.foundation", spdlog::level::debug, "Migrate " + from + " -> " + to};
}

LogLine protocol_line(const std::string& id, const std::string& version)
{
    return {"app", spdlog::level::info, "Migrating protocol " + id + " from version " + version};
}

// Every module of kind `Module` in stored order, or nothing when there is none.
template <typename Module, typename List>
std::optional<std::vector<Module>> modules_of_kind(const List& list)
{
    std::vector<Module> found;
    for (const auto& module : list)
        if (const auto* held = std::get_if<Module>(&module.as_variant()))
            found.push_back(*held);
    if (found.empty())
        return std::nullopt;
    return found;
}

// The kept kinds of a version-8 module list land in their lists, in order;
// the others are gone and a list without modules is absent.
void expect_kept_kinds(const common::v8::CommonData& source, const common::v1::CommonProtocolData& lifted)
{
    EXPECT_EQ(lifted.assay_validations, modules_of_kind<modules::v1::AssayValidation>(source.modules));
    EXPECT_EQ(lifted.blobs, modules_of_kind<modules::v1::Blob>(source.modules));
    EXPECT_EQ(lifted.restriction_policies, modules_of_kind<modules::v1::RestrictionPolicy>(source.modules));
    EXPECT_EQ(lifted.tables, modules_of_kind<modules::v4::Table>(source.modules));
    EXPECT_EQ(lifted.texts, modules_of_kind<modules::v1::Text>(source.modules));
    EXPECT_EQ(lifted.workflow_steps, modules_of_kind<modules::v1::WorkflowSteps>(source.modules));
    EXPECT_FALSE(lifted.verified.has_value());
    EXPECT_FALSE(lifted.verification_color.has_value());
}

template <typename Common>
void expect_same_head(const Common& source, const Current& lifted)
{
    EXPECT_EQ(lifted.common->id, source.id);
    EXPECT_EQ(lifted.common->last_modified, source.last_modified);
    EXPECT_EQ(lifted.common->last_user_modified, source.last_user_modified);
    EXPECT_EQ(lifted.common->created, source.created);
    EXPECT_EQ(lifted.common->type, source.type);
    EXPECT_EQ(lifted.common->generator, source.generator);
}

TEST(UndecidedProtocolRead, CurrentGoldenComesBackUnchanged)
{
    const std::string text = undecided_golden(3);
    records::MigrationLogs logs;
    const Current read = UndecidedSerializer::deserialize(text);
    EXPECT_TRUE(lines_of(logs).empty());

    // The document holds "migrated": true and "fresh": true; neither is taken.
    EXPECT_FALSE(read.was_migrated());
    EXPECT_FALSE(static_cast<bool>(read.fresh));
    EXPECT_EQ(read.common->id, uuid_of("5b1e0c2a-93f4-4d6e-8a7b-000000000003"));
    EXPECT_EQ(read.common->last_modified, time_of("2025-03-11 08:15:30.123453"));
    EXPECT_EQ(read.common->last_user_modified, time_of("2025-03-10 17:45:00.000003"));
    EXPECT_EQ(read.common->created, time_of("2024-12-02 06:00:00.999993"));
    EXPECT_EQ(read.common->type, common::v1::Type::Undecided);
    EXPECT_EQ(read.common->generator.name, "Undecided");
    EXPECT_EQ(read.common->generator.version, "2025.3.0.1");
    EXPECT_EQ(read.common->verified, std::optional<bool>(false));
    EXPECT_EQ(read.common->verification_color, std::optional<std::string>("#00ff00"));
    EXPECT_TRUE(read.starred);
    for (const bool present : {read.common->assay_validations.has_value(), read.common->blobs.has_value(),
                               read.common->restriction_policies.has_value(), read.common->tables.has_value(),
                               read.common->texts.has_value(), read.common->workflow_steps.has_value()})
        EXPECT_TRUE(present);

    // Written again it is the golden text without layout and without the two
    // in-memory markers.
    std::string expected = records::without_layout(text);
    for (const std::string marker : {"\"migrated\":true,", ",\"fresh\":true"}) {
        const auto at = expected.find(marker);
        ASSERT_NE(at, std::string::npos) << marker;
        expected.erase(at, marker.size());
    }
    EXPECT_EQ(UndecidedSerializer::serialize(read), expected);
}

TEST(UndecidedProtocolRead, Version1IsLiftedWithFiveLines)
{
    const std::string text = undecided_golden(1);
    const auto source = read_unlifted<undecided::v1::UndecidedProtocolData>(text);
    ASSERT_EQ(source.common->modules.size(), 14u);

    records::MigrationLogs logs;
    const Current lifted = UndecidedSerializer::deserialize(text);
    const std::string id = "5b1e0c2a-93f4-4d6e-8a7b-000000000001";
    const std::vector<LogLine> expected{
        step_line(v1_name, v2_name),
        protocol_line(id, "7"),
        step_line("orv::foundation::data::common::v7::CommonData", "orv::foundation::data::common::v8::CommonData"),
        step_line(v2_name, v3_name),
        protocol_line(id, "8"),
    };
    EXPECT_EQ(lines_of(logs), expected);

    EXPECT_TRUE(lifted.was_migrated());
    EXPECT_TRUE(lifted.starred);
    EXPECT_EQ(lifted.common->id, uuid_of(id));
    EXPECT_EQ(lifted.common->last_modified, time_of("2025-01-11 08:15:30.123451"));
    EXPECT_EQ(lifted.common->created, time_of("2024-10-02 06:00:00.999991"));
    expect_same_head(*source.common, lifted);
    // List 7 differs from list 8 only in the regression workflow, which is dropped.
    expect_kept_kinds(::data::migrate_common_data_v7_to_v8(*source.common), *lifted.common);
    ASSERT_TRUE(lifted.common->texts.has_value());
    EXPECT_EQ(lifted.common->texts->size(), 1u);
}

TEST(UndecidedProtocolRead, Version2IsLiftedWithTwoLines)
{
    const std::string text = undecided_golden(2);
    const auto source = read_unlifted<undecided::v2::UndecidedProtocolData>(text);
    ASSERT_EQ(source.common->modules.size(), 15u);

    records::MigrationLogs logs;
    const Current lifted = UndecidedSerializer::deserialize(text);
    const std::string id = "5b1e0c2a-93f4-4d6e-8a7b-000000000002";
    const std::vector<LogLine> expected{step_line(v2_name, v3_name), protocol_line(id, "8")};
    EXPECT_EQ(lines_of(logs), expected);

    EXPECT_TRUE(lifted.was_migrated());
    EXPECT_FALSE(lifted.starred);
    EXPECT_EQ(lifted.common->id, uuid_of(id));
    EXPECT_EQ(lifted.common->last_user_modified, time_of("2025-02-10 17:45:00.000002"));
    expect_same_head(*source.common, lifted);
    expect_kept_kinds(*source.common, *lifted.common);
    ASSERT_TRUE(lifted.common->texts.has_value());
    EXPECT_EQ(lifted.common->texts->size(), 2u);
}

TEST(UndecidedProtocolRead, ListsWithoutKeptModulesStayAbsent)
{
    const Current lifted = UndecidedSerializer::deserialize(
        R"({"derived_version": "2", "modules": [
            {"module_id": "SimpleWorkflow", "id": "00000000-0000-4000-8000-000000000001", "with_blank": true},
            {"module_id": "Text", "id": "00000000-0000-4000-8000-000000000002", "content": "kept"},
            {"module_id": "KineticConfig", "id": "00000000-0000-4000-8000-000000000003"}]})");
    ASSERT_TRUE(lifted.common->texts.has_value());
    ASSERT_EQ(lifted.common->texts->size(), 1u);
    EXPECT_EQ(lifted.common->texts->front().content, "kept");
    EXPECT_FALSE(lifted.common->assay_validations.has_value());
    EXPECT_FALSE(lifted.common->blobs.has_value());
    EXPECT_FALSE(lifted.common->restriction_policies.has_value());
    EXPECT_FALSE(lifted.common->tables.has_value());
    EXPECT_FALSE(lifted.common->workflow_steps.has_value());

    const Current empty = UndecidedSerializer::deserialize(R"({"derived_version": "1", "modules": []})");
    EXPECT_TRUE(empty.was_migrated());
    EXPECT_EQ(UndecidedSerializer::serialize(empty).find('['), std::string::npos);
}

// The steps carry the in-memory mark of a new protocol too, and leave their
// argument as it was.
TEST(UndecidedProtocolMigration, StepsCarryStarAndNewMark)
{
    undecided::v1::UndecidedProtocolData source;
    source.starred = true;
    source.fresh = true;
    const auto kept = source;
    records::MigrationLogs logs;
    const Current lifted = undecided::migrate_undecided_protocol_v1_step(source);
    EXPECT_TRUE(lifted.starred);
    EXPECT_TRUE(static_cast<bool>(lifted.fresh));
    EXPECT_TRUE(lifted.was_migrated());
    EXPECT_EQ(source, kept);

    undecided::v2::UndecidedProtocolData second;
    second.fresh = true;
    const Current from_second = undecided::migrate_undecided_protocol_v2_step(second);
    EXPECT_FALSE(from_second.starred);
    EXPECT_TRUE(static_cast<bool>(from_second.fresh));
    EXPECT_EQ(from_second.common->id, second.common->id);
    EXPECT_EQ(from_second.common->created, second.common->created);

    Current current;
    current.starred = true;
    const Current passed = undecided::run_undecided_protocol_migration_chain(current);
    EXPECT_EQ(passed, current);
    EXPECT_FALSE(passed.was_migrated());
}

TEST(UndecidedProtocolWrite, WrittenFormReadsBackEqual)
{
    Current written;
    written.common->id = uuid_of("ABCDEF01-2345-4678-9ABC-DEF012345678");
    written.common->last_modified = time_of("2026-01-02 03:04:05.678901");
    written.common->last_user_modified = time_of("2026-01-02 03:04:05.000001");
    written.common->created = time_of("1999-12-31 23:59:59.999999");
    written.common->type = static_cast<common::v1::Type>(9);
    written.common->generator = {"Undecided", "2026.6.0.1"};
    written.common->blobs.emplace();
    written.common->texts = std::vector<modules::v1::Text>(1);
    written.common->texts->front().content = "a \"b\" c";
    written.common->verified = false;
    written.common->verification_color = "";
    written.starred = true;
    written.fresh = true;
    written.common->migrated = true;

    const std::string text = UndecidedSerializer::serialize(written);
    EXPECT_EQ(records::without_layout(text), text);
    EXPECT_EQ(text.find("migrated"), std::string::npos);
    EXPECT_EQ(text.find("fresh"), std::string::npos);
    EXPECT_NE(text.find(R"("id":"abcdef01-2345-4678-9abc-def012345678")"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("type":"9")"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("blobs":[],)"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("verified":false,"verification_color":"","starred":true})"), std::string::npos) << text;
    EXPECT_EQ(text.find("assay_validations"), std::string::npos) << text;

    Current expected = written;
    expected.fresh = false;
    expected.common->migrated = false;
    EXPECT_EQ(UndecidedSerializer::deserialize(text), expected);
}

TEST(UndecidedProtocolWrite, EmptyOptionalsLeaveOnlyTheHeadAndTheStar)
{
    Current written;
    written.common->id = uuid_of("00000000-0000-4000-8000-00000000000a");
    written.common->last_modified = time_of("2026-06-01 14:03:07.123456");
    written.common->last_user_modified = time_of("2026-06-01 14:03:07.000000");
    written.common->created = time_of("2026-05-31 00:00:00.000001");
    written.common->type = common::v1::Type::Undecided;
    EXPECT_EQ(UndecidedSerializer::serialize(written),
              R"({"derived_version":"3","base_version":"1","id":"00000000-0000-4000-8000-00000000000a",)"
              R"("last_modified":"2026-06-01 14:03:07.123456","last_user_modified":"2026-06-01 14:03:07.000000",)"
              R"("created":"2026-05-31 00:00:00.000001","type":"Undecided","generator":{"name":"","version":""},)"
              R"("starred":false})");
}

std::string tagged_error(const std::string& tag, const std::string& error)
{
    return "Could not parse tagged union with discrimininator derived_version '" + tag + "': " + error;
}

std::string failed_field(const std::string& key, const std::string& reason)
{
    return "Failed to parse field '" + key + "': " + reason;
}

std::string unmatched_tag(const std::string& tag)
{
    return "Could not parse tagged union, could not match derived_version '" + tag
           + "'. The following tags are allowed: 1, 2, 3";
}

const std::string no_version_field =
    "Could not parse tagged union: Could not find field 'derived_version' or type of field was not a string.";

struct BadDocument
{
    std::string text;
    std::string error;
};

TEST(UndecidedProtocolRead, BadDocumentsFailWithTheirTexts)
{
    const std::string not_bool = "Could not cast to boolean.";
    const std::string not_string = "Could not cast to string.";
    const std::vector<BadDocument> cases{
        {"[]", "Could not cast to object!"},
        {R"("3")", "Could not cast to object!"},
        {"{}", no_version_field},
        {R"({"derived_version": 3})", no_version_field},
        {R"({"derived_version": null, "base_version": "1"})", no_version_field},
        {R"({"derived_version": "4"})", unmatched_tag("4")},
        {R"({"derived_version": "03"})", unmatched_tag("03")},
        {R"({"derived_version": "3 "})", unmatched_tag("3 ")},
        {R"({"derived_version": "1", "base_version": "8"})",
         tagged_error("1", failed_field("base_version",
                                        "Literal does not support string '8'. The following strings are "
                                        "supported: '7'."))},
        {R"({"derived_version": "3", "starred": null})", tagged_error("3", failed_field("starred", not_bool))},
        {R"({"derived_version": "3", "starred": "true"})", tagged_error("3", failed_field("starred", not_bool))},
        {R"({"derived_version": "2", "modules": null})",
         tagged_error("2", failed_field("modules", "Could not cast to array!"))},
        {R"({"derived_version": "1", "modules": [{"module_id": "Unknown"}]})", ""},
        // The first of two equal keys decides, even when it fails.
        {R"({"derived_version": "3", "starred": 1, "starred": true})",
         tagged_error("3", failed_field("starred", not_bool))},
        {R"({"derived_version": "3", "verification_color": 5})",
         tagged_error("3", failed_field("verification_color", not_string))},
        {R"({"derived_version": "3", "base_version": 1, "id": 1, "last_modified": 1, "last_user_modified": 1,
             "created": "soon", "type": 1, "generator": 1, "assay_validations": 1, "blobs": 1,
             "restriction_policies": 1, "tables": 1})",
         tagged_error("3", "Found 11 errors:\n"
                           "1) Failed to parse field 'base_version': Could not cast to string.\n"
                           "2) Failed to parse field 'id': Could not cast to string.\n"
                           "3) Failed to parse field 'last_modified': Could not cast to string.\n"
                           "4) Failed to parse field 'last_user_modified': Could not cast to string.\n"
                           "5) Failed to parse field 'created': Could not parse input 'soon' as timepoint\n"
                           "6) Failed to parse field 'type': Could not cast to string.\n"
                           "7) Failed to parse field 'generator': Could not cast to object!\n"
                           "8) Failed to parse field 'assay_validations': Could not cast to array!\n"
                           "9) Failed to parse field 'blobs': Could not cast to array!\n"
                           "10) Failed to parse field 'restriction_policies': Could not cast to array!\n"
                           "...\n"
                           "More than 10 errors occurred, but I am only showing the first 10.")},
    };
    records::MigrationLogs logs;
    for (const BadDocument& document : cases) {
        const std::string error = deserialize_error(document.text);
        if (document.error.empty()) {
            // The module reader's own text, inside the tagged-union text of the version.
            EXPECT_TRUE(error.starts_with(tagged_error("1", failed_field("modules", "")))) << error;
        } else {
            EXPECT_EQ(error, document.error) << document.text;
        }
    }
    for (const std::string text : {"", "{", R"({"derived_version": "3",})", "{} {}", "[1, 2"}) {
        const std::string error = deserialize_error(text);
        EXPECT_TRUE(error.starts_with("Could not parse document: ")) << text << ": " << error;
        EXPECT_GT(error.size(), std::string("Could not parse document: ").size()) << text;
    }
    EXPECT_TRUE(lines_of(logs).empty());
}

TEST(UndecidedProtocolRead, TolerantMembers)
{
    // null lists are absent; keys differing in case, unknown keys and a
    // second equal key are passed over; a failing second key cannot spoil
    // the first.
    const Current read = UndecidedSerializer::deserialize(
        R"({"derived_version": "3", "tables": null, "Starred": true, "module_id": "Text", "name": "x",
            "verified": null, "verification_color": null, "starred": true, "starred": "no", "type": "12",
            "fresh": [1], "migrated": {}})");
    EXPECT_FALSE(read.common->tables.has_value());
    EXPECT_FALSE(read.common->verified.has_value());
    EXPECT_FALSE(read.common->verification_color.has_value());
    EXPECT_TRUE(read.starred);
    EXPECT_EQ(static_cast<int>(read.common->type), 12);
    EXPECT_FALSE(read.was_migrated());
    EXPECT_FALSE(static_cast<bool>(read.fresh));

    EXPECT_FALSE(UndecidedSerializer::deserialize(R"({"derived_version": "3", "sTarred": true})").starred);
    for (const std::string type : {"Undecided", "5"})
        EXPECT_EQ(UndecidedSerializer::deserialize(R"({"derived_version": "3", "type": ")" + type + "\"}")
                      .common->type,
                  common::v1::Type::Undecided);
}

TEST(UndecidedProtocolRead, VersionAloneGivesFreshDefaults)
{
    records::MigrationLogs logs;
    const auto before = orv::foundation::util::current_timepoint();
    const Current read = UndecidedSerializer::deserialize(R"({"derived_version": "3"})");
    const auto after = orv::foundation::util::current_timepoint();
    EXPECT_TRUE(lines_of(logs).empty());

    EXPECT_EQ(read.common->id.version(), boost::uuids::uuid::version_random_number_based);
    for (const auto time : {read.common->last_modified, read.common->last_user_modified, read.common->created}) {
        EXPECT_LE(before, time);
        EXPECT_LE(time, after);
    }
    EXPECT_EQ(read.common->type, common::v1::Type::Pimrose);
    EXPECT_TRUE(read.common->generator.name.empty());
    EXPECT_TRUE(read.common->generator.version.empty());
    EXPECT_FALSE(read.common->assay_validations.has_value());
    EXPECT_FALSE(read.common->workflow_steps.has_value());
    EXPECT_FALSE(read.starred);
    EXPECT_FALSE(read.was_migrated());
    EXPECT_NE(UndecidedSerializer::deserialize(R"({"derived_version": "3"})").common->id, read.common->id);
}

} // namespace undecided_protocol_test
