// The Fendrix records of versions 1 to 3: golden documents of every record
// read and written back, a current record written and read back, the keys a
// minimal record writes, the defaults of documents without members, and the
// migration query with its never-stored flags.

#include "fendrixrecordtesthelpers.h"

#include "foundation/util/timepoint.h"

#include <boost/core/demangle.hpp>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace fendrix_records_test {

namespace records = orv::test::fendrix_records;
namespace common = orv::foundation::data::common;
namespace m1 = orv::foundation::data::module::v1;
namespace record = orv::foundation::data::record;
using Orientation = m1::FendrixReadoutConfig::Orientation;
using records::AssayV1;
using records::AssayV2;
using records::AssayV3;
using records::expect_golden_round_trip;
using records::keys_of;
using records::ProtocolV1;
using records::ProtocolV2;
using records::ProtocolV3;
using orv::test::pimrose_records::read_golden;
using orv::test::pimrose_records::read_text;

// The round trip alone would pass if a member were misread and then written back the same way, so
// the checks after it pin the values as read. Between them the three documents cover filled and
// empty filter sets, the orientations Top, Auto and Bottom, and two weight modes.
TEST(FendrixRecords, GoldenProtocolsReadAndWriteBack)
{
    const auto v1 = expect_golden_round_trip<ProtocolV1>("fendrix_protocol_v1.json");
    EXPECT_EQ(v1.common->type, common::v1::Type::Fendrix);
    EXPECT_EQ(v1.common->modules.size(), 2u);
    // The size is asserted, not just expected, because the next line indexes the first element. On
    // an empty vector that would be undefined behaviour instead of a failed check.
    ASSERT_EQ(v1.readout_config.filter_sets.size(), 2u);
    EXPECT_EQ(v1.readout_config.filter_sets[0], (m1::FluorescenceFilterSet{495, 475, 530, 510}));
    EXPECT_EQ(v1.readout_config.integrationtime_milliseconds, 400);
    EXPECT_TRUE(v1.readout_config.autostart);
    EXPECT_EQ(v1.readout_config.orientation, Orientation::Top);
    ASSERT_TRUE(v1.evaluation.has_value());
    EXPECT_EQ(v1.evaluation->fitting_parameters.size(), 5u);
    // A null entry in a component list is data: it is read as a null pointer and keeps its
    // position, so code that walks these lists must allow for one. If the list had fewer than two
    // entries, at() would throw and fail the test.
    EXPECT_EQ(v1.known_components.at(1), nullptr);

    const auto v2 = expect_golden_round_trip<ProtocolV2>("fendrix_protocol_v2.json");
    EXPECT_TRUE(v2.readout_config.filter_sets.empty());
    EXPECT_EQ(v2.readout_config.orientation, Orientation::Auto);
    ASSERT_TRUE(v2.evaluation.has_value());
    EXPECT_EQ(v2.evaluation->weight_mode, m1::FittingWeightMode::InverseY);

    const auto v3 = expect_golden_round_trip<ProtocolV3>("fendrix_protocol_v3.json");
    // In version 3 these members are optional, and the check is whether they hold a value, not
    // whether that value has content.
    ASSERT_TRUE(v3.common->assay_validations && v3.common->blobs && v3.common->restriction_policies
                && v3.common->tables && v3.common->texts && v3.common->workflow_steps);
    EXPECT_EQ(v3.common->verification_color, "#00ff00");
    ASSERT_TRUE(v3.kinetic_config && v3.evaluation);
    // 65535 is the largest unsigned 16-bit number, so a signed 16-bit field could not hold this
    // value.
    EXPECT_EQ(v3.readout_config.integrationtime_milliseconds, 65535);
    EXPECT_EQ(v3.readout_config.orientation, Orientation::Bottom);
    EXPECT_EQ(v3.evaluation->weight_mode, m1::FittingWeightMode::InverseYSquared);
    EXPECT_EQ(v3.plate_layout.items.size(), 4u);
}

