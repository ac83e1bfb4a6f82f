// The Kelvant records of versions 2 to 4 and the version unions: golden
// documents of every record read and written back, the written form of the
// current records, defaults of documents without members, the migration
// query, and one protocol read alone and inside an assay.

#include "kelvantrecordtesthelpers.h"

#include "foundation/util/timepoint.h"

#include <boost/core/demangle.hpp>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace kelvant_later_records_test {

namespace records = orv::test::kelvant_records;
namespace common = orv::foundation::data::common;
namespace m1 = orv::foundation::data::module::v1;
namespace m2 = orv::foundation::data::module::v2;
namespace record = orv::foundation::data::record;
using records::AssayV2;
using records::expect_golden_round_trip;
using records::keys_of;
using records::AssayV3;
using records::AssayV4;
using records::KelvantAssayVersions;
using records::KelvantProtocolVersions;
using records::ProtocolV2;
using records::ProtocolV3;
using records::ProtocolV4;
using orv::test::pimrose_records::expect_written_back;
using orv::test::pimrose_records::golden_text;
using orv::test::pimrose_records::read_golden;
using orv::test::pimrose_records::read_text;

TEST(KelvantLaterRecords, GoldenProtocolsReadAndWriteBack)
{
    // The helper checks that the document is written back as stored and also returns the record,
    // so the lines below need to look only at members whose meaning the text comparison would not
    // show.
    const auto v2 = expect_golden_round_trip<ProtocolV2>("kelvant_protocol_v2.json");
    EXPECT_EQ(v2.common->modules.size(), 3u);
    // `std::get` throws if the second module is of another kind, which GoogleTest reports as a
    // failure of this test.
    EXPECT_EQ(std::get<orv::foundation::data::module::v4::Table>(v2.common->modules[1].as_variant()).items.size(), 2u);
    ASSERT_TRUE(v2.evaluation.has_value());
    EXPECT_EQ(v2.evaluation->fitting_parameters.size(), 5u);
    // The second entry is a stored null. It must keep its place as an empty pointer, since
    // dropping it would move the components after it.
    EXPECT_EQ(v2.known_components.at(1), nullptr);

    const auto v3 = expect_golden_round_trip<ProtocolV3>("kelvant_protocol_v3.json");
    ASSERT_TRUE(v3.evaluation.has_value());
    EXPECT_EQ(v3.evaluation->weight_mode, m1::FittingWeightMode::InverseY);
    EXPECT_FALSE(v3.starred);

    const auto v4 = expect_golden_round_trip<ProtocolV4>("kelvant_protocol_v4.json");
    // All six lists are optional and the golden document fills each of them, so this document
    // covers the full version 4 head.
    ASSERT_TRUE(v4.common->assay_validations && v4.common->blobs && v4.common->restriction_policies
                && v4.common->tables && v4.common->texts && v4.common->workflow_steps);
    // Comparing the optional with `false` checks two things, because an empty optional is not
    // equal to `false`: the mark was stored, and it was stored as not verified.
    EXPECT_EQ(v4.common->verified, false);
    EXPECT_EQ(v4.common->verification_color, "#00ff00");
    ASSERT_TRUE(v4.kinetic_config && v4.readout_config && v4.evaluation);
    // Wavelengths are held either as a pair or as a list. A single stored number has to come back
    // as a list, and `std::get` throws if the other form is held.
    EXPECT_EQ(std::get<std::vector<int>>(v4.readout_config->wavelengths), std::vector<int>{405});
    EXPECT_EQ(v4.evaluation->weight_mode, m1::FittingWeightMode::InverseYSquared);
    EXPECT_EQ(v4.control_components.size(), 3u);
    EXPECT_EQ(v4.plate_layout.items.size(), 4u);
}

