#pragma once

// Small stored protocol documents for the migration tests, and the checks
// that every protocol step owes.

#include "migrationtesthelpers.h"
#include "pimroserecordtesthelpers.h"

#include "data/commondatasteps.h"
#include "data/protocol/pimrose/pimroseprotocolmigrations.h"
#include "data/protocol/pimrose/pimroseprotocolversions.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

namespace pimrose_protocol_migrations_test {

namespace records = orv::test::pimrose_records;
namespace kit = orv::foundation::data;
namespace modules = orv::foundation::data::module;
namespace protocols = ::data::protocol::pimrose;

using records::MigrationLogs;
using records::quoted;
using records::text_cell;

inline const std::string protocol_id = "00000000-0000-4000-8000-0000000000a1";
inline const std::string multi_urn = "orv.pmr.protocol.workflow.multi";
inline const std::string steps_urn = "orv.pmr.protocol.workflow.steps";
inline const std::string validation_urn = "orv.pmr.protocol.assay_validation";
inline const std::string policy_urn = "orv.pmr.protocol.restriction_policy";

template <int Version>
using ProtocolV = std::variant_alternative_t<Version - 1, protocols::PimroseProtocolVersions::variant_type>;

// ---------------------------------------------------------------------------
// Fixture documents

// The "base_version" stored with a protocol version: versions 6 and 7 carry
// the common records 7 and 8.
inline std::string stored_base_version(int version)
{
    return std::to_string(version <= 5 ? version : version + 1);
}

inline std::string protocol_text(int version, const std::string& modules)
{
    const std::string v = std::to_string(version);
    return R"({"derived_version":")" + v + R"(","base_version":")" + stored_base_version(version) + R"(","id":")"
           + protocol_id + R"(","starred":true,"modules":[)" + modules + "]}";
}

// A protocol of `Version` with the modules, read as stored documents are.
template <int Version>
ProtocolV<Version> read_protocol(const std::string& modules)
{
    const auto read = protocols::read_pimrose_protocol_json(protocol_text(Version, modules));
    EXPECT_TRUE(read.has_value()) << (read ? std::string() : read.error());
    const auto* record = read ? std::get_if<ProtocolV<Version>>(&read->as_variant()) : nullptr;
    EXPECT_NE(record, nullptr);
    return record ? *record : ProtocolV<Version>{};
}

template <int Version>
ProtocolV<Version> golden_protocol()
{
    const auto read = protocols::read_pimrose_protocol_json(
        records::golden_text("pimrose_protocol_v" + std::to_string(Version) + ".json"));
    EXPECT_TRUE(read.has_value());
    return read ? std::get<ProtocolV<Version>>(read->as_variant()) : ProtocolV<Version>{};
}

inline std::string module_text(const std::string& kind, const std::string& fields)
{
    return R"({"module_id":")" + kind + R"(",)" + fields + "}";
}

// A multi-readout workflow of the lists 2 to 4 (a plain formula text).
inline std::string multi_v2(const std::string& urn, std::int64_t count, std::int64_t wait = 60,
                     const std::string& formula = "A", const std::string& switches = "")
{
    return module_text("CuvetteMultiReadoutWorkflow",
                       R"("urn":)" + quoted(urn) + R"(,"readout_count":)" + std::to_string(count)
                           + R"(,"wait_time_seconds":)" + std::to_string(wait) + R"(,"evaluation_formula":)"
                           + quoted(formula) + switches);
}

// An annotated formula with both correction switches and the concentration on.
inline std::string formula_text(const std::string& text)
{
    return R"({"text":)" + quoted(text)
           + R"(,"use_blank_correction":true,"use_dilution":true,"use_concentration":true})";
}

// A multi-readout workflow of the lists 5 to 8 (an annotated formula).
inline std::string multi_v3(const std::string& urn, const std::string& formula, const std::string& switches = "")
{
    return module_text("CuvetteMultiReadoutWorkflow", R"("urn":)" + quoted(urn) + R"(,"evaluation_formula":)"
                                                          + formula_text(formula) + switches);
}

inline std::string validation(const std::string& urn, const std::vector<std::string>& formulas)
{
    std::string criteria;
    for (const auto& formula : formulas)
        criteria += (criteria.empty() ? "" : ",") + std::string(R"({"enabled":true,"name":"c","formula":)")
                    + formula_text(formula) + "}";
    return module_text("AssayValidation", R"("urn":)" + quoted(urn) + R"(,"criteria":[)" + criteria + "]");
}

inline std::string policy(const std::string& urn, const std::string& map)
{
    return module_text("RestrictionPolicy", R"("urn":)" + quoted(urn) + R"(,"policy_map":{)" + map + "}");
}

// A regression workflow of the lists 5 to 7 whose standards table has the
// headers and rows (each row a JSON array of cells).
inline std::string regression_v2(const std::string& headers, const std::string& rows)
{
    return module_text("CuvetteRegressionWorkflow",
                       R"("urn":"any","standards":{"urn":"standards","headers":[)" + headers + R"(],"items":[)"
                           + rows + "]}");
}

// ---------------------------------------------------------------------------
// What every step owes

template <typename Record>
inline std::string base_version_of(const Record& record)
{
    return std::string(std::remove_cvref_t<decltype(record.common->base_version)>::value());
}

// Runs the step of `input` with the logs captured and checks what every step
// owes: first the info line with the id and the stored base version, then
// `common_lines` "Migrate" lines of common records; the input unchanged; the
// result marked, with the input's id, star and fresh mark.
template <typename From>
auto checked_step(const From& input, std::size_t common_lines)
{
    const From kept = input;
    MigrationLogs logs;
    auto lifted = kit::Migrator<From>::migrate(input);
    const auto messages = logs.capture().messages();
    EXPECT_EQ(messages.size(), 1 + common_lines);
    if (!messages.empty()) {
        EXPECT_EQ(messages[0].logger, "app");
        EXPECT_EQ(messages[0].level, spdlog::level::info);
        EXPECT_EQ(messages[0].text, "Migrating protocol " + kit::record::uuid_text(input.common->id)
                                        + " from version " + base_version_of(input));
    }
    for (std::size_t i = 1; i < messages.size(); ++i) {
        EXPECT_EQ(messages[i].logger, "orv.foundation");
        EXPECT_EQ(messages[i].text.rfind("Migrate orv::foundation::data::common::v", 0), 0u) << messages[i].text;
    }
    EXPECT_EQ(input, kept);
    EXPECT_TRUE(lifted.was_migrated());
    EXPECT_FALSE(input.was_migrated());
    EXPECT_EQ(lifted.common->id, input.common->id);
    EXPECT_EQ(lifted.common->last_modified, input.common->last_modified);
    EXPECT_EQ(lifted.common->generator, input.common->generator);
    EXPECT_EQ(lifted.common->type, input.common->type);
    EXPECT_EQ(lifted.starred, input.starred);
    if constexpr (requires { input.fresh; lifted.fresh; })
        EXPECT_EQ(lifted.fresh, input.fresh);
    return lifted;
}

// The stored protocols of every version hold modules of every kind under urns
// that no step looks for: each step keeps them as its common step makes them,
// and 2 -> 3 adds one single readout after them.
// The module at `index` when it is of kind `Module`, else null.
template <typename Module, typename List>
auto* module_at(List& modules, std::size_t index)
{
    return index < modules.size() ? std::get_if<Module>(&modules[index].as_variant())
                                  : decltype(std::get_if<Module>(&modules[index].as_variant()))(nullptr);
}

} // namespace pimrose_protocol_migrations_test
