/*
 * Runs the absorbance reports of the protocol handler against a simulated reader: single readings,
 * whole 96-well plates and the list of offered wavelengths. Each fixture registers its report
 * after the base SetUp() has added the report ids to the simulator and before start() initialises
 * the handler and clears the recorded frames. Tests then script the simulator or inject a fault,
 * send a trigger and wait until its Outcome has settled. What they compare is the completion code
 * and value, the listeners' notifications, the errors the pump collected and the frames the
 * simulator received.
 */
#include "measurementfixture.h"

#include "devicedrivers/orvane/hid/report/request/abswavelength.h"
#include "devicedrivers/orvane/hid/report/request/kvttriggermeasurement.h"
#include "devicedrivers/orvane/hid/report/request/pmrtriggermeasurement.h"

#include <cmath>

namespace orv::test::orvane {
namespace {

using request::AbsMeasurementValue;
using request::KvtTriggerMeasurement;
using request::PmrTriggerMeasurement;

// The trigger under test completes with one optical density, the float alternative of
// AbsMeasurementValue, where KvtTest's trigger completes with plate frames.
class PmrTest : public MeasurementTest
{
protected:
    void SetUp() override
    {
        MeasurementTest::SetUp();
        trigger = handler->requestHandler().registerReport<PmrTriggerMeasurement>(*handler);
        start();
    }

    // The Outcome is shared with the completion callback and may still be unset on return, so wait
    // with settled() before reading it.
    std::shared_ptr<Outcome> measure()
    {
        auto outcome = std::make_shared<Outcome>();
        trigger->measure(450, 620, FLAG_ABS_TRIGGER_MEASUREMENT_NORMAL, recordInto(outcome));
        return outcome;
    }

    std::shared_ptr<Outcome> calibrate(short signal)
    {
        auto outcome = std::make_shared<Outcome>();
        trigger->calibrate(signal, 0, 0, recordInto(outcome));
        return outcome;
    }