// The assays of versions 2, 3 and 4 store the same readouts, so one check serves all three. It
// returns nothing because the ASSERT macros need a void function; a failure in here leaves this
// function and the calling test goes on.
void expect_golden_readouts(const std::optional<m1::EndpointData>& endpoint)
{
    ASSERT_TRUE(endpoint.has_value());
    ASSERT_EQ(endpoint->measurement.size(), 2u);
    const auto& wells = endpoint->measurement[0].values;
    ASSERT_EQ(wells.size(), 3u);
    EXPECT_EQ(wells[0].value.value.value, 0.125);
    // NaN is not equal to itself, so `EXPECT_EQ` cannot be used for this well.
    EXPECT_TRUE(std::isnan(wells[1].value.value.value));
    ASSERT_TRUE(wells[1].value.number_spec.has_value());
    EXPECT_EQ(wells[1].value.number_spec->nan_text_id, "n-a");
    // `-HUGE_VAL` is negative infinity. Well values can hold NaN and infinities, unlike plain
    // numbers such as the heat map's overrides, which cannot be written in that state.
    EXPECT_EQ(wells[2].value.value.value, -HUGE_VAL);
    EXPECT_EQ(wells[2].timestamp, record::TimePoint{});
}

TEST(KelvantLaterRecords, GoldenAssaysReadAndWriteBack)
{
    const auto v2 = expect_golden_round_trip<AssayV2>("kelvant_assay_v2.json");
    expect_golden_readouts(v2.endpoint);
    ASSERT_TRUE(v2.kinetic && v2.heatmap_config);
    EXPECT_EQ(v2.kinetic->measurements.size(), 2u);
    EXPECT_EQ(v2.heatmap_config->scale_mode, m1::HeatmapConfig::ScaleMode::Logarithmic);
    // Zero is a real override here. An optional without a value would not be equal to 0.0, so this
    // also tells a stored zero from a missing one.
    EXPECT_EQ(v2.heatmap_config->min_override, 0.0);
    // The protocol inside the assay must equal the protocol read from its own golden document. The
    // two files therefore have to be changed together, here and for versions 3 and 4 below.
    EXPECT_EQ(v2.protocol, read_golden<ProtocolV2>("kelvant_protocol_v2.json"));

    const auto v3 = expect_golden_round_trip<AssayV3>("kelvant_assay_v3.json");
    expect_golden_readouts(v3.endpoint);
    EXPECT_FALSE(v3.kinetic.has_value());
    EXPECT_EQ(static_cast<int>(v3.heatmap_config->scale_mode), 5);
    EXPECT_TRUE(v3.common->modules.empty());
    EXPECT_EQ(v3.protocol, read_golden<ProtocolV3>("kelvant_protocol_v3.json"));

    const auto v4 = expect_golden_round_trip<AssayV4>("kelvant_assay_v4.json");
    expect_golden_readouts(v4.endpoint);
    ASSERT_TRUE(v4.common->blobs && v4.common->tables && v4.common->texts && v4.fitting_parameters);
    EXPECT_EQ(v4.common->tables->at(0).urn, "orv.pimrose.data.assay.assay.meta_data");
    EXPECT_EQ(v4.fitting_parameters->parameters.at(0).upper_bound, 10.5);
    // One bound is set and the other is not, so the two overrides are shown to be independent of
    // each other.
    EXPECT_EQ(v4.heatmap_config->max_override, -1.0);
    EXPECT_FALSE(v4.heatmap_config->min_override.has_value());
    EXPECT_EQ(v4.protocol, read_golden<ProtocolV4>("kelvant_protocol_v4.json"));
}

