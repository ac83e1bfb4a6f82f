#pragma once

// Small stored Fendrix documents for the migration and document tests, built
// as text and read with the record kit's versioned read. The module texts,
// ids, time stamps and log lines are those of the Kelvant fixtures.

#include "fendrixrecordtesthelpers.h"
#include "kelvantmigrationfixtures.h"

#include "data/assay/fendrix/fendrixassayversions.h"
#include "data/protocol/fendrix/fendrixprotocolversions.h"

#include <string>
#include <vector>

namespace orv::test::fendrix_migrations {

using orv::test::fendrix_records::AssayV1;
using orv::test::fendrix_records::AssayV2;
using orv::test::fendrix_records::AssayV3;
using orv::test::fendrix_records::ProtocolV1;
using orv::test::fendrix_records::ProtocolV2;
using orv::test::fendrix_records::ProtocolV3;
using FendrixAssayVersions = ::data::assay::fendrix::FendrixAssayVersions;
using FendrixProtocolVersions = ::data::protocol::fendrix::FendrixProtocolVersions;

using kelvant_migrations::assay_id;
using kelvant_migrations::assay_modules_cases;
using kelvant_migrations::blob_module;
using kelvant_migrations::common_type;
using kelvant_migrations::created;
using kelvant_migrations::expect_chain_lift;
using kelvant_migrations::expect_fixture_heads;
using kelvant_migrations::fitting_module;
using kelvant_migrations::info_line;
using kelvant_migrations::joined;
using kelvant_migrations::kinetic_module;
using kelvant_migrations::last_modified;
using kelvant_migrations::last_user_modified;
using kelvant_migrations::member_of;
using kelvant_migrations::migrate_line;
using kelvant_migrations::protocol_id;
using kelvant_migrations::read_document;
using kelvant_migrations::table_module;
using kelvant_migrations::take_meta_table;
using kelvant_migrations::text_module;
using kelvant_migrations::written;
using kelvant_migrations::written_lists;

// The base version of the common part of each stored version.
inline int base_of(int derived)
{
    return derived == 3 ? 1 : derived + 6;
}

inline const std::string& readout_config()
{
    static const std::string text =
        R"({"id":"00000000-0000-4000-8000-000000000501","urn":"urn.FendrixReadoutConfig","filter_sets":[)"
        R"({"excitation_wavelength_upper_bound":495,"excitation_wavelength_lower_bound":475,)"
        R"("measurement_wavelength_upper_bound":530,"measurement_wavelength_lower_bound":510}],)"
        R"("integrationtime_milliseconds":400,"autostart":true,"orientation":"Top"})";
    return text;
}

// An evaluation as stored in `derived`: weighted from version 2 on.
inline std::string evaluation(int derived)
{
    return kelvant_migrations::evaluation_text(derived >= 2);
}

// A protocol of `derived` (1 to 3) with modules (ignored for 3) and, unless
// empty, the evaluation member text.
inline std::string protocol_text(int derived, const std::string& modules, const std::string& evaluation_member)
{
    std::string text = "{" + kelvant_migrations::head(derived, base_of(derived), protocol_id, "Fendrix");
    if (derived < 3)
        text += R"(,"modules":[)" + modules + "]";
    text += R"(,"starred":true,"readout_config":)" + readout_config();
    if (!evaluation_member.empty())
        text += R"(,"evaluation":)" + evaluation_member;
    text += R"(,"known_components":[)" + kelvant_migrations::standard_component()
            + R"(,null],"unknown_components":[],"control_components":[],"plate_layout":)"
            + kelvant_migrations::plate_layout() + "}";
    return text;
}

inline std::string protocol_text(int derived, const std::string& modules = "")
{
    return protocol_text(derived, modules, evaluation(derived));
}

// An assay of `derived` with its own modules, the protocol of its version
// and further members (each led by a comma).
inline std::string assay_text(int derived, const std::string& modules, const std::string& members = "",
                              const std::string& protocol_modules = "")
{
    std::string text = "{" + kelvant_migrations::head(derived, base_of(derived), assay_id, "Fendrix");
    if (derived < 3)
        text += R"(,"modules":[)" + modules + "]";
    return text + R"(,"protocol":)" + protocol_text(derived, protocol_modules) + members + "}";
}

template <typename Record>
Record read_assay(const std::string& text)
{
    return kelvant_migrations::read_stored<Record, FendrixAssayVersions>(text);
}

template <typename Record>
Record read_protocol(const std::string& text)
{
    return kelvant_migrations::read_stored<Record, FendrixProtocolVersions>(text);
}

inline std::string assay_type(int version)
{
    return "data::assay::fendrix::v" + std::to_string(version) + "::FendrixAssayData";
}

inline std::string protocol_type(int version)
{
    return "data::protocol::fendrix::v" + std::to_string(version) + "::FendrixProtocolData";
}

// The lines of one protocol step; the step 1 -> 2 also lifts the common part.
inline std::vector<std::string> protocol_step_lines(int from, const char* id)
{
    std::vector<std::string> lines = {migrate_line(protocol_type(from), protocol_type(from + 1)),
                                      info_line("protocol", id, base_of(from))};
    if (from == 1)
        lines.push_back(migrate_line(common_type(7), common_type(8)));
    return lines;
}

// The lines of one assay step, with those of its protocol.
inline std::vector<std::string> assay_step_lines(int from, const char* id, const char* protocol)
{
    std::vector<std::string> lines = {migrate_line(assay_type(from), assay_type(from + 1)),
                                      info_line("assay", id, base_of(from))};
    if (from == 1)
        lines.push_back(migrate_line(common_type(7), common_type(8)));
    return joined({lines, protocol_step_lines(from, protocol)});
}

} // namespace orv::test::fendrix_migrations