    std::shared_ptr<PmrTriggerMeasurement> trigger;
};

TEST_F(PmrTest, FinalReadingGivesTheOpticalDensity)
{
    struct Case
    {
        qint32 sig, ref, sig0, ref0;
        float od;
        bool valid;
        quint16 nm = 0; // 0: the reader names no wavelength
    };
    // The expected density is -log10((sig / ref) / (sig0 / ref0)). In the first row 500/2000 =
    // 0.25 and 1000/2000 = 0.5, so the ratio is 0.5 and the density 0.30103. Ratios below 1e-5 are
    // cut to the ceiling of 5. A zero in ref, sig0 or ref0 or a negative count makes the reading
    // invalid, while sig = 0 alone is a valid dark reading.
    const std::vector<Case> cases = {
        {500, 2000, 1000, 2000, 0.30103f, true},
        {100, 1000, 1000, 1000, 1.0f, true},
        {0, 1000, 1000, 1000, 5.0f, true},          // no light at all: the ceiling
        {1, 1000, 200000, 1000, 5.0f, true},        // ratio 5e-6, below the threshold
        {1, 1000, 100000, 1000, 5.0f, true},        // ratio 1e-5 is computed: log10 gives 5
        {1000, 1000, 1000, 1000, 0.0f, true},       // minus zero
        {500, 2000, 1000, 2000, 0.30103f, true, 450}, // the wavelength asked for
        {700, 1000, 1000, 0, 0.0f, false},          // a zero divisor
        {0, 0, 1000, 1000, 0.0f, false},
        {700, 1000, 0, 1000, 0.0f, false},
        {0, 0, 0, 0, 0.0f, false},                  // all signals zero
        {-5, 1000, 1000, 1000, 0.0f, false},        // negative counts
        {500, -1000, 1000, 1000, 0.0f, false},
        {500, 1000, -1000, 1000, 0.0f, false},
        {500, 1000, 1000, -1000, 0.0f, false},
        {500, 2000, 1000, 2000, 0.0f, false, 600},  // a reading for another wavelength
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.sig << " " << c.ref << " " << c.sig0 << " " << c.ref0 << " " << c.nm);
        // The pump keeps its errors from one case to the next, so each case compares against the
        // count at its own start.
        const auto errorsBefore = pump->errors().size();
        simulator.setPmrReadings({{c.sig, c.ref, c.sig0, c.ref0, 100, c.nm, true, {}}});
        std::optional<PmrTriggerMeasurement::PmrMeasuremetResult> reading;
        trigger->addMeasurementReceivedCallback([&](const auto& r, bool) { reading = r; });
        auto outcome = measure();
        ASSERT_TRUE(settled(outcome));
        // Listeners are told about invalid readings too: they get the raw counts with valid set to
        // false, while the completion callback gets ReportError and no value.
        ASSERT_TRUE(reading);
        EXPECT_EQ(reading->valid, c.valid);
        EXPECT_EQ(reading->sig0, c.sig0);
        if (!c.valid) {
            // Nothing to record: the measurement ends with the reader's measurement error.
            EXPECT_EQ(outcome->code, ReturnCode::ReportError);
            EXPECT_FALSE(outcome->result.has_value());
            ASSERT_EQ(pump->errors().size(), errorsBefore + 1);
            EXPECT_EQ(pump->errors().back(), PmrTriggerMeasurement::ERROR_INVALID_READING);
            EXPECT_EQ(pump->errorMessages().back(), PmrTriggerMeasurement::INVALID_READING_ERROR_ID);
            continue;
        }
        EXPECT_EQ(outcome->code, ReturnCode::Ok);
        const float od = std::get<float>(std::any_cast<AbsMeasurementValue>(outcome->result));
        EXPECT_NEAR(od, c.od, 1e-4);
        EXPECT_EQ(pump->errors().size(), errorsBefore);
    }
}

TEST_F(PmrTest, EqualCountsGiveMinusZeroPrintedWithItsSign)
{
    simulator.setPmrReadings({{1000, 1000, 1000, 1000, 100, 0, true, {}}});
    std::vector<std::string> lines;
    int owner = 0;
    trigger->addMeasurementLineReceivedCallback(&owner, [&](const std::string& line) { lines.push_back(line); });
    auto outcome = measure();
    ASSERT_TRUE(settled(outcome));
    // The ratio is 1 and -log10(1) is -0.0f. That compares equal to 0.0f, so only the sign bit can
    // tell the two apart.
    EXPECT_TRUE(std::signbit(std::get<float>(std::any_cast<AbsMeasurementValue>(outcome->result))));
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "Final measurement received: -0.000 OD");
}

TEST_F(PmrTest, TransientReadingsPrecedeTheFinalOne)
{
    // The simulator's default script: OD 0.301 transient, then OD 1 final.
    std::vector<std::pair<float, bool>> readings;
    trigger->addMeasurementReceivedCallback([&](const auto& r, bool final) { readings.emplace_back(r.od, final); });
    std::vector<std::string> lines;
    int owner = 0;
    trigger->addMeasurementLineReceivedCallback(&owner, [&](const std::string& line) { lines.push_back(line); });
    // An owner holds one line listener at a time: this second registration under the same key must
    // not replace the first, nor be called.
    trigger->addMeasurementLineReceivedCallback(&owner, [&](const std::string&) { ADD_FAILURE() << "second listener"; });
    auto outcome = measure();
    ASSERT_TRUE(settled(outcome));
    ASSERT_EQ(readings.size(), 2u);
    EXPECT_NEAR(readings[0].first, 0.301f, 1e-3);
    EXPECT_FALSE(readings[0].second);
    EXPECT_NEAR(readings[1].first, 1.0f, 1e-5);
    EXPECT_TRUE(readings[1].second);
    // A transient reading reaches the listeners but does not complete the request, so two readings
    // still give one completion call.
    EXPECT_EQ(outcome->calls, 1);
    // Two lines belong to each reading, the density first and the raw counts after it, which puts
    // the final reading at index 2 and 3.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "Transient measurement received: 0.301 OD");
    EXPECT_EQ(lines[2], "Final measurement received: 1.000 OD");
    EXPECT_EQ(lines[3].rfind("data_signal = 100\tdata_signal_zero = 1000\tdata_reference =2000", 0), 0u);

    trigger->removeMeasurementLineReceivedCallback(&owner);
    lines.clear();
    auto again = measure();
    ASSERT_TRUE(settled(again));
    EXPECT_TRUE(lines.empty());
}

