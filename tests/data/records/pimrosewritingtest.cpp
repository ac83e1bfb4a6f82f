// Writing Pimrose protocol and assay documents: golden documents of every
// version written back through the document writers and the serializers,
// accepted non-canonical documents written in the canonical form, the written
// form of records built in code, and the values that have no JSON form.

#include "pimroserecordtesthelpers.h"

#include "data/assay/pimrose/pimroseassayserializer.h"
#include "data/assay/pimrose/pimroseassayversions.h"
#include "data/protocol/pimrose/pimroseprotocolserializer.h"
#include "data/protocol/pimrose/pimroseprotocolversions.h"
#include "foundation/data/record/jsontext.h"
#include "foundation/logging/logger.h"
#include "foundation/util/jsonvalue.h"
#include "foundation/util/timepoint.h"

#include "tests/support/logcapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace pimrose_writing_test {

namespace records = orv::test::pimrose_records;
namespace record = orv::foundation::data::record;
namespace common = orv::foundation::data::common;
namespace m1 = orv::foundation::data::module::v1;
namespace m2 = orv::foundation::data::module::v2;
namespace m3 = orv::foundation::data::module::v3;
namespace m4 = orv::foundation::data::module::v4;
namespace values1 = orv::foundation::data::v1;
namespace values2 = orv::foundation::data::v2;
namespace protocols = ::data::protocol::pimrose;
namespace assays = ::data::assay::pimrose;
using orv::foundation::util::JsonValue;
using ProtocolSerializer = orv::foundation::data::Serializer<protocols::v8::PimroseProtocolData>;
using AssaySerializer = orv::foundation::data::Serializer<assays::v9::PimroseAssayData>;

// JSON numbers have no form for NaN or the infinities, so a plain double holding one cannot be
// written, while a stored DoubleValue writes it as text. NaN is also unequal to itself, so a
// record holding it cannot be checked with an equality test after a write.
constexpr double not_a_number = std::numeric_limits<double>::quiet_NaN();
constexpr double infinity = std::numeric_limits<double>::infinity();
// Matched character for character against the start of the exception text, so it has to change
// together with the message the writers throw.
const std::string write_error_prefix = "An error occured while writing to JSON: ";

// Takes the versions wrapper, so a test can pass the record of a single version and let it
// convert, as the cases below do with p1 or p4.
std::string protocol_text(const protocols::PimroseProtocolVersions& document)
{
    return protocols::write_pimrose_protocol_document(document);
}

std::string assay_text(const assays::PimroseAssayVersions& document)
{
    return assays::write_pimrose_assay_document(document);
}

// The top-level keys of a written object, joined by ",".
std::string keys_of(const JsonValue& object)
{
    // The keys come out in the order as_object() yields them. The expected lists below are in
    // document order, not sorted, so a check on this string covers the order of the members as
    // well as their presence.
    std::string keys;
    for (const auto& [key, value] : object.as_object())
        keys += (keys.empty() ? "" : ",") + key;
    return keys;
}

// The value at `path` (object keys, or array positions as digits).
JsonValue value_at(const std::string& text, const std::vector<std::string>& path)
{
    // The parse result is used without a check, so the text has to be valid JSON. The callers pass
    // text that a writer has just produced.
    JsonValue value = *JsonValue::parse(text);
    // Walks one level per step. With {"modules", "1", "wavelengths"} it takes the member
    // "modules", then the second element of that array, then that element's "wavelengths". An
    // empty path gives the whole document.
    for (const std::string& step : path) {
        if (value.is_array()) {
            // A new JsonValue is built from the element before the assignment, because the element
            // belongs to the tree that the assignment replaces. The object branch does the same
            // with the member it found.
            value = JsonValue(value.as_array().at(std::stoul(step)));
        } else {
            // A missing member ends the walk with a marker string such as "<no tables>", so the
            // comparison in the test fails with the name of the absent key instead of using a null
            // pointer.
            const JsonValue* member = value.find(step);
            if (!member)
                return JsonValue(std::string("<no " + step + ">"));
            value = JsonValue(*member);
        }
    }
    return value;
}

std::string text_at(const std::string& text, const std::vector<std::string>& path)
{
    // The result is JSON text, so expected strings keep their quotes ("\"Minutes\"" rather than
    // Minutes) and a missing value can be told from a written null.
    return record::to_json_text(value_at(text, path));
}

std::string keys_at(const std::string& text, const std::vector<std::string>& path)
{
    return keys_of(value_at(text, path));
}