TEST(FendrixRecords, GoldenAssaysReadAndWriteBack)
{
    const auto v1 = expect_golden_round_trip<AssayV1>("fendrix_assay_v1.json");
    ASSERT_TRUE(v1.endpoint && v1.kinetic && v1.heatmap_config);
    EXPECT_EQ(v1.endpoint->measurement.size(), 2u);
    EXPECT_EQ(v1.kinetic->measurements.size(), 2u);
    // The assay document embeds the same protocol as the standalone protocol document, so a change
    // to one has to be made in the other as well. The same holds for versions 2 and 3 below.
    EXPECT_EQ(v1.protocol, read_golden<ProtocolV1>("fendrix_protocol_v1.json"));

    const auto v2 = expect_golden_round_trip<AssayV2>("fendrix_assay_v2.json");
    EXPECT_FALSE(v2.kinetic.has_value());
    // The scale mode is compared by its number, so this check depends on the numeric values of the
    // enumeration.
    EXPECT_EQ(static_cast<int>(v2.heatmap_config->scale_mode), 5);
    EXPECT_EQ(v2.protocol, read_golden<ProtocolV2>("fendrix_protocol_v2.json"));

    const auto v3 = expect_golden_round_trip<AssayV3>("fendrix_assay_v3.json");
    ASSERT_TRUE(v3.common->blobs && v3.common->tables && v3.common->texts && v3.fitting_parameters);
    ASSERT_TRUE(v3.endpoint && v3.kinetic && v3.heatmap_config);
    EXPECT_EQ(v3.fitting_parameters->parameters.at(0).upper_bound, 10.5);
    EXPECT_EQ(v3.protocol, read_golden<ProtocolV3>("fendrix_protocol_v3.json"));
}

// A current assay built in memory, with every member present, is written and
// read back equal; components compare by content, not by address.
TEST(FendrixRecords, CurrentRecordWrittenAndReadBackIsEqual)
{
    AssayV3 assay;
    assay.common->generator = {"Pimrose", "2026.6"};
    assay.common->texts.emplace(1);
    assay.fitting_parameters.emplace();
    assay.endpoint.emplace();
    assay.kinetic.emplace();
    assay.heatmap_config.emplace();
    // This must stay a reference: with a copy, the settings below would not reach the assay that
    // is written.
    ProtocolV3& protocol = assay.protocol;
    protocol.starred = true;
    protocol.common->verified = true;
    protocol.common->verification_color = "#123456";
    protocol.kinetic_config.emplace();
    // The second set puts 65535 and 0 side by side, so both ends of the unsigned 16-bit range have
    // to survive the text.
    protocol.readout_config.filter_sets = {{1, 2, 3, 4}, {65535, 0, 0, 65535}};
    protocol.readout_config.integrationtime_milliseconds = 1000;
    // The orientation 7 is expected in the text as the string "7", whereas a default orientation
    // is written by its name, "Auto". Reading has to turn the digits back into the same value for
    // the final comparison to hold.
    protocol.readout_config.orientation = static_cast<Orientation>(7);
    protocol.evaluation.emplace();
    auto component = std::make_shared<m1::WellDataTableComponent>();
    component->name = "Standard";
    // The same component object stands in two lists, once next to a null entry. Both lists have to
    // come back with equal content.
    protocol.known_components = {component, nullptr};
    protocol.control_components = {component};

    const auto written = record::write_json_text(assay);
    ASSERT_TRUE(written.has_value()) << written.error();
    EXPECT_NE(written->find(R"("orientation":"7")"), std::string::npos);
    const auto back = read_text<AssayV3>(*written);
    ASSERT_TRUE(back.has_value()) << back.error();
    // The record read back owns a component of its own, so the equality on the next line cannot
    // succeed through a shared pointer.
    EXPECT_NE(back->protocol.known_components.at(0), component);
    EXPECT_EQ(*back, assay);

    // The flags are the one difference: they are never written.
    assay.common->migrated = true;
    assay.protocol.fresh = true;
    assay.protocol.common->migrated = true;
    // The right side is the text made before the flags were set. The ids and times are stored in
    // the assay, so writing it a second time gives the same text unless a flag leaks into it.
    EXPECT_EQ(record::write_json_text(assay), written);
}