// Every golden document reads through its version union as the version it
// names and is written back alone, unchanged.
TEST(KelvantLaterRecords, VersionUnionsHoldEachStoredVersion)
{
    // The alternatives of both unions stand in version order, so version 1 has index 0 and version
    // 4 has index 3. An alternative added anywhere but at the end would shift the indices checked
    // here.
    for (std::size_t version = 1; version <= 4; ++version) {
        const std::string suffix = "_v" + std::to_string(version) + ".json";
        const auto assay = read_text<KelvantAssayVersions>(golden_text("kelvant_assay" + suffix));
        // The result is dereferenced in the next lines, so a failed reading ends the test and
        // prints the reader's own message.
        ASSERT_TRUE(assay.has_value()) << assay.error();
        EXPECT_EQ(assay->index(), version - 1);
        expect_written_back(*assay, "kelvant_assay" + suffix);
        const auto protocol = read_text<KelvantProtocolVersions>(golden_text("kelvant_protocol" + suffix));
        ASSERT_TRUE(protocol.has_value()) << protocol.error();
        EXPECT_EQ(protocol->index(), version - 1);
        expect_written_back(*protocol, "kelvant_protocol" + suffix);
    }
}

// Turns both outcomes into text. A document that is read against expectation gives "(read)", which
// matches none of the expected messages and so shows plainly in the failure output.
std::string assay_document_error(const std::string& text)
{
    const auto read = read_text<KelvantAssayVersions>(text);
    return read ? std::string("(read)") : read.error();
}

TEST(KelvantLaterRecords, VersionUnionsRefuseUnknownVersions)
{
    const std::string missing = "Could not parse tagged union: Could not find field 'derived_version' or type of "
                                "field was not a string.";
    const std::string unmatched = "Could not parse tagged union, could not match derived_version '{}'. The following "
                                  "tags are allowed: 1, 2, 3, 4";
    // Puts the tag in place of the two characters `{}`: the text before them, then the tag, then
    // everything from two characters further on. For "5" the message reads "could not match
    // derived_version '5'".
    const auto no_match = [&](const std::string& tag) {
        return unmatched.substr(0, unmatched.find("{}")) + tag + unmatched.substr(unmatched.find("{}") + 2);
    };
    EXPECT_EQ(assay_document_error("{}"), missing);
    // A version stored as a number gets the same message as a missing one, since the tag must be a
    // string.
    EXPECT_EQ(assay_document_error(R"({"derived_version": 4})"), missing);
    EXPECT_EQ(assay_document_error(R"({"derived_version": "5"})"), no_match("5"));
    // Tags are compared as text and not as numbers, so "04" does not stand for version 4.
    EXPECT_EQ(assay_document_error(R"({"derived_version": "04"})"), no_match("04"));
    EXPECT_EQ(assay_document_error("[]"), "Could not cast to object!");
    // Base version "8" would fit version 3, but the tag has already chosen version 4. The union
    // reports the failure of that version and does not go on to another one.
    EXPECT_EQ(assay_document_error(R"({"derived_version": "4", "base_version": "8"})"),
              "Could not parse tagged union with discrimininator derived_version '4': Failed to parse field "
              "'base_version': Literal does not support string '8'. The following strings are supported: '1'.");
    EXPECT_EQ(assay_document_error(R"({"derived_version": "3", "protocol": {"evaluation": {"weight_mode": 2}}})"),
              "Could not parse tagged union with discrimininator derived_version '3': Failed to parse field "
              "'protocol': Failed to parse field 'evaluation': Failed to parse field 'weight_mode': Could not cast "
              "to string.");
    const auto protocol = read_text<KelvantProtocolVersions>(R"({"derived_version": "2", "starred": 1})");
    ASSERT_FALSE(protocol.has_value());
    EXPECT_EQ(protocol.error(), "Could not parse tagged union with discrimininator derived_version '2': Failed to "
                                "parse field 'starred': Could not cast to boolean.");
}

// Checks a head that was filled by defaults. The caller reads the clock on both sides of the
// reading and passes both times; the bounds include equality because the clock may not advance
// between two calls.
template <typename Head>
void expect_fresh_head(const Head& head, record::TimePoint before, record::TimePoint after)
{
    for (const record::TimePoint time : {head.last_modified, head.last_user_modified, head.created}) {
        EXPECT_LE(before, time);
        EXPECT_LE(time, after);
    }
    // A document without a type reads as `Pimrose` even in a Kelvant record: the default belongs
    // to the shared head and does not follow the kind of record.
    EXPECT_EQ(head.type, common::v1::Type::Pimrose);
    EXPECT_TRUE(head.generator.name.empty() && head.generator.version.empty());
    EXPECT_FALSE(head.was_migrated());
}