boost::uuids::uuid fixed_id(std::string_view text)
{
    // Dereferenced unchecked, so the argument must be a well-formed UUID literal.
    return *record::parse_uuid_text(text);
}

// ---------------------------------------------------------------------------
// Golden documents.

// Reads each golden document of `kind` through `read`, writes it back through
// `write`, and the current one also through `serialize`.
template <typename Current, typename Read, typename Write, typename Serialize>
void expect_golden_written_back(const std::string& kind, int versions, Read read, Write write, Serialize serialize)
{
    // Versions count from 1 up to and including the given number, and the file name is built from
    // it: kind "protocol" and version 3 give pimrose_protocol_v3.json. A new version needs its
    // golden file as well as a higher count at the call.
    for (int version = 1; version <= versions; ++version) {
        const std::string file = "pimrose_" + kind + "_v" + std::to_string(version) + ".json";
        const std::string text = records::golden_text(file);
        const auto document = read(text);
        // A fatal assertion leaves this helper, not the test that called it. One unreadable
        // protocol document therefore skips the later protocol versions, but the assay documents
        // are still checked.
        ASSERT_TRUE(document.has_value()) << file << ": " << document.error();
        // The golden text is stripped of its layout before the comparison, so the files can be
        // laid out for reading while members, order and number forms must still match exactly.
        EXPECT_EQ(write(*document), records::without_layout(text)) << file;
        // The serializer handles just the newest record type, so it is tried on the last version
        // alone. std::get also requires that the reader kept that document as the Current type;
        // another alternative would throw.
        if (version == versions)
            EXPECT_EQ(serialize(std::get<Current>(document->as_variant())), records::without_layout(text));
    }
}

TEST(PimroseWriting, GoldenDocumentsWriteBackThroughTheDocumentWriters)
{
    // The explicit template argument and the count belong together: v8 with 8 here, v9 with 9
    // below. The remaining template parameters are deduced from the callables.
    expect_golden_written_back<protocols::v8::PimroseProtocolData>(
        "protocol", 8, [](const std::string& text) { return protocols::read_pimrose_protocol_json(text); },
        protocol_text, ProtocolSerializer::serialize);
    expect_golden_written_back<assays::v9::PimroseAssayData>(
        "assay", 9, [](const std::string& text) { return assays::read_pimrose_assay_json(text); }, assay_text,
        AssaySerializer::serialize);
}

// ---------------------------------------------------------------------------
// Accepted forms that are not the written one.

const std::string canonical_id = "0123abcd-4567-4abc-8def-0123456789ab";

// Builds the text by joining, without escaping. The one time fills all three stamps, and starred
// is inserted as raw JSON, so it is passed as true or false without quotes. The members stand in
// the order the writer uses, which is why the same function can give both accepted and expected
// texts.
std::string protocol_v5_text(const std::string& id, const std::string& time, const std::string& starred)
{
    return R"({"derived_version":"5","base_version":"5","id":")" + id + R"(","last_modified":")" + time
           + R"(","last_user_modified":")" + time + R"(","created":")" + time
           + R"(","type":"Pimrose","generator":{"name":"n","version":"v"},"modules":[],"starred":)" + starred + "}";
}

// One reading and writing round: accepted is what the reader is given, canonical is the exact text
// expected when the resulting record is written.
struct CanonicalCase
{
    std::string name;
    std::string accepted;
    std::string canonical;
};

