// The plate assay's readouts: endpoint readouts, kinetic cycles and the
// transient readout, their signals, and their regrouping into one labelled
// series per well.
#include "plateassayfixture.h"

#include "app/testprotocol.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <utility>
#include <variant>

namespace plate_assay_test::readouts {
namespace {

namespace module_v1 = orv::foundation::data::module::v1;
using data::assay::to_plate_measurement_record;
using orv::test::TestPlateAssay;
using ::testing::ElementsAre;

// Both lost-protocol cases compare this with the whole exception text, so any change of wording in
// the assay shows up here.
const char* const lost_protocol_text = "The assay's protocol is empty or has an unexpected protocol type.";

// Tests get a suite name of their own through this class, while the protocol, assay, journal and
// log come from the base fixture, built anew for each test.
class PlateAssayReadoutsTest : public PlateAssayTest
{
};

// Builds the stored form of an endpoint list, keeping the order of the readouts. Cases assign it
// straight to the assay's field, which goes round the add and set methods and so leaves a
// transient readout in place.
module_v1::EndpointData endpoint_of(std::vector<PlateMeasurement> readouts)
{
    module_v1::EndpointData endpoint;
    for (const auto& measurement : readouts)
        endpoint.measurement.push_back(to_plate_measurement_record(measurement));
    return endpoint;
}

// One kinetic cycle: a single start shared by several readouts. The start is separate from the
// time stamps inside the readouts, which stay at second 0 unless the caller passes others.
module_v1::KineticMeasurementRecord cycle_of(TimePoint start, std::vector<PlateMeasurement> readouts)
{
    module_v1::KineticMeasurementRecord cycle{start, {}};
    for (const auto& measurement : readouts)
        cycle.measurements.push_back(to_plate_measurement_record(measurement));
    return cycle;
}

// One way of filling a fresh assay and the series expected from it. The wells listed are a
// selection, chosen where the readouts differ in length; the entry count covers the rest.
struct RegroupingCase
{
    const char* name;
    std::function<void(TestPlateAssay&)> fill;
    // Equals the length of the longest readout that counts: readouts of 2 and 4 wells give 4
    // entries.
    std::size_t entries;
    // Wells and their expected values, in readout order.
    std::vector<std::pair<std::size_t, std::vector<double>>> wells;
};

// The expected numbers follow from readout(), where well i holds first + i. In the first filled
// case well 47 reads 100 + 47, 200 + 47 and 300 + 47; the transient readout has 48 wells and ends
// there, so well 48 has only 148 and 248.
const RegroupingCase regrouping_cases[] = {
    {"nothing measured", [](TestPlateAssay&) {}, 0, {}},
    {"two endpoint readouts of 96 wells, a transient one of 48",
     [](TestPlateAssay& assay) {
         assay.endpoint = endpoint_of({readout(96, 100), readout(96, 200)});
         assay.set_transient_measurement(readout(48, 300));
     },
     96,
     {{0, {100, 200, 300}}, {47, {147, 247, 347}}, {48, {148, 248}}, {95, {195, 295}}}},
    {"endpoint readouts of different lengths",
     [](TestPlateAssay& assay) { assay.endpoint = endpoint_of({readout(2, 1), readout(4, 10)}); },
     4,
     {{0, {1, 10}}, {1, {2, 11}}, {2, {12}}, {3, {13}}}},
    {"endpoint readouts win over kinetic cycles",
     [](TestPlateAssay& assay) {
         // The kinetic readout is deliberately one well longer. With 2 entries expected instead of
         // 3, the cycles must add neither values nor length once an endpoint readout exists.
         assay.endpoint = endpoint_of({readout(2, 1)});
         assay.kinetic = module_v1::KineticData{{cycle_of(at_second(0), {readout(3, 50)})}};
     },
     2,
     {{0, {1}}, {1, {2}}}},
    {"an empty endpoint list beside a kinetic cycle",
     [](TestPlateAssay& assay) {
         // The list is present but holds no readout. What decides is whether it has content, so
         // the kinetic cycle is used here.
         assay.endpoint = module_v1::EndpointData{};
         assay.kinetic = module_v1::KineticData{{cycle_of(at_second(0), {readout(2, 10), readout(2, 20)})}};
     },
     2,
     {{0, {10, 20}}, {1, {11, 21}}}},
    {"kinetic cycles one after the other, then the transient readout",
     [](TestPlateAssay& assay) {
         // Cycles are flattened in order: well 0 takes 10 and 20 from the first, 30 from the
         // second, then 40 from the transient readout. That last one covers a single well, so well
         // 1 stops at 31.
         assay.kinetic = module_v1::KineticData{{cycle_of(at_second(0), {readout(2, 10), readout(2, 20)}),
                                                 cycle_of(at_second(30), {readout(2, 30)})}};
         assay.set_transient_measurement(readout(1, 40));
     },
     2,
     {{0, {10, 20, 30, 40}}, {1, {11, 21, 31}}}},
    {"an empty kinetic list and a transient readout",
     [](TestPlateAssay& assay) {
         assay.kinetic = module_v1::KineticData{};
         assay.set_transient_measurement(readout(3, 7));
     },
     3,
     {{0, {7}}, {2, {9}}}},
    {"a transient readout alone",
     [](TestPlateAssay& assay) { assay.set_transient_measurement(readout(2, 5)); },
     2,
     {{0, {5}}, {1, {6}}}},
};

TEST_F(PlateAssayReadoutsTest, RegroupsTheListedReadoutsPerWell)
{
    for (const auto& test : regrouping_cases) {
        SCOPED_TRACE(test.name);
        // Each case needs an empty assay, because the fill functions add to whatever readouts are
        // already there.
        remake_assay();
        test.fill(*assay);

        const auto entries = assay->measurements();

        // Has to be an ASSERT, since the loop below indexes the entries by well and a short list
        // would be read past its end.
        ASSERT_EQ(entries.size(), test.entries);
        for (const auto& [well, values] : test.wells)
            EXPECT_EQ(values_of(entries[well]), values) << "well " << well;
    }
}

TEST_F(PlateAssayReadoutsTest, ReadingsKeepTimeStampAndQuantity)
{
    // The endpoint readout has to be stored first, as storing one drops a transient readout set
    // earlier. Well 0 then carries both readings, each with its own time and quantity.
    assay->add_endpoint_measurement(readout(2, 1, at_second(5), "OD 405"));
    assay->set_transient_measurement(readout(1, 9, at_second(8), "OD 630"));

    const auto entries = assay->measurements();

    ASSERT_EQ(entries.size(), 2U);
    ASSERT_EQ(entries[0].measurements.size(), 2U);
    EXPECT_EQ(entries[0].measurements[0].timestamp, at_second(5));
    EXPECT_EQ(entries[0].measurements[0].quantity, "OD 405");
    EXPECT_EQ(entries[0].measurements[1].timestamp, at_second(8));
    EXPECT_EQ(entries[0].measurements[1].quantity, "OD 630");
}

TEST_F(PlateAssayReadoutsTest, WellsTakeTheLabelsAssignedWhenTheAssayWasMade)
{
    using module_v1::SubtractionWellDataTableConfig;
    // The last argument gives the rows of the component: one for the blank, two for the samples.
    // Well 12 below is assigned to sample row 1, counted from zero, so the second.
    const auto blanks = protocol->add_test_component("Blank", "BK", SubtractionWellDataTableConfig{true}, {}, {{}});
    const auto samples = protocol->add_test_component("Samples", "SP", module_v1::SampleWellDataTableConfig{},
                                                      {"id"}, {{}, {}});
    protocol->assign_well(0, blanks->id, 0);
    protocol->assign_well(12, samples->id, 1);
    remake_assay();
    // Later layout changes do not reach the assay.
    protocol->state.layout.items.clear();
    // Confirms that the protocol itself no longer assigns well 0. The labels checked below can
    // then come only from the copy the assay took when it was made.
    ASSERT_FALSE(protocol->assigned_labels()[0]);

    assay->add_endpoint_measurement(readout(96, 0));
    const auto entries = assay->measurements();

    ASSERT_EQ(entries.size(), 96U);
    const auto& blank = std::get<data::ControlLabel>(entries[0].label);
    EXPECT_EQ(blank.type, data::ControlLabelType::Blank);
    EXPECT_EQ(blank.name, "Blank");
    EXPECT_TRUE(blank.apply);
    const auto& sample = std::get<data::UnknownLabel>(entries[12].label);
    EXPECT_EQ(sample.component_id, samples->id);
    EXPECT_EQ(sample.component_row, 1U);

    // Well 13 on 12 columns is row 13 / 12 = 1 and column 13 % 12 = 1, both counted from zero,
    // hence B2.
    data::ControlLabel unassigned;
    unassigned.name = "B2";
    unassigned.type = data::ControlLabelType::Unassigned;
    EXPECT_EQ(entries[13].label, data::Label(unassigned));
    EXPECT_EQ(assay->assigned_labels().size(), 96U);
}

struct WellNameCase
{
    int rows;
    int columns;
    std::size_t well;
    const char* name;
};

// The same index names different wells on different plates: on 24 columns, well 24 starts row B,
// and well 383 = 15 * 24 + 23 is the last one, P24. The rows with 0 columns cover the case where
// the index can't be divided by the column count.
const WellNameCase well_name_cases[] = {
    {8, 12, 0, "A1"},  {8, 12, 11, "A12"}, {8, 12, 12, "B1"}, {8, 12, 13, "B2"},
    {8, 12, 95, "H12"}, {16, 24, 24, "B1"}, {16, 24, 383, "P24"},
    // Without columns every well lies in row A.
    {8, 0, 0, "A1"},   {8, 0, 13, "A14"},
};

TEST_F(PlateAssayReadoutsTest, UnassignedWellsAreNamedByTheirPosition)
{
    for (const auto& test : well_name_cases) {
        SCOPED_TRACE(test.name);
        // The plate size must be set before the assay is made again, because the assay takes its
        // labels from the protocol at that moment.
        protocol->state.rows = test.rows;
        protocol->state.columns = test.columns;
        remake_assay();
        // One value more than the index makes the tested well the last entry.
        assay->set_transient_measurement(readout(test.well + 1, 0));

        const auto entries = assay->measurements();

        ASSERT_EQ(entries.size(), test.well + 1);
        const auto& label = std::get<data::ControlLabel>(entries[test.well].label);
        EXPECT_EQ(label.name, test.name);
        EXPECT_EQ(label.type, data::ControlLabelType::Unassigned);
        EXPECT_TRUE(label.short_name.empty());
        EXPECT_FALSE(label.component_row);
        EXPECT_FALSE(label.apply);
        // The free naming function has to agree with the name on the label.
        EXPECT_EQ(data::assay::plate_well_name(test.well, static_cast<std::size_t>(test.columns)), test.name);
    }
}

// A new start is compared with the last cycle only, not with all of them. The starts t1, t1, t2,
// t1 therefore give three cycles holding 2, 1 and 1 readouts, and t1 appears twice in the
// schedule.
TEST_F(PlateAssayReadoutsTest, EqualStartsInARowFormOneKineticCycle)
{
    const TimePoint t1 = at_second(0);
    const TimePoint t2 = at_second(60);
    assay->add_kinetic_measurement(t1, readout(2, 10));
    assay->add_kinetic_measurement(t1, readout(2, 20));
    assay->add_kinetic_measurement(t2, readout(2, 30));
    // A start seen before, but not the last one, opens a new cycle.
    assay->add_kinetic_measurement(t1, readout(2, 40));

    EXPECT_THAT(assay->kinetic_measurement_schedule(), ElementsAre(t1, t2, t1));
    const auto cycles = assay->kinetic_measurements();
    ASSERT_EQ(cycles.size(), 3U);
    EXPECT_THAT(cycles[0], ElementsAre(readout(2, 10), readout(2, 20)));
    EXPECT_THAT(cycles[1], ElementsAre(readout(2, 30)));
    EXPECT_THAT(cycles[2], ElementsAre(readout(2, 40)));
    // Regrouping ignores the cycle borders: well 1 reads 10 + 1, 20 + 1, 30 + 1 and 40 + 1 in the
    // order of adding.
    const auto entries = assay->measurements();
    ASSERT_EQ(entries.size(), 2U);
    EXPECT_THAT(values_of(entries[1]), ElementsAre(11, 21, 31, 41));
    EXPECT_FALSE(assay->endpoint.has_value());
}

TEST_F(PlateAssayReadoutsTest, ReadersAnswerEmptyWithoutStoredLists)
{
    EXPECT_TRUE(assay->endpoint_measurements().empty());
    EXPECT_TRUE(assay->kinetic_measurements().empty());
    EXPECT_TRUE(assay->kinetic_measurement_schedule().empty());

    assay->add_endpoint_measurement(readout(3, 1));
    assay->add_endpoint_measurement(readout(2, 5));

    // The readers return whole readouts as they were added, so lengths of 3 and 2 wells stand side
    // by side without padding.
    EXPECT_THAT(assay->endpoint_measurements(), ElementsAre(readout(3, 1), readout(2, 5)));
    EXPECT_TRUE(assay->kinetic_measurements().empty());
}

// The preparation runs before the journal is cleared, so its signals don't count. The emitted list
// is compared whole: an extra, missing or reordered signal fails the case.
struct SignalCase
{
    const char* name;
    std::function<void(TestPlateAssay&)> prepare;
    std::function<void(TestPlateAssay&)> act;
    Entries emitted;
};

// The two add methods announce the modification and the storable data before the evaluable data,
// and the kinetic one puts its own signal in between. Setting the endpoint list or the transient
// readout announces evaluable data alone, and clearing an absent transient readout is silent.
const SignalCase signal_cases[] = {
    {"add_kinetic_measurement", [](TestPlateAssay&) {},
     [](TestPlateAssay& assay) { assay.add_kinetic_measurement(at_second(0), readout(2, 1)); },
     {"last_modified_changed()", "storable_data_changed()", "kinetic_result_changed()", "evaluable_data_changed()"}},
    {"add_endpoint_measurement", [](TestPlateAssay&) {},
     [](TestPlateAssay& assay) { assay.add_endpoint_measurement(readout(2, 1)); },
     {"last_modified_changed()", "storable_data_changed()", "evaluable_data_changed()"}},
    {"set_endpoint_measurements", [](TestPlateAssay&) {},
     [](TestPlateAssay& assay) { assay.set_endpoint_measurements({readout(2, 1)}); },
     {"evaluable_data_changed()"}},
    {"set_transient_measurement", [](TestPlateAssay&) {},
     [](TestPlateAssay& assay) { assay.set_transient_measurement(readout(2, 1)); },
     {"evaluable_data_changed()"}},
    {"clear_transient_measurement with a transient readout",
     [](TestPlateAssay& assay) { assay.set_transient_measurement(readout(2, 1)); },
     [](TestPlateAssay& assay) { assay.clear_transient_measurement(); },
     {"evaluable_data_changed()"}},
    {"clear_transient_measurement without one", [](TestPlateAssay&) {},
     [](TestPlateAssay& assay) { assay.clear_transient_measurement(); },
     {}},
};

TEST_F(PlateAssayReadoutsTest, EachReadoutOperationSignalsInItsOrder)
{
    for (const auto& test : signal_cases) {
        SCOPED_TRACE(test.name);
        remake_assay();
        test.prepare(*assay);
        journal->clear();

        test.act(*assay);

        EXPECT_EQ(journal->entries(), test.emitted);
    }
}

// Holds for all three storing methods. Had the transient readout survived, well 0 would read 1 and
// 100 instead of 1 alone.
TEST_F(PlateAssayReadoutsTest, StoringAReadoutDropsTheTransientReadout)
{
    const std::function<void(TestPlateAssay&)> stores[] = {
        [](TestPlateAssay& assay) { assay.add_endpoint_measurement(readout(2, 1)); },
        [](TestPlateAssay& assay) { assay.add_kinetic_measurement(at_second(0), readout(2, 1)); },
        [](TestPlateAssay& assay) { assay.set_endpoint_measurements({readout(2, 1)}); },
    };
    for (const auto& store : stores) {
        remake_assay();
        assay->set_transient_measurement(readout(2, 100));
        store(*assay);

        const auto entries = assay->measurements();
        ASSERT_EQ(entries.size(), 2U);
        EXPECT_THAT(values_of(entries[0]), ElementsAre(1));
    }
}

TEST_F(PlateAssayReadoutsTest, ResettingTheEndpointListAfterATransientReadoutStoresNothing)
{
    assay->add_endpoint_measurement(readout(2, 1));
    assay->set_transient_measurement(readout(2, 100));
    // Taken after the preparing calls, since add_endpoint_measurement announces a modification
    // itself; only the reset is under test.
    const auto touched = assay->record_data.last_user_modified;
    journal->clear();

    assay->set_endpoint_measurements({});

    // An empty argument leaves an empty list in place, not an absent one. The transient readout
    // goes as well, so no measurements remain.
    ASSERT_TRUE(assay->endpoint.has_value());
    EXPECT_TRUE(assay->endpoint->measurement.empty());
    EXPECT_TRUE(assay->measurements().empty());
    EXPECT_EQ(journal->entries(), Entries{"evaluable_data_changed()"});
    EXPECT_EQ(assay->record_data.last_user_modified, touched);
}

TEST_F(PlateAssayReadoutsTest, MovedAssayKeepsItsPlateState)
{
    assay->set_transient_measurement(readout(3, 7));
    TestPlateAssay moved(std::move(*assay));
    // The fixture's journal was made for the source object, so the moved assay needs one of its
    // own.
    AssaySignalJournal moved_journal(moved);

    EXPECT_EQ(moved.measurements().size(), 3U);
    EXPECT_EQ(moved.assigned_labels().size(), 96U);
    // Clearing signals only when there is a transient readout, so the single entry below also
    // shows that the readout came along with the move.
    moved.clear_transient_measurement();
    EXPECT_EQ(moved_journal.entries(), Entries{"evaluable_data_changed()"});
    EXPECT_TRUE(moved.measurements().empty());
}

// Covers both ways of failing the protocol check, a null pointer and an object of another type,
// which must give the same message.
struct LostProtocolCase
{
    const char* name;
    std::shared_ptr<data::protocol::BaseProtocol> stand_in;
};

TEST_F(PlateAssayReadoutsTest, ALostProtocolFailsOnceThereAreReadouts)
{
    const LostProtocolCase cases[] = {
        {"no protocol", nullptr},
        {"a protocol of another kind", orv::test::TestProtocol::create()},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        remake_assay();
        assay->lose_protocol(test.stand_in);

        // Without readouts the result is empty and nothing is thrown, although the protocol is
        // already lost; plate_protocol() throws in the same state.
        EXPECT_TRUE(assay->measurements().empty());
        try {
            static_cast<void>(assay->plate_protocol());
            ADD_FAILURE() << "plate_protocol() did not throw";
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), lost_protocol_text);
        }
        // Setting the readout still works without a plate protocol. The error comes only when
        // measurements() has wells to label.
        assay->set_transient_measurement(readout(2, 1));
        try {
            static_cast<void>(assay->measurements());
            ADD_FAILURE() << "measurements() did not throw";
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), lost_protocol_text);
        }
    }
}

// Comparing shared pointers compares addresses, so this demands the very same object; an equal
// copy would fail.
TEST_F(PlateAssayReadoutsTest, PlateProtocolSharesTheAssaysProtocol)
{
    EXPECT_EQ(assay->plate_protocol(), protocol);
}

} // namespace
} // namespace plate_assay_test::readouts
