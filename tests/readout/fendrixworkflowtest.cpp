// What both Fendrix readouts share: filter-set matching, the configuration
// and result of each filter-set measurement, masking of unlabelled wells,
// the measurement chain, the orientation check and the device's actions.
#include "fendrixworkflowfixture.h"

#include "readout/fendrix/fendrixendpointworkflow.h"
#include "readout/fendrix/fendrixworkflow.h"

#include <chrono>
#include <cmath>

namespace fendrix_workflow_test {
namespace {

using readout::fendrix::FendrixEndpointWorkflow;
using readout::fendrix::FilterSetMatch;
namespace fdx = readout::fendrix::detail;

// Checks the chain that turns a protocol's filter sets into stored measurements, first through its
// free functions and then through whole endpoint readouts. Protocol sets are matched to device
// indices, each index is configured and measured in turn, the result set with that index becomes a
// measurement, and wells without a label are masked. The fixture's reader offers set B as 3 and
// set A as 5 while the protocol lists A first, so a mix-up of the two orders shows in the values
// 300 and 500. Orientation, confirmation and retry are checked by steering the fake device's
// answers.
struct MatchCase
{
    const char* name;
    std::vector<FilterSet> protocol_sets;
    // Null: the device lacks fluorescence measuring.
    std::optional<QList<orv::devices::FluorescenceMeasurement_filterset>> device_sets;
    // The expected device indices in protocol order, one for each protocol set, or none at all
    // when the match fails.
    std::vector<std::uint8_t> indices;
};

// A protocol set matches by its wavelength bounds. Sets A and B against a device with 3 = B and 5
// = A give {5, 3}; A and C against a device with A alone give nothing, not {5}. Of two equal
// device sets the first is taken, so A twice against 5 and 7 gives {5, 5}.
TEST_F(FendrixWorkflowTest, FilterSetsMatchAllOrNothing)
{
    const std::vector<MatchCase> cases{
        {"device order against protocol order", {set_a, set_b}, QList{offered(3, set_b), offered(5, set_a)}, {5, 3}},
        {"one protocol set missing on the device", {set_a, set_c}, QList{offered(5, set_a)}, {}},
        {"the device offers no sets", {set_a}, QList<orv::devices::FluorescenceMeasurement_filterset>{}, {}},
        {"no fluorescence feature", {set_a}, std::nullopt, {}},
        {"two equal protocol sets", {set_a, set_a}, QList{offered(5, set_a), offered(7, set_a)}, {5, 5}},
        {"a protocol without sets", {}, QList{offered(5, set_a)}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case sets or removes the feature anew, so the case that removes it doesn't affect
        // the one after it.
        if (c.device_sets)
            device.offer(Device::DF_FluorescenceMeasurement, offered_sets(*c.device_sets));
        else
            device.removeFeature(Device::DF_FluorescenceMeasurement);
        protocol->set_filter_sets(c.protocol_sets);
        const auto matches = fdx::device_filter_set_indices(device, *protocol);
        std::vector<std::uint8_t> indices;
        // Each match carries the protocol's own set beside the index, so position i must hold
        // protocol set i.
        for (std::size_t i = 0; i < matches.size(); ++i) {
            indices.push_back(matches[i].first);
            EXPECT_EQ(matches[i].second, c.protocol_sets[i]);
        }
        EXPECT_EQ(indices, c.indices);
    }
}

TEST_F(FendrixWorkflowTest, AMeasurementTakesTheResultSetOfItsIndex)
{
    const auto time = workflow_test::FakeWorkflowClock().now();
    // Two result sets of three wells each, told apart by value: index 0 reads 10 and index 1 reads
    // 20.
    const QVariant result = fluorescence_result({{0, 10.0F}, {1, 20.0F}}, 3);
    const auto second = fdx::make_filter_set_measurement(set_a, 1, result, time);
    ASSERT_EQ(second.values.size(), 3U);
    EXPECT_DOUBLE_EQ(second.values[0].value, 20.0);
    EXPECT_EQ(second.values[2].quantity, "Ex 426-498 nm, Em 507-584 nm");
    EXPECT_EQ(second.values[2].timestamp, time);
    // An index that the result lacks and a null result both give a measurement without values, not
    // an error.
    EXPECT_TRUE(fdx::make_filter_set_measurement(set_a, 2, result, time).values.empty());
    EXPECT_TRUE(fdx::make_filter_set_measurement(set_a, 0, QVariant(), time).values.empty());
    // A result that arrives as its plain hash reads the same.
    const QVariant plain(static_cast<QVariantHash>(result.value<orv::devices::FluorescenceMeasurement_result>()));
    // Equality covers the timestamps too, which is why the same time is passed in again.
    EXPECT_EQ(fdx::make_filter_set_measurement(set_a, 1, plain, time), second);

    // In a readout, the filter set the result lacks is recorded empty, in its place.
    device.answer_with(Device::DF_FluorescenceMeasurement, fluorescence_result({{5, 500.0F}}));
    // Both measurements of this readout get the same answer, which holds index 5 only. Set A asks
    // for 5 and reads 500; set B asks for 3 and finds nothing.
    start<FendrixEndpointWorkflow>();
    insert_plate();
    EXPECT_EQ(assay->workflow_state(), WorkflowState::Finished);
    const auto readouts = assay->endpoint_measurements();
    ASSERT_EQ(readouts.size(), 2U);
    ASSERT_EQ(readouts[0].values.size(), 96U);
    EXPECT_DOUBLE_EQ(readouts[0].values[0].value, 500.0);
    EXPECT_TRUE(readouts[1].values.empty());
}

TEST_F(FendrixWorkflowTest, UnlabelledWellsAndWellsPastTheLabelsBecomeNaN)
{
    label_first_wells(*protocol, 24);
    // The assay is built after the wells are labelled, so that its assigned labels show just the
    // first 24.
    const FendrixAssay labelled(*protocol);
    // There are 100 values for a plate of 96 wells: 24 to 95 have no label, and 96 to 99 lie past
    // the end of the label list. Both kinds must become NaN without a read past that list.
    auto measurement = fdx::make_filter_set_measurement(set_a, 5, fluorescence_result({{5, 1.5F}}, 100));
    fdx::mask_unassigned_wells(measurement, labelled.assigned_labels());
    ASSERT_EQ(measurement.values.size(), 100U);
    for (std::size_t well = 0; well < measurement.values.size(); ++well) {
        SCOPED_TRACE(well);
        EXPECT_EQ(std::isnan(measurement.values[well].value), well >= 24);
    }
}

TEST_F(FendrixWorkflowTest, EachFilterSetIsConfiguredAloneBeforeItIsMeasured)
{
    label_first_wells(*protocol, 24);
    start<FendrixEndpointWorkflow>();
    insert_plate();
    // The measuring state has a child state for each filter set, named after the device index, and
    // they run in protocol order: FS5, then FS3.
    EXPECT_EQ(journal, (Names{"await-plate", "measure-plate", "DF_FluorescenceMeasurement",
                              "DF_FluorescenceMeasurement-FS5", "DF_FluorescenceMeasurement-FS3"}));
    const auto written = configurations();
    // The first set when the workflow connects to the device, then one before each execution.
    ASSERT_EQ(written.size(), 3U);
    const std::vector<QList<uchar>> indices{written[0].filterSetIndices(), written[1].filterSetIndices(),
                                            written[2].filterSetIndices()};
    // Index 5 shows up twice because it is written once on connecting and again before its own
    // execution. No configuration holds both indices.
    EXPECT_EQ(indices, (std::vector<QList<uchar>>{{5}, {5}, {3}}));
    for (const auto& config : written) {
        EXPECT_EQ(config.integrationTime(), std::chrono::milliseconds(2000));
        ASSERT_EQ(config.selectedWells().size(), 96);
        // The well selection follows the labels: 23 is the last labelled well and 24 the first one
        // left out.
        EXPECT_TRUE(config.selectedWells()[23]);
        EXPECT_FALSE(config.selectedWells()[24]);
    }
    const auto readouts = assay->endpoint_measurements();
    ASSERT_EQ(readouts.size(), 2U);
    EXPECT_DOUBLE_EQ(readouts[0].values[0].value, 500.0);
    EXPECT_EQ(readouts[0].values[0].quantity, "Ex 426-498 nm, Em 507-584 nm");
    EXPECT_DOUBLE_EQ(readouts[1].values[0].value, 300.0);
    // The fake reader answers with a value for each of the 96 wells whatever was selected, so this
    // NaN comes from the masking and not from the device.
    EXPECT_TRUE(std::isnan(readouts[1].values[24].value));
    // The export text joins the quantity texts of the sets in protocol order.
    EXPECT_EQ(meta_value("csv-export-meta-configuration"),
              "Ex 426-498 nm, Em 507-584 nm, Ex 470-490 nm, Em 515-535 nm");
}

TEST_F(FendrixWorkflowTest, TransientValuesReachTheAssayMaskedWithoutLeavingTheState)
{
    // Two labels against three values per result leave exactly one well, index 2, to be masked.
    label_first_wells(*protocol, 2);
    orv::test::FakeDevice::Answer answer;
    answer.value = fluorescence_result({{5, 500.0F}}, 3);
    answer.transients = {fluorescence_result({{5, 42.0F}}, 3)};
    device.queue_answer(Device::DF_FluorescenceMeasurement, answer);
    // The answers are held until the observer below is connected; otherwise the transient value
    // could pass unseen.
    device.hold_answers(true);
    start<FendrixEndpointWorkflow>();
    insert_plate();
    std::vector<std::vector<double>> seen;
    // Each change of the assay's data adds one flat list of all readings at that moment, so the
    // order of the lists is the order of the updates.
    QObject::connect(assay.get(), &data::assay::BaseAssay::evaluable_data_changed, assay.get(), [&] {
        std::vector<double> values;
        for (const auto& entry : assay->measurements())
            for (const auto& reading : entry.measurements)
                values.push_back(reading.value);
        seen.push_back(values);
    });
    device.release_answers();
    deliver();
    // At least two updates are needed: one for the transient value and one for the final result.
    ASSERT_GE(seen.size(), 2U);
    // The transient readout alone, masked past the two labels; then the result replaces it.
    ASSERT_EQ(seen[0].size(), 3U);
    EXPECT_DOUBLE_EQ(seen[0][0], 42.0);
    EXPECT_TRUE(std::isnan(seen[0][2]));
    // The final result has moved the chain on to the second set, whose own answer is still held.
    EXPECT_TRUE(active("DF_FluorescenceMeasurement-FS3"));
    EXPECT_DOUBLE_EQ(assay->endpoint_measurements().front().values.front().value, 500.0);
}

struct OrientationCase
{
    const char* name;
    Orientation wanted;
    // False takes the orientation feature off the device, in which case the check is skipped as it
    // is for Auto.
    bool device_has_orientation;
    Side detected;
    // States entered up to the measurement, after "await-plate".
    Names path;
    // The sub-steps shown from the start on: 0 for the plate, 1 for the orientation check, 2 for
    // the readout. A list without 1 means that the check was skipped.
    std::vector<int> sub_steps;
};

TEST_F(FendrixWorkflowTest, TheOrientationCheckFollowsTheProtocolAndTheDevice)
{
    const Names measured{"measure-plate", "DF_FluorescenceMeasurement"};
    const auto then = [&](Names names) {
        names.insert(names.end(), measured.begin(), measured.end());
        return names;
    };
    // Only an exact match goes on to measure. The unknown side counts as a mismatch for both Top
    // and Bottom, so neither case gets as far as sub-step 2.
    const std::vector<OrientationCase> cases{
        {"auto", Orientation::Auto, true, Side::Bottom, measured, {0, 2}},
        {"no orientation feature", Orientation::Top, false, Side::Bottom, measured, {0, 2}},
        {"top on top side 0", Orientation::Top, true, Side::Top, then({"check-device-orientation"}), {0, 1, 2}},
        {"bottom on top side 1", Orientation::Bottom, true, Side::Bottom, then({"check-device-orientation"}),
         {0, 1, 2}},
        {"top on top side 1", Orientation::Top, true, Side::Bottom,
         {"check-device-orientation", "fix-device-orientation"}, {0, 1}},
        {"bottom on top side 0", Orientation::Bottom, true, Side::Top,
         {"check-device-orientation", "fix-device-orientation"}, {0, 1}},
        {"top on top side 2", Orientation::Top, true, Side::Unknown,
         {"check-device-orientation", "fix-device-orientation"}, {0, 1}},
        {"bottom on top side 2", Orientation::Bottom, true, Side::Unknown,
         {"check-device-orientation", "fix-device-orientation"}, {0, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The old workflow goes first, so that emptying the slot and changing the descriptors
        // below don't act on it.
        workflow.reset();
        journal.clear();
        device.executedFeatures.clear();
        device.setDescriptor(Device::DF_PlateDetection, QVariant::fromValue(SlotStatus::Empty));
        if (c.device_has_orientation)
            device.offer(Device::DF_Orientation, orientation(c.detected));
        else
            device.removeFeature(Device::DF_Orientation);
        device.answer_with(Device::DF_Orientation, orientation(c.detected));
        device.hold_answers(true);
        protocol->set_orientation(c.wanted);
        start<FendrixEndpointWorkflow>();
        // The first sub-step is read directly, because the signal is connected only after the
        // start and can't report it.
        std::vector<int> sub_steps{workflow->current_sub_step()};
        QObject::connect(workflow.get(), &readout::BaseWorkflow::current_sub_step_changed, workflow.get(),
                         [&] { sub_steps.push_back(workflow->current_sub_step()); });
        // Answers still pending from the start are let through before the journal is cleared, so
        // the recorded path begins after "await-plate".
        device.release_answers();
        deliver();
        journal.clear();
        insert_plate();
        // A held answer is let go in each round. Three rounds are enough for the longest path: one
        // orientation check and two filter sets.
        for (int round = 0; round < 3; ++round) {
            device.release_answers();
            deliver();
        }
        // Only the front of the journal is compared, since the states of the single filter sets
        // follow it. The smaller of the two sizes keeps a short journal from being read past its
        // end.
        Names path(journal.begin(), journal.begin() + std::min(journal.size(), c.path.size()));
        EXPECT_EQ(path, c.path);
        // A finished readout clears its sub-steps afterwards.
        sub_steps.resize(std::min(sub_steps.size(), c.sub_steps.size()));
        EXPECT_EQ(sub_steps, c.sub_steps);
        // The orientation is measured once when the path begins with the check, and not at all
        // otherwise.
        EXPECT_EQ(executions(Device::DF_Orientation), c.path.front() == "check-device-orientation" ? 1 : 0);
        device.hold_answers(false);
        device.release_answers();
    }
}

TEST_F(FendrixWorkflowTest, AMismatchNamesBothSidesAndConfirmChecksAgain)
{
    protocol->set_orientation(Orientation::Top);
    device.offer(Device::DF_Orientation, orientation(Side::Unknown));
    device.answer_with(Device::DF_Orientation, orientation(Side::Unknown));
    start<FendrixEndpointWorkflow>();
    insert_plate();
    ASSERT_TRUE(active("fix-device-orientation"));
    EXPECT_TRUE(workflow->needs_confirmation());
    EXPECT_EQ(workflow->current_sub_step(), 1);
    EXPECT_EQ(workflow->current_sub_step_description(),
              QStringLiteral("Expected orientation: Top Readout. Detected orientation: Bottom Readout. Please change "
                             "the device orientation and confirm to retry."));
    EXPECT_EQ(executions(Device::DF_Orientation), 1);

    // The user turns the device; confirm measures the orientation once more.
    device.setDescriptor(Device::DF_Orientation, orientation(Side::Top));
    // Descriptor and answer both change, so the new side is reported whichever of the two the
    // workflow reads.
    device.answer_with(Device::DF_Orientation, orientation(Side::Top));
    workflow->confirm();
    deliver();
    EXPECT_EQ(executions(Device::DF_Orientation), 2);
    // After the second check matches, the automatic readout runs to its end without another
    // confirm.
    EXPECT_EQ(assay->workflow_state(), WorkflowState::Finished);
    EXPECT_EQ(assay->endpoint_measurements().size(), 2U);
}

TEST_F(FendrixWorkflowTest, ADeviceActionIsConfirmedOnceAndAbortedAtDestruction)
{
    // Without automatic measurement the workflow stays at the plate and needs a confirm, which
    // lets one confirm serve both the plate and the device's action.
    protocol->set_automatic_measurement(false);
    start<FendrixEndpointWorkflow>();
    EXPECT_TRUE(active("await-plate"));
    const int first = device.request_action(QString());
    deliver();
    EXPECT_EQ(workflow->current_sub_step_description(), QStringLiteral("Please attend to the device."));
    EXPECT_TRUE(workflow->needs_confirmation());
    // Held answers keep the workflow in "measure-plate", so the second confirm meets a running
    // measurement.
    device.hold_answers(true);
    // One confirm answers the action and also confirms the plate.
    workflow->confirm();
    deliver();
    EXPECT_EQ(device.confirmedActions, (QList<int>{first}));
    EXPECT_TRUE(active("measure-plate"));
    workflow->confirm();
    deliver();
    // The second confirm adds nothing: an action that has been answered is not answered again.
    EXPECT_EQ(device.confirmedActions, (QList<int>{first}));

    const int pending = device.request_action(QStringLiteral("lid-open"));
    deliver();
    // An action still open when the workflow is destroyed is aborted, so the device isn't left
    // waiting for an answer.
    workflow.reset();
    EXPECT_EQ(device.abortedActions, (QList<int>{pending}));
}

TEST_F(FendrixWorkflowTest, AnErrorStateRetriesWhileFluorescenceIsOffered)
{
    // The failing answer is used up by the first measurement; the retry then gets the reader's
    // usual results.
    device.queue_answer(Device::DF_FluorescenceMeasurement, {false, {}, {}, {}, {}});
    start<FendrixEndpointWorkflow>();
    insert_plate();
    ASSERT_TRUE(active("measure-plate-error"));
    EXPECT_EQ(workflow->error_title(), QStringLiteral("Device Error"));
    workflow->retry();
    deliver();
    EXPECT_EQ(assay->workflow_state(), WorkflowState::Finished);
    // The failed attempt leaves no entry behind, so there is one measurement for each of the two
    // filter sets.
    EXPECT_EQ(assay->endpoint_measurements().size(), 2U);
}

} // namespace
} // namespace fendrix_workflow_test