// Works for a protocol read alone and for one taken out of an assay, which is how the tests show
// that both get the same defaults.
template <typename Protocol>
void expect_default_plate_protocol(const Protocol& protocol, record::TimePoint before, record::TimePoint after)
{
    expect_fresh_head(*protocol.common, before, after);
    EXPECT_FALSE(protocol.starred || protocol.fresh);
    EXPECT_FALSE(protocol.evaluation.has_value());
    EXPECT_TRUE(protocol.known_components.empty() && protocol.unknown_components.empty()
                && protocol.control_components.empty());
    EXPECT_TRUE(protocol.plate_layout.urn.empty() && protocol.plate_layout.headers.empty()
                && protocol.plate_layout.items.empty());
    // The plate layout needs an id of its own. Equal ids would mean that one drawn value was used
    // for the whole record.
    EXPECT_NE(protocol.plate_layout.id, protocol.common->id);
    EXPECT_EQ(protocol.plate_layout.id.version(), boost::uuids::uuid::version_random_number_based);
}

// An assay document of one version with nothing but its version.
template <typename Assay>
void expect_version_only_assay_reads_defaults(const std::string& version)
{
    // Taken before the first reading, with its counterpart after the second, so that the default
    // times of both records must lie in between.
    const auto before = orv::foundation::util::current_timepoint();
    const auto read = read_text<Assay>(R"({"derived_version": ")" + version + R"("})");
    // A second reading of the same text is needed to show that ids are drawn for every reading;
    // one record alone could not reveal a default that is made once and kept.
    const auto again = read_text<Assay>(R"({"derived_version": ")" + version + R"("})");
    const auto after = orv::foundation::util::current_timepoint();
    ASSERT_TRUE(read.has_value() && again.has_value()) << version;
    expect_fresh_head(*read->common, before, after);
    expect_default_plate_protocol(read->protocol, before, after);
    EXPECT_FALSE(read->endpoint || read->kinetic || read->heatmap_config);
    // Three comparisons for three ways of sharing an id: between an assay and its protocol,
    // between two assays, and between the plate layouts of two protocols.
    EXPECT_NE(read->common->id, read->protocol.common->id);
    EXPECT_NE(read->common->id, again->common->id);
    EXPECT_NE(read->protocol.plate_layout.id, again->protocol.plate_layout.id);
}

TEST(KelvantLaterRecords, VersionOnlyDocumentsReadToFreshDefaults)
{
    expect_version_only_assay_reads_defaults<AssayV2>("2");
    expect_version_only_assay_reads_defaults<AssayV3>("3");
    expect_version_only_assay_reads_defaults<AssayV4>("4");

    const auto before = orv::foundation::util::current_timepoint();
    // A record read directly accepts a document without its version, because the type already
    // fixes it. The unions need the tag and refuse the same `{}`.
    const auto v2 = read_text<ProtocolV2>("{}");
    const auto v3 = read_text<ProtocolV3>(R"({"derived_version": "3"})");
    const auto v4 = read_text<ProtocolV4>("{}");
    // An empty protocol object must give the same defaults as a protocol that is missing from the
    // assay.
    const auto assay = read_text<AssayV4>(R"({"protocol": {}})");
    const auto after = orv::foundation::util::current_timepoint();
    ASSERT_TRUE(v2 && v3 && v4 && assay);
    expect_default_plate_protocol(*v2, before, after);
    EXPECT_TRUE(v2->common->modules.empty());
    expect_default_plate_protocol(*v3, before, after);
    expect_default_plate_protocol(*v4, before, after);
    expect_default_plate_protocol(assay->protocol, before, after);
    EXPECT_FALSE(v4->common->assay_validations || v4->common->blobs || v4->common->restriction_policies
                 || v4->common->tables || v4->common->texts || v4->common->workflow_steps || v4->common->verified
                 || v4->common->verification_color);
    EXPECT_FALSE(v4->kinetic_config || v4->readout_config);
    EXPECT_FALSE(assay->common->blobs || assay->common->tables || assay->common->texts || assay->fitting_parameters);
}

