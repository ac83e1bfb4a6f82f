// The Fendrix endpoint readout: manual and automatic starts, two filter sets
// with their progress, the finish with and without a device error, a
// protocol without usable filter sets and the default step list.
#include "fendrixworkflowfixture.h"

#include "readout/fendrix/fendrixendpointworkflow.h"

#include <cmath>

namespace fendrix_workflow_test {
namespace {

using readout::fendrix::FendrixEndpointWorkflow;

// The protocol is used as the fixture sets it up; the manual case below has to switch automatic
// measurement off itself.
TEST_F(FendrixWorkflowTest, AnAutomaticEndpointReadoutStartsOnlyWhenThePlateGoesIn)
{
    start<FendrixEndpointWorkflow>();
    EXPECT_EQ(workflow->sub_steps(), (QStringList{"Insert Plate", "Check Device Orientation", "Readout"}));
    EXPECT_TRUE(active("await-plate"));
    EXPECT_FALSE(workflow->needs_confirmation());
    // Plate detection has run once although no plate was reported yet, so the start itself asks
    // for the slot state.
    EXPECT_EQ(executions(Device::DF_PlateDetection), 1);
    EXPECT_EQ(workflow->current_sub_step_description(),
              QStringLiteral("Insert the prepared plate to continue with the measurement."));
    // A report of an empty slot also changes the descriptor, so this shows that the value decides
    // and not the mere arrival of a report.
    device.setDescriptor(Device::DF_PlateDetection, QVariant::fromValue(SlotStatus::Empty));
    deliver();
    EXPECT_TRUE(active("await-plate"));
    // Device answers are not held here, so the readout runs through to its end within this call.
    insert_plate();
    EXPECT_EQ(assay->workflow_state(), WorkflowState::Finished);
}

TEST_F(FendrixWorkflowTest, AManualEndpointReadoutStartsOnConfirm)
{
    protocol->set_automatic_measurement(false);
    start<FendrixEndpointWorkflow>();
    EXPECT_TRUE(workflow->needs_confirmation());
    // The plate goes in before the confirmation, to show that the plate alone does not start a
    // manual readout.
    insert_plate();
    EXPECT_TRUE(active("await-plate"));
    // Answers must be held before confirming; otherwise the readout could run on past the
    // measuring state checked below.
    device.hold_answers(true);
    workflow->confirm();
    deliver();
    EXPECT_FALSE(workflow->needs_confirmation());
    EXPECT_TRUE(active("DF_FluorescenceMeasurement-FS5"));
    // The index counts from zero: in Insert Plate, Check Device Orientation, Readout, index 2 is
    // Readout.
    EXPECT_EQ(workflow->current_sub_step(), 2);
    EXPECT_EQ(workflow->current_sub_step_description(),
              QStringLiteral("Fluorescence measurement for all configured filter sets is now in progress."));
}

TEST_F(FendrixWorkflowTest, TwoFilterSetsGiveTwoReadoutsInProtocolOrderWithProgress)
{
    start<FendrixEndpointWorkflow>();
    // An earlier readout is dropped when the plate is measured.
    assay->add_endpoint_measurement(data::assay::PlateMeasurement{{{1.0, {}, "old"}}});
    // Held answers stop the readout at each measurement, so the progress can be sampled between
    // them.
    device.hold_answers(true);
    insert_plate();
    std::vector<float> progress{workflow->progress()};
    // Each release completes one of the two measurements: 0 of 2 gives 0.0 before the loop, then 1
    // of 2 gives 0.5 and 2 of 2 gives 1.0. These floats are exact, so they can be compared for
    // equality.
    for (int answer = 0; answer < 2; ++answer) {
        device.release_answers();
        deliver();
        progress.push_back(workflow->progress());
    }
    EXPECT_EQ(progress, (std::vector<float>{0.0F, 0.5F, 1.0F}));
    const auto readouts = assay->endpoint_measurements();
    // Two and not three, because the readout named "old" is gone. The assertion also guards the
    // indexing below.
    ASSERT_EQ(readouts.size(), 2U);
    EXPECT_EQ(readouts[0].values.front().quantity, "Ex 426-498 nm, Em 507-584 nm");
    EXPECT_EQ(readouts[1].values.front().quantity, "Ex 470-490 nm, Em 515-535 nm");
    EXPECT_EQ(readouts[0].values.size(), 96U);
    EXPECT_EQ(assay->workflow_state(), WorkflowState::Finished);
    // The end time is written once for the whole readout, not once per filter set.
    EXPECT_EQ(meta_rows("measurements-end-time"), 1);
    EXPECT_TRUE(workflow->sub_steps().isEmpty());
    EXPECT_TRUE(workflow->next_step_available());
}

TEST_F(FendrixWorkflowTest, NoEndTimeWhileTheDeviceReportsAnErrorButTheReadoutFinishes)
{
    start<FendrixEndpointWorkflow>();
    // The error is raised from the signal that announces the second readout, so both measurements
    // are already in the assay but the end time is not yet written.
    QObject::connect(assay.get(), &data::assay::BaseAssay::evaluable_data_changed, assay.get(), [this] {
        if (assay->endpoint_measurements().size() == 2)
            device.set_device_error(5, QStringLiteral("lamp"));
    });
    insert_plate();
    EXPECT_EQ(assay->workflow_state(), WorkflowState::Finished);
    EXPECT_EQ(meta_rows("measurements-end-time"), 0);
}

TEST_F(FendrixWorkflowTest, NoUsableFilterSetShowsTheBannerAndNeverMeasures)
{
    // The list holds two sets, so the banner comes from none of them being usable and not from an
    // empty list.
    protocol->set_filter_sets({set_a, set_c});
    // The capture has to exist before the start, which is when the warning is logged.
    orv::test::LogCapture log;
    start<FendrixEndpointWorkflow>();
    EXPECT_TRUE(active("invalid configuration"));
    EXPECT_TRUE(workflow->error());
    EXPECT_FALSE(workflow->error_recoverable());
    EXPECT_EQ(workflow->error_title(), QStringLiteral("No Filter Set Selected"));
    EXPECT_EQ(workflow->error_description(),
              QStringLiteral("Please configure at least one filter set in protocol setup that matches a device "
                             "filter set."));
    EXPECT_EQ(log.count(spdlog::level::warn, "No matching filter sets for fluorescence endpoint workflow."), 1);
    insert_plate();
    // Not even the plate detection that a normal start executes has run.
    EXPECT_TRUE(device.executedFeatures.isEmpty());
    EXPECT_TRUE(configurations().empty());
    EXPECT_TRUE(assay->endpoint_measurements().empty());
}

TEST_F(FendrixWorkflowTest, TheEndpointStepListIsOneReadoutStep)
{
    const auto steps = FendrixEndpointWorkflow::workflow_steps();
    ASSERT_EQ(steps.size(), 1U);
    // The pointer is null when the step is of another kind, hence the assertion before it is
    // dereferenced.
    const auto* readout = std::get_if<orv::foundation::data::module::v1::WorkflowSteps::Readout>(&steps.front());
    ASSERT_NE(readout, nullptr);
    EXPECT_EQ(readout->name, "Readout");
    // A new protocol holds exactly that step.
    EXPECT_EQ(FendrixProtocol().workflow_steps(), steps);
}

} // namespace
} // namespace fendrix_workflow_test
