// The version-1 Kelvant protocol and assay records: golden documents, records
// written and read back, the defaults of a read and of a new record, the
// migration query, content equality of shared components, and the promise
// that bad input neither throws nor logs.

#include "kelvantrecordtesthelpers.h"

#include "foundation/util/timepoint.h"

#include <boost/core/demangle.hpp>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace kelvant_records_test {

namespace records = orv::test::kelvant_records;
namespace record = orv::foundation::data::record;
namespace common = orv::foundation::data::common;
namespace m1 = orv::foundation::data::module::v1;
namespace m3 = orv::foundation::data::module::v3;
using records::AssayV1;
using records::ProtocolV1;
using orv::foundation::util::serialize_timepoint;

using orv::test::pimrose_records::expect_written_back;
using orv::test::pimrose_records::read_golden;
using orv::test::pimrose_records::read_text;

// Checks the records from three sides: read from golden files, built in code and written out, and
// left at their defaults. The helpers are shared between these: expect_golden_kelvant_protocol
// serves the protocol file and the copy embedded in the assay, protocol_made_in_code feeds the
// round trip and the equality test, and the default checks serve both read and newly constructed
// records. Default times come from the clock, so callers take one time before and one after making
// the records and pass both on. An ASSERT inside a helper leaves that helper alone; the calling
// test goes on.
std::string uuid_of(const m3::Table::Cell& cell)
{
    // The cell must hold a value, since the optional is dereferenced unchecked. If it holds
    // something other than a UUID, std::get throws and the test fails.
    return record::uuid_text(std::get<orv::foundation::data::v1::UuidValue>(cell->as_variant()).value);
}

void expect_golden_kelvant_protocol(const ProtocolV1& protocol)
{
    EXPECT_EQ(record::uuid_text(protocol.common->id), "00000000-0000-4000-8000-000000000001");
    EXPECT_EQ(serialize_timepoint(protocol.common->last_modified), "2026-06-01 12:00:00.123456");
    EXPECT_EQ(serialize_timepoint(protocol.common->created), "2025-01-01 00:00:00.000000");
    EXPECT_EQ(protocol.common->type, common::v1::Type::Kelvant);
    // The size is asserted before indexing, because reading past the end of a vector is undefined
    // while a failed ASSERT merely leaves this function. The same pattern guards the lists below.
    ASSERT_EQ(protocol.common->modules.size(), 2u);
    // The module's position and its type are checked together: std::get throws if the first module
    // is not a readout configuration, for example because the order was changed in reading.
    const auto& readout = std::get<m1::KelvantReadoutConfig>(protocol.common->modules[0].as_variant());
    EXPECT_EQ(std::get<std::vector<int>>(readout.wavelengths), (std::vector<int>{450, 620}));
    EXPECT_EQ(std::get<m1::Text>(protocol.common->modules[1].as_variant()).content, "Kelvant ä \"1\"");
    EXPECT_TRUE(protocol.starred);
    // The flag is not taken from documents; a later test gives the key a value of the wrong type
    // and still reads false.
    EXPECT_FALSE(protocol.fresh);

    ASSERT_TRUE(protocol.evaluation.has_value());
    EXPECT_EQ(protocol.evaluation->fitting_algorithm, m1::FittingAlgorithm::FourPL);
    EXPECT_TRUE(protocol.evaluation->predefined_parameters);
    const auto& parameters = protocol.evaluation->fitting_parameters;
    ASSERT_EQ(parameters.size(), 5u);
    // The bound is optional, and an empty optional is unequal to any number. The comparison with
    // 0.0 therefore also proves that the bound is present, which matters as 0.0 could pass for a
    // missing one.
    EXPECT_EQ(parameters[0].lower_bound, 0.0);
    EXPECT_EQ(parameters[0].upper_bound, 10.5);
    EXPECT_EQ(parameters[3].type, m1::FittingParameter::Type::Limit);
    const auto& vector = std::get<orv::foundation::data::v1::DoubleVectorValue>(parameters[3].value->as_variant());
    ASSERT_EQ(vector.value.size(), 3u);
    // NaN needs isnan, because a comparison by value would fail even for the right content.
    EXPECT_TRUE(std::isnan(vector.value[1].value));
    EXPECT_FALSE(parameters[4].value.has_value());
    EXPECT_FALSE(parameters[4].lower_bound.has_value());

    ASSERT_EQ(protocol.known_components.size(), 2u);
    // A null entry keeps its place in the list, so code that walks the components has to test an
    // entry before dereferencing it.
    EXPECT_EQ(protocol.known_components[1], nullptr);
    const auto& standard = *protocol.known_components[0];
    EXPECT_EQ(standard.color_hex, "#ff0000");
    EXPECT_EQ(std::get<m1::StandardDataTableConfig>(standard.config->as_variant()).unit, "mg/l");
    EXPECT_EQ(standard.table.items.size(), 2u);
    ASSERT_EQ(protocol.unknown_components.size(), 1u);
    EXPECT_TRUE(std::get<m1::SampleWellDataTableConfig>(protocol.unknown_components[0]->config->as_variant())
                    .allow_override);
    ASSERT_EQ(protocol.control_components.size(), 3u);
    EXPECT_TRUE(std::get<m1::SubtractionWellDataTableConfig>(protocol.control_components[0]->config->as_variant())
                    .subtract);
    EXPECT_FALSE(std::get<m1::B0WellDataTableConfig>(protocol.control_components[1]->config->as_variant()).apply_b0);
    // A component may come without a configuration. The pointer is set here and the optional
    // inside it is empty, which is a different state from the null entry above.
    EXPECT_FALSE(protocol.control_components[2]->config.has_value());

    const auto& layout = protocol.plate_layout;
    EXPECT_EQ(layout.headers, (std::vector<std::string>{"component_id", "row"}));
    ASSERT_EQ(layout.items.size(), 4u);
    EXPECT_EQ(uuid_of(layout.items[0][0]), "00000000-0000-4000-8000-000000000301");
    EXPECT_EQ(std::get<orv::foundation::data::v1::Int32Value>(layout.items[0][1]->as_variant()).value, 1);
    // An empty cell stays in its row as an optional without a value, so the cells after it keep
    // their columns.
    EXPECT_FALSE(layout.items[1][0].has_value());
    // Rows may be shorter than the header: this one has one cell under two headers and is not
    // filled up. Code that looks up a column has to check the length of the row first.
    EXPECT_EQ(layout.items[3].size(), 1u);
}

