// The regression single-sample workflow over a fake reader with real
// protocols and assays: blank, the protocol's standards in order, samples,
// the take-back rules, custom steps and a retry inside the readout.
#include "pimroseworkflowfixture.h"

#include "readout/pimrose/pimroseregressionworkflow.h"

namespace pimrose_workflow_test {
namespace {

using readout::pimrose::PimroseRegressionWorkflow;
using WorkflowState = data::assay::BaseAssay::WorkflowState;

// Every test here calls configure_regression() before start_regression(), because start() builds
// the assay from the protocol as it stands at that moment.
class RegressionWorkflowTest : public PimroseWorkflowTest
{
public:
    // A regression with the given switches and standards S1, S2, S3 at 1, 2 and 4 mg/l.
    void configure_regression(bool blank, bool standard, int standards = 3)
    {
        protocol->set_analysis(data::protocol::Analysis::Regression);
        protocol->set_with_blank(blank);
        protocol->set_with_standard(standard);
        // With automatic measurement off, measure_entry() takes the measure_by_hand() path: it
        // queues an answer at the fake reader and triggers the measurement through the workflow.
        protocol->set_automatic_measurement(false);
        protocol->set_evaluation_unit("mg/l");
        // Three values are given, so `standards` has to stay within 0 to 3; a fourth standard
        // would read past the end of the array.
        const float concentrations[] = {1.0F, 2.0F, 4.0F};
        for (int i = 0; i < standards; ++i) {
            data::KnownLabel label;
            label.name = "S" + std::to_string(i + 1);
            label.short_name = "ST" + std::to_string(i + 1);
            label.concentration = concentrations[i];
            protocol->add_new_standard(label);
        }
    }

    PimroseRegressionWorkflow& start_regression() { return start<PimroseRegressionWorkflow>(); }

    // Reads row 0 of the list, which holds the entry awaited next. Once a measurement is taken its
    // entry moves down to row 1, so after the blank is measured row 0 already names S1.
    QVariant entry(int role) const
    {
        const ReadoutsModel* model = workflow->measurement_model_ptr();
        return model->data(model->index(0), role);
    }
};

TEST_F(RegressionWorkflowTest, BlankThenStandardsInOrderThenSamples)
{
    configure_regression(true, true);
    auto& regression = start_regression();
    EXPECT_EQ(regression.step(), 0);
    EXPECT_EQ(entry(ReadoutsModel::NameRole), "Blank");
    measure_entry(0.05);
    for (const auto& [name, concentration] : std::vector<std::pair<QString, float>>{{"S1", 1.0F}, {"S2", 2.0F},
                                                                                      {"S3", 4.0F}}) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(entry(ReadoutsModel::NameRole), name);
        EXPECT_EQ(entry(ReadoutsModel::WellTypeRole), ReadoutsModel::Standard);
        EXPECT_EQ(entry(ReadoutsModel::ConcentrationRole).toFloat(), concentration);
        EXPECT_EQ(entry(ReadoutsModel::ConcentrationUnitRole), "mg/l");
        EXPECT_TRUE(entry(ReadoutsModel::WithConcentrationRole).toBool());
        // No Next in the blank and standard groups.
        EXPECT_FALSE(regression.next_step_available());
        // Next is called although it is not available, to show that the request is ignored: the
        // same standard is still awaited afterwards.
        next();
        EXPECT_EQ(entry(ReadoutsModel::NameRole), name);
        measure_entry(0.1 * concentration);
    }
    EXPECT_EQ(entry(ReadoutsModel::NameRole), "Sample #1");
    EXPECT_FALSE(regression.next_step_available());
    // The first sample is what makes Next available; blank and standards alone do not let the
    // readout end.
    measure_entry(0.3);
    EXPECT_TRUE(regression.next_step_available());
    // A second sample needs no Next in between, as the workflow goes on waiting for samples until
    // Next ends the readout.
    measure_entry(0.35);
    next();

