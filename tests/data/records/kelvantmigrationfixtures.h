#pragma once

// Small stored Kelvant documents for the migration tests, built as text and
// read with the record kit's versioned read.

#include "kelvantrecordtesthelpers.h"

#include "data/assay/kelvant/kelvantassayversions.h"
#include "data/protocol/kelvant/kelvantprotocolversions.h"
#include "foundation/data/record/document.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <variant>
#include <vector>

namespace orv::test::kelvant_migrations {

using orv::test::kelvant_records::AssayV1;
using orv::test::kelvant_records::AssayV2;
using orv::test::kelvant_records::AssayV3;
using orv::test::kelvant_records::AssayV4;
using orv::test::kelvant_records::KelvantAssayVersions;
using orv::test::kelvant_records::KelvantProtocolVersions;
using orv::test::kelvant_records::ProtocolV1;
using orv::test::kelvant_records::ProtocolV2;
using orv::test::kelvant_records::ProtocolV3;
using orv::test::kelvant_records::ProtocolV4;

inline constexpr char assay_id[] = "00000000-0000-4000-8000-0000000000aa";
inline constexpr char protocol_id[] = "00000000-0000-4000-8000-0000000000bb";
inline constexpr char last_modified[] = "2026-06-01 12:00:00.123456";
inline constexpr char last_user_modified[] = "2026-05-01 08:00:00.000000";
inline constexpr char created[] = "2025-01-01 00:00:00.000001";

// The members of a head: its versions, id, the three time stamps, type and generator.
inline std::string head(int derived, int base, const std::string& id)
{
    return R"("derived_version":")" + std::to_string(derived) + R"(","base_version":")" + std::to_string(base)
           + R"(","id":")" + id + R"(","last_modified":")" + last_modified + R"(","last_user_modified":")"
           + last_user_modified + R"(","created":")" + created
           + R"(","type":"Kelvant","generator":{"name":"Pimrose","version":"2026.6.0.1"})";
}

// The base version of the module-list generation of each stored version.
inline int base_of(int derived)
{
    return derived == 4 ? 1 : derived + 5;
}

inline const std::string& standard_component()
{
    static const std::string text =
        R"({"id":"00000000-0000-4000-8000-000000000301","name":"Standard 1","label":"S1","color_hex":"#ff0000",)"
        R"("config":{"type":"standard","unit":"mg/l"},"table":{"id":"00000000-0000-4000-8000-000000000311",)"
        R"("urn":"urn.known","headers":["concentration"],"items":[[{"value_id":"DoubleValue","value":"0.25"}]]}})";
    return text;
}

inline const std::string& plate_layout()
{
    static const std::string text =
        R"({"id":"00000000-0000-4000-8000-000000000401","urn":"urn.plate_layout","headers":["component_id","row"],)"
        R"("items":[[{"value_id":"UuidValue","value":"00000000-0000-4000-8000-000000000301"},)"
        R"({"value_id":"Int32Value","value":0}],[null,null]]})";
    return text;
}

// An evaluation; version 3 on it carries a weight mode.
inline std::string evaluation(int derived)
{
    std::string text =
        R"({"id":"00000000-0000-4000-8000-000000000201","urn":"urn.RegressionConfig","fitting_algorithm":"FourPL",)"
        R"("fitting_parameters":[{"name":"A","type":"Base","axis":"YAxis","value":{"value_id":"DoubleValue",)"
        R"("value":"0.5"},"lower_bound":0.0,"upper_bound":10.5},{"name":"E","type":"Base","axis":"YAxisSquare",)"
        R"("upper_bound":-2.25}],"predefined_parameters":true)";
    if (derived >= 3)
        text += R"(,"weight_mode":"InverseY")";
    return text + "}";
}

// A protocol of `derived` (1 to 4) with modules (ignored for 4) and, unless
// empty, the evaluation member text.
inline std::string protocol_text(int derived, const std::string& modules, const std::string& evaluation_member)
{
    std::string text = "{" + head(derived, base_of(derived), protocol_id);
    if (derived < 4)
        text += R"(,"modules":[)" + modules + "]";
    text += R"(,"starred":true)";
    if (!evaluation_member.empty())
        text += R"(,"evaluation":)" + evaluation_member;
    text += R"(,"known_components":[)" + standard_component() + R"(,null],"unknown_components":[],)"
            R"("control_components":[],"plate_layout":)" + plate_layout() + "}";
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
    std::string text = "{" + head(derived, base_of(derived), assay_id);
    if (derived < 4)
        text += R"(,"modules":[)" + modules + "]";
    return text + R"(,"protocol":)" + protocol_text(derived, protocol_modules) + members + "}";
}