TEST(KelvantRecordsV1, GoldenProtocolReadsAndWritesBack)
{
    const auto protocol = read_golden<ProtocolV1>("kelvant_protocol_v1.json");
    expect_golden_kelvant_protocol(protocol);
    // Writing back comes after the content checks, so a reading error shows up as a wrong member
    // first and not just as a difference in the written document.
    expect_written_back(protocol, "kelvant_protocol_v1.json");
}

TEST(KelvantRecordsV1, GoldenAssayReadsAndWritesBack)
{
    const auto assay = read_golden<AssayV1>("kelvant_assay_v1.json");
    EXPECT_EQ(record::uuid_text(assay.common->id), "00000000-0000-4000-8000-000000000a01");
    EXPECT_EQ(serialize_timepoint(assay.common->created), "2026-06-02 09:30:00.000001");
    EXPECT_EQ(assay.common->type, common::v1::Type::Kelvant);
    ASSERT_EQ(assay.common->modules.size(), 1u);
    EXPECT_EQ(std::get<m3::Table>(assay.common->modules[0].as_variant()).headers.size(), 4u);

    // The embedded protocol is the golden protocol, equal by content.
    expect_golden_kelvant_protocol(assay.protocol);
    const auto protocol = read_golden<ProtocolV1>("kelvant_protocol_v1.json");
    // The two reads made separate component objects. With the pointers proven different, the
    // equality below can come only from comparing what they point to.
    EXPECT_NE(assay.protocol.known_components[0], protocol.known_components[0]);
    // Equality has to hold although the fourth fitting parameter contains a NaN, which a plain
    // comparison of doubles would call unequal.
    EXPECT_EQ(assay.protocol, protocol);

    ASSERT_TRUE(assay.endpoint.has_value());
    ASSERT_EQ(assay.endpoint->measurement.size(), 2u);
    const auto& wells = assay.endpoint->measurement[0].values;
    ASSERT_EQ(wells.size(), 3u);
    EXPECT_EQ(wells[0].value, 0.125);
    EXPECT_EQ(serialize_timepoint(wells[0].timestamp), "2026-06-02 09:31:00.000001");
    EXPECT_EQ(wells[1].quantity, "OD450-620");
    EXPECT_EQ(wells[2].value, 3.0);
    // A default time point is the epoch, the value a well gets when its document names no time.
    EXPECT_EQ(wells[2].timestamp, orv::foundation::util::timepoint{});
    // A plate without wells is kept as an entry, so the number of plates does not depend on
    // whether they hold values.
    EXPECT_TRUE(assay.endpoint->measurement[1].values.empty());
    EXPECT_EQ(assay.endpoint->sample_result_table.urn, "urn.endpoint_results");

    ASSERT_TRUE(assay.kinetic.has_value());
    ASSERT_EQ(assay.kinetic->measurements.size(), 2u);
    EXPECT_EQ(serialize_timepoint(assay.kinetic->measurements[0].scheduled_start), "2026-06-02 09:40:00.000000");
    EXPECT_EQ(assay.kinetic->measurements[0].measurements.at(0).values.at(0).value, 0.5);
    EXPECT_EQ(assay.kinetic->measurements[1].scheduled_start, record::TimePoint{});
    expect_written_back(assay, "kelvant_assay_v1.json");
}

