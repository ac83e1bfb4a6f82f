// The workflow base: installing the machine with the assay's meta data, the
// view state it publishes, and what destroying a workflow does.
#include "workflowfixture.h"

#include "appversion.h"
#include "foundation/data/module/v4/table.h"

#include <QDateTime>
#include <QSignalSpy>

#include <gmock/gmock.h>

#include <stdexcept>

namespace workflow_test {
namespace {

using ::testing::ElementsAre;
using ::testing::Pair;
using Signal = void (readout::BaseWorkflow::*)();

// The stored internal meta rows of the test assay as (name, value) texts.
std::vector<std::pair<std::string, std::string>> internal_rows(const orv::test::TestAssay& assay)
{
    namespace values_v1 = orv::foundation::data::v1;
    // Stays empty when the assay has no tables or none with the wanted name, which the test of the
    // empty machine relies on.
    std::vector<std::pair<std::string, std::string>> rows;
    if (!assay.record_data.tables)
        return rows;
    const std::string urn = fmt::format("{}.internal_meta_data", orv::test::TestAssay::default_key);
    for (const auto& table : *assay.record_data.tables) {
        if (table.urn != urn)
            continue;
        for (const auto& row : table.items) {
            std::vector<std::string> texts;
            for (const auto& cell : row) {
                // A null cell and a cell of another type both become "-", so a wrong type shows up
                // in the comparison instead of being skipped.
                const auto* text = cell ? std::get_if<values_v1::StringValue>(&cell->as_variant()) : nullptr;
                texts.push_back(text ? text->value : "-");
            }
            // at() throws on a row with fewer than two cells, which fails the test rather than
            // reading past the end.
            rows.emplace_back(texts.at(0), texts.at(1));
        }
    }
    return rows;
}

using BaseWorkflowTest = WorkflowTest;

TEST_F(BaseWorkflowTest, AnAssayWithoutProtocolIsRefused)
{
    // Written as try and catch so that the message can be compared too. FAIL() covers the case
    // where the constructor returns normally, and an exception of another type is reported by the
    // test framework.
    try {
        TestWorkflow workflow(device, nullptr);
        FAIL() << "constructed without protocol";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "The assay's protocol is empty or has an unexpected protocol type.");
    }
}

TEST_F(BaseWorkflowTest, InstallingRecordsTheDeviceThenStartsAndMarksTheAssayRunning)
{
    // Has to be set before start(), since the meta data are recorded while the machine is
    // installed. The wavelength "405" comes back below as "OD@405nm" in the export row.
    assay->test_protocol().state.parameter_meta = {{"parameters", "wavelength", "405", data::MetaRow::Kind::Text}};
    const auto workflow = start(atomic_machine);

    EXPECT_EQ(workflow->initial_configurations, 1);
    const auto rows = assay->meta_data();
    // Guards the iterator arithmetic below. Three rows belong to the device, so a fourth means
    // that at least one synopsis row follows.
    ASSERT_GE(rows.size(), 4U);
    EXPECT_THAT(std::vector(rows.begin(), rows.begin() + 3),
                ElementsAre(Pair("device-type", "Pimrose (REF-7)"), Pair("device-serial-number", "ORV-42"),
                            Pair("csv-export-meta-configuration", "OD@405nm")));
    // The protocol's synopsis follows the device rows.
    std::vector<std::pair<std::string, std::string>> synopsis;
    for (const auto& row : assay->test_protocol().synopsis_meta())
        synopsis.emplace_back(row.name, row.value);
    // Compares the whole tail, so a row added after the synopsis fails as well as a missing or
    // reordered one.
    EXPECT_EQ(std::vector(rows.begin() + 3, rows.end()), synopsis);
    // These two values are kept in the internal table and not among the rows of meta_data(), whose
    // full content was checked above.
    EXPECT_THAT(internal_rows(*assay),
                ElementsAre(Pair("app-version", app_version), Pair("device-firmware-version", "3.1.4")));
    EXPECT_EQ(assay->workflow_state(), WorkflowState::Running);
    EXPECT_EQ(workflow->journal, (std::vector<std::string>{"watched"}));
}

TEST_F(BaseWorkflowTest, AnEmptyMachineOnlyLogs)
{
    TestWorkflow workflow(device, assay);
    // Capturing begins after construction, so the count covers set_workflow() alone.
    const orv::test::LogCapture log;
    workflow.set_workflow(nullptr);

    EXPECT_EQ(log.count(spdlog::level::err, "No statemachine set for workflow."), 1);
    EXPECT_EQ(workflow.initial_configurations, 0);
    // The null machine has to be refused before anything is recorded: no meta rows are written and
    // the assay keeps its Unknown state.
    EXPECT_TRUE(assay->meta_data().empty());
    EXPECT_TRUE(internal_rows(*assay).empty());
    EXPECT_EQ(assay->workflow_state(), WorkflowState::Unknown);
}

TEST_F(BaseWorkflowTest, FinishingResetsTheDeviceConfiguration)
{
    const auto workflow = start(atomic_machine);
    // The spy has to be attached before the machine finishes, as it does not see earlier signals.
    QSignalSpy finished(workflow->machine, &QStateMachine::finished);
    ASSERT_TRUE(orv::test::wait_for_count(finished));
    EXPECT_EQ(workflow->resets, 1);
}

// One property of the workflow for the shared test below: set_initial writes the value a new
// workflow already has, set_other writes a different one, and changed is the signal expected to
// follow.
struct SetterCase
{
    // Becomes the last part of the test's name, so it must be unique and hold only letters, digits
    // and underscores.
    const char* name;
    std::function<void(TestWorkflow&)> set_initial;
    std::function<void(TestWorkflow&)> set_other;
    Signal changed;
};

class WorkflowSetterTest : public WorkflowTest, public ::testing::WithParamInterface<SetterCase>
{
};

// Runs once per SetterCase. For "step", writing -1 to a new workflow emits nothing, the first 2
// raises the count to 1, and the second 2 leaves it there. If a property's default changes, its
// set_initial has to change with it, or the first check fails.
TEST_P(WorkflowSetterTest, AnnouncesOnlyAChange)
{
    const auto& param = GetParam();
    // No machine is installed, so the setters called here are the only source of signals.
    TestWorkflow workflow(device, assay);
    QSignalSpy changed(&workflow, param.changed);

    param.set_initial(workflow);
    EXPECT_EQ(changed.size(), 0);
    param.set_other(workflow);
    EXPECT_EQ(changed.size(), 1);
    param.set_other(workflow);
    EXPECT_EQ(changed.size(), 1);
}

// A fixed instant, so that the two set_other calls pass equal values. Reading the clock in each
// call could give two different times, and the second would count as a change. The lambdas can use
// it without a capture because it is a namespace-scope constant.
const QDateTime workflow_test_time = QDateTime::fromMSecsSinceEpoch(1'700'000'000'000, Qt::UTC);

// A new setter gets its own test by adding one case here. The empty braces passed to the time
// setters make an invalid QDateTime, the value of a timer that was never set. The final lambda
// replaces the numeric test suffix with the case's name.
INSTANTIATE_TEST_SUITE_P(
    Setters, WorkflowSetterTest,
    ::testing::Values(
        SetterCase{"step", [](auto& w) { w.set_step(-1); }, [](auto& w) { w.set_step(2); },
                   &readout::BaseWorkflow::step_changed},
        SetterCase{"next_step_available", [](auto& w) { w.set_next_step_available(false); },
                   [](auto& w) { w.set_next_step_available(true); }, &readout::BaseWorkflow::next_step_available_changed},
        SetterCase{"current_sub_step", [](auto& w) { w.set_current_sub_step(-1); },
                   [](auto& w) { w.set_current_sub_step(0); }, &readout::BaseWorkflow::current_sub_step_changed},
        SetterCase{"current_sub_step_description", [](auto& w) { w.set_current_sub_step_description({}); },
                   [](auto& w) { w.set_current_sub_step_description(QStringLiteral("Blank")); },
                   &readout::BaseWorkflow::current_sub_step_description_changed},
        SetterCase{"needs_confirmation", [](auto& w) { w.set_needs_confirmation(false); },
                   [](auto& w) { w.set_needs_confirmation(true); }, &readout::BaseWorkflow::needs_confirmation_changed},
        SetterCase{"progress", [](auto& w) { w.set_progress(0.0F); }, [](auto& w) { w.set_progress(0.5F); },
                   &readout::BaseWorkflow::progress_changed},
        SetterCase{"timer_end_time", [](auto& w) { w.set_timer_end_time({}); },
                   [](auto& w) { w.set_timer_end_time(workflow_test_time); },
                   &readout::BaseWorkflow::timer_end_time_changed},
        SetterCase{"timer_start_time", [](auto& w) { w.set_timer_start_time({}); },
                   [](auto& w) { w.set_timer_start_time(workflow_test_time); },
                   &readout::BaseWorkflow::timer_start_time_changed},
        SetterCase{"timer_total_seconds", [](auto& w) { w.set_timer_total_seconds(0); },
                   [](auto& w) { w.set_timer_total_seconds(90); }, &readout::BaseWorkflow::timer_total_seconds_changed},
        SetterCase{"sub_timer_end_time", [](auto& w) { w.set_sub_timer_end_time({}); },
                   [](auto& w) { w.set_sub_timer_end_time(workflow_test_time); },
                   &readout::BaseWorkflow::sub_timer_end_time_changed},
        SetterCase{"sub_timer_start_time", [](auto& w) { w.set_sub_timer_start_time({}); },
                   [](auto& w) { w.set_sub_timer_start_time(workflow_test_time); },
                   &readout::BaseWorkflow::sub_timer_start_time_changed},
        SetterCase{"sub_timer_total_seconds", [](auto& w) { w.set_sub_timer_total_seconds(0); },
                   [](auto& w) { w.set_sub_timer_total_seconds(30); },
                   &readout::BaseWorkflow::sub_timer_total_seconds_changed},
        SetterCase{"kinetic_startable", [](auto& w) { w.set_kinetic_startable(false); },
                   [](auto& w) { w.set_kinetic_startable(true); }, &readout::BaseWorkflow::is_kinetic_startable_changed},
        SetterCase{"error_title", [](auto& w) { w.set_error_title({}); },
                   [](auto& w) { w.set_error_title(QStringLiteral("device-error")); },
                   &readout::BaseWorkflow::error_title_changed},
        SetterCase{"error_description", [](auto& w) { w.set_error_description({}); },
                   [](auto& w) { w.set_error_description(QStringLiteral("text")); },
                   &readout::BaseWorkflow::error_description_changed},
        SetterCase{"error_recoverable", [](auto& w) { w.set_error_recoverable(false); },
                   [](auto& w) { w.set_error_recoverable(true); }, &readout::BaseWorkflow::error_recoverable_changed},
        SetterCase{"error", [](auto& w) { w.set_error(false); }, [](auto& w) { w.set_error(true); },
                   &readout::BaseWorkflow::error_changed},
        SetterCase{"skip_measurements", [](auto& w) { w.set_skip_measurements(false); },
                   [](auto& w) { w.set_skip_measurements(true); }, &readout::BaseWorkflow::skip_measurements_changed}),
    [](const auto& info) { return std::string(info.param.name); });

// The visible value is true only while the stored flag is set and no error shows, and the signal
// follows the visible value. The spy therefore counts 0 while the flag is unset, 1 when it is set,
// 2 when the error hides it and 3 when the error goes.
TEST_F(BaseWorkflowTest, NextStepIsHiddenWhileAnErrorShows)
{
    TestWorkflow workflow(device, assay);
    QSignalSpy available(&workflow, &readout::BaseWorkflow::next_step_available_changed);

    // Without the stored flag the error changes nothing visible.
    workflow.set_error(true);
    workflow.set_error(false);
    EXPECT_EQ(available.size(), 0);

    workflow.set_next_step_available(true);
    ASSERT_EQ(available.size(), 1);
    workflow.set_error(true);
    EXPECT_FALSE(workflow.next_step_available());
    EXPECT_EQ(available.size(), 2);
    // The flag was not set again after the error, so the true value read next shows that it was
    // kept underneath.
    workflow.set_error(false);
    EXPECT_TRUE(workflow.next_step_available());
    EXPECT_EQ(available.size(), 3);
}

// The list and its length have separate signals. Going from no entries to two emits both, an equal
// list emits neither, and another list of two entries emits only the list's signal.
TEST_F(BaseWorkflowTest, SubStepsAnnounceTheirCountOnlyWhenItChanges)
{
    TestWorkflow workflow(device, assay);
    QSignalSpy steps(&workflow, &readout::BaseWorkflow::sub_steps_changed);
    QSignalSpy count(&workflow, &readout::BaseWorkflow::sub_step_count_changed);
    QSignalSpy current(&workflow, &readout::BaseWorkflow::current_sub_step_changed);

    workflow.set_sub_steps({QStringLiteral("Blank"), QStringLiteral("Sample")});
    workflow.set_current_sub_step(1);
    workflow.set_current_sub_step_description(QStringLiteral("Insert the sample"));
    EXPECT_EQ(steps.size(), 1);
    EXPECT_EQ(count.size(), 1);
    EXPECT_EQ(workflow.sub_step_count(), 2);

    // A newly built list with equal texts: the comparison is by content, so nothing is announced.
    workflow.set_sub_steps({QStringLiteral("Blank"), QStringLiteral("Sample")});
    EXPECT_EQ(steps.size(), 1);
    workflow.set_sub_steps({QStringLiteral("Blank"), QStringLiteral("Standard")});
    EXPECT_EQ(steps.size(), 2);
    EXPECT_EQ(count.size(), 1);
    // Replacing the list leaves the current sub-step as it is.
    EXPECT_EQ(workflow.current_sub_step(), 1);
    EXPECT_EQ(workflow.current_sub_step_description(), QStringLiteral("Insert the sample"));

    // Clearing also resets the current sub-step and its description. The count falls from 2 to 0,
    // which makes its second signal, and the current index gives one signal for going to 1 and one
    // for going back to -1.
    workflow.clear_sub_steps();
    EXPECT_EQ(workflow.current_sub_step(), -1);
    EXPECT_TRUE(workflow.current_sub_step_description().isEmpty());
    EXPECT_TRUE(workflow.sub_steps().isEmpty());
    EXPECT_EQ(steps.size(), 3);
    EXPECT_EQ(count.size(), 2);
    EXPECT_EQ(current.size(), 2);
}

// With an empty list clear_sub_steps() returns without touching anything, so a current sub-step
// set without a list survives. To reset the index in that state, callers have to set it
// themselves.
TEST_F(BaseWorkflowTest, ClearingNoSubStepsKeepsTheCurrentOne)
{
    TestWorkflow workflow(device, assay);
    workflow.set_current_sub_step(3);
    workflow.set_current_sub_step_description(QStringLiteral("Wait"));
    QSignalSpy steps(&workflow, &readout::BaseWorkflow::sub_steps_changed);

    workflow.clear_sub_steps();
    EXPECT_EQ(workflow.current_sub_step(), 3);
    EXPECT_EQ(workflow.current_sub_step_description(), QStringLiteral("Wait"));
    EXPECT_EQ(steps.size(), 0);
}

TEST_F(BaseWorkflowTest, AnInfiniteTimerDropsItsEndAndAnnouncesEveryTime)
{
    TestWorkflow workflow(device, assay);
    // Gives the workflow an end time to lose. It is set before the spy exists, so this change is
    // not counted.
    workflow.set_timer_end_time(workflow_test_time);
    QSignalSpy end(&workflow, &readout::BaseWorkflow::timer_end_time_changed);
    QSignalSpy infinite(&workflow, &readout::BaseWorkflow::timer_infinite_changed);

    workflow.run_infinitly();
    EXPECT_TRUE(workflow.is_timer_infinite());
    EXPECT_FALSE(workflow.timer_end_time().isValid());
    // The second call finds the end time already invalid and stays silent about it, but announces
    // the infinite timer again. That leaves one end signal and two infinite ones.
    workflow.run_infinitly();
    EXPECT_EQ(end.size(), 1);
    EXPECT_EQ(infinite.size(), 2);

    // The plain setter changes the flag without a signal, so the count stays at 2.
    workflow.set_timer_infinite(false);
    EXPECT_FALSE(workflow.is_timer_infinite());
    EXPECT_EQ(infinite.size(), 2);
}

// Four calls but two real changes: each repeated value is dropped before logging, so each message
// appears once.
TEST_F(BaseWorkflowTest, PausingMeasurementsLogsOnlyAChange)
{
    TestWorkflow workflow(device, assay);
    const orv::test::LogCapture log;

    workflow.set_skip_measurements(true);
    workflow.set_skip_measurements(true);
    workflow.set_skip_measurements(false);
    workflow.set_skip_measurements(false);

    EXPECT_EQ(log.count(spdlog::level::info, "Pausing measurements in current workflow"), 1);
    EXPECT_EQ(log.count(spdlog::level::info, "Continuing measurements in current workflow"), 1);
    EXPECT_FALSE(workflow.skip_measurements());
}

// The user's actions are passed on as signals of the helper object. No machine is installed here,
// so the spies see just the forwarding. next_step() is called twice to show that repeated presses
// are not merged.
TEST_F(BaseWorkflowTest, TheUsersButtonsReachTheSignalHelper)
{
    TestWorkflow workflow(device, assay);
    const auto* helper = workflow.signal_helper();
    QSignalSpy retry(helper, &readout::detail::BaseSignalHelper::retry);
    QSignalSpy next(helper, &readout::detail::BaseSignalHelper::next_step);
    QSignalSpy confirm(helper, &readout::detail::BaseSignalHelper::confirm);
    QSignalSpy measure(helper, &readout::detail::BaseSignalHelper::measure);

    workflow.retry();
    workflow.next_step();
    workflow.next_step();
    workflow.confirm();
    workflow.measure();
    EXPECT_EQ(retry.size(), 1);
    EXPECT_EQ(next.size(), 2);
    EXPECT_EQ(confirm.size(), 1);
    EXPECT_EQ(measure.size(), 1);
}

TEST_F(BaseWorkflowTest, DestroyingWhileRunningAbortsResetsAndForgetsTheDevice)
{
    // Set before start(), so that answers are already held back when the workflow begins and the
    // machine is still running when it is destroyed.
    device.hold_answers(true);
    auto workflow = start(atomic_machine);
    device.setError(0x8007, QStringLiteral("Selected wavelengths: 800"));
    // The device's error reaches the assay through the event loop. The assertion makes sure that
    // the Error state was there first, so the later Aborted is a real change made by the
    // destructor.
    turn_event_loop();
    ASSERT_EQ(assay->workflow_state(), WorkflowState::Error);
    // The spy watches the assay, which the fixture keeps alive, and so it can still count after
    // the workflow is gone.
    QSignalSpy aborted(assay.get(), &data::assay::BaseAssay::aborted);

    // Runs the destructor, which does all the work checked below: it aborts the assay once, resets
    // the device once and clears the error code to 0.
    workflow.reset();
    EXPECT_EQ(aborted.size(), 1);
    EXPECT_EQ(assay->workflow_state(), WorkflowState::Aborted);
    EXPECT_EQ(device.resetCount, 1);
    EXPECT_EQ(device.errorCode(), 0);

    // Nothing of the workflow reacts any more.
    device.release_answers();
    // A late answer, a new device function and a new error are sent after the destruction. A
    // connection left behind could turn the assay's state from Aborted to Error.
    device.offer(Device::DF_Orientation);
    device.set_device_error(0x8004);
    turn_event_loop();
    EXPECT_EQ(assay->workflow_state(), WorkflowState::Aborted);
}

TEST_F(BaseWorkflowTest, DestroyingAFinishedWorkflowLeavesAssayAndDeviceAlone)
{
    auto workflow = start(atomic_machine);
    QSignalSpy finished(workflow->machine, &QStateMachine::finished);
    // The machine must really have ended before the workflow is destroyed, otherwise this would be
    // the abort case tested above.
    ASSERT_TRUE(orv::test::wait_for_count(finished));
    assay->set_workflow_state(WorkflowState::Finished);

    workflow.reset();
    EXPECT_EQ(assay->workflow_state(), WorkflowState::Finished);
    // This is the device's own reset counter. The configuration reset that finishing triggers is
    // counted in the workflow's resets, so a finished run leaves this one at 0.
    EXPECT_EQ(device.resetCount, 0);
}

} // namespace
} // namespace workflow_test
