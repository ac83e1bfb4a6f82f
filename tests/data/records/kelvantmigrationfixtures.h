#pragma once

// Small stored Kelvant documents for the migration tests, built as text and
// read with the record kit's versioned read.

#include "kelvantrecordtesthelpers.h"
#include "migrationlogs.h"

#include "data/assay/kelvant/kelvantassayversions.h"
#include "data/protocol/kelvant/kelvantprotocolversions.h"
#include "foundation/data/module/v4/table.h"
#include "foundation/data/record/document.h"
#include "foundation/data/record/uuidtext.h"
#include "foundation/util/timepoint.h"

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
inline std::string head(int derived, int base, const std::string& id, const std::string& type = "Kelvant")
{
    return R"("derived_version":")" + std::to_string(derived) + R"(","base_version":")" + std::to_string(base)
           + R"(","id":")" + id + R"(","last_modified":")" + last_modified + R"(","last_user_modified":")"
           + last_user_modified + R"(","created":")" + created
           + R"(","type":")" + type + R"(","generator":{"name":"Pimrose","version":"2026.6.0.1"})";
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

// An evaluation, with a weight mode where `weighted`.
inline std::string evaluation_text(bool weighted)
{
    std::string text =
        R"({"id":"00000000-0000-4000-8000-000000000201","urn":"urn.RegressionConfig","fitting_algorithm":"FourPL",)"
        R"("fitting_parameters":[{"name":"A","type":"Base","axis":"YAxis","value":{"value_id":"DoubleValue",)"
        R"("value":"0.5"},"lower_bound":0.0,"upper_bound":10.5},{"name":"E","type":"Base","axis":"YAxisSquare",)"
        R"("upper_bound":-2.25}],"predefined_parameters":true)";
    if (weighted)
        text += R"(,"weight_mode":"InverseY")";
    return text + "}";
}

