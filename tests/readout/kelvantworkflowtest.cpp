// What both Kelvant plate readouts share, seen through the endpoint readout:
// the measurement chains and the configuration they write, the plate
// readouts they record, the slot status, the device's action requests, the
// machine of a protocol without wavelengths, and a retried calibration.
#include "kelvantworkflowfixture.h"

#include "readout/kelvant/kelvantendpointworkflow.h"

#include <QState>

namespace kelvant_workflow_test {
namespace {

using readout::kelvant::KelvantEndpointWorkflow;

TEST_F(KelvantWorkflowTest, ChainsVisitEveryWavelengthAfterConfiguringItsPair)
{
    protocol->set_wavelengths({450});
    protocol->set_reference_wavelength(690);
    protocol->set_wavelengths({450, 620});
    start<KelvantEndpointWorkflow>();
    const auto* chain = workflow->state_machine()->findChild<QState*>(QStringLiteral("DF_Calibration"));
    ASSERT_NE(chain, nullptr);
    Names children;
    // Qt keeps children in the order they were created, which here is the order of the
    // wavelengths. A state's children also include objects such as transitions, which the cast
    // filters out.
    for (const QObject* child : chain->children()) {
        if (qobject_cast<const QState*>(child))
            children.push_back(child->objectName().toStdString());
    }
    EXPECT_EQ(children, (Names{"DF_Calibration-450nm", "DF_Calibration-620nm"}));
    insert_plate();
    // Every wavelength state configures its pair before it executes.
    const int reference = protocol->reference_wavelength();
    // The reference is read back from the protocol instead of being written as 690, so the
    // expectation holds for whatever the protocol kept after its wavelengths changed. The first
    // two pairs belong to the calibration, the last two to the measurement.
    EXPECT_EQ(configured_pairs(), (std::vector<QList<int>>{{450, reference}, {620, reference}, {450, reference},
                                                           {620, reference}}));
    // Rapid and auto mode must be off in each configuration written, for calibrating as well as
    // for measuring.
    for (const auto& [feature, value] : device.configurations) {
        const auto config = value.value<orv::devices::AbsorbanceMeasurement_config>();
        EXPECT_FALSE(config.isRapidModeEnabled());
        EXPECT_FALSE(config.isAutoModeEnabled());
    }
    // One detection is executed, for the slot check. The inserted plate is noticed through the
    // descriptor, so no second detection appears before the measurements.
    EXPECT_EQ(device.executedFeatures,
              (QList<Device::DeviceFeature>{Device::DF_PlateDetection, Device::DF_Calibration, Device::DF_Calibration,
                                            Device::DF_AbsorbanceMeasurement, Device::DF_AbsorbanceMeasurement}));
}

TEST_F(KelvantWorkflowTest, PlateReadoutsCarryTheQuantityAndOneTimeStamp)
{
    struct Case
    {
        int reference;
        QVariant result;
        std::string quantity;
        std::size_t wells;
    };
    // A reference of 620 names the quantity as a difference, while 0 and -1 both count as no
    // reference. The number of wells follows the result: two floats give two wells, not 96.
    const std::vector<Case> cases{
        {620, plate_result(0.5F), "OD@450nm-OD@620nm", 96},
        {0, plate_result(0.5F), "OD@450nm", 96},
        {-1, QVariant::fromValue(QList<float>{0.1F, 0.2F}), "OD@450nm", 2},
        // A result that is no plate of values is kept as an empty readout.
        {-1, QVariant(QStringLiteral("no plate")), "", 0},
    };
    protocol->set_wavelengths({450});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.quantity + "/" + std::to_string(c.wells));
        protocol->set_reference_wavelength(c.reference);
        device.answer_with(Device::DF_AbsorbanceMeasurement, c.result);
        // Empties the slot again, so that inserting the plate is a change in each pass.
        device.setDescriptor(Device::DF_PlateDetection, QVariant::fromValue(SlotStatus::Empty));
        // Each case gets a time of its own, so a stamp left from an earlier pass would not match
        // the clock.
        clock->advance(std::chrono::minutes(1));
        start<KelvantEndpointWorkflow>();
        insert_plate();
        EXPECT_EQ(assay->workflow_state(), WorkflowState::Finished);
        const auto readouts = assay->endpoint_measurements();
        // One reading, although the loop starts several readouts: those of the earlier passes do
        // not pile up.
        ASSERT_EQ(readouts.size(), 1U);
        ASSERT_EQ(readouts.front().values.size(), c.wells);
        // In the last case there are no wells and this loop does nothing; its empty quantity just
        // serves the trace.
        for (const auto& well : readouts.front().values) {
            EXPECT_EQ(well.quantity, c.quantity);
            EXPECT_EQ(well.timestamp, clock->now());
        }
    }
}

