// The single-sample workflow base: the live text, the timer step in virtual
// time, the texts of a reader that lost its calibration and the device
// configuration, over the direct workflow.
#include "pimroseworkflowfixture.h"

#include "devices/valuerecords.h"

#include <QSignalSpy>

#include <cmath>
#include <limits>

namespace pimrose_workflow_test {
namespace {

using orv::devices::AbsorbanceMeasurement_config;
using WorkflowState = data::assay::BaseAssay::WorkflowState;

// Live values are emitted straight from the fake reader, with no measurement running, to check
// formatting apart from the measuring states.
TEST_F(PimroseWorkflowTest, LiveTextOfTheMeasuredValue)
{
    configure(false, false, false);
    auto& direct = start();
    // Attached after start(), so signals sent while the workflow was starting are not counted.
    QSignalSpy changes(&direct, &readout::pimrose::PimroseWorkflow::transient_measurement_value_changed);
    struct Case
    {
        QVariant value;
        QString text;
    };
    // Finite numbers get three decimals and a thousands separator, so 0.0005 rounds up to
    // \"0.001\". NaN and values that are not numbers share the placeholder, while the infinities
    // keep their sign. The order matters: the two placeholder cases must stay adjacent for the
    // signal count below.
    const std::vector<Case> cases{
        {0.12345, "0.123"},
        {0.0005, "0.001"},
        {1.5, "1.500"},
        {1234.5678, "1,234.568"},
        {std::numeric_limits<double>::quiet_NaN(), "---"},
        {QStringLiteral("no number"), "---"},
        {std::numeric_limits<double>::infinity(), QString::fromUtf8("∞ (Out of Range)")},
        {-std::numeric_limits<double>::infinity(), QString::fromUtf8("-∞ (Out of Range)")},
    };
    for (const auto& c : cases) {
        emit device.transientValue(Device::DF_AbsorbanceMeasurement, c.value);
        // No events are delivered in between: the text has to be up to date as soon as the signal
        // returns.
        EXPECT_EQ(direct.transient_measurement_value(), c.text) << c.value.toString().toStdString();
    }
    // Only changes are announced: the two texts "---" in a row count once.
    EXPECT_EQ(changes.size(), static_cast<qsizetype>(cases.size()) - 1);
    // A live value of another device function must be ignored, so the text of the last case stays
    // and the count remains at 7 for the 8 cases.
    emit device.transientValue(Device::DF_Calibration, 0.7);
    EXPECT_EQ(direct.transient_measurement_value(), QString::fromUtf8("-∞ (Out of Range)"));
    EXPECT_EQ(changes.size(), static_cast<qsizetype>(cases.size()) - 1);

    // A finished measurement resets the live text; a NaN result shows as an empty value in the list.
    measure_by_hand(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(direct.transient_measurement_value(), "---");
    // Row 1 is the entry just measured, because row 0 already holds the one awaited next.
    EXPECT_EQ(direct.measurement_model()->data(direct.measurement_model()->index(1), ReadoutsModel::MeasurementValueRole),
              QString());
}

// With two rounds the steps are readout 0, timer 1 and readout 2; the tests below start in the
// timer.
class TimerStepTest : public PimroseWorkflowTest
{
protected:
    // Two rounds with a 300 s timer between; the first round is done.
    readout::pimrose::PimroseWorkflow& start_at_timer()
    {
        configure(false, false, false, 2);
        auto& direct = start();
        measure_entry(0.1);
        // Ends the first round. The events are delivered inside next(), so the timer is already
        // running when this returns.
        next();
        return direct;
    }

    // Needs at least one journaled state, so it is called after start_at_timer().
    std::string current() const { return journal.back().name; }

    // The virtual time at which the timer is expected to start. It is still unchanged there
    // because nothing in start_at_timer() advances the clock. UTC keeps the comparison independent
    // of the local time zone.
    QDateTime noon() const { return QDateTime(QDate(2026, 6, 1), QTime(12, 0), Qt::UTC); }
};

TEST_F(TimerStepTest, EndsByTimeOut)
{
    auto& direct = start_at_timer();
    ASSERT_EQ(current(), "waiting for timer end");
    EXPECT_EQ(direct.step(), 1);
    EXPECT_TRUE(direct.next_step_available());
    EXPECT_EQ(direct.timer_total_seconds(), 300u);
    EXPECT_EQ(direct.timer_start_time(), noon());
    EXPECT_EQ(direct.timer_end_time(), noon().addSecs(300));
    EXPECT_TRUE(clock->all_precise());

    // Checks both sides of the limit: at 299 s the timer still waits, and the 300th second ends
    // it.
    clock->advance(std::chrono::seconds(299));
    EXPECT_EQ(current(), "waiting for timer end");
    clock->advance(std::chrono::seconds(1));
    EXPECT_EQ(journal.back().name, "waiting for measurement start");
    // Entering the next step, the view saw progress 1 and no timer.
    const auto& next_step = journal[journal.size() - 2];
    EXPECT_EQ(next_step.name, "additional_measurement 2");
    EXPECT_EQ(next_step.progress, 1.0F);
    // Invalid times are how the workflow reports that no timer is running.
    EXPECT_FALSE(direct.timer_end_time().isValid());
    EXPECT_FALSE(direct.timer_start_time().isValid());
}

TEST_F(TimerStepTest, NextEndsEarlyAndALateTimeOutDoesNothing)
{
    start_at_timer();
    clock->advance(std::chrono::seconds(10));
    next();
    EXPECT_EQ(current(), "waiting for measurement start");
    const auto seen = journal.size();
    // Goes to 610 s, well beyond the original end at 300 s. An unchanged journal size proves that
    // the old time-out enters no state in the second readout.
    clock->advance(std::chrono::seconds(600));
    EXPECT_EQ(journal.size(), seen);
    EXPECT_EQ(assay->workflow_state(), WorkflowState::Running);
}

TEST_F(TimerStepTest, ReenteredWhileRunningKeepsWaiting)
{
    auto& direct = start_at_timer();
    clock->advance(std::chrono::seconds(100));
    // The device error takes the workflow out of the timer step after 100 of its 300 seconds.
    device.set_device_error(0x8001, QStringLiteral("busy"));
    deliver();
    ASSERT_EQ(current(), "timer 1-error");
    // The error is cleared before retry(), so that the step can be entered again.
    device.set_device_error(0);
    deliver();
    direct.retry();
    deliver();
    EXPECT_EQ(current(), "waiting for timer end");
    // The end is still 300 s after noon; a timer restarted at the retry would end at 400 s.
    EXPECT_EQ(direct.timer_end_time(), noon().addSecs(300));
    EXPECT_TRUE(direct.next_step_available());
    // 100 + 199 makes 299 s, one second short of the original end, and the next second completes
    // it.
    clock->advance(std::chrono::seconds(199));
    EXPECT_EQ(current(), "waiting for timer end");
    clock->advance(std::chrono::seconds(1));
    EXPECT_EQ(current(), "waiting for measurement start");
}

TEST_F(TimerStepTest, ReenteredAfterItsEndEndsAtOnce)
{
    auto& direct = start_at_timer();
    device.set_device_error(0x8001, QStringLiteral("busy"));
    deliver();
    ASSERT_EQ(current(), "timer 1-error");
    // The time-out passes while the error is shown.
    clock->advance(std::chrono::seconds(400));
    // The expired time-out must not pull the workflow out of the error state; that takes a retry.
    EXPECT_EQ(current(), "timer 1-error");
    device.set_device_error(0);
    deliver();
    direct.retry();
    deliver();
    // At the retry 400 s have passed, so the timer step is entered and left within the same
    // delivery and the second readout, step 2, is reached without Next.
    EXPECT_EQ(current(), "waiting for measurement start");
    EXPECT_EQ(direct.step(), 2);
}

TEST_F(PimroseWorkflowTest, NotInitialisedTextsByMeasurementMode)
{
    for (const bool automatic : {true, false}) {
        SCOPED_TRACE(automatic ? "automatic" : "manual");
        // Each pass has to start with a calibrated reader; start() then replaces the workflow of
        // the previous pass.
        device.setDescriptor(Device::DF_Calibration, true);
        configure(false, false, automatic);
        auto& direct = start();
        // Calibration is lost before the measurement fails, so the failure is explained by the
        // missing initialisation.
        device.setDescriptor(Device::DF_Calibration, false);
        deliver();
        device.queue_answer(Device::DF_AbsorbanceMeasurement, {false, QVariant(), {}, {}, {}});
        // The command is run on the device and not through measure(), so both modes take the same
        // path to the error.
        device.execute(Device::DF_AbsorbanceMeasurement);
        deliver();
        ASSERT_TRUE(direct.error());
        EXPECT_EQ(direct.error_title(), "Device Error");
        EXPECT_EQ(direct.error_description(),
                  automatic ? "The device is no longer initialized. Please remove the cuvette to initialize the device."
                            : "The device is no longer initialized. Please navigate to Device Manager to initialize "
                              "the device.");
        EXPECT_TRUE(direct.error_recoverable());
        // Calibrated again, the readout goes on by itself.
        device.setDescriptor(Device::DF_Calibration, true);
        // No retry() is called here: the returning calibration alone has to clear the error.
        deliver();
        EXPECT_FALSE(direct.error());
    }
}

TEST_F(PimroseWorkflowTest, DestructionSwitchesAutoModeBackOn)
{
    // Replaces the 405 set by the fixture. configure() leaves the wavelength alone, but start()
    // has to come afterwards.
    protocol->set_wavelength(450);
    configure(false, false, false);
    auto& direct = start();
    EXPECT_EQ(direct.property("transientMeasurementValue").toString(), QString());
    EXPECT_EQ(direct.property("measurementModel").value<ReadoutsModel*>(), direct.measurement_model());
    // The first configuration sent to the reader: auto mode is off because the protocol measures
    // manually, and the wavelength is the protocol's.
    const auto initial = device.configurations.first().second.value<AbsorbanceMeasurement_config>();
    EXPECT_FALSE(initial.isAutoModeEnabled());
    EXPECT_EQ(initial.wavelengths(), QList<int>{450});
    EXPECT_EQ(assay->meta_data().empty(), false);
    // Destroys the workflow while the device is still there, so the configuration sent on
    // destruction can be read. The fixture's destructor then resets an empty pointer, which does
    // nothing.
    workflow.reset();
    const auto last = device.configurations.last().second.value<AbsorbanceMeasurement_config>();
    EXPECT_TRUE(last.isAutoModeEnabled());
    // Just the auto mode differs from the first configuration; the wavelength has to be carried
    // over.
    EXPECT_EQ(last.wavelengths(), QList<int>{450});
}

} // namespace
} // namespace pimrose_workflow_test