TEST(PimroseWriting, AcceptedDocumentsWriteTheCanonicalText)
{
    // The fraction ends in zeros on purpose: "03:09.12" names the same instant, so the short form
    // must be written back as this six-digit one.
    const std::string time = "2024-05-17 08:03:09.120000";
    const std::string canonical = protocol_v5_text(canonical_id, time, "true");
    // Most cases differ from the canonical text in form alone and share it. The two without a
    // fraction or seconds name another instant, so they bring their own expected text, with the
    // missing parts as zeros. For repeated keys the first one counts: starred stays true and the
    // later id "x" is passed over. Keys are case-sensitive, so "Type" is an unknown key, and the
    // absent base_version and type are written as "5" and "Pimrose". The keys migrated and fresh
    // are accepted with any of the value kinds given here and are not written.
    const std::vector<CanonicalCase> protocol_cases{
        {"capital UUID", protocol_v5_text("0123ABCD-4567-4ABC-8DEF-0123456789AB", time, "true"), canonical},
        {"braced UUID", protocol_v5_text("{0123abcd-4567-4abc-8def-0123456789ab}", time, "true"), canonical},
        {"UUID without dashes", protocol_v5_text("0123abcd45674abc8def0123456789ab", time, "true"), canonical},
        {"short fraction", protocol_v5_text(canonical_id, "2024-05-17 08:03:09.12", "true"), canonical},
        {"no fraction", protocol_v5_text(canonical_id, "2024-05-17 08:03:09", "true"),
         protocol_v5_text(canonical_id, "2024-05-17 08:03:09.000000", "true")},
        {"no seconds", protocol_v5_text(canonical_id, "2024-05-17 08:03", "true"),
         protocol_v5_text(canonical_id, "2024-05-17 08:03:00.000000", "true")},
        {"members out of order",
         R"({"starred":true,"modules":[],"generator":{"version":"v","name":"n"},"type":"Pimrose","created":")" + time
             + R"(","last_user_modified":")" + time + R"(","last_modified":")" + time + R"(","id":")" + canonical_id
             + R"(","base_version":"5","derived_version":"5"})",
         canonical},
        {"repeated and unknown keys",
         R"({"derived_version":"5","starred":true,"starred":false,"colour":"red","id":")" + canonical_id
             + R"(","id":"x","last_modified":")" + time + R"(","last_user_modified":")" + time + R"(","created":")"
             + time + R"(","generator":{"name":"n","version":"v","extra":1},"modules":[],"Type":5})",
         canonical},
        {"in-memory flags with values",
         R"({"derived_version":"5","migrated":{"a":[1]},"fresh":"yes","id":")" + canonical_id
             + R"(","last_modified":")" + time + R"(","last_user_modified":")" + time + R"(","created":")" + time
             + R"(","generator":{"name":"n","version":"v"},"starred":true,"migrated":true})",
         canonical},
    };
    for (const CanonicalCase& item : protocol_cases) {
        const auto read = protocols::read_pimrose_protocol_json(item.accepted);
        // Fatal, because the next line dereferences the result. The first document the reader
        // rejects ends the test.
        ASSERT_TRUE(read.has_value()) << item.name << ": " << read.error();
        EXPECT_EQ(protocol_text(*read), item.canonical) << item.name;
    }

    // An assay: its embedded protocol accepts the same forms.
    const std::string protocol = protocol_v5_text(canonical_id, time, "false");
    // Stops right after the "protocol" key, so a protocol text and a closing brace complete it.
    // The same head is used for the accepted and the expected text, which leaves the protocol as
    // the main difference between them.
    const std::string assay_head =
        R"({"derived_version":"5","base_version":"5","id":"00000000-0000-4000-8000-000000000005",)"
        R"("last_modified":")" + time + R"(","last_user_modified":")" + time + R"(","created":")" + time
        + R"(","type":"Kelvant","generator":{"name":"","version":""},"modules":[],"protocol":)";
    // Combines several accepted forms: an id in braces, in capitals and without dashes, a short
    // fraction, and the two in-memory flags. The base_version, type, modules and starred members
    // are left out, and the expected text shows what they are written as: "5", "Pimrose", [] and
    // false.
    const std::string accepted_protocol =
        R"({"id":"{0123ABCD45674ABC8DEF0123456789AB}","derived_version":"5","migrated":1,)"
        R"("last_modified":"2024-05-17 08:03:09.12","last_user_modified":")" + time + R"(","created":")" + time
        + R"(","generator":{"name":"n","version":"v"},"fresh":null})";
    // The assay gets a migrated flag of its own after the protocol, and it too must be gone from
    // the written text.
    const auto read = assays::read_pimrose_assay_json(assay_head + accepted_protocol + R"(,"migrated":false})");
    ASSERT_TRUE(read.has_value()) << read.error();
    EXPECT_EQ(assay_text(*read), assay_head + protocol + "}");
}

// ---------------------------------------------------------------------------
// The written form of records built in code.

struct WrittenCase
{
    std::string name;
    // Filled while the case list is being built, so the writing has already happened when the test
    // compares. An exception from a writer therefore ends the whole list and not a single case.
    std::string written;
    std::string expected;
};

template <typename Common, typename Module>
void add_module(Common& common, Module module)
{
    // The module was taken by value, so the caller's object keeps its own id. The fixed id makes
    // the text of a whole module predictable; modules added this way share it.
    module.id = fixed_id("00000000-0000-4000-8000-0000000000aa");
    // Naming the alternative by type puts exactly this module version into the list, with no
    // conversion choosing among similar types.
    common.modules.emplace_back(std::in_place_type<Module>, std::move(module));
}