TEST_F(KelvantWorkflowTest, SlotStatusFollowsThePlateDetection)
{
    EXPECT_EQ(readout::plate_slot_status(device), SlotStatus::Empty);
    device.setDescriptor(Device::DF_PlateDetection, QVariant::fromValue(SlotStatus::Occupied));
    EXPECT_EQ(readout::plate_slot_status(device), SlotStatus::Occupied);
    // A plain integer is understood like the enum value, so 1 also reads as Occupied.
    device.setDescriptor(Device::DF_PlateDetection, 1);
    EXPECT_EQ(readout::plate_slot_status(device), SlotStatus::Occupied);
    // A detection feature without a value counts as Empty, whereas a device that lacks the feature
    // gives Unknown.
    device.setDescriptor(Device::DF_PlateDetection, QVariant());
    EXPECT_EQ(readout::plate_slot_status(device), SlotStatus::Empty);
    device.removeFeature(Device::DF_PlateDetection);
    EXPECT_EQ(readout::plate_slot_status(device), SlotStatus::Unknown);
}

TEST_F(KelvantWorkflowTest, ActionRequestsAreConfirmedOnceAndAbortedWhenLeftOpen)
{
    start<KelvantEndpointWorkflow>();
    // An empty request text is replaced by a general one, so the user still sees an instruction.
    const int id = device.request_action(QString());
    deliver();
    EXPECT_TRUE(workflow->needs_confirmation());
    EXPECT_EQ(workflow->current_sub_step_description(), QStringLiteral("Please attend to the device."));
    workflow->confirm();
    deliver();
    // The request is already settled, so this second confirm must not reach the device; the list
    // below holds the id once.
    workflow->confirm();
    deliver();
    EXPECT_EQ(device.confirmedActions, QList<int>{id});

    const int open = device.request_action(QStringLiteral("Close the lid."));
    deliver();
    EXPECT_EQ(workflow->current_sub_step_description(), QStringLiteral("Close the lid."));
    // Destroying the workflow aborts the request still open. The one confirmed earlier is not
    // aborted as well.
    workflow.reset();
    EXPECT_EQ(device.abortedActions, QList<int>{open});
}

TEST_F(KelvantWorkflowTest, AProtocolWithoutWavelengthsStaysInAnUnrecoverableError)
{
    protocol->set_wavelengths({});
    // Placed before the start, because the endpoint workflow logs the missing wavelengths on its
    // way into the error state.
    orv::test::LogCapture log;
    start<KelvantEndpointWorkflow>();
    EXPECT_TRUE(active("invalid configuration"));
    EXPECT_TRUE(workflow->error());
    // A retry could not help, since the cause lies in the protocol and not in the device.
    EXPECT_FALSE(workflow->error_recoverable());
    EXPECT_EQ(workflow->error_title(), QStringLiteral("No Signal Wavelength Selected"));
    EXPECT_EQ(workflow->error_description(),
              QStringLiteral("Please configure at least one signal wavelength in protocol setup."));
    // With no wavelengths there are no steps to show, and the progress stays at zero.
    EXPECT_TRUE(workflow->sub_steps().isEmpty());
    EXPECT_FLOAT_EQ(workflow->progress(), 0.0F);
    EXPECT_TRUE(device.executedFeatures.isEmpty());
    EXPECT_TRUE(log.contains("No signal wavelengths configured for endpoint workflow."));
}

TEST_F(KelvantWorkflowTest, ARetriedCalibrationStartsAgainAtItsFirstWavelength)
{
    // The first wavelength calibrates and the second fails. The queue is then empty, so the retry
    // gets the device's usual answers and succeeds.
    device.queue_answer(Device::DF_Calibration, {true, {}, {}, {}, {}});
    device.queue_answer(Device::DF_Calibration, {false, {}, {}, {}, {}});
    start<KelvantEndpointWorkflow>();
    EXPECT_TRUE(active("calibration-error"));
    EXPECT_TRUE(workflow->error());
    // Clears the failed attempt, so the journal holds just the states entered by the retry.
    journal.clear();
    workflow->retry();
    deliver();
    EXPECT_TRUE(active("await-plate"));
    // 450 nm is calibrated again although it had succeeded: the retry enters the whole chain anew
    // instead of resuming at 620 nm. The slot check is not repeated.
    EXPECT_EQ(journal, (Names{"calibration", "DF_Calibration", "DF_Calibration-450nm", "DF_Calibration-620nm",
                              "await-plate"}));
}

} // namespace
} // namespace kelvant_workflow_test