// An evaluation; version 3 on it carries a weight mode.
inline std::string evaluation(int derived)
{
    return evaluation_text(derived >= 3);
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

// --- Module lists turned into named fields -------------------------------

// An assay's module list and what the step to named fields makes of it: the
// fitting parameters ("(absent)" for none) and the named lists as written.
struct AssayModulesCase
{
    std::string name;
    std::string modules;
    std::string fitting_parameters;
    std::string lists;
};

// No modules; two fitting parameters among lists and `dropped`, a module of
// a kind no assay field holds; `dropped` with a table alone.
inline std::vector<AssayModulesCase> assay_modules_cases(const std::string& dropped, const std::string& dropped_name)
{
    const std::string first_fit = fitting_module("00000000-0000-4000-8000-000000000a31", "A");
    const std::string later_fit = fitting_module("00000000-0000-4000-8000-000000000a32", "B");
    const std::string table = table_module("00000000-0000-4000-8000-000000000a33", "urn.t", R"(["a"])",
                                           R"([[{"value_id":"v2::DoubleValue","value":"2.5"}]])");
    const std::string blob = blob_module("00000000-0000-4000-8000-000000000a35");
    const std::string text = text_module("00000000-0000-4000-8000-000000000a36", "Assay");
    return {
        {"no modules", "", "(absent)", ""},
        {"two fits: the later one; the " + dropped_name + " dropped",
         first_fit + "," + table + "," + dropped + "," + later_fit + "," + blob + "," + text, member_of(later_fit),
         R"("blobs":[)" + member_of(blob) + R"(],"tables":[)" + member_of(table) + R"(],"texts":[)" + member_of(text)
             + "]"},
        {"a " + dropped_name + " and a table", dropped + "," + table, "(absent)",
         R"("tables":[)" + member_of(table) + "]"},
    };
}

// The meta data table of a lifted assay (its last table), taken out of its
// tables; tables left empty become absent.
template <typename Assay>
orv::foundation::data::module::v4::Table take_meta_table(Assay& assay)
{
    auto& tables = assay.common->tables;
    EXPECT_TRUE(tables && !tables->empty());
    if (!tables || tables->empty())
        return {};
    auto meta = tables->back();
    tables->pop_back();
    if (tables->empty())
        tables.reset();
    return meta;
}

// --- What a step keeps ------------------------------------------------------

// The head of a lifted record is the stored one, marked as migrated.
template <typename From, typename To>
void expect_lifted_head(const From& from, const To& to)
{
    EXPECT_EQ(to.common->id, from.common->id);
    EXPECT_EQ(to.common->last_modified, from.common->last_modified);
    EXPECT_EQ(to.common->last_user_modified, from.common->last_user_modified);
    EXPECT_EQ(to.common->created, from.common->created);
    EXPECT_EQ(to.common->type, from.common->type);
    EXPECT_EQ(to.common->generator, from.common->generator);
    EXPECT_TRUE(to.was_migrated());
}

// The star, the components and the layout of a plate protocol pass a step as
// they are; the components are the same shared entries, as every copy of a
// plate protocol holds them.
template <typename From, typename To>
void expect_plate_members_kept(const From& from, const To& to)
{
    EXPECT_EQ(to.starred, from.starred);
    EXPECT_EQ(written(to.known_components), written(from.known_components));
    EXPECT_EQ(written(to.unknown_components), written(from.unknown_components));
    EXPECT_EQ(written(to.control_components), written(from.control_components));
    EXPECT_EQ(to.plate_layout, from.plate_layout);
    ASSERT_EQ(to.known_components.size(), 2u);
    EXPECT_EQ(to.known_components[0], from.known_components[0]);
    EXPECT_EQ(to.known_components[1], nullptr);
}

// What a lifted record writes between its generator and `next_key`: its
// named lists, led by a comma, or nothing.
inline std::string written_lists(const std::string& whole, const std::string& next_key)
{
    const std::string generator = R"("generator":{"name":"Pimrose","version":"2026.6.0.1"})";
    const auto lists_at = whole.find(generator) + generator.size();
    return whole.substr(lists_at, whole.find(",\"" + next_key + "\"") - lists_at);
}

// Lifts `stored` with `chain` and checks what every chain does: it writes
// `lines`, leaves the stored record as it was, and hands back a migrated
// record, or an equal one for a record stored current.
template <typename Document, typename Chain>
auto expect_chain_lift(const Document& stored, Chain chain, const std::vector<std::string>& lines)
{
    using Current = decltype(chain(stored));
    const std::string kept = written(stored);
    records::MigrationLogs logs;
    Current current;
    EXPECT_NO_THROW(current = chain(stored));
    EXPECT_EQ(records::logged_lines(logs.capture()), lines);
    EXPECT_EQ(written(stored), kept);
    EXPECT_FALSE(std::visit([](const auto& record) { return record.was_migrated(); }, stored.as_variant()));
    const auto* stored_current = std::get_if<Current>(&stored.as_variant());
    EXPECT_EQ(current.was_migrated(), stored_current == nullptr);
    if (stored_current)
        EXPECT_EQ(current, *stored_current);
    return current;
}

// A lifted assay and its protocol keep the ids and time stamps of the fixtures.
template <typename Assay>
void expect_fixture_heads(const Assay& current)
{
    namespace record = orv::foundation::data::record;
    namespace util = orv::foundation::util;
    EXPECT_EQ(record::uuid_text(current.common->id), assay_id);
    EXPECT_EQ(record::uuid_text(current.protocol.common->id), protocol_id);
    const auto expect_times = [](const auto& head) {
        EXPECT_EQ(util::serialize_timepoint(head.created), created);
        EXPECT_EQ(util::serialize_timepoint(head.last_user_modified), last_user_modified);
        EXPECT_EQ(util::serialize_timepoint(head.last_modified), last_modified);
    };
    expect_times(*current.common);
    expect_times(*current.protocol.common);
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