// Gathers the awkward cases for writing and comparing: an enumeration value set by number, a null
// component, a component left at its defaults and a table cell that refers to another part of the
// record.
ProtocolV1 protocol_made_in_code()
{
    ProtocolV1 protocol;
    protocol.starred = true;
    protocol.evaluation.emplace();
    // The value is cast from a number and not taken from a named enumerator. The round trip
    // expects the same number back.
    protocol.evaluation->fitting_algorithm = static_cast<m1::FittingAlgorithm>(42);
    auto standard = std::make_shared<m1::WellDataTableComponent>();
    standard->config = m1::StandardDataTableConfig{"ng/ml"};
    standard->table.headers = {"concentration"};
    standard->table.items = {{orv::foundation::data::v1::DoubleValue{0.1}}};
    protocol.known_components = {standard, nullptr};
    protocol.unknown_components = {std::make_shared<m1::WellDataTableComponent>()};
    protocol.plate_layout.headers = {"component_id", "row"};
    // The cell takes the id that the component drew when it was made, so layout and component list
    // refer to each other. The id differs from run to run, and tests must compare against this
    // record and not against a fixed text.
    protocol.plate_layout.items = {{orv::foundation::data::v1::UuidValue{standard->id},
                                    orv::foundation::data::v1::Int32Value{0}}};
    return protocol;
}

TEST(KelvantRecordsV1, WrittenRecordsReadBackEqual)
{
    AssayV1 assay;
    // A new head has the type Pimrose, even in a Kelvant assay, so code that makes one has to set
    // the type itself.
    assay.common->type = common::v1::Type::Kelvant;
    assay.common->modules.push_back(m1::Text{.urn = "name", .content = "x"});
    assay.protocol = protocol_made_in_code();
    data::assay::PlateMeasurement plate;
    // The second well has a default time and an empty quantity, so the round trip also covers
    // members that hold nothing of note.
    plate.values = {{1.25, record::current_time(), "OD405"}, {-0.5, {}, ""}};
    assay.endpoint.emplace();
    assay.endpoint->measurement = {plate, {}};
    assay.kinetic.emplace();
    // One cycle has a start and a plate, the other is left at its defaults; both must come back,
    // in this order.
    assay.kinetic->measurements = {{record::current_time(), {plate}}, {}};

    // Both writes are checked first because the lines below dereference their results directly,
    // and a result that holds an error has no text to give.
    for (const auto& written : {record::write_json_text(assay.protocol), record::write_json_text(assay)})
        ASSERT_TRUE(written.has_value()) << written.error();
    const auto protocol = read_text<ProtocolV1>(*record::write_json_text(assay.protocol));
    ASSERT_TRUE(protocol.has_value()) << protocol.error();
    EXPECT_EQ(*protocol, assay.protocol);
    const auto read = read_text<AssayV1>(*record::write_json_text(assay));
    ASSERT_TRUE(read.has_value()) << read.error();
    EXPECT_EQ(*read, assay);
    EXPECT_EQ(read->endpoint->measurement[0].values[1].timestamp, record::TimePoint{});
}