TEST(KelvantLaterRecords, CurrentRecordsWriteOnlyWhatTheyHold)
{
    AssayV4 assay;
    // The flags are set to true on purpose. With their default of false, a writer that leaves out
    // false values would pass without proving that the flags are kept out of the text.
    assay.common->migrated = true;
    assay.protocol.fresh = true;
    assay.protocol.common->migrated = true;
    const auto written = record::write_json_text(assay);
    ASSERT_TRUE(written.has_value());
    // The whole list is compared, so a flag or an empty optional member that reached the text
    // would appear as an extra key.
    EXPECT_EQ(keys_of(*written), (std::vector<std::string>{"derived_version", "base_version", "id", "last_modified",
                                                             "last_user_modified", "created", "type", "generator",
                                                             "protocol"}));
    const auto protocol = record::write_json_text(assay.protocol);
    ASSERT_TRUE(protocol.has_value());
    EXPECT_EQ(keys_of(*protocol),
              (std::vector<std::string>{"derived_version", "base_version", "id", "last_modified", "last_user_modified",
                                        "created", "type", "generator", "starred", "known_components",
                                        "unknown_components", "control_components", "plate_layout"}));
    EXPECT_TRUE(written->starts_with(R"({"derived_version":"4","base_version":"1","id":")"));
    // The mandatory members are written even when they hold nothing: false for the star and empty
    // lists for the components.
    EXPECT_NE(protocol->find(R"("starred":false,"known_components":[],"unknown_components":[],)"
                             R"("control_components":[],"plate_layout":{)"),
              std::string::npos);
    EXPECT_EQ(orv::test::pimrose_records::without_layout(*written), *written);

    // Present but empty lists are written as empty lists; empty entries as null.
    assay.common->tables.emplace();
    // Now the optional members hold something that could be mistaken for nothing: an empty table
    // list, a mark that is false and a component list whose one entry is null. All three must be
    // written.
    assay.protocol.common->verified = false;
    assay.protocol.known_components = {nullptr};
    const auto with_lists = record::write_json_text(assay);
    ASSERT_TRUE(with_lists.has_value());
    EXPECT_NE(with_lists->find(R"("generator":{"name":"","version":""},"tables":[],"protocol":)"), std::string::npos);
    EXPECT_NE(with_lists->find(R"("verified":false,"starred":false,"known_components":[null],)"), std::string::npos);
    // Reading back must keep the difference between an empty list and no list: `tables` is present
    // and empty, `blobs` is still absent.
    const auto back = read_text<AssayV4>(*with_lists);
    ASSERT_TRUE(back.has_value());
    EXPECT_TRUE(back->common->tables && back->common->tables->empty());
    EXPECT_FALSE(back->common->blobs.has_value());
    EXPECT_EQ(back->protocol.known_components, ProtocolV4::Components{nullptr});
}

TEST(KelvantLaterRecords, WavelengthPairIsWrittenAsItsTwoIntegers)
{
    ProtocolV4 pair;
    pair.readout_config.emplace();
    pair.readout_config->wavelengths = std::pair{550, 620};
    // Copied from `pair` and not built anew, so ids and times are the same in both records. The
    // form of the wavelengths is then the one difference, and the full texts can be compared.
    ProtocolV4 list = pair;
    list.readout_config->wavelengths = std::vector<int>{550, 620};
    const auto pair_text = record::write_json_text(pair);
    ASSERT_TRUE(pair_text.has_value());
    EXPECT_NE(pair_text->find(R"("wavelengths":[550,620])"), std::string::npos);
    // Equal texts mean that the stored form does not tell whether the two numbers were held as a
    // pair or as a list.
    EXPECT_EQ(pair_text, record::write_json_text(list));
}

TEST(KelvantLaterRecords, MigratedFlagOfEitherPartMarksTheAssay)
{
    orv::test::pimrose_records::expect_migrated_flag_of_either_part<AssayV2>();
    orv::test::pimrose_records::expect_migrated_flag_of_either_part<AssayV3>();
    orv::test::pimrose_records::expect_migrated_flag_of_either_part<AssayV4>();
    // In a document these names are ordinary unknown keys. The values 1 and "x" would be refused
    // for a boolean member, so a successful reading shows that they are not looked at, and the
    // flags keep their default of false.
    const auto read = read_text<AssayV4>(R"({"migrated": true, "protocol": {"migrated": 1, "fresh": "x"}})");
    ASSERT_TRUE(read.has_value()) << read.error();
    EXPECT_FALSE(read->was_migrated());
    EXPECT_FALSE(read->protocol.fresh);
}

TEST(KelvantLaterRecords, TypeNamesAndVersionTags)
{
    // `typeid` sees through the aliases, so these lines pin the real namespaces and type names of
    // the records. Moving or renaming a record type fails here even if its alias stays the same.
    EXPECT_EQ(boost::core::demangle(typeid(ProtocolV2).name()), "data::protocol::kelvant::v2::KelvantProtocolData");
    EXPECT_EQ(boost::core::demangle(typeid(ProtocolV3).name()), "data::protocol::kelvant::v3::KelvantProtocolData");
    EXPECT_EQ(boost::core::demangle(typeid(ProtocolV4).name()), "data::protocol::kelvant::v4::KelvantProtocolData");
    EXPECT_EQ(boost::core::demangle(typeid(AssayV2).name()), "data::assay::kelvant::v2::KelvantAssayData");
    EXPECT_EQ(boost::core::demangle(typeid(AssayV3).name()), "data::assay::kelvant::v3::KelvantAssayData");
    EXPECT_EQ(boost::core::demangle(typeid(AssayV4).name()), "data::assay::kelvant::v4::KelvantAssayData");
    // The tags are what the version unions match against `derived_version`, so they have to equal
    // the stored literals, as strings.
    EXPECT_EQ(ProtocolV2::record_tag, "2");
    EXPECT_EQ(ProtocolV3::record_tag, "3");
    EXPECT_EQ(ProtocolV4::record_tag, "4");
    EXPECT_EQ(AssayV2::record_tag, "2");
    EXPECT_EQ(AssayV3::record_tag, "3");
    EXPECT_EQ(AssayV4::record_tag, "4");
}

// The same protocol object read alone and inside an assay: equal records,
// components by content, once the defaults drawn at read time are aligned.
TEST(KelvantLaterRecords, ProtocolReadAloneEqualsProtocolInsideAnAssay)
{
    const std::string full = orv::test::pimrose_records::without_layout(golden_text("kelvant_protocol_v4.json"));
    const auto alone = read_text<ProtocolV4>(full);
    const auto inside = read_text<AssayV4>(R"({"derived_version":"4","protocol":)" + full + "}");
    ASSERT_TRUE(alone && inside);
    // Each reading makes its own component objects, so the pointers differ. The equality in the
    // next line can therefore hold only if components are compared by content.
    EXPECT_NE(alone->known_components.at(0), inside->protocol.known_components.at(0));
    EXPECT_EQ(*alone, inside->protocol);

    // This text leaves out the ids and times, so two readings of it draw different ones. The null
    // entry shows that empty components take part in the comparison too.
    const std::string sparse = R"({"starred": true, "readout_config": {"wavelengths": [450]},
        "known_components": [{"name": "S"}, null]})";
    const auto sparse_alone = read_text<ProtocolV4>(sparse);
    const auto sparse_inside = read_text<AssayV4>(R"({"protocol": )" + sparse + "}");
    ASSERT_TRUE(sparse_alone && sparse_inside);
    ProtocolV4 aligned = sparse_inside->protocol;
    // Guards the steps below: if the records were equal already, aligning the drawn values would
    // prove nothing.
    EXPECT_NE(aligned, *sparse_alone);
    // Takes over the whole head, which carries the drawn id and the three times. The ids of the
    // readout settings and the plate layout lie outside it and follow one by one.
    aligned.common = sparse_alone->common;
    aligned.readout_config->id = sparse_alone->readout_config->id;
    aligned.plate_layout.id = sparse_alone->plate_layout.id;
    // `aligned` is a copy that shares its components with `sparse_inside`. The component is
    // therefore copied, changed and put in its place, which leaves the record it came from as it
    // was read.
    auto component = std::make_shared<m1::WellDataTableComponent>(*aligned.known_components[0]);
    component->id = sparse_alone->known_components[0]->id;
    // A component has two drawn ids, its own and that of its table. A new member with a random
    // default would have to be aligned here as well, or the final comparison fails.
    component->table.id = sparse_alone->known_components[0]->table.id;
    aligned.known_components[0] = component;
    EXPECT_EQ(aligned, *sparse_alone);
}

