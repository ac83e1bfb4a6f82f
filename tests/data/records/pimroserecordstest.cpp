// The current Pimrose protocol and assay records: golden documents, the
// defaults of an empty object, the migration query, the type names that the
// lifting logs and the promise that bad input neither throws nor logs.

#include "pimroserecordtesthelpers.h"

#include "foundation/util/timepoint.h"

#include <boost/core/demangle.hpp>

#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

namespace {

namespace records = orv::test::pimrose_records;
namespace record = orv::foundation::data::record;
namespace common = orv::foundation::data::common;
namespace m1 = orv::foundation::data::module::v1;
using records::Assay;
using records::Protocol;
using orv::foundation::util::serialize_timepoint;

using records::expect_written_back;
using records::read_golden;

// Serves both the protocol read alone and the one inside the golden assay, so the same values must
// stand in both golden files. It returns void because the fatal ASSERT checks leave by a plain
// return.
void expect_golden_protocol(const Protocol& protocol)
{
    EXPECT_EQ(record::uuid_text(protocol.common->id), "00000000-0000-4000-8000-000000000008");
    EXPECT_EQ(serialize_timepoint(protocol.common->last_modified), "2026-06-08 12:00:00.123456");
    EXPECT_EQ(serialize_timepoint(protocol.common->last_user_modified), "2026-05-01 08:00:00.000000");
    EXPECT_EQ(serialize_timepoint(protocol.common->created), "2025-01-01 00:00:00.000000");
    EXPECT_EQ(protocol.common->type, common::v1::Type::Pimrose);
    EXPECT_EQ(protocol.common->generator.version, "2026.6.0.8");
    // These optional parts must be present before the lines below reach into them. A failure here
    // leaves only this helper; the calling test goes on with its own checks.
    ASSERT_TRUE(protocol.common->assay_validations && protocol.common->blobs && protocol.common->tables
                && protocol.common->texts && protocol.common->workflow_steps
                && protocol.common->restriction_policies);
    EXPECT_EQ(protocol.common->assay_validations->at(0).criteria.at(0).formula.text, "A-B");
    EXPECT_EQ(protocol.common->tables->at(0).items.at(0).size(), 3u);
    // An empty cell keeps its place in the row: the row has three cells and the third holds no
    // value, so a reader that dropped it would give a size of 2.
    EXPECT_FALSE(protocol.common->tables->at(0).items.at(0).at(2).has_value());
    EXPECT_EQ(protocol.common->texts->at(0).content, "Protocol ä");
    EXPECT_EQ(protocol.common->workflow_steps->at(0).steps.size(), 2u);
    EXPECT_EQ(protocol.common->verified, false);
    EXPECT_EQ(protocol.common->verification_color, "#00ff00");
    EXPECT_TRUE(protocol.starred);
    EXPECT_FALSE(protocol.fresh);
    ASSERT_TRUE(protocol.kinetic_config && protocol.readout_config && protocol.simple_workflow
                && protocol.cuvette_multi_readout_workflow && protocol.cuvette_regression_workflow);
    EXPECT_EQ(protocol.kinetic_config->preferred_duration_unit, m1::KineticConfig::TimeUnit::Hours);
    EXPECT_EQ(protocol.readout_config->wavelength, 450);
    EXPECT_FALSE(protocol.readout_config->autostart);
    EXPECT_TRUE(protocol.simple_workflow->with_blank);
    EXPECT_EQ(protocol.cuvette_multi_readout_workflow->evaluation_formula.urn, "formula");
    EXPECT_EQ(protocol.cuvette_regression_workflow->fitting_method, m1::FittingAlgorithm::FourPL);
    EXPECT_EQ(protocol.cuvette_regression_workflow->weight_mode, m1::FittingWeightMode::InverseY);
    EXPECT_EQ(record::uuid_text(protocol.cuvette_regression_workflow->standards.id),
              "00000000-0000-4000-8000-000000000711");
}

TEST(PimroseRecords, GoldenProtocolReadsAndWritesBack)
{
    const auto protocol = read_golden<Protocol>("pimrose_protocol_v8.json");
    expect_golden_protocol(protocol);
    expect_written_back(protocol, "pimrose_protocol_v8.json");
}

TEST(PimroseRecords, GoldenAssayReadsAndWritesBack)
{
    const auto assay = read_golden<Assay>("pimrose_assay_v9.json");
    EXPECT_EQ(record::uuid_text(assay.common->id), "00000000-0000-4000-8000-000000000009");
    EXPECT_EQ(serialize_timepoint(assay.common->last_modified), "2026-06-09 13:14:15.654321");
    EXPECT_EQ(serialize_timepoint(assay.common->created), "2026-06-09 09:30:00.000001");
    EXPECT_EQ(assay.common->generator.name, "Pimrose");
    ASSERT_TRUE(assay.common->blobs && assay.common->tables && assay.common->texts);
    EXPECT_EQ(assay.common->blobs->at(0).base64_content, "AAEC");
    EXPECT_EQ(assay.common->tables->at(0).items.size(), 2u);
    EXPECT_EQ(assay.common->texts->at(0).content, "Assay \"A\" ä");
    // The embedded protocol is the golden protocol, head and all.
    expect_golden_protocol(assay.protocol);
    // Compares the whole record, which also covers the fields that expect_golden_protocol does not
    // name.
    EXPECT_EQ(assay.protocol, read_golden<Protocol>("pimrose_protocol_v8.json"));
    ASSERT_TRUE(assay.fitting_parameters.has_value());
    EXPECT_EQ(assay.fitting_parameters->parameters.size(), 4u);
    EXPECT_EQ(assay.fitting_parameters->parameters.at(0).upper_bound, 10.0);
    EXPECT_FALSE(assay.fitting_parameters->parameters.at(1).lower_bound.has_value());
    expect_written_back(assay, "pimrose_assay_v9.json");
}

// The head of a record read from {}: drawn while reading, nothing optional.
template <typename Common>
void expect_fresh_head(const Common& head, record::TimePoint before, record::TimePoint after)
{
    for (const record::TimePoint time : {head.last_modified, head.last_user_modified, head.created}) {
        EXPECT_LE(before, time);
        EXPECT_LE(time, after);
    }
    EXPECT_EQ(head.type, common::v1::Type::Pimrose);
    EXPECT_TRUE(head.generator.name.empty());
    EXPECT_TRUE(head.generator.version.empty());
    // The lists must be absent, not merely empty: a list that is present would make this true even
    // with no elements.
    EXPECT_FALSE(head.blobs || head.tables || head.texts);
}

void expect_fresh_protocol(const Protocol& protocol, record::TimePoint before, record::TimePoint after)
{
    expect_fresh_head(*protocol.common, before, after);
    EXPECT_FALSE(protocol.common->assay_validations || protocol.common->restriction_policies
                 || protocol.common->workflow_steps || protocol.common->verified
                 || protocol.common->verification_color);
    EXPECT_FALSE(protocol.starred);
    EXPECT_FALSE(protocol.kinetic_config || protocol.readout_config || protocol.simple_workflow
                 || protocol.cuvette_multi_readout_workflow || protocol.cuvette_regression_workflow);
}

TEST(PimroseRecords, EmptyObjectReadsToFreshDefaults)
{
    // One pair of clock readings encloses both reads, so the same bounds serve the assay, its
    // embedded protocol and the protocol read alone.
    const auto before = orv::foundation::util::current_timepoint();
    const auto assay = records::read_text<Assay>("{}");
    const auto protocol = records::read_text<Protocol>("{}");
    const auto after = orv::foundation::util::current_timepoint();
    ASSERT_TRUE(assay.has_value()) << assay.error();
    ASSERT_TRUE(protocol.has_value()) << protocol.error();

    expect_fresh_head(*assay->common, before, after);
    expect_fresh_protocol(assay->protocol, before, after);
    EXPECT_FALSE(assay->fitting_parameters.has_value());
    expect_fresh_protocol(*protocol, before, after);
    // The assay's head is drawn before its protocol's.
    EXPECT_LE(assay->common->created, assay->protocol.common->last_modified);

    // Three ids give three pairs, and all are compared: the assay, the protocol inside it and the
    // protocol read alone must each draw an id of their own.
    const std::vector ids{assay->common->id, assay->protocol.common->id, protocol->common->id};
    EXPECT_NE(ids[0], ids[1]);
    EXPECT_NE(ids[1], ids[2]);
    EXPECT_NE(ids[0], ids[2]);
    for (const auto& id : ids)
        EXPECT_EQ(id.version(), boost::uuids::uuid::version_random_number_based);
}

TEST(PimroseRecords, ReadRecordsAreNeverMigrated)
{
    const auto read_golden_assay = read_golden<Assay>("pimrose_assay_v9.json");
    EXPECT_FALSE(read_golden_assay.was_migrated());
    EXPECT_FALSE(read_golden<Protocol>("pimrose_protocol_v8.json").was_migrated());
    // The keys are present and true at both levels, yet the read succeeds and leaves the flags
    // false, so a stored document cannot claim to be migrated. was_migrated on the assay covers
    // both heads, so one check is enough for the two migrated keys.
    const auto flagged = records::read_text<Assay>(
        R"({"migrated": true, "protocol": {"migrated": true, "fresh": true}})");
    ASSERT_TRUE(flagged.has_value()) << flagged.error();
    EXPECT_FALSE(flagged->was_migrated());
    EXPECT_FALSE(flagged->protocol.fresh);
    EXPECT_FALSE(records::read_text<Protocol>(R"({"migrated": true})")->was_migrated());
}

TEST(PimroseRecords, MigratedFlagOfEitherPartMarksTheAssay)
{
    // Works on default-built assays, since reading cannot set the flag; the helper sets it
    // directly on a head. The flag counts from the protocol up to the assay, but not down from the
    // assay to its protocol.
    records::expect_migrated_flag_of_either_part<Assay>();
}

TEST(PimroseRecords, TypeNamesAreTheQualifiedRecordNames)
{
    // The names are the demangled C++ ones, so renaming a record or moving it to another namespace
    // changes them. This also pins which versions the aliases Protocol and Assay stand for in the
    // other tests here.
    EXPECT_EQ(boost::core::demangle(typeid(Protocol).name()), "data::protocol::pimrose::v8::PimroseProtocolData");
    EXPECT_EQ(boost::core::demangle(typeid(Assay).name()), "data::assay::pimrose::v9::PimroseAssayData");
    EXPECT_EQ(Protocol::record_tag, "8");
    EXPECT_EQ(Assay::record_tag, "9");
}

TEST(PimroseRecords, BadInputGivesOneTextWithoutThrowingOrLogging)
{
    // Declared first so that it outlives every read below: the check that nothing was logged runs
    // in its destructor at the end of the test.
    const records::NoLogScope quiet;
    // These fail for both types: incomplete JSON, a root that is not an object, a trailing comma,
    // an id that is no UUID and a time with month 13. The entry with starred fails on its syntax,
    // so it serves the assay too.
    const std::vector<std::string> broken = {"", "{", "[]", "null", "\"x\"", "{\"starred\": true,}", "{\"id\": \"x\"}",
                                             "{\"type\": \"pimrose\", \"last_modified\": \"2026-13-01 00:00\"}"};
    records::expect_read_failures<Assay>(broken);
    records::expect_read_failures<Protocol>(broken);
    // Failures below the top level. They are tried on the type that owns the key, because a key
    // that a record does not read need not fail, as the migrated keys in the test above show.
    records::expect_read_failures<Assay>({R"({"protocol": {"starred": null}, "id": "x"})",
                                          R"({"fitting_parameters": {"parameters": [{"value": 1}]}})"});
    // standards is read as an object with an id, so an array in its place must fail, and the
    // refused unit name must give an error instead of falling back to a default.
    records::expect_read_failures<Protocol>({R"({"cuvette_regression_workflow": {"standards": []}})",
                                             R"({"kinetic_config": {"preferred_interval_unit": "Days"}})"});
}

} // namespace