// The version pair of each assay version's embedded protocol, as written.
std::string embedded_protocol_versions()
{
    std::string pairs;
    // The order of this list gives the result its meaning: the pair at position n belongs to assay
    // version n.
    const std::vector<assays::PimroseAssayVersions> documents{
        assays::v1::PimroseAssayData{}, assays::v2::PimroseAssayData{}, assays::v3::PimroseAssayData{},
        assays::v4::PimroseAssayData{}, assays::v5::PimroseAssayData{}, assays::v6::PimroseAssayData{},
        assays::v7::PimroseAssayData{}, assays::v8::PimroseAssayData{}, assays::v9::PimroseAssayData{}};
    for (const auto& document : documents) {
        const std::string text = assay_text(document);
        // Written as derived/base. The two need not be equal: assays 6 and 7 both give "6/7", a
        // derived version of 6 with a base version of 7, and assay 9 gives "8/1".
        pairs += (pairs.empty() ? "" : " ") + value_at(text, {"protocol", "derived_version"}).as_string() + "/"
                 + value_at(text, {"protocol", "base_version"}).as_string();
    }
    return pairs;
}

std::vector<WrittenCase> module_list_cases()
{
    std::vector<WrittenCase> cases;

    protocols::v1::PimroseProtocolData p1;
    p1.common->last_modified = *orv::foundation::util::deserialize_timepoint("2024-05-17 08:03:09");
    // No enumerator name is written for 7, so the number itself appears, still as a JSON string:
    // "7" and not 7.
    p1.common->type = static_cast<common::v1::Type>(7);
    cases.push_back({"time point on a second", text_at(protocol_text(p1), {"last_modified"}),
                     R"("2024-05-17 08:03:09.000000")"});
    cases.push_back({"type without a name", text_at(protocol_text(p1), {"type"}), R"("7")"});
    // Has to be taken before the first add_module below, while the list is still empty. An empty
    // list in this version is written as [] and not left out.
    cases.push_back({"empty module list", text_at(protocol_text(p1), {"modules"}), "[]"});
    m1::Table table1;
    // One row with a cell of each kind: text, integer, real and empty. Each is written by the type
    // it holds, so 3 stays an integer, 2.5 a real, and the empty cell becomes null.
    table1.items = {{std::string("t"), 3, 2.5, std::nullopt}};
    add_module(*p1.common, table1);
    m1::KineticConfig kinetic;
    kinetic.preferred_interval_unit = m1::KineticConfig::TimeUnit::Minutes;
    add_module(*p1.common, kinetic);
    m1::RestrictionPolicy policy;
    add_module(*p1.common, policy);
    // Written once after the three modules are in. The positions in the paths below follow the
    // order of the add_module calls: 0 is the table, 1 the kinetic configuration, 2 the policy.
    const std::string p1_text = protocol_text(p1);
    cases.push_back({"version-1 table", text_at(p1_text, {"modules", "0"}),
                     R"({"module_id":"Table","id":"00000000-0000-4000-8000-0000000000aa","urn":"","headers":[],)"
                     R"("items":[["t",3,2.5,null]]})"});
    cases.push_back({"time unit by name", text_at(p1_text, {"modules", "1", "preferred_interval_unit"}),
                     R"("Minutes")"});
    cases.push_back({"empty policy map", text_at(p1_text, {"modules", "2", "policy_map"}), "{}"});

    protocols::v2::PimroseProtocolData p2;
    m2::Table table2;
    // Differs from the version-1 row by a UUID cell, which is written as a plain string with
    // dashes and no mark of its kind.
    table2.items = {{std::string("A"), 5, 0.5, fixed_id("00000000-0000-4000-8000-0000000000bb"), std::nullopt}};
    add_module(*p2.common, table2);
    cases.push_back({"version-2 table row", text_at(protocol_text(p2), {"modules", "0", "items"}),
                     R"([["A",5,0.5,"00000000-0000-4000-8000-0000000000bb",null]])"});

    protocols::v4::PimroseProtocolData p4;
    // This version has neither last_user_modified nor created; the version-5 keys below do.
    cases.push_back({"protocol 4 keys", keys_of(*JsonValue::parse(protocol_text(p4))),
                     "derived_version,base_version,id,last_modified,type,generator,modules,starred"});
    m1::FittingParameters parameters1;
    // Three parameters for three states: the first holds a boolean, the second is left without a
    // value, the third holds numbers. Without a value the "value" key is left out, not written as
    // null.
    parameters1.parameters.resize(3);
    parameters1.parameters[0].value = true;
    // The 1 is stored as a double and is written as 1.0, so a whole number in a list of reals
    // keeps its real form.
    parameters1.parameters[2].value = std::vector<double>{1, 0.25};
    add_module(*p4.common, parameters1);
    const std::string p4_text = protocol_text(p4);
    cases.push_back({"version-1 parameter with a boolean", text_at(p4_text, {"modules", "0", "parameters", "0"}),
                     R"({"name":"","type":"Base","axis":"NoAxis","value":true})"});
    cases.push_back({"version-1 parameter without value", text_at(p4_text, {"modules", "0", "parameters", "1"}),
                     R"({"name":"","type":"Base","axis":"NoAxis"})"});
    cases.push_back({"version-1 parameter with numbers", text_at(p4_text, {"modules", "0", "parameters", "2", "value"}),
                     "[1.0,0.25]"});

    protocols::v5::PimroseProtocolData p5;
    // Set so that the key list proves it is an in-memory flag: "fresh" must not appear among the
    // written keys.
    p5.fresh = true;
    cases.push_back({"protocol 5 keys", keys_of(*JsonValue::parse(protocol_text(p5))),
                     "derived_version,base_version,id,last_modified,last_user_modified,created,type,generator,"
                     "modules,starred"});

    protocols::v7::PimroseProtocolData p7;
    // The workflow carries nested records, standards and fitting parameters. The cases below show
    // that an entry of the modules list starts with its module_id, while the nested records are
    // written without one.
    m3::CuvetteRegressionWorkflow regression;
    regression.fitting_parameters.resize(1);
    add_module(*p7.common, regression);
    m1::KelvantReadoutConfig pair_config;
    // The wavelengths can hold a pair or a list, and both are written as a plain array. A list of
    // one, as in the next configuration, stays an array: [405].
    pair_config.wavelengths = std::pair{450, 620};
    add_module(*p7.common, pair_config);
    m1::KelvantReadoutConfig list_config;
    list_config.wavelengths = std::vector<int>{405};
    add_module(*p7.common, list_config);
    const std::string p7_text = protocol_text(p7);
    cases.push_back({"module kind first in a list", keys_at(p7_text, {"modules", "0"}),
                     "module_id,id,urn,with_blank,with_dilution,fitting_method,with_standards,standards,"
                     "fitting_parameters,concentration_unit,weight_mode"});
    cases.push_back(
        {"standards without kind", keys_at(p7_text, {"modules", "0", "standards"}), "id,urn,headers,items"});
    cases.push_back({"parameters without kind", keys_at(p7_text, {"modules", "0", "fitting_parameters", "0"}),
                     "name,type,axis"});
    cases.push_back({"wavelength pair", text_at(p7_text, {"modules", "1", "wavelengths"}), "[450,620]"});
    cases.push_back({"wavelength list", text_at(p7_text, {"modules", "2", "wavelengths"}), "[405]"});

    assays::v1::PimroseAssayData a1;
    const std::string a1_text = assay_text(a1);
    cases.push_back({"assay 1 keys", keys_of(*JsonValue::parse(a1_text)),
                     "derived_version,base_version,id,last_modified,type,generator,modules,protocol"});
    // A newly built assay and its embedded protocol must have separate ids. The values change from
    // run to run or are at least not known here, so the case compares them and turns the outcome
    // into a word.
    const bool same_ids = value_at(a1_text, {"id"}).as_string() == value_at(a1_text, {"protocol", "id"}).as_string();
    cases.push_back({"fresh assay and protocol ids differ", same_ids ? "same" : "differ", "differ"});
    cases.push_back({"fresh type", text_at(a1_text, {"protocol", "type"}), R"("Pimrose")"});

    assays::v6::PimroseAssayData a6;
    m3::Table table3;
    // The outer braces are the rows and the inner ones the cells. A stored double is an object
    // whose number is text, here "0.5", beside a value_id naming its type.
    table3.items = {{m3::Table::Value(values1::DoubleValue{0.5})}};
    add_module(*a6.common, table3);
    m4::Table table4;
    table4.items = {{m4::Table::Value(values2::DoubleValue{0.5, std::nullopt})}};
    // Assay 6 holds version-3 tables while its embedded protocol holds version-4 ones. The
    // value_id tells them apart, "DoubleValue" against "v2::DoubleValue", and the unset number
    // specification leaves no key.
    add_module(*a6.protocol.common, table4);
    const std::string a6_text = assay_text(a6);
    cases.push_back({"assay 6 table cells of version 3", text_at(a6_text, {"modules", "0", "items"}),
                     R"([[{"value_id":"DoubleValue","value":"0.5"}]])"});
    cases.push_back({"its protocol's table cells of version 4", text_at(a6_text, {"protocol", "modules", "0", "items"}),
                     R"([[{"value_id":"v2::DoubleValue","value":"0.5"}]])"});
    cases.push_back(
        {"embedded protocol versions", embedded_protocol_versions(), "1/1 2/2 3/3 4/4 5/5 6/7 6/7 7/8 8/1"});
    return cases;
}