// The order matters: the lists are compared as vectors, element by element, so these eight keys
// must open a record in just this sequence.
const std::vector<std::string> head_keys = {"derived_version", "base_version", "id", "last_modified",
                                            "last_user_modified", "created", "type", "generator"};

// The head keys come first and the given keys follow in their own order. For example,
// head_then({"protocol"}) gives nine keys, the last of them "protocol".
std::vector<std::string> head_then(std::vector<std::string> rest)
{
    std::vector<std::string> keys = head_keys;
    keys.insert(keys.end(), rest.begin(), rest.end());
    return keys;
}

// The flags are set before writing so that a writer that stored them would add a key and fail the
// comparison. The assertions end just this helper when they fail; the calling test goes on with
// its next version.
template <typename Assay>
void expect_minimal_keys(const std::vector<std::string>& assay_keys, const std::vector<std::string>& protocol_keys)
{
    Assay assay;
    assay.common->migrated = true;
    assay.protocol.fresh = true;
    const auto written = record::write_json_text(assay);
    ASSERT_TRUE(written.has_value()) << written.error();
    // The lists must match exactly, so an optional member without a value has to be left out of
    // the text altogether. Writing it as null would add its key.
    EXPECT_EQ(keys_of(*written), assay_keys);
    const auto protocol = record::write_json_text(assay.protocol);
    ASSERT_TRUE(protocol.has_value()) << protocol.error();
    EXPECT_EQ(keys_of(*protocol), protocol_keys);
    // The protocol written alone must appear character for character inside the assay text, so
    // nesting may change neither spacing nor order.
    EXPECT_NE(written->find(*protocol), std::string::npos);
    // The id is random, so the expected text is cut around it: this piece ends at the opening
    // quote of the id, and the next one begins at its closing quote.
    EXPECT_NE(protocol->find(R"("readout_config":{"id":")"), std::string::npos);
    EXPECT_NE(protocol->find(R"(","urn":"","filter_sets":[],"integrationtime_milliseconds":0,"autostart":false,)"
                             R"("orientation":"Auto"},)"),
              std::string::npos);
}

