// Every stored version of the Pimrose protocol and assay documents: the
// version table (literals, embedded protocol and module list of each
// version), golden documents of each version read into the right
// alternative and written back to the same bytes, and the defaults of a
// document that holds only its version.

#include "pimroserecordtesthelpers.h"

#include "data/assay/pimrose/pimroseassayversions.h"
#include "data/protocol/pimrose/pimroseprotocolversions.h"
#include "foundation/data/record/document.h"
#include "foundation/util/jsonvalue.h"
#include "foundation/util/timepoint.h"

#include <boost/core/demangle.hpp>

#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <variant>
#include <vector>

namespace pimrose_versions_test {

namespace records = orv::test::pimrose_records;
namespace record = orv::foundation::data::record;
namespace common = orv::foundation::data::common;
namespace m3 = orv::foundation::data::module::v3;
namespace m4 = orv::foundation::data::module::v4;
using ProtocolVersions = ::data::protocol::pimrose::PimroseProtocolVersions;
using AssayVersions = ::data::assay::pimrose::PimroseAssayVersions;
using orv::foundation::util::JsonValue;
using orv::foundation::util::serialize_timepoint;
using Type = common::v1::Type;

// Chooses at compile time between the assay and the protocol checks below: only an assay has a
// protocol member, and naming it for a protocol record would not compile.
template <typename Record>
concept EmbedsProtocol = requires(const Record& record) { record.protocol; };

// Looks into the head, not the record itself. Where it does not hold, the checks on modules
// compare against an empty list or are skipped.
template <typename Record>
concept HasModuleList = requires(const Record& record) { record.common->modules; };

// Asks only for created, but expect_version_defaults then also reads last_user_modified, so a head
// with the one must have the other.
template <typename Record>
concept HasUserTimes = requires(const Record& record) { record.common->created; };

template <typename Record>
concept HasFreshFlag = requires(const Record& record) { record.fresh; };

// What the version table says of one record type.
struct VersionRow
{
    std::string derived;
    // The version of the common head, which is numbered apart from the record's own: protocol 6
    // has base 7, and protocol 8 has base 1.
    std::string base;
    std::string protocol_derived; // empty for a protocol
    std::string protocol_base;
    std::string type_name;
    bool operator==(const VersionRow&) const = default;
};

// Lets a failed table comparison print readable rows. It must stay in the namespace of VersionRow,
// where GoogleTest finds it by argument-dependent lookup. Assay 7 prints as
// "data::assay::pimrose::v7::PimroseAssayData 7/7 protocol 6/7".
std::ostream& operator<<(std::ostream& out, const VersionRow& row)
{
    return out << row.type_name << " " << row.derived << "/" << row.base << " protocol " << row.protocol_derived
               << "/" << row.protocol_base;
}

// Reads the literal from the type alone: the operand of decltype is not evaluated, so no record is
// built and no pointer followed. Extra parentheses around the operand would make the result a
// reference type, on which value() cannot be named.
template <typename Record>
std::string base_literal()
{
    return std::string(decltype(std::declval<Record>().common->base_version)::value());
}

template <typename Record>
VersionRow version_row_of()
{
    VersionRow row{std::string(Record::record_tag), base_literal<Record>(), "", "",
                   boost::core::demangle(typeid(Record).name())};
    // The literal the record writes must be the tag it is dispatched by.
    EXPECT_EQ(decltype(Record::derived_version)::value(), Record::record_tag);
    // For assay 8 this adds 7 and 8 as the record and base version of its protocol. For a protocol
    // the branch is discarded and both texts stay empty, as the expected table has them.
    if constexpr (EmbedsProtocol<Record>) {
        using Protocol = decltype(Record::protocol);
        row.protocol_derived = std::string(Protocol::record_tag);
        row.protocol_base = base_literal<Protocol>();
    }
    return row;
}

// Expands to one row per alternative, in the order of the variant, so row 0 describes version 1. A
// braced list is evaluated from left to right, which keeps failures reported by version_row_of in
// that order too.
template <typename Document, std::size_t... I>
std::vector<VersionRow> version_rows(std::index_sequence<I...>)
{
    return {version_row_of<std::variant_alternative_t<I, typename Document::variant_type>>()...};
}

// Supplies the indexes for the overload above: eight alternatives give 0 to 7. The number comes
// from the variant, so a version added there lengthens the result and needs a row in the expected
// table.
template <typename Document>
std::vector<VersionRow> version_rows()
{
    return version_rows<Document>(std::make_index_sequence<std::variant_size_v<typename Document::variant_type>>());
}

TEST(PimroseVersions, ProtocolVersionTable)
{
    const std::string name = "data::protocol::pimrose::v";
    // The first two columns are the record version and the base version. They agree up to version
    // 5 and then part: 6 goes with 7, 7 with 8, and 8 with 1.
    const std::vector<VersionRow> expected{
        {"1", "1", "", "", name + "1::PimroseProtocolData"}, {"2", "2", "", "", name + "2::PimroseProtocolData"},
        {"3", "3", "", "", name + "3::PimroseProtocolData"}, {"4", "4", "", "", name + "4::PimroseProtocolData"},
        {"5", "5", "", "", name + "5::PimroseProtocolData"}, {"6", "7", "", "", name + "6::PimroseProtocolData"},
        {"7", "8", "", "", name + "7::PimroseProtocolData"}, {"8", "1", "", "", name + "8::PimroseProtocolData"},
    };
    EXPECT_EQ(version_rows<ProtocolVersions>(), expected);
}

TEST(PimroseVersions, AssayVersionTable)
{
    const std::string name = "data::assay::pimrose::v";
    // The third and fourth columns describe the embedded protocol. Versions 6 and 7 both embed
    // protocol 6, so from version 7 on the protocol is one version behind. Version 6 holds heads
    // of two base versions, 6 for itself and 7 for its protocol.
    const std::vector<VersionRow> expected{
        {"1", "1", "1", "1", name + "1::PimroseAssayData"}, {"2", "2", "2", "2", name + "2::PimroseAssayData"},
        {"3", "3", "3", "3", name + "3::PimroseAssayData"}, {"4", "4", "4", "4", name + "4::PimroseAssayData"},
        {"5", "5", "5", "5", name + "5::PimroseAssayData"}, {"6", "6", "6", "7", name + "6::PimroseAssayData"},
        {"7", "7", "6", "7", name + "7::PimroseAssayData"}, {"8", "8", "7", "8", name + "8::PimroseAssayData"},
        {"9", "1", "8", "1", name + "9::PimroseAssayData"},
    };
    EXPECT_EQ(version_rows<AssayVersions>(), expected);
}

// The module list of a version is that of its base version: an assay of
// version 6 holds list 6 (tables of version 3), its protocol list 7 (tables
// of version 4).
TEST(PimroseVersions, ModuleListsFollowTheBaseVersion)
{
    using Assay6 = ::data::assay::pimrose::v6::PimroseAssayData;
    using Assay7 = ::data::assay::pimrose::v7::PimroseAssayData;
    using Protocol6 = ::data::protocol::pimrose::v6::PimroseProtocolData;
    using Protocol7 = ::data::protocol::pimrose::v7::PimroseProtocolData;
    // The second pair of parentheses keeps the preprocessor from splitting the macro argument at
    // the comma between the template arguments.
    EXPECT_TRUE((std::is_same_v<std::remove_cvref_t<decltype(std::declval<Assay6>().common->modules)>,
                                std::vector<common::v6::Module>>));
    EXPECT_TRUE((std::is_same_v<std::remove_cvref_t<decltype(std::declval<Assay7>().common->modules)>,
                                std::vector<common::v7::Module>>));
    EXPECT_TRUE((std::is_same_v<std::remove_cvref_t<decltype(std::declval<Protocol6>().common->modules)>,
                                std::vector<common::v7::Module>>));
    EXPECT_TRUE((std::is_same_v<std::remove_cvref_t<decltype(std::declval<Protocol7>().common->modules)>,
                                std::vector<common::v8::Module>>));

    // The checks above compare types only; a stored document now shows that tables of both
    // versions also arrive in the two lists.
    const auto read = ::data::assay::pimrose::read_pimrose_assay_json(records::golden_text("pimrose_assay_v6.json"));
    ASSERT_TRUE(read.has_value()) << read.error();
    const auto& assay = std::get<Assay6>(read->as_variant());
    // The second argument only carries the table type; its value is not used. holds_alternative
    // compiles only if that type occurs exactly once in the module variant, so a list that lost
    // its table version stops the build.
    const auto holds_table = [](const auto& modules, auto table) {
        using Table = decltype(table);
        for (const auto& module : modules)
            if (std::holds_alternative<Table>(module.as_variant()))
                return true;
        return false;
    };
    EXPECT_TRUE(holds_table(assay.common->modules, m3::Table{}));
    EXPECT_TRUE(holds_table(assay.protocol.common->modules, m4::Table{}));
}

// ---------------------------------------------------------------------------
// Golden documents.

// The stored head of a golden document, as its file gives it.
struct GoldenHead
{
    // The tables below fill these fields by position, so their order must be kept. The file is a
    // name inside the golden directory.
    std::string file;
    // The index in the variant counts from zero, so version 6 is alternative 5.
    std::size_t alternative = 0;
    std::string id;
    std::string last_modified;
    std::optional<std::string> created; // only common records from version 5 on
    Type type = Type::Pimrose;
    std::string generator_version;
    std::optional<bool> starred;         // protocols only
    std::optional<std::string> protocol; // the embedded protocol's id, assays only
};

// Checks the row against the kind of record in both directions for the time of creation: a head
// that has one needs a value in the row, and a head without one needs an empty field. A row filled
// for the wrong kind of head therefore fails.
template <typename Record>
void expect_stored_head(const Record& record, const GoldenHead& head)
{
    EXPECT_EQ(record::uuid_text(record.common->id), head.id);
    EXPECT_EQ(serialize_timepoint(record.common->last_modified), head.last_modified);
    if constexpr (HasUserTimes<Record>) {
        ASSERT_TRUE(head.created.has_value());
        EXPECT_EQ(serialize_timepoint(record.common->created), *head.created);
    } else {
        EXPECT_FALSE(head.created.has_value());
    }
    EXPECT_EQ(record.common->type, head.type);
    EXPECT_EQ(record.common->generator.version, head.generator_version);
    if constexpr (EmbedsProtocol<Record>) {
        ASSERT_TRUE(head.protocol.has_value());
        EXPECT_EQ(record::uuid_text(record.protocol.common->id), *head.protocol);
    } else {
        ASSERT_TRUE(head.starred.has_value());
        EXPECT_EQ(record.starred, *head.starred);
    }
    EXPECT_FALSE(record.was_migrated());
}

// The "module_id" of each module, in order, as read and as stored.
template <typename Record>
std::vector<std::string> read_module_kinds(const Record& record)
{
    std::vector<std::string> kinds;
    // A head without a module list gives an empty result, which stored_module_kinds matches for a
    // document without a "modules" key. Otherwise each kind is the tag of the type that the module
    // was read into, not a text kept from the document.
    if constexpr (HasModuleList<Record>) {
        for (const auto& module : record.common->modules)
            kinds.push_back(std::visit(
                [](const auto& held) { return std::string(record::record_tag<std::remove_cvref_t<decltype(held)>>()); },
                module.as_variant()));
    }
    return kinds;
}

// Takes the kinds from the plain JSON, without the record types, so that the comparison has a
// source of its own.
std::vector<std::string> stored_module_kinds(const JsonValue& object)
{
    std::vector<std::string> kinds;
    if (const JsonValue* modules = object.find("modules"))
        for (const JsonValue& module : modules->as_array())
            kinds.push_back(module.find("module_id")->as_string());
    return kinds;
}

// Takes one golden file through the whole round: read, check the alternative, compare head and
// modules, write back. The reader is passed in because protocols and assays have functions of
// their own.
template <typename Document, typename Read>
void expect_golden_document(const GoldenHead& head, Read read)
{
    SCOPED_TRACE(head.file);
    const std::string text = records::golden_text(head.file);
    const auto result = read(text);
    ASSERT_TRUE(result.has_value()) << result.error();
    ASSERT_EQ(result->index(), head.alternative);
    const JsonValue stored = *JsonValue::parse(text);
    std::visit(
        [&](const auto& held) {
            expect_stored_head(held, head);
            EXPECT_EQ(read_module_kinds(held), stored_module_kinds(stored));
            if constexpr (EmbedsProtocol<std::remove_cvref_t<decltype(held)>>)
                EXPECT_EQ(read_module_kinds(held.protocol), stored_module_kinds(*stored.find("protocol")));
        },
        result->as_variant());
    // Writes the whole document rather than the held alternative, so the choice of version is part
    // of the round trip. Comparing bytes also covers the order of keys and the fields that have no
    // check of their own.
    const auto written = record::write_json_text(*result);
    ASSERT_TRUE(written.has_value()) << written.error();
    EXPECT_EQ(*written, records::without_layout(text));
}

// One row per stored version, in the order of the alternatives. The test walks these rows only, so
// a new version needs a row to be covered. Row 2 has type Kelvant and several rows are starred, so
// a reader that gave the defaults instead of the stored values would fail.
const std::vector<GoldenHead>& golden_protocols()
{
    static const std::vector<GoldenHead> heads{
        {"pimrose_protocol_v1.json", 0, "00000000-0000-4000-8000-000000001001", "2021-01-01 10:00:00.100001",
         std::nullopt, Type::Pimrose, "2021.1.0", true, std::nullopt},
        {"pimrose_protocol_v2.json", 1, "00000000-0000-4000-8000-000000001002", "2021-02-01 10:00:00.100002",
         std::nullopt, Type::Kelvant, "2021.2.0", false, std::nullopt},
        {"pimrose_protocol_v3.json", 2, "00000000-0000-4000-8000-000000001003", "2021-03-01 10:00:00.100003",
         std::nullopt, Type::Pimrose, "2021.3.0", true, std::nullopt},
        {"pimrose_protocol_v4.json", 3, "00000000-0000-4000-8000-000000001004", "2021-04-01 10:00:00.100004",
         std::nullopt, Type::Pimrose, "2021.4.0", false, std::nullopt},
        {"pimrose_protocol_v5.json", 4, "00000000-0000-4000-8000-000000001005", "2021-05-01 10:00:00.100005",
         "2020-05-03 09:30:00.000001", Type::Pimrose, "2021.5.0", true, std::nullopt},
        {"pimrose_protocol_v6.json", 5, "00000000-0000-4000-8000-000000001006", "2021-06-01 10:00:00.100006",
         "2020-06-03 09:30:00.000001", Type::Pimrose, "2021.6.0", false, std::nullopt},
        {"pimrose_protocol_v7.json", 6, "00000000-0000-4000-8000-000000001007", "2021-07-01 10:00:00.100007",
         "2020-07-03 09:30:00.000001", Type::Pimrose, "2021.7.0", true, std::nullopt},
        {"pimrose_protocol_v8.json", 7, "00000000-0000-4000-8000-000000000008", "2026-06-08 12:00:00.123456",
         "2025-01-01 00:00:00.000000", Type::Pimrose, "2026.6.0.8", true, std::nullopt},
    };
    return heads;
}

// starred has no value here; the last column gives the id of the embedded protocol instead. Rows 6
// and 7 share the id ending in 1006 because both embed protocol version 6. Row 4 has type
// Undecided, which differs from the default Pimrose.
const std::vector<GoldenHead>& golden_assays()
{
    static const std::vector<GoldenHead> heads{
        {"pimrose_assay_v1.json", 0, "00000000-0000-4000-8000-000000002001", "2022-01-01 14:15:16.654321",
         std::nullopt, Type::Pimrose, "2022.1.0", std::nullopt, "00000000-0000-4000-8000-000000001001"},
        {"pimrose_assay_v2.json", 1, "00000000-0000-4000-8000-000000002002", "2022-02-01 14:15:16.654322",
         std::nullopt, Type::Pimrose, "2022.2.0", std::nullopt, "00000000-0000-4000-8000-000000001002"},
        {"pimrose_assay_v3.json", 2, "00000000-0000-4000-8000-000000002003", "2022-03-01 14:15:16.654323",
         std::nullopt, Type::Pimrose, "2022.3.0", std::nullopt, "00000000-0000-4000-8000-000000001003"},
        {"pimrose_assay_v4.json", 3, "00000000-0000-4000-8000-000000002004", "2022-04-01 14:15:16.654324",
         std::nullopt, Type::Undecided, "2022.4.0", std::nullopt, "00000000-0000-4000-8000-000000001004"},
        {"pimrose_assay_v5.json", 4, "00000000-0000-4000-8000-000000002005", "2022-05-01 14:15:16.654325",
         "2022-05-01 09:30:00.000001", Type::Pimrose, "2022.5.0", std::nullopt,
         "00000000-0000-4000-8000-000000001005"},
        {"pimrose_assay_v6.json", 5, "00000000-0000-4000-8000-000000002006", "2022-06-01 14:15:16.654326",
         "2022-06-01 09:30:00.000001", Type::Pimrose, "2022.6.0", std::nullopt,
         "00000000-0000-4000-8000-000000001006"},
        {"pimrose_assay_v7.json", 6, "00000000-0000-4000-8000-000000002007", "2022-07-01 14:15:16.654327",
         "2022-07-01 09:30:00.000001", Type::Pimrose, "2022.7.0", std::nullopt,
         "00000000-0000-4000-8000-000000001006"},
        {"pimrose_assay_v8.json", 7, "00000000-0000-4000-8000-000000002008", "2022-08-01 14:15:16.654328",
         "2022-08-01 09:30:00.000001", Type::Pimrose, "2022.8.0", std::nullopt,
         "00000000-0000-4000-8000-000000001007"},
        {"pimrose_assay_v9.json", 8, "00000000-0000-4000-8000-000000000009", "2026-06-09 13:14:15.654321",
         "2026-06-09 09:30:00.000001", Type::Pimrose, "2026.6.0.9", std::nullopt,
         "00000000-0000-4000-8000-000000000008"},
    };
    return heads;
}

TEST(PimroseVersions, GoldenProtocolOfEveryVersionReadsAndWritesBack)
{
    // A fatal failure leaves only expect_golden_document, so the remaining files are still
    // checked, and the trace set there names the file.
    for (const GoldenHead& head : golden_protocols())
        expect_golden_document<ProtocolVersions>(head, [](const std::string& text) {
            return ::data::protocol::pimrose::read_pimrose_protocol_json(text);
        });
}

TEST(PimroseVersions, GoldenAssayOfEveryVersionReadsAndWritesBack)
{
    for (const GoldenHead& head : golden_assays())
        expect_golden_document<AssayVersions>(head, [](const std::string& text) {
            return ::data::assay::pimrose::read_pimrose_assay_json(text);
        });
}

// An assay embeds the very object of a protocol document of its protocol's
// version: both read into equal records.
TEST(PimroseVersions, EmbeddedProtocolReadsAsItsDocument)
{
    // The partner file follows the version table: assays 6 and 7 both pair with protocol 6, assay
    // 8 with protocol 7 and assay 9 with protocol 8. Versions 2 to 4 are not in this list.
    const std::vector<std::pair<std::string, std::string>> pairs{
        {"pimrose_assay_v1.json", "pimrose_protocol_v1.json"}, {"pimrose_assay_v5.json", "pimrose_protocol_v5.json"},
        {"pimrose_assay_v6.json", "pimrose_protocol_v6.json"}, {"pimrose_assay_v7.json", "pimrose_protocol_v6.json"},
        {"pimrose_assay_v8.json", "pimrose_protocol_v7.json"}, {"pimrose_assay_v9.json", "pimrose_protocol_v8.json"},
    };
    for (const auto& [assay_file, protocol_file] : pairs) {
        SCOPED_TRACE(assay_file);
        const auto assay = ::data::assay::pimrose::read_pimrose_assay_json(records::golden_text(assay_file));
        const auto protocol =
            ::data::protocol::pimrose::read_pimrose_protocol_json(records::golden_text(protocol_file));
        ASSERT_TRUE(assay.has_value() && protocol.has_value());
        // Visiting two variants builds the lambda for each of the 9 times 8 combinations, so the
        // comparison stands behind if constexpr and is compiled only where the types match.
        // Landing in another combination at run time is reported as a failure.
        std::visit(
            [](const auto& held_assay, const auto& held_protocol) {
                using Embedded = std::remove_cvref_t<decltype(held_assay.protocol)>;
                if constexpr (std::is_same_v<Embedded, std::remove_cvref_t<decltype(held_protocol)>>)
                    EXPECT_EQ(held_assay.protocol, held_protocol);
                else
                    ADD_FAILURE() << "the assay embeds another protocol version";
            },
            assay->as_variant(), protocol->as_variant());
    }
}

// ---------------------------------------------------------------------------
// A document holding only its version.

template <typename Record>
void expect_version_defaults(const Record& record, record::TimePoint before, record::TimePoint after)
{
    // The other two times join only where the head has them. All must lie between the two clock
    // readings, with equality allowed because the clock may not advance between two calls.
    std::vector<record::TimePoint> times{record.common->last_modified};
    if constexpr (HasUserTimes<Record>) {
        times.push_back(record.common->last_user_modified);
        times.push_back(record.common->created);
    }
    for (const record::TimePoint time : times) {
        EXPECT_LE(before, time);
        EXPECT_LE(time, after);
    }
    EXPECT_EQ(record.common->id.version(), boost::uuids::uuid::version_random_number_based);
    EXPECT_EQ(record.common->type, Type::Pimrose);
    EXPECT_TRUE(record.common->generator.name.empty() && record.common->generator.version.empty());
    if constexpr (HasModuleList<Record>)
        EXPECT_TRUE(record.common->modules.empty());
    if constexpr (HasFreshFlag<Record>)
        EXPECT_FALSE(record.fresh);
    // Goes one level down with the same bounds; a protocol embeds nothing, so the recursion ends
    // there. The protocol of an otherwise empty assay must hold the full defaults and an id of its
    // own.
    if constexpr (EmbedsProtocol<Record>) {
        expect_version_defaults(record.protocol, before, after);
        EXPECT_NE(record.common->id, record.protocol.common->id);
    } else {
        EXPECT_FALSE(record.starred);
    }
    EXPECT_FALSE(record.was_migrated());
}

// Every id of a record: its own, and its protocol's.
template <typename Record>
std::vector<boost::uuids::uuid> ids_of(const Record& record)
{
    if constexpr (EmbedsProtocol<Record>)
        return {record.common->id, record.protocol.common->id};
    else
        return {record.common->id};
}

template <typename Read>
void expect_defaults_of_every_version(int versions, Read read)
{
    for (int version = 1; version <= versions; ++version) {
        SCOPED_TRACE(version);
        // Version 3 gives {"derived_version": "3"}: the version is stored as a text, not as a
        // number.
        const std::string text = R"({"derived_version": ")" + std::to_string(version) + R"("})";
        const auto before = orv::foundation::util::current_timepoint();
        const auto first = read(text);
        const auto after = orv::foundation::util::current_timepoint();
        // This read lies outside the bounds, so only its ids are used below, not its times.
        const auto second = read(text);
        ASSERT_TRUE(first.has_value()) << first.error();
        ASSERT_TRUE(second.has_value()) << second.error();
        ASSERT_EQ(first->index(), static_cast<std::size_t>(version - 1));
        std::visit(
            [&](const auto& held) {
                expect_version_defaults(held, before, after);
                // Each read draws new ids.
                const auto& again = std::get<std::remove_cvref_t<decltype(held)>>(second->as_variant());
                // Compares across the parts as well: two reads of an assay give two ids each, so
                // four pairs, and the protocol id of one read must not turn up as the assay id of
                // the other.
                for (const auto& id : ids_of(held))
                    for (const auto& other : ids_of(again))
                        EXPECT_NE(id, other);
            },
            first->as_variant());
    }
}

TEST(PimroseVersions, VersionAloneGivesThatVersionsDefaults)
{
    // The counts repeat the sizes of the two version tables and must grow with them; a version
    // beyond the count is not tried.
    expect_defaults_of_every_version(8, [](const std::string& text) {
        return ::data::protocol::pimrose::read_pimrose_protocol_json(text);
    });
    expect_defaults_of_every_version(9, [](const std::string& text) {
        return ::data::assay::pimrose::read_pimrose_assay_json(text);
    });
}

} // namespace pimrose_versions_test