// The three component lists compare what their entries hold.
TEST(KelvantRecordsV1, ProtocolsCompareComponentsByContent)
{
    const ProtocolV1 protocol = protocol_made_in_code();
    // Copying a protocol copies the pointers, not the components, so at this point both records
    // share the same objects, as the next line confirms.
    ProtocolV1 copy = protocol;
    EXPECT_EQ(copy.known_components[0], protocol.known_components[0]);
    // The entry gets its own component before the label is changed. Without this step the change
    // would reach protocol too, const or not, since the pointer leads to the same object, and the
    // records would stay equal.
    copy.known_components[0] = std::make_shared<m1::WellDataTableComponent>(*protocol.known_components[0]);
    EXPECT_EQ(copy, protocol);
    copy.known_components[0]->label = "changed";
    EXPECT_NE(copy, protocol);

    ProtocolV1 other = protocol;
    // The list keeps its length of one; a null entry replaces a default component. The two must
    // not count as equal.
    other.unknown_components = {nullptr};
    EXPECT_NE(other, protocol);
    other = protocol;
    // The list goes from empty to one null entry, so the length counts even when nothing is added
    // in content. Before each further change the record is reset to protocol, so that one
    // difference at a time causes the inequality.
    other.control_components.push_back(nullptr);
    EXPECT_NE(other, protocol);
    other = protocol;
    other.plate_layout.items.clear();
    EXPECT_NE(other, protocol);
    other = protocol;
    other.starred = false;
    EXPECT_NE(other, protocol);
}

// Checks a head whose members came from defaults. The caller must take before ahead of making the
// record and after once it exists; the limits are inclusive because two clock readings in quick
// succession can be equal.
void expect_fresh_v6_head(const common::v6::CommonData& head, record::TimePoint before, record::TimePoint after)
{
    for (const record::TimePoint time : {head.last_modified, head.last_user_modified, head.created}) {
        EXPECT_LE(before, time);
        EXPECT_LE(time, after);
    }
    // The default type is the same for the shared head wherever it is used, and does not follow
    // the kind of record that contains it.
    EXPECT_EQ(head.type, common::v1::Type::Pimrose);
    EXPECT_TRUE(head.generator.name.empty() && head.generator.version.empty());
    EXPECT_TRUE(head.modules.empty());
    EXPECT_FALSE(head.was_migrated());
}

// Covers a protocol that was left out of the document, one given as an empty object and one
// constructed in code. All three must end in the same state, ids and times aside.
void expect_default_kelvant_protocol(const ProtocolV1& protocol, record::TimePoint before, record::TimePoint after)
{
    expect_fresh_v6_head(*protocol.common, before, after);
    EXPECT_FALSE(protocol.starred);
    EXPECT_FALSE(protocol.fresh);
    EXPECT_FALSE(protocol.evaluation.has_value());
    EXPECT_TRUE(protocol.known_components.empty() && protocol.unknown_components.empty()
                && protocol.control_components.empty());
    EXPECT_TRUE(protocol.plate_layout.urn.empty() && protocol.plate_layout.headers.empty()
                && protocol.plate_layout.items.empty());
}

// Expects random version-4 ids with no duplicates. Starting the inner loop at i + 1 compares each
// pair once: five ids give 10 comparisons, ten give 45. The indexes in the output tell which ids
// of the caller's list collided.
void expect_distinct_fresh_ids(const std::vector<boost::uuids::uuid>& ids)
{
    for (std::size_t i = 0; i < ids.size(); ++i) {
        EXPECT_EQ(ids[i].version(), boost::uuids::uuid::version_random_number_based) << i;
        for (std::size_t j = i + 1; j < ids.size(); ++j)
            EXPECT_NE(ids[i], ids[j]) << i << " " << j;
    }
}