std::vector<WrittenCase> named_field_cases()
{
    std::vector<WrittenCase> cases;
    protocols::v8::PimroseProtocolData p8;
    // As in version 5, the flag must leave no key. The minimal list also shows that the modules
    // list is gone and that unset module fields are left out entirely.
    p8.fresh = true;
    cases.push_back({"protocol 8 minimal keys", keys_of(*JsonValue::parse(ProtocolSerializer::serialize(p8))),
                     "derived_version,base_version,id,last_modified,last_user_modified,created,type,generator,"
                     "starred"});
    // An optional holding false is not the same as an unset one: unset leaves the key out, as in
    // the minimal keys above, while false must be written.
    p8.common->verified = false;
    // Makes the list present but empty, which is written as []. Left unset, "tables" would be
    // missing.
    p8.common->tables.emplace();
    m3::CuvetteRegressionWorkflow regression;
    regression.fitting_method = static_cast<m1::FittingAlgorithm>(9);
    regression.fitting_parameters.resize(1);
    // The integer 2 becomes a double bound and is written as 2.0, a JSON number. Compare the
    // stored doubles further down, where 100.0 becomes the text "100".
    regression.fitting_parameters[0].lower_bound = 2;
    p8.cuvette_regression_workflow = regression;
    m1::WorkflowSteps steps;
    m1::WorkflowSteps::Custom custom;
    // Set before the step is added, since emplace_back copies custom and a later change would not
    // reach the step.
    custom.image.id = fixed_id("00000000-0000-4000-8000-0000000000cc");
    steps.steps.emplace_back(custom);
    p8.common->workflow_steps = std::vector{steps};
    const std::string p8_text = ProtocolSerializer::serialize(p8);
    cases.push_back({"present empty list", text_at(p8_text, {"tables"}), "[]"});
    cases.push_back({"verified false", text_at(p8_text, {"verified"}), "false"});
    cases.push_back({"fitting method without a name",
                     text_at(p8_text, {"cuvette_regression_workflow", "fitting_method"}),
                     R"("9")"});
    cases.push_back({"plain real in real form",
                     text_at(p8_text, {"cuvette_regression_workflow", "fitting_parameters", "0", "lower_bound"}),
                     "2.0"});
    cases.push_back({"custom step image without kind", text_at(p8_text, {"workflow_steps", "0", "steps", "0", "image"}),
                     R"({"id":"00000000-0000-4000-8000-0000000000cc","urn":"","base64_content":""})"});

    assays::v9::PimroseAssayData a9;
    cases.push_back({"assay 9 minimal keys", keys_of(*JsonValue::parse(AssaySerializer::serialize(a9))),
                     "derived_version,base_version,id,last_modified,last_user_modified,created,type,generator,"
                     "protocol"});
    m4::Table table;
    std::vector<m4::Table::Cell> row;
    // Fills cells 0 to 6 with values at the edges of the text form: a whole number without ".0",
    // the change from 0.0001 to the exponent form 1e-05, a large power of ten, the sign of
    // negative zero, and two values that plain JSON numbers cannot hold.
    for (const double stored : {100.0, 0.0001, 0.00001, 1e16, -0.0, not_a_number, -infinity})
        row.emplace_back(m4::Table::Value(values2::DoubleValue{stored, std::nullopt}));
    values2::NumberSpec number_spec;
    // The precision is written as part of the specification and does not touch the stored value,
    // which stays "0.5" rather than "0.50".
    number_spec.precision = 2;
    number_spec.truncate = false;
    row.emplace_back(m4::Table::Value(values2::DoubleValue{0.5, number_spec}));
    row.emplace_back(std::nullopt);
    table.items = {row};
    m4::Table empty_table;
    a9.common->tables = std::vector{table, empty_table};
    const std::string a9_text = AssaySerializer::serialize(a9);
    // Joins the seven texts into one string so that one case covers them. A space follows each, so
    // the expected text ends in a space too. The bound of 7 must match the number of values in the
    // loop above; cells 7 and 8 have cases of their own.
    std::string stored_texts;
    for (int i = 0; i < 7; ++i)
        stored_texts += text_at(a9_text, {"tables", "0", "items", "0", std::to_string(i), "value"}) + " ";
    cases.push_back({"stored doubles", stored_texts, R"("100" "0.0001" "1e-05" "1e+16" "-0" "NaN" "-Infinity" )"});
    cases.push_back({"number specification", text_at(a9_text, {"tables", "0", "items", "0", "7"}),
                     R"({"value_id":"v2::DoubleValue","value":"0.5","number_spec":{"format":102,"precision":2,)"
                     R"("truncate":false,"omit_group_separator":false}})"});
    cases.push_back({"empty cell", text_at(a9_text, {"tables", "0", "items", "0", "8"}), "null"});
    cases.push_back({"table without rows", text_at(a9_text, {"tables", "1", "items"}), "[]"});
    return cases;
}