TEST_F(PmrTest, MeasureWithoutCallbackStillNotifies)
{
    int readings = 0;
    trigger->addMeasurementReceivedCallback([&](const auto&, bool) { ++readings; });
    trigger->measure(450, 0, FLAG_ABS_TRIGGER_MEASUREMENT_FAST);
    // With no completion callback there is no Outcome to wait for, so the test waits for both
    // readings of the default script.
    ASSERT_TRUE(wait_for([&] { return readings == 2; }));
    const auto sent = simulator.receivedFrames(REP_ABS_TRIGGER_MEASUREMENT_OUT);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].u8(7), FLAG_ABS_TRIGGER_MEASUREMENT_FAST);
    EXPECT_EQ(sent[0].u16(4), 0);
}

TEST_F(PmrTest, CalibrationSeriesChoosesTheReferenceFlag)
{
    ASSERT_TRUE(settled(measure()));
    for (const short signal : {450, 620, 620}) {
        auto outcome = calibrate(signal);
        ASSERT_TRUE(settled(outcome));
        // The status report settles a calibration with the status reply.
        EXPECT_EQ(outcome->code, ReturnCode::Ok);
        EXPECT_EQ(std::any_cast<hid_report_t>(outcome->result).report_id, REP_STATUS_IN);
    }
    // A failed calibration closes the series.
    simulator.injectFault(sim::Fault::AckFailed, REP_ABS_TRIGGER_MEASUREMENT_OUT);
    auto failed = calibrate(405);
    ASSERT_TRUE(settled(failed));
    EXPECT_EQ(failed->code, ReturnCode::Failed);
    // The failure has to reset this state, or the next 405 would go out as a continuation of the
    // broken series.
    EXPECT_FALSE(trigger->calibrating());
    ASSERT_TRUE(settled(calibrate(405)));
    // One byte per trigger, in sending order: 0 for the plain measurement, 1 for 450, 2 for 620, 1
    // for the repeated 620, 2 for the 405 that failed and 1 for the 405 that opens a new series.
    // The refused trigger counts as well, because the simulator recorded its frame.
    EXPECT_EQ(triggerFlags(REP_ABS_TRIGGER_MEASUREMENT_OUT, 6), (std::vector<quint8>{0, 1, 2, 1, 2, 1}));
}

class KvtTest : public MeasurementTest
{
protected:
    void SetUp() override
    {
        MeasurementTest::SetUp();
        trigger = handler->requestHandler().registerReport<KvtTriggerMeasurement>(*handler);
        simulator.setPlateAbsorbance(true);
        // The absorbance plate reader speaks the first protocol generation,
        // where the queue suspension takes effect.
        simulator.setApiVersion(1);
        // Has to stay last: initialization runs here and must already meet the plate mode and
        // protocol version set above.
        start();
    }

    std::shared_ptr<Outcome> measure(short reference = 620)
    {
        auto outcome = std::make_shared<Outcome>();
        trigger->measure(450, reference, FLAG_ABS_TRIGGER_MEASUREMENT_NORMAL, recordInto(outcome));
        return outcome;
    }

    // Call it only after the outcome has settled. A failed ASSERT leaves this helper but not the
    // calling test, and the check of the code comes first because a failed measurement carries no
    // value for any_cast to unpack.
    static void expectPlate(const std::shared_ptr<Outcome>& outcome)
    {
        ASSERT_EQ(outcome->code, ReturnCode::Ok);
        const auto frames = std::get<1>(std::any_cast<AbsMeasurementValue>(outcome->result));
        ASSERT_EQ(frames.size(), 1);
        for (int well = 0; well < 96; ++well)
            EXPECT_EQ(frames[0][std::size_t(well)], sim::ReaderSimulator::plateValue(0, well)) << well;
    }