TEST(KelvantRecordsV1, DocumentsWithoutMembersReadToFreshDefaults)
{
    // The two clock readings enclose all three reads, so one window serves every head checked
    // below.
    const auto before = orv::foundation::util::current_timepoint();
    const auto assay = read_text<AssayV1>(R"({"derived_version": "1"})");
    const auto protocol = read_text<ProtocolV1>("{}");
    // An empty object makes a part present with defaults, whereas a missing key leaves endpoint
    // and kinetic without a value. The checks below tell the two apart.
    const auto with_parts = read_text<AssayV1>(R"({"protocol": {}, "endpoint": {}, "kinetic": {}})");
    const auto after = orv::foundation::util::current_timepoint();
    ASSERT_TRUE(assay.has_value()) << assay.error();
    ASSERT_TRUE(protocol.has_value()) << protocol.error();
    ASSERT_TRUE(with_parts.has_value()) << with_parts.error();

    expect_fresh_v6_head(*assay->common, before, after);
    expect_default_kelvant_protocol(assay->protocol, before, after);
    EXPECT_FALSE(assay->endpoint || assay->kinetic);
    expect_default_kelvant_protocol(*protocol, before, after);
    expect_default_kelvant_protocol(with_parts->protocol, before, after);
    ASSERT_TRUE(with_parts->endpoint && with_parts->kinetic);
    EXPECT_TRUE(with_parts->endpoint->measurement.empty());
    EXPECT_TRUE(with_parts->kinetic->measurements.empty());
    EXPECT_TRUE(with_parts->endpoint->sample_result_table.headers.empty()
                && with_parts->endpoint->sample_result_table.items.empty());
    // The assay's head is drawn before its protocol's.
    EXPECT_LE(assay->common->created, assay->protocol.common->last_modified);

    // Heads and tables draw an id of their own when the document gives none. Ten ids from three
    // reads are compared together, so an id shared between parts or reused by a later read would
    // show.
    expect_distinct_fresh_ids({assay->common->id, assay->protocol.common->id, assay->protocol.plate_layout.id,
                               protocol->common->id, protocol->plate_layout.id, with_parts->common->id,
                               with_parts->protocol.common->id, with_parts->protocol.plate_layout.id,
                               with_parts->endpoint->sample_result_table.id,
                               with_parts->kinetic->sample_result_table.id});
}

// Makes the records without a document, to pin the constructed defaults to those that reading
// falls back on.
TEST(KelvantRecordsV1, NewRecordsHoldTheirDefaults)
{
    const auto before = orv::foundation::util::current_timepoint();
    const AssayV1 assay;
    const data::assay::kelvant::v1::KelvantEndpointData endpoint;
    const data::assay::kelvant::v1::KelvantKineticData kinetic;
    const auto after = orv::foundation::util::current_timepoint();
    expect_fresh_v6_head(*assay.common, before, after);
    expect_default_kelvant_protocol(assay.protocol, before, after);
    EXPECT_FALSE(assay.endpoint || assay.kinetic);
    expect_distinct_fresh_ids({assay.common->id, assay.protocol.common->id, assay.protocol.plate_layout.id,
                               endpoint.sample_result_table.id, kinetic.sample_result_table.id});
    EXPECT_TRUE(endpoint.measurement.empty() && kinetic.measurements.empty());

    const data::assay::kelvant::v1::KelvantKineticMeasurementRecord cycle;
    EXPECT_EQ(cycle.scheduled_start, record::TimePoint{});
    EXPECT_TRUE(cycle.measurements.empty());
    const data::assay::WellMeasurement well;
    // An unset value is NaN and not zero, so a well that was not measured cannot be mistaken for
    // one that measured 0.
    EXPECT_TRUE(std::isnan(well.value));
    EXPECT_EQ(well.timestamp, orv::foundation::util::timepoint{});
    EXPECT_TRUE(well.quantity.empty());
    EXPECT_TRUE(data::assay::PlateMeasurement{}.values.empty());
}