TEST(KelvantLaterRecords, BadInputGivesOneTextWithoutThrowingOrLogging)
{
    // Has to live until the end of the test, as it covers all the readings below.
    const orv::test::pimrose_records::NoLogScope quiet;
    // Every text must fail for all three protocol versions. Base version "6" does, as versions 2,
    // 3 and 4 expect "7", "8" and "1". None of the texts names its `derived_version`, so the union
    // refuses them at the latest for the missing tag.
    const std::vector<std::string> broken = {"", "[]", "null", R"({"id": "x"})", R"({"starred": null})",
                                             R"({"base_version": "6"})",
                                             R"({"known_components": [{"config": {"type": "blank"}}]})"};
    orv::test::pimrose_records::expect_read_failures<ProtocolV2>(broken);
    orv::test::pimrose_records::expect_read_failures<ProtocolV3>(broken);
    orv::test::pimrose_records::expect_read_failures<ProtocolV4>(broken);
    orv::test::pimrose_records::expect_read_failures<KelvantProtocolVersions>(broken);
    orv::test::pimrose_records::expect_read_failures<ProtocolV4>({R"({"derived_version": "1"})"});
    // Here the texts name their version, so that the failure lies inside the chosen record. The
    // two well value cases mirror each other: version 2 refuses the bare number 1 where it expects
    // an object, and version 1 refuses an object.
    const std::vector<std::string> broken_assays = {
        "", "{}", R"({"derived_version": "4", "protocol": null})",
        R"({"derived_version": "2", "endpoint": {"measurement": [{"values": [{"value": 1}]}]}})",
        R"({"derived_version": "3", "heatmap_config": {"scale_mode": "log"}})",
        R"({"derived_version": "4", "tables": [{"items": [[{"value_id": "DoubleValue"}]]}]})",
        R"({"derived_version": "1", "endpoint": {"measurement": [{"values": [{"value": {}}]}]}})"};
    orv::test::pimrose_records::expect_read_failures<KelvantAssayVersions>(broken_assays);
    // These are read as records and not through the union, so the missing version is no error and
    // the failure has to come from the malformed member itself.
    orv::test::pimrose_records::expect_read_failures<AssayV2>({R"({"protocol": {"evaluation": []}})"});
    orv::test::pimrose_records::expect_read_failures<AssayV3>({R"({"kinetic": {"measurements": [5]}})"});
    orv::test::pimrose_records::expect_read_failures<AssayV4>({R"({"fitting_parameters": {"parameters": 1}})"});
}

} // namespace kelvant_later_records_test