    std::shared_ptr<KvtTriggerMeasurement> trigger;
};

TEST_F(KvtTest, PagesAssembleIntoAPlateWhileTheQueueWaits)
{
    simulator.setPreviewSequences(1);
    int previews = 0;
    trigger->addPreviewReceivedCallback([&](const auto& frames) {
        ++previews;
        EXPECT_EQ(frames.size(), 1);
    });
    int finals = 0;
    trigger->addMeasurementReceivedCallback([&](const auto&) { ++finals; });
    auto outcome = std::make_shared<Outcome>();
    // Filled inside the completion callback, since only the count at that moment shows whether the
    // status request was held back. A count taken after settled() could already include it.
    std::optional<std::size_t> statusSentBefore;
    trigger->measure(450, 620, FLAG_ABS_TRIGGER_MEASUREMENT_NORMAL,
                     Report::CompletionCallback([&, record = *recordInto(outcome)](ReturnCode code, const std::any& value,
                                                                                  quint32 id) {
                         statusSentBefore = received(REP_STATUS_IN);
                         record(code, value, id);
                     }));
    // Nothing else goes out while the reader measures.
    auto status = requestStatus();
    ASSERT_TRUE(settled(outcome));
    // The status request was queued during the measurement and had not reached the reader when the
    // plate completed. The check for 1 below shows that it was delayed, not dropped.
    EXPECT_EQ(statusSentBefore, 0u);
    expectPlate(outcome);
    EXPECT_EQ(previews, 1);
    EXPECT_EQ(finals, 1);
    ASSERT_TRUE(settled(status));
    EXPECT_EQ(received(REP_STATUS_IN), 1u);
}

TEST_F(KvtTest, OutOfOrderPageAsksForTheLastMeasurement)
{
    simulator.injectFault(sim::Fault::PagesOutOfOrder, REP_ABS_TRIGGER_MEASUREMENT_OUT);
    auto outcome = measure();
    ASSERT_TRUE(settled(outcome));
    expectPlate(outcome);
    // The sequence error stays hidden from the caller: the trigger is sent once more with the
    // last-measurement bit added to its flags, and the outcome is still Ok with a full plate.
    EXPECT_EQ(triggerFlags(REP_ABS_TRIGGER_MEASUREMENT_OUT, 7),
              (std::vector<quint8>{FLAG_ABS_TRIGGER_MEASUREMENT_NORMAL,
                                   FLAG_ABS_TRIGGER_MEASUREMENT_NORMAL | FLAG_ABS_TRIGGER_MEASUREMENT_LAST_MEASUREMENT}));
}

TEST_F(KvtTest, MissingPageEndsInTheDataTimeoutAndARetry)
{
    // The timeout belongs to the incoming page report, not to the trigger; the short value keeps
    // the wait for the absent page brief.
    handler->setDataTimeout(REP_KVT_MEASUREMENT_IN, 300ms);
    simulator.injectFault(sim::Fault::LastPageMissing, REP_ABS_TRIGGER_MEASUREMENT_OUT);
    auto outcome = measure();
    ASSERT_TRUE(settled(outcome));
    expectPlate(outcome);
    // The retry asks for the last measurement; its pages restart at page 0,
    // which this reader's pages take for a sequence error unless they are
    // automatic ones, so one more repetition follows before the plate settles.
    const auto flags = triggerFlags(REP_ABS_TRIGGER_MEASUREMENT_OUT, 7);
    ASSERT_EQ(flags.size(), 3u);
    EXPECT_FALSE(flags[0] & FLAG_ABS_TRIGGER_MEASUREMENT_LAST_MEASUREMENT);
    EXPECT_TRUE(flags[1] & FLAG_ABS_TRIGGER_MEASUREMENT_LAST_MEASUREMENT);
    EXPECT_TRUE(flags[2] & FLAG_ABS_TRIGGER_MEASUREMENT_LAST_MEASUREMENT);
}