TEST(KelvantRecordsV1, MigratedFlagOfEitherPartMarksTheAssay)
{
    orv::test::pimrose_records::expect_migrated_flag_of_either_part<AssayV1>();
    // Reading leaves both flags false, whatever the document says.
    const auto flagged = read_text<AssayV1>(
        R"({"migrated": true, "protocol": {"migrated": true, "fresh": {"x": 1}}})");
    ASSERT_TRUE(flagged.has_value()) << flagged.error();
    EXPECT_FALSE(flagged->was_migrated());
    EXPECT_FALSE(flagged->protocol.fresh);
    EXPECT_FALSE(read_golden<AssayV1>("kelvant_assay_v1.json").was_migrated());
}

TEST(KelvantRecordsV1, TypeNamesAndVersionTags)
{
    // The demangled name includes the namespaces, so moving or renaming a record class changes
    // this text.
    EXPECT_EQ(boost::core::demangle(typeid(ProtocolV1).name()), "data::protocol::kelvant::v1::KelvantProtocolData");
    EXPECT_EQ(boost::core::demangle(typeid(AssayV1).name()), "data::assay::kelvant::v1::KelvantAssayData");
    // The tag equals the one derived_version text that reading accepts for these records.
    EXPECT_EQ(ProtocolV1::record_tag, "1");
    EXPECT_EQ(AssayV1::record_tag, "1");
}

// A well value that JSON cannot hold fails the write instead of writing null.
TEST(KelvantRecordsV1, NonFiniteWellValuesCannotBeWritten)
{
    AssayV1 assay;
    assay.endpoint.emplace();
    // A default well already holds NaN, so no value has to be set. It follows that an assay read
    // from a well without a value cannot be written again until that value is filled in.
    assay.endpoint->measurement = {data::assay::PlateMeasurement{{data::assay::WellMeasurement{}}}};
    const auto written = record::write_json_text(assay);
    ASSERT_FALSE(written.has_value());
    EXPECT_EQ(written.error(), "Cannot write the number NaN as JSON");
}

TEST(KelvantRecordsV1, BadInputGivesOneTextWithoutThrowingOrLogging)
{
    // The guard has a name so that it lasts to the end of the test; an unnamed temporary would be
    // destroyed at the end of this line, before the first read.
    const orv::test::pimrose_records::NoLogScope quiet;
    // The list is used for both record types, so an entry has to fail for either one. The starred
    // entry does so by its trailing comma, which is a syntax error whatever members the record
    // has.
    const std::vector<std::string> broken = {
        "", "{", "[]", "null", "\"x\"", R"({"starred": true,})", R"({"id": "x"})", R"({"derived_version": "2"})",
        R"({"base_version": 6})", R"({"modules": [{"module_id": "KelvantReadoutConfig", "wavelengths": "x"}]})"};
    orv::test::pimrose_records::expect_read_failures<AssayV1>(broken);
    orv::test::pimrose_records::expect_read_failures<ProtocolV1>(broken);
    // These inputs go to the assay alone: a protocol ignores keys it does not know, such as
    // endpoint, and would read them without an error.
    orv::test::pimrose_records::expect_read_failures<AssayV1>(
        {R"({"protocol": {"known_components": [{"config": {}}]}})",
         R"({"endpoint": {"measurement": [{"values": [{"value": "1"}]}]}})",
         R"({"kinetic": {"measurements": [{"scheduled_start": "soon"}]}})", R"({"protocol": null})"});
    // Failures deep inside a protocol: a null where a parameter object is needed, the fraction 1.5
    // for a 32-bit integer, and an array in place of a table object.
    orv::test::pimrose_records::expect_read_failures<ProtocolV1>(
        {R"({"evaluation": {"fitting_parameters": [null]}})",
         R"({"plate_layout": {"items": [[{"value_id": "Int32Value", "value": 1.5}]]}})",
         R"({"control_components": [{"table": []}]})"});
}

} // namespace kelvant_records_test