    EXPECT_EQ(assay->workflow_state(), WorkflowState::Finished);
    EXPECT_EQ(labels(), (Names{"Blank", "S1", "S2", "S3", "Sample #1", "Sample #2"}));
    EXPECT_EQ(values(0), (std::vector<double>{0.05, 0.1, 0.2, 0.4, 0.3, 0.35}));
    // The standards carry the protocol's labels unchanged.
    const auto stored = std::get<data::KnownLabel>(*assay->label(3));
    // The blank takes index 0, so label 3 is S3, the standard at index 2 in the protocol. std::get
    // also requires the stored label to be a KnownLabel.
    EXPECT_EQ(stored, protocol->standards()[2]);
    // No progress at all.
    for (const auto& seen : journal)
        EXPECT_EQ(seen.progress, 0.0F) << seen.name;
    // Six measurements were taken, yet each time is stored exactly once.
    EXPECT_EQ(meta_rows("measurements-start-time"), 1);
    EXPECT_EQ(meta_rows("measurements-end-time"), 1);
}

TEST_F(RegressionWorkflowTest, TakeBackRules)
{
    // Without a blank the first measurement belongs to S1, so the three that follow use up the
    // standards and Sample #1 is awaited.
    configure_regression(false, true);
    auto& regression = start_regression();
    measure_entry(0.1);
    measure_entry(0.2);
    measure_entry(0.4);
    // Waiting for the first sample: the last standard comes back.
    regression.delete_last_measurement();
    // The state machine handles its transitions in the event loop, so the events have to be
    // delivered before the list and the assay are checked.
    deliver();
    EXPECT_EQ(entry(ReadoutsModel::NameRole), "S3");
    EXPECT_EQ(values(0), (std::vector<double>{0.1, 0.2}));
    // 0.41 takes the place of the deleted 0.4 as S3, and 0.5 then becomes Sample #1.
    measure_entry(0.41);
    measure_entry(0.5);
    // One sample: back to the first sample.
    regression.delete_last_measurement();
    deliver();
    EXPECT_EQ(values(0), (std::vector<double>{0.1, 0.2, 0.41}));
    // With its sole sample gone the readout may not end, so Next is withdrawn again; the standards
    // stay.
    EXPECT_FALSE(regression.next_step_available());
    measure_entry(0.51);
    measure_entry(0.6);
    // Two samples: the newest goes; the next sample is awaited.
    regression.delete_last_measurement();
    deliver();
    EXPECT_EQ(values(0), (std::vector<double>{0.1, 0.2, 0.41, 0.51}));
    // 0.51 remains as Sample #1 after 0.6 was taken back, and one sample is enough to keep Next
    // available.
    EXPECT_TRUE(regression.next_step_available());
    // Ending here shows that the awaited but unmeasured second sample leaves no label in the
    // assay.
    next();
    EXPECT_EQ(labels(), (Names{"S1", "S2", "S3", "Sample #1"}));
}

TEST_F(RegressionWorkflowTest, StandardSwitchWithoutStandardsMeasuresNone)
{
    // The standard switch is on but the protocol's list of standards is empty, so Sample #1 has to
    // follow the blank directly.
    configure_regression(true, true, 0);
    start_regression();
    measure_entry(0.05);
    EXPECT_EQ(entry(ReadoutsModel::NameRole), "Sample #1");
    measure_entry(0.3);
    next();
    EXPECT_EQ(labels(), (Names{"Blank", "Sample #1"}));
}

TEST_F(RegressionWorkflowTest, CustomStepsAroundTheReadoutAndLaterStepsIgnored)
{
    configure_regression(false, false);
    // Inserting at 0 moves the readout to index 1, which is why the outro goes in at 2 and the
    // journal shows the readout's states with step 1.
    protocol->add_workflow_step(0, custom_step("intro"));
    protocol->add_workflow_step(2, custom_step("outro"));
    Steps::Timer timer;
    timer.wait_time_seconds = 60;
    protocol->add_workflow_step(3, timer);
    protocol->add_workflow_step(4, Steps::Readout{});
    protocol->add_workflow_step(5, custom_step("never"));
    start_regression();
    // The three calls of next() leave the intro, the readout and the outro in turn; the last one
    // finishes the assay although a timer, a readout and a custom step still follow.
    next();
    measure_entry(0.3);
    next();
    next();
    EXPECT_EQ(assay->workflow_state(), WorkflowState::Finished);
    // The waiting state appears on both sides of the measurement because another sample could be
    // taken. Nothing from step 3 onwards is entered.
    EXPECT_EQ(names(), (Names{"custom step 0#0", "Show instruction#0", "regression workflow#1",
                              "waiting for measurement start#1", "measuring#1", "waiting for measurement start#1",
                              "custom step 2#2", "Show instruction#2"}));
}

TEST_F(RegressionWorkflowTest, RetryAfterAFailedStandardGoesOnAtThatStandard)
{
    configure_regression(true, true);
    auto& regression = start_regression();
    measure_entry(0.05);
    measure_entry(0.1);
    // Blank and S1 are done, so this failing answer hits S2. It is queued by hand because
    // measure_by_hand() always queues a successful one.
    device.queue_answer(Device::DF_AbsorbanceMeasurement, {false, QVariant(), {}, {}, {}});
    regression.measure();
    deliver();
    ASSERT_TRUE(regression.error());
    EXPECT_EQ(journal.back().name, "regression workflow-error");
    // Retry enters the readout again with its stored measurements kept, so it resumes at S2 and
    // does not ask for the blank again.
    regression.retry();
    deliver();
    EXPECT_FALSE(regression.error());
    EXPECT_EQ(entry(ReadoutsModel::NameRole), "S2");
    EXPECT_EQ(entry(ReadoutsModel::StatusRole), ReadoutsModel::WaitingForMeasurementTrigger);
    measure_entry(0.2);
    measure_entry(0.4);
    measure_entry(0.3);
    next();
    EXPECT_EQ(labels(), (Names{"Blank", "S1", "S2", "S3", "Sample #1"}));
    // Entering the readout a second time must not store a second start time.
    EXPECT_EQ(meta_rows("measurements-start-time"), 1);
}

} // namespace
} // namespace pimrose_workflow_test