TEST(PimroseWriting, WrittenFormOfRecordsBuiltInCode)
{
    // Both functions must keep the same signature, since the braced list is deduced from them as
    // function pointers. The comparisons are not fatal, so one wrong form does not hide the
    // others.
    for (const auto& make : {module_list_cases, named_field_cases})
        for (const WrittenCase& item : make())
            EXPECT_EQ(item.written, item.expected) << item.name;
}

// ---------------------------------------------------------------------------
// Values without a JSON form.

template <typename Write>
void expect_write_refused(const std::string& name, Write write)
{
    // A refusal means a std::runtime_error, or a type derived from it. Any other exception passes
    // through and fails the test, and a write that returns is reported together with the text it
    // gave.
    try {
        const std::string text = write();
        ADD_FAILURE() << name << ": written as " << text;
    } catch (const std::runtime_error& error) {
        EXPECT_TRUE(std::string(error.what()).starts_with(write_error_prefix)) << name << ": " << error.what();
        // Something must follow the prefix, so that the message also says what could not be
        // written.
        EXPECT_GT(std::string(error.what()).size(), write_error_prefix.size()) << name;
    }
}

TEST(PimroseWriting, ValuesWithoutJsonFormRefuseTheWholeDocument)
{
    const auto foundation_logger = orv::foundation::logging::detail::logger(log_c_foundation());
    const auto level = foundation_logger->level();
    // Lowered to trace before the capture starts, so that even the least important message of a
    // write would be recorded. The empty captures at the end then mean that refusing is reported
    // by the exception alone.
    foundation_logger->set_level(spdlog::level::trace);
    orv::test::LogCapture capture;

    assays::v9::PimroseAssayData bound_assay;
    m2::FittingParameters parameters;
    parameters.parameters.resize(1);
    parameters.parameters[0].upper_bound = infinity;
    bound_assay.fitting_parameters = parameters;
    // Kept to show that a refused write leaves the record as it was. This works here because
    // infinity equals itself.
    const auto bound_assay_before = bound_assay;
    expect_write_refused("assay fitting bound", [&] { return AssaySerializer::serialize(bound_assay); });
    expect_write_refused("assay fitting bound, writer",
                         [&] { return assay_text(assays::PimroseAssayVersions(bound_assay)); });
    EXPECT_EQ(bound_assay, bound_assay_before);

    protocols::v8::PimroseProtocolData bound_protocol;
    bound_protocol.cuvette_regression_workflow.emplace();
    bound_protocol.cuvette_regression_workflow->fitting_parameters.resize(1);
    bound_protocol.cuvette_regression_workflow->fitting_parameters[0].lower_bound = not_a_number;
    expect_write_refused("protocol fitting bound", [&] { return ProtocolSerializer::serialize(bound_protocol); });
    // Stands in for the before-and-after comparison used elsewhere, which could not hold for a
    // record containing NaN.
    EXPECT_TRUE(std::isnan(*bound_protocol.cuvette_regression_workflow->fitting_parameters[0].lower_bound));

    assays::v1::PimroseAssayData cell_assay;
    m1::Table table1;
    table1.items = {{not_a_number}};
    cell_assay.common->modules.emplace_back(std::in_place_type<m1::Table>, table1);
    expect_write_refused("version-1 cell", [&] { return assay_text(cell_assay); });

    protocols::v2::PimroseProtocolData cell_protocol;
    m2::Table table2;
    // An infinity rather than NaN, so that the record can be compared with its copy after the
    // refusal.
    table2.items = {{-infinity}};
    cell_protocol.common->modules.emplace_back(std::in_place_type<m2::Table>, table2);
    const auto cell_protocol_before = cell_protocol;
    expect_write_refused("version-2 cell", [&] { return protocol_text(cell_protocol); });
    EXPECT_EQ(cell_protocol, cell_protocol_before);

    protocols::v4::PimroseProtocolData value_protocol;
    m1::FittingParameters parameters1;
    parameters1.parameters.resize(1);
    // The first element could be written. One value without a JSON form is enough to refuse the
    // list, and with it the document.
    parameters1.parameters[0].value = std::vector<double>{1, infinity};
    value_protocol.common->modules.emplace_back(std::in_place_type<m1::FittingParameters>, parameters1);
    expect_write_refused("version-1 parameter value", [&] { return protocol_text(value_protocol); });

    protocols::v8::PimroseProtocolData text_protocol;
    // The byte 0xff does not occur in UTF-8, so the name is not valid JSON text. Both the
    // serializer and the document writer must refuse it rather than replace the byte.
    text_protocol.common->generator.name = "Pimrose \xff";
    const auto text_protocol_before = text_protocol;
    expect_write_refused("generator name", [&] { return ProtocolSerializer::serialize(text_protocol); });
    expect_write_refused("generator name, writer", [&] { return protocol_text(text_protocol); });
    EXPECT_EQ(text_protocol, text_protocol_before);

    assays::v9::PimroseAssayData text_assay;
    text_assay.common->texts = std::vector{m1::Text{}};
    // The byte 0xc3 begins a two-byte UTF-8 sequence whose second byte is absent, so this covers
    // text that ends in the middle of a character.
    text_assay.common->texts->front().content = "cut \xc3";
    expect_write_refused("assay text", [&] { return AssaySerializer::serialize(text_assay); });
    assays::v3::PimroseAssayData policy_assay;
    m1::RestrictionPolicy policy;
    // These three bytes have the shape of a UTF-8 sequence but stand for a surrogate, which UTF-8
    // does not allow. They become a key of the policy map, so keys are checked as well as values,
    // here inside the protocol embedded in an assay.
    policy.set_value_hidden("\xed\xa0\x80", true);
    policy_assay.protocol.common->modules.emplace_back(std::in_place_type<m1::RestrictionPolicy>, policy);
    expect_write_refused("policy map key", [&] { return assay_text(policy_assay); });

    // Stored doubles have texts for the same values.
    assays::v9::PimroseAssayData stored_assay;
    m4::Table table4;
    table4.items = {{m4::Table::Value(values2::DoubleValue{not_a_number, std::nullopt}),
                     m4::Table::Value(values2::DoubleValue{infinity, std::nullopt})}};
    stored_assay.common->tables = std::vector{table4};
    m2::FittingParameters stored_parameters;
    stored_parameters.parameters.resize(1);
    // An infinite bound of a fitting parameter was refused above, yet an infinite value here is
    // written, because the DoubleValue holds it as a stored double with a text form.
    stored_parameters.parameters[0].value = m2::FittingParameter::Value(values1::DoubleValue{-infinity});
    stored_assay.fitting_parameters = stored_parameters;
    const std::string written = AssaySerializer::serialize(stored_assay);
    EXPECT_EQ(text_at(written, {"tables", "0", "items", "0"}),
              R"([{"value_id":"v2::DoubleValue","value":"NaN"},{"value_id":"v2::DoubleValue","value":"Infinity"}])");
    EXPECT_EQ(text_at(written, {"fitting_parameters", "parameters", "0", "value"}),
              R"({"value_id":"DoubleValue","value":"-Infinity"})");

    // Covers the refused writes and the successful one just before.
    EXPECT_TRUE(capture.messages().empty());
    EXPECT_TRUE(capture.qt_messages().empty());
    // Puts back the level saved at the start, so that the trace setting does not outlast this
    // test.
    foundation_logger->set_level(level);
}

} // namespace pimrose_writing_test
