// The Kelvant endpoint readout: a whole automatic run, its progress, manual
// and automatic plate insertion, a plate already inside, a retried
// measurement and the finish under a device error.
#include "kelvantworkflowfixture.h"

#include "readout/kelvant/kelvantendpointworkflow.h"

#include <cmath>

namespace kelvant_workflow_test {
namespace {

using readout::kelvant::KelvantEndpointWorkflow;

// Adds a short view of the stored readings to the shared fixture, so a test can compare a whole
// run in one expectation.
class KelvantEndpointTest : public KelvantWorkflowTest
{
public:
    // Takes the first well's quantity for each reading, in stored order. A reading without values
    // gives an empty string, which keeps front() off an empty vector and still counts the reading.
    std::vector<std::string> endpoint_quantities() const
    {
        std::vector<std::string> quantities;
        for (const auto& measurement : assay->endpoint_measurements())
            quantities.push_back(measurement.values.empty() ? "" : measurement.values.front().quantity);
        return quantities;
    }
};

TEST_F(KelvantEndpointTest, AnAutomaticRunReadsEveryWavelengthAndFinishes)
{
    // The fake device answers at once here, so the start alone runs through the slot check and
    // both calibrations and stops where a person has to act.
    start<KelvantEndpointWorkflow>();
    EXPECT_EQ(workflow->sub_steps(), (QStringList{"Empty Slot", "Calibration", "Insert Plate", "Read Plate"}));
    EXPECT_TRUE(active("await-plate"));
    // The index counts from zero, so 2 is "Insert Plate" in the list above.
    EXPECT_EQ(workflow->current_sub_step(), 2);
    EXPECT_EQ(workflow->current_sub_step_description(),
              QStringLiteral("Insert the prepared plate to continue with the measurement."));
    EXPECT_FALSE(workflow->needs_confirmation());
    insert_plate();
    // A chain state is entered before its wavelength states, so two wavelengths give three entries
    // for each chain. The plate insertion alone leads from await-plate into measuring, without a
    // confirmation.
    EXPECT_EQ(journal, (Names{"ensure-empty-slot", "calibration", "DF_Calibration", "DF_Calibration-450nm",
                              "DF_Calibration-620nm", "await-plate", "measure-plate", "DF_AbsorbanceMeasurement",
                              "DF_AbsorbanceMeasurement-450nm", "DF_AbsorbanceMeasurement-620nm"}));
    EXPECT_EQ(endpoint_quantities(), (std::vector<std::string>{"OD@450nm", "OD@620nm"}));
    EXPECT_EQ(assay->endpoint_measurements().front().values.size(), 96U);
    EXPECT_EQ(meta_rows("measurements-end-time"), 1);
    EXPECT_EQ(assay->workflow_state(), WorkflowState::Finished);
    // The steps listed at the start are gone once the machine has finished.
    EXPECT_TRUE(workflow->sub_steps().isEmpty());
    EXPECT_TRUE(workflow->next_step_available());
    EXPECT_FLOAT_EQ(workflow->progress(), 1.0F);
}

TEST_F(KelvantEndpointTest, ProgressCountsCalibrationsAndReadings)
{
    protocol->set_wavelengths({405, 450, 620});
    // With answers held back the workflow halts at each request, which lets the progress be
    // sampled between two answers.
    device.hold_answers(true);
    start<KelvantEndpointWorkflow>();
    std::vector<float> progress{workflow->progress()};
    // Seven answers make the run: one plate detection, three calibrations and three readings. The
    // detection is answer 0 and is not sampled; the other six move the progress by one sixth each.
    for (int answer = 0; answer < 7; ++answer) {
        // Answers 0 to 3 cover the detection and the calibrations. The workflow then awaits the
        // plate and asks for no reading, so the plate has to go in before answer 4 can be
        // released.
        if (answer == 4)
            insert_plate();
        device.release_answers();
        deliver();
        if (answer > 0)
            progress.push_back(workflow->progress());
    }
    std::vector<long> sixths;
    // Rounding to whole sixths removes float error: 0.333 times 6 becomes 2.
    for (const float value : progress)
        sixths.push_back(std::lround(value * 6.0F));
    EXPECT_EQ(sixths, (std::vector<long>{0, 1, 2, 3, 4, 5, 6}));
}

TEST_F(KelvantEndpointTest, AManualProtocolWaitsForConfirmation)
{
    protocol->set_automatic_measurement(false);
    start<KelvantEndpointWorkflow>();
    EXPECT_TRUE(workflow->needs_confirmation());
    insert_plate();
    // In a manual protocol the inserted plate does not start the measurement; the state is left on
    // confirm().
    EXPECT_TRUE(active("await-plate"));
    workflow->confirm();
    deliver();
    EXPECT_FALSE(workflow->needs_confirmation());
    EXPECT_EQ(assay->workflow_state(), WorkflowState::Finished);
}

TEST_F(KelvantEndpointTest, AnOccupiedSlotAtTheStartWaitsForConfirm)
{
    // The answer to an executed detection and the descriptor are separate in the fake device. Both
    // are set, so that the slot check and plate_slot_status() see the same plate.
    device.answer_with(Device::DF_PlateDetection, QVariant::fromValue(SlotStatus::Occupied));
    device.setDescriptor(Device::DF_PlateDetection, QVariant::fromValue(SlotStatus::Occupied));
    start<KelvantEndpointWorkflow>();
    EXPECT_TRUE(active("ensure-empty-slot"));
    EXPECT_TRUE(workflow->needs_confirmation());
    workflow->confirm();
    deliver();
    // The plate is inside already: an automatic protocol waits for the next change.
    EXPECT_TRUE(active("await-plate"));
    // Removing the plate is a change as well, but one to Empty, so the workflow keeps waiting
    // until the next insertion.
    device.setDescriptor(Device::DF_PlateDetection, QVariant::fromValue(SlotStatus::Empty));
    deliver();
    EXPECT_TRUE(active("await-plate"));
    insert_plate();
    EXPECT_EQ(assay->workflow_state(), WorkflowState::Finished);
}

TEST_F(KelvantEndpointTest, ARetriedMeasurementDiscardsEarlierReadings)
{
    // Queued answers are used up before the standing one: 450 nm succeeds with 0.1, 620 nm fails,
    // and the retry then gets the fixture's 0.25 for both.
    device.queue_answer(Device::DF_AbsorbanceMeasurement, {true, plate_result(0.1F), {}, {}, {}});
    device.queue_answer(Device::DF_AbsorbanceMeasurement, {false, {}, {}, {}, {}});
    start<KelvantEndpointWorkflow>();
    insert_plate();
    EXPECT_TRUE(active("measure-plate-error"));
    // The reading taken before the failure is still stored while the error is shown.
    EXPECT_EQ(assay->endpoint_measurements().size(), 1U);
    workflow->retry();
    deliver();
    // Two readings rather than three: the retry measures from the first wavelength again and drops
    // the one from the failed attempt.
    EXPECT_EQ(endpoint_quantities(), (std::vector<std::string>{"OD@450nm", "OD@620nm"}));
    // A value of 0.1 here would be the stale reading. 0.25 is exact in binary, so the float
    // survives the comparison as a double.
    EXPECT_DOUBLE_EQ(assay->endpoint_measurements().front().values.front().value, 0.25);
    EXPECT_FLOAT_EQ(workflow->progress(), 1.0F);
}

TEST_F(KelvantEndpointTest, NoEndTimeWhileTheDeviceReportsAnError)
{
    start<KelvantEndpointWorkflow>();
    // The device reports an error as the last reading is stored: the
    // readout finishes with it.
    QObject::connect(assay.get(), &data::assay::BaseAssay::evaluable_data_changed, assay.get(), [this] {
        // The fixture sets two wavelengths, so a count of two means the last reading has just
        // arrived and the workflow has not yet finished.
        if (assay->endpoint_measurements().size() == 2)
            device.set_device_error(5, QStringLiteral("lamp"));
    });
    insert_plate();
    EXPECT_EQ(assay->workflow_state(), WorkflowState::Finished);
    // The error does not keep the assay from reaching Finished; what tells the two endings apart
    // is the missing end time.
    EXPECT_EQ(meta_rows("measurements-end-time"), 0);
}

} // namespace
} // namespace kelvant_workflow_test