TEST(FendrixRecords, MinimalRecordsWriteTheirAlwaysWrittenKeys)
{
    // The lambda takes its list by value, appends five keys and returns the result. For version 3,
    // plate_keys({"starred"}) gives six keys, and fourteen once the head is put in front.
    const auto plate_keys = [](std::vector<std::string> before) {
        for (const char* key : {"readout_config", "known_components", "unknown_components", "control_components",
                                "plate_layout"})
            before.emplace_back(key);
        return before;
    };
    expect_minimal_keys<AssayV1>(head_then({"modules", "protocol"}), head_then(plate_keys({"modules", "starred"})));
    expect_minimal_keys<AssayV2>(head_then({"modules", "protocol"}), head_then(plate_keys({"modules", "starred"})));
    // Version 3 has no "modules" key in its minimal form. Its counterparts are optional members,
    // which stay out of the text until they are set.
    expect_minimal_keys<AssayV3>(head_then({"protocol"}), head_then(plate_keys({"starred"})));
    const auto v3 = record::write_json_text(ProtocolV3{});
    ASSERT_TRUE(v3.has_value());
    // The two version numbers are independent of each other: a protocol of version 3 carries base
    // version 1.
    EXPECT_TRUE(v3->starts_with(R"({"derived_version":"3","base_version":"1","id":")"));
    // A default record has the type Pimrose, not Fendrix. Code that needs the Fendrix type has to
    // set it or read it from a document.
    EXPECT_NE(v3->find(R"(,"type":"Pimrose","generator":{"name":"","version":""},"starred":false,)"),
              std::string::npos);
    EXPECT_NE(v3->find(R"(},"known_components":[],"unknown_components":[],"control_components":[],)"
                       R"("plate_layout":{"id":")"),
              std::string::npos);
}

// The caller takes one time before and one after creating the record. Both bounds are inclusive,
// because the clock may give the same value twice in a row.
template <typename Head>
void expect_fendrix_fresh_head(const Head& head, record::TimePoint before, record::TimePoint after)
{
    for (const record::TimePoint time : {head.last_modified, head.last_user_modified, head.created}) {
        EXPECT_LE(before, time);
        EXPECT_LE(time, after);
    }
    EXPECT_EQ(head.type, common::v1::Type::Pimrose);
    EXPECT_TRUE(head.generator.name.empty() && head.generator.version.empty());
    EXPECT_FALSE(head.was_migrated());
    EXPECT_EQ(head.id.version(), boost::uuids::uuid::version_random_number_based);
}

// A default protocol: fresh, distinct ids of its own and nothing else set.
template <typename Protocol>
void expect_default_fendrix_protocol(const Protocol& protocol, record::TimePoint before, record::TimePoint after)
{
    expect_fendrix_fresh_head(*protocol.common, before, after);
    EXPECT_FALSE(protocol.starred || protocol.fresh || protocol.evaluation);
    const m1::FendrixReadoutConfig& readout = protocol.readout_config;
    EXPECT_TRUE(readout.urn.empty() && readout.filter_sets.empty());
    EXPECT_EQ(readout.integrationtime_milliseconds, 0);
    EXPECT_FALSE(readout.autostart);
    EXPECT_EQ(readout.orientation, Orientation::Auto);
    EXPECT_TRUE(protocol.known_components.empty() && protocol.unknown_components.empty()
                && protocol.control_components.empty());
    EXPECT_TRUE(protocol.plate_layout.urn.empty() && protocol.plate_layout.headers.empty()
                && protocol.plate_layout.items.empty());
    // The inner loop starts at i + 1, so the pairs compared are (0,1), (0,2) and (1,2), and no id
    // is compared with itself.
    const std::vector<boost::uuids::uuid> ids = {protocol.common->id, readout.id, protocol.plate_layout.id};
    for (std::size_t i = 0; i < ids.size(); ++i) {
        EXPECT_EQ(ids[i].version(), boost::uuids::uuid::version_random_number_based);
        for (std::size_t j = i + 1; j < ids.size(); ++j)
            EXPECT_NE(ids[i], ids[j]);
    }
}

// A missing protocol and an empty one must lead to the same defaults, so both forms are read. The
// two times enclose the four reads, which lets one window serve for the checks of the heads.
template <typename Assay, typename Protocol>
void expect_empty_objects_read_as_defaults()
{
    const auto before = orv::foundation::util::current_timepoint();
    const auto assay = read_text<Assay>("{}");
    const auto again = read_text<Assay>("{}");
    const auto protocol = read_text<Protocol>("{}");
    const auto with_empty_protocol = read_text<Assay>(R"({"protocol": {}})");
    const auto after = orv::foundation::util::current_timepoint();
    ASSERT_TRUE(assay && again && protocol && with_empty_protocol);
    expect_fendrix_fresh_head(*assay->common, before, after);
    expect_default_fendrix_protocol(assay->protocol, before, after);
    expect_default_fendrix_protocol(*protocol, before, after);
    expect_default_fendrix_protocol(with_empty_protocol->protocol, before, after);
    EXPECT_FALSE(assay->endpoint || assay->kinetic || assay->heatmap_config);
    EXPECT_NE(assay->common->id, assay->protocol.common->id);
    // The same text is read twice to show that ids are made anew for a read. A default object
    // built once and copied would give equal ids here.
    EXPECT_NE(assay->common->id, again->common->id);
    EXPECT_NE(assay->protocol.readout_config.id, again->protocol.readout_config.id);
    EXPECT_NE(assay->protocol.plate_layout.id, again->protocol.plate_layout.id);
    EXPECT_NE(with_empty_protocol->protocol.common->id, with_empty_protocol->common->id);
}

TEST(FendrixRecords, EmptyObjectsReadToFreshDefaults)
{
    expect_empty_objects_read_as_defaults<AssayV1, ProtocolV1>();
    expect_empty_objects_read_as_defaults<AssayV2, ProtocolV2>();
    expect_empty_objects_read_as_defaults<AssayV3, ProtocolV3>();
    // These members differ between versions 1 and 3, so they are checked outside the shared
    // template, whose body has to compile for the three versions.
    const auto v1 = read_text<AssayV1>("{}");
    const auto v3 = read_text<AssayV3>("{}");
    ASSERT_TRUE(v1 && v3);
    EXPECT_TRUE(v1->common->modules.empty() && v1->protocol.common->modules.empty());
    EXPECT_FALSE(v3->common->blobs || v3->common->tables || v3->common->texts || v3->fitting_parameters);
    const ProtocolV3& p = v3->protocol;
    EXPECT_FALSE(p.common->assay_validations || p.common->blobs || p.common->restriction_policies
                 || p.common->tables || p.common->texts || p.common->workflow_steps || p.common->verified
                 || p.common->verification_color || p.kinetic_config);
}

template <typename Assay>
void expect_flags_accepted_and_never_written()
{
    // The values are raw JSON of several kinds, so a flag of an unexpected kind must not make the
    // document unreadable.
    for (const char* value : {"true", "1", "\"yes\"", "null", "[]", "{\"a\": 1}", "2.5"}) {
        // The conversion to std::string is needed for the concatenation below, since two character
        // pointers cannot be added. With null the text becomes {"migrated": null, "protocol":
        // {"migrated": null, "fresh": null}}.
        const std::string flag = value;
        const auto read = read_text<Assay>(R"({"migrated": )" + flag + R"(, "protocol": {"migrated": )" + flag
                                           + R"(, "fresh": )" + flag + "}}");
        ASSERT_TRUE(read.has_value()) << flag << ": " << read.error();
        // Even a stored true has to read as false: the flag describes what happened to the record
        // in memory, not what its document says.
        EXPECT_FALSE(read->was_migrated()) << flag;
        EXPECT_FALSE(read->protocol.was_migrated() || read->protocol.fresh) << flag;
        const auto written = record::write_json_text(*read);
        ASSERT_TRUE(written.has_value());
        EXPECT_EQ(written->find("migrated"), std::string::npos);
        EXPECT_EQ(written->find("fresh"), std::string::npos);
    }
    orv::test::pimrose_records::expect_migrated_flag_of_either_part<Assay>();
}

TEST(FendrixRecords, MigrationFlagsAreAcceptedNeverStoredAndAnswerTheQuery)
{
    expect_flags_accepted_and_never_written<AssayV1>();
    expect_flags_accepted_and_never_written<AssayV2>();
    expect_flags_accepted_and_never_written<AssayV3>();
}

// The names come from the namespace and the class, not from the aliases used here, so moving or
// renaming a record type fails this test. typeid gives a name in a platform's own form, hence the
// demangling.
TEST(FendrixRecords, TypeNamesAndVersionTags)
{
    EXPECT_EQ(boost::core::demangle(typeid(ProtocolV1).name()), "data::protocol::fendrix::v1::FendrixProtocolData");
    EXPECT_EQ(boost::core::demangle(typeid(ProtocolV2).name()), "data::protocol::fendrix::v2::FendrixProtocolData");
    EXPECT_EQ(boost::core::demangle(typeid(ProtocolV3).name()), "data::protocol::fendrix::v3::FendrixProtocolData");
    EXPECT_EQ(boost::core::demangle(typeid(AssayV1).name()), "data::assay::fendrix::v1::FendrixAssayData");
    EXPECT_EQ(boost::core::demangle(typeid(AssayV2).name()), "data::assay::fendrix::v2::FendrixAssayData");
    EXPECT_EQ(boost::core::demangle(typeid(AssayV3).name()), "data::assay::fendrix::v3::FendrixAssayData");
    // The tags are text, not numbers, and match the quoted form of "derived_version" in a written
    // record.
    EXPECT_EQ(ProtocolV1::record_tag, "1");
    EXPECT_EQ(AssayV2::record_tag, "2");
    EXPECT_EQ(AssayV3::record_tag, "3");
}

} // namespace fendrix_records_test