TEST_F(KvtTest, MismatchedWavelengthIsAReportError)
{
    simulator.setReportedSignal(405);
    // The optional separates a listener that was never called from one called with an empty list:
    // the comparison with 0 below holds only in the second case.
    std::optional<qsizetype> delivered;
    trigger->addMeasurementReceivedCallback([&](const auto& frames) { delivered = frames.size(); });
    auto outcome = measure();
    ASSERT_TRUE(settled(outcome));
    EXPECT_EQ(outcome->code, ReturnCode::ReportError);
    EXPECT_FALSE(outcome->result.has_value());
    EXPECT_EQ(delivered, 0);
    EXPECT_TRUE(pump->errors().contains(KvtTriggerMeasurement::ERROR_REPORT_MISMATCH));
    // The queue runs again after the failed measurement.
    ASSERT_TRUE(settled(requestStatus()));
}

TEST_F(KvtTest, MissingReferenceMatchesAnyReferenceBelowOne)
{
    simulator.setPlateAbsorbance(true);
    // Reference 0 must lead to a complete plate, not to the ERROR_REPORT_MISMATCH that a differing
    // signal wavelength causes.
    auto outcome = measure(0);
    ASSERT_TRUE(settled(outcome));
    expectPlate(outcome);
}

TEST_F(KvtTest, CalibrationIsFollowedByAStatusRequest)
{
    auto outcome = std::make_shared<Outcome>();
    trigger->calibrate(450, 620, 0, recordInto(outcome));
    ASSERT_TRUE(settled(outcome));
    EXPECT_EQ(outcome->code, ReturnCode::Ok);
    EXPECT_EQ(std::any_cast<hid_report_t>(outcome->result).report_id, REP_STATUS_IN);
    EXPECT_EQ(received(REP_STATUS_IN), 1u);

    simulator.injectFault(sim::Fault::AckFailed, REP_ABS_TRIGGER_MEASUREMENT_OUT);
    auto failed = std::make_shared<Outcome>();
    trigger->calibrate(450, 620, 0, recordInto(failed));
    ASSERT_TRUE(settled(failed));
    EXPECT_EQ(failed->code, ReturnCode::Failed);
    // Still the one request of the successful calibration: a refused trigger completes with Failed
    // at once and no status request follows.
    EXPECT_EQ(received(REP_STATUS_IN), 1u);
}

class WavelengthTest : public MeasurementTest
{
protected:
    void SetUp() override
    {
        MeasurementTest::SetUp();
        report = handler->requestHandler().registerReport<request::AbsWavelength>(*handler);
        start();
    }
    std::shared_ptr<request::AbsWavelength> report;
};

TEST_F(WavelengthTest, ListsTheOfferedWavelengths)
{
    // Entries of 0 and -1 are dropped and the rest keep their order, so {405, 0, -1, 620} becomes
    // {405, 620}.
    const std::vector<std::pair<QList<qint16>, QList<int>>> cases = {
        {{405, 450, 492, 620}, {405, 450, 492, 620}},
        {{}, {}},
        {{405, 0, -1, 620}, {405, 620}},   // empty places in between
    };
    // Holds one inner list per notification, so comparing it with a list of one element also
    // proves a single call. For the reader without wavelengths that means one empty list, not no
    // notification.
    QList<QList<int>> notified;
    report->addWavelengthsChangedCallback([&](const QList<int>& list) { notified.append(list); });
    for (const auto& [offered, expected] : cases) {
        simulator.setWavelengths(offered);
        notified.clear();
        auto outcome = std::make_shared<Outcome>();
        report->request(recordInto(outcome));
        ASSERT_TRUE(settled(outcome));
        EXPECT_EQ(std::any_cast<QList<int>>(outcome->result), expected);
        EXPECT_EQ(notified, QList<QList<int>>{expected});
    }
}

} // namespace
} // namespace orv::test::orvane