template <typename Document>
Document read_document(const std::string& text)
{
    auto read = orv::foundation::data::record::read_versioned_document<Document>(text);
    EXPECT_TRUE(read.has_value()) << (read ? "" : read.error());
    return read ? std::move(*read) : Document{};
}

// The stored record of one version, read from its document text.
template <typename Record, typename Document>
Record read_stored(const std::string& text)
{
    const Document document = read_document<Document>(text);
    const auto* record = std::get_if<Record>(&document.as_variant());
    EXPECT_NE(record, nullptr) << text;
    return record ? *record : Record{};
}

template <typename Record>
Record read_assay(const std::string& text)
{
    return read_stored<Record, KelvantAssayVersions>(text);
}

template <typename Record>
Record read_protocol(const std::string& text)
{
    return read_stored<Record, KelvantProtocolVersions>(text);
}

// The written form of a value (a member, a table row, a module).
template <typename T>
std::string written(const T& value)
{
    const auto text = orv::foundation::data::record::write_json_text(value);
    return text ? *text : "write failed: " + text.error();
}

// Module texts of each generation.
inline std::string table_module(const std::string& id, const std::string& urn, const std::string& headers,
                                const std::string& items)
{
    return R"({"module_id":"Table","id":")" + id + R"(","urn":")" + urn + R"(","headers":)" + headers
           + R"(,"items":)" + items + "}";
}

inline std::string readout_module(const std::string& id, const std::string& wavelengths)
{
    return R"({"module_id":"KelvantReadoutConfig","id":")" + id + R"(","urn":"urn.readout","wavelengths":)"
           + wavelengths + R"(,"autostart":true,"rapid_measurement":false})";
}

inline std::string kinetic_module(const std::string& id)
{
    return R"({"module_id":"KineticConfig","id":")" + id + R"(","urn":"urn.kinetic","interval_seconds":60,)"
           R"("duration_seconds":3600,"preferred_interval_unit":"Minutes","preferred_duration_unit":"Hours",)"
           R"("is_infinite_duration":false})";
}

inline std::string fitting_module(const std::string& id, const std::string& name)
{
    return R"({"module_id":"FittingParameters","id":")" + id + R"(","urn":"urn.fitting","parameters":[{"name":")"
           + name + R"(","type":"Base","axis":"YAxis","value":{"value_id":"DoubleValue","value":"1.5"}}]})";
}

inline std::string text_module(const std::string& id, const std::string& content)
{
    return R"({"module_id":"Text","id":")" + id + R"(","urn":"name","content":")" + content + R"("})";
}

inline std::string blob_module(const std::string& id)
{
    return R"({"module_id":"Blob","id":")" + id + R"(","urn":"urn.blob","base64_content":"AAEC"})";
}

// A module's members as they stand in a named field: without its kind.
inline std::string member_of(const std::string& module)
{
    return "{" + module.substr(module.find(',') + 1);
}

// --- Log lines -------------------------------------------------------------

inline std::string migrate_line(const std::string& from, const std::string& to)
{
    return "orv.foundation debug: Migrate " + from + " -> " + to;
}

inline std::string assay_type(int version)
{
    return "data::assay::kelvant::v" + std::to_string(version) + "::KelvantAssayData";
}

inline std::string protocol_type(int version)
{
    return "data::protocol::kelvant::v" + std::to_string(version) + "::KelvantProtocolData";
}

inline std::string common_type(int version)
{
    return "orv::foundation::data::common::v" + std::to_string(version) + "::CommonData";
}

inline std::string info_line(const char* kind, const char* id, int base_version)
{
    return std::string("app info: Migrating ") + kind + " " + id + " from version " + std::to_string(base_version);
}

inline std::vector<std::string> joined(std::initializer_list<std::vector<std::string>> parts)
{
    std::vector<std::string> all;
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

} // namespace orv::test::kelvant_migrations
