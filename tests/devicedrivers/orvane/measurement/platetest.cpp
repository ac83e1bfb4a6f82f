/*
 * Tests the plate measurements that arrive in pages, for 96 and 384 wells and for several filter
 * sets in one request. Each trigger goes to the simulated reader, whose pages are assembled into
 * frames and handed over in a Results value once the last one is in. Faults injected beforehand
 * show which errors are repaired by asking for the last measurement again and which end the
 * request with an error code.
 */
#include "measurementfixture.h"

#include "devicedrivers/orvane/hid/report/request/brntriggermeasurement.h"
#include "devicedrivers/orvane/hid/report/request/fdxtriggermeasurement.h"
#include "devicedrivers/orvane/hid/report/request/svktriggermeasurement.h"

namespace orv::test::orvane {
namespace {

using request::BrnTriggerMeasurement;
using request::FdxTriggerMeasurement;
using request::SvkTriggerMeasurement;

// The expected values follow 5 * integration seconds * wells * filter sets + 30. For one second,
// 96 wells and 3 sets that is 5 * 96 * 3 + 30 = 1470, and with no integration time the fixed 30
// seconds remain.
TEST(PlateDataTimeoutTest, GrowsWithIntegrationWellsAndFilterSets)
{
    using request::plateDataTimeoutSeconds;
    EXPECT_EQ(plateDataTimeoutSeconds(1000000us, 96), 510);
    EXPECT_EQ(plateDataTimeoutSeconds(1000000us, 384), 1950);
    EXPECT_EQ(plateDataTimeoutSeconds(1000000us, 96, 3), 1470);
    EXPECT_EQ(plateDataTimeoutSeconds(0us, 96), 30);
}

class BrnTest : public MeasurementTest
{
protected:
    void SetUp() override
    {
        MeasurementTest::SetUp();
        trigger = handler->requestHandler().registerReport<BrnTriggerMeasurement>(*handler);
        start();
    }

    std::shared_ptr<Outcome> measure(std::array<bool, 96> wells = allWells())
    {
        auto outcome = std::make_shared<Outcome>();
        trigger->measure(250000us, 0, wells, recordInto(outcome));
        return outcome;
    }

    static std::array<bool, 96> allWells()
    {
        std::array<bool, 96> wells;
        wells.fill(true);
        return wells;
    }

    // Compares all 96 wells whichever were selected, because the simulator fills the whole plate.
    // The outcome must have settled before the call.
    static void expectPlate(const std::shared_ptr<Outcome>& outcome)
    {
        ASSERT_EQ(outcome->code, ReturnCode::Ok);
        const auto results = std::any_cast<BrnTriggerMeasurement::Results>(outcome->result);
        ASSERT_EQ(results.frames.size(), 1);
        for (int well = 0; well < 96; ++well)
            EXPECT_EQ(results.frames[0][std::size_t(well)], sim::ReaderSimulator::plateValue(0, well)) << well;
    }

    std::shared_ptr<BrnTriggerMeasurement> trigger;
};

TEST_F(BrnTest, PagesAssembleIntoAPlate)
{
    simulator.setPreviewSequences(1);
    simulator.setBottomReadout(true);
    std::vector<int> progress;
    trigger->addProgressCallback([&](int percent) { progress.push_back(percent); });
    int previews = 0;
    trigger->addPreviewReceivedCallback([&](const auto& results) {
        ++previews;
        EXPECT_EQ(results.frames.size(), 1);
        // Preview values lie 0.5 above the final ones, so expectPlate() would notice a preview
        // page left in the final plate.
        EXPECT_EQ(results.frames[0][95], sim::ReaderSimulator::plateValue(0, 95) + 0.5f);
    });
    std::array<bool, 96> wells{};
    for (const int well : {0, 7, 8, 95})
        wells[std::size_t(well)] = true;
    auto outcome = measure(wells);
    ASSERT_TRUE(settled(outcome));
    expectPlate(outcome);
    EXPECT_TRUE(std::any_cast<BrnTriggerMeasurement::Results>(outcome->result).bottomReadout);
    EXPECT_EQ(previews, 1);
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.back(), 100);

    const auto sent = simulator.receivedFrames(REP_LUM_TRIGGER_MEASUREMENT_OUT);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].u32(2), 250000u);
    const QByteArray selection = sent[0].bytes(6, 12);
    // One bit per well, lowest bit first: well n is bit n % 8 of byte n / 8. Wells 0 and 7 give
    // 0x81 in byte 0, well 8 gives 0x01 in byte 1 and well 95 gives 0x80 in byte 11.
    EXPECT_EQ(selection, QByteArray::fromHex("810100000000000000000080"));
}

TEST_F(BrnTest, OutOfOrderPageRequestsTheLastMeasurement)
{
    simulator.injectFault(sim::Fault::PagesOutOfOrder, REP_LUM_TRIGGER_MEASUREMENT_OUT);
    auto outcome = measure();
    ASSERT_TRUE(settled(outcome));
    expectPlate(outcome);
    EXPECT_EQ(outcome->calls, 1);
    EXPECT_EQ(triggerFlags(REP_LUM_TRIGGER_MEASUREMENT_OUT, 19),
              (std::vector<quint8>{0, FLAG_LUM_TRIGGER_MEASUREMENT_LAST_MEASUREMENT}));
}

TEST_F(BrnTest, MissingPageEndsInTheDataTimeoutAndARetry)
{
    trigger->setFinalPageTimeout(300ms);
    simulator.injectFault(sim::Fault::LastPageMissing, REP_LUM_TRIGGER_MEASUREMENT_OUT);
    auto outcome = measure();
    ASSERT_TRUE(settled(outcome));
    expectPlate(outcome);
    // One repeat is enough here, whereas the same fault costs KvtTest two.
    EXPECT_EQ(triggerFlags(REP_LUM_TRIGGER_MEASUREMENT_OUT, 19),
              (std::vector<quint8>{0, FLAG_LUM_TRIGGER_MEASUREMENT_LAST_MEASUREMENT}));
}

TEST_F(BrnTest, OtherIntegrationTimeIsAMismatch)
{
    // One microsecond more than measure() asks for: the integration time has to match exactly.
    simulator.setReportedIntegration(250001);
    auto outcome = measure();
    ASSERT_TRUE(settled(outcome));
    EXPECT_EQ(outcome->code, ReturnCode::ReportError);
    EXPECT_FALSE(outcome->result.has_value());
    EXPECT_TRUE(pump->errors().contains(BrnTriggerMeasurement::ERROR_REPORT_MISMATCH));
}

// Uses the base fixture directly, so the test itself must register the report before it calls
// start().
TEST_F(MeasurementTest, LargePlateFillsOneFrameFromThirtyTwoPages)
{
    auto trigger = handler->requestHandler().registerReport<SvkTriggerMeasurement>(*handler);
    start();
    std::array<bool, 384> wells;
    wells.fill(true);
    auto outcome = std::make_shared<Outcome>();
    trigger->measure(1000us, 0, wells, recordInto(outcome));
    ASSERT_TRUE(settled(outcome));
    ASSERT_EQ(outcome->code, ReturnCode::Ok);
    const auto results = std::any_cast<SvkTriggerMeasurement::Results>(outcome->result);
    ASSERT_EQ(results.frames.size(), 1);
    // Well 383 is the last of the plate, so its value shows that the frame was filled to the end.
    EXPECT_EQ(results.frames[0][383], sim::ReaderSimulator::plateValue(0, 383));
}

class FdxTest : public MeasurementTest
{
protected:
    void SetUp() override
    {
        MeasurementTest::SetUp();
        trigger = handler->requestHandler().registerReport<FdxTriggerMeasurement>(*handler);
        start();
        wells.fill(true);
    }

    std::shared_ptr<Outcome> measure(QList<quint8> sets)
    {
        auto outcome = std::make_shared<Outcome>();
        trigger->measure(20000us, sets, 0, wells, recordInto(outcome));
        return outcome;
    }

    std::shared_ptr<FdxTriggerMeasurement> trigger;
    std::array<bool, 96> wells{};
};

TEST_F(FdxTest, OneRequestOverSeveralFilterSets)
{
    auto outcome = measure({2, 5});
    ASSERT_TRUE(settled(outcome));
    ASSERT_EQ(outcome->code, ReturnCode::Ok);
    EXPECT_NE(outcome->requestId, 0u);
    const auto results = std::any_cast<FdxTriggerMeasurement::Results>(outcome->result);
    ASSERT_EQ(results.frames.size(), 2);
    for (const quint8 set : {2, 5}) {
        // Frames are keyed by filter set number, not by position. value() yields an empty list for
        // a missing set, which fails this check before the index below is used.
        ASSERT_EQ(results.frames.value(set).size(), 1);
        EXPECT_EQ(results.frames.value(set)[0][40], sim::ReaderSimulator::plateValue(set, 40));
    }
    const auto sent = simulator.receivedFrames(REP_FLU_TRIGGER_MEASUREMENT_OUT);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].u8(4), 2);
    EXPECT_EQ(sent[1].u8(4), 5);
    // This trigger carries the integration time in milliseconds, 20000us / 1000 = 20, where the
    // BrnTest trigger sends microseconds.
    EXPECT_EQ(sent[1].u16(5), 20);   // ms
    // One request: both triggers share the request-info id.
    EXPECT_EQ(sent[0].requestInfo() & 0x3F80, sent[1].requestInfo() & 0x3F80);
    // Leaves time for a late second completion, since two triggers were sent for the one callback.
    settle_quietly();
    EXPECT_EQ(outcome->calls, 1);
}

TEST_F(FdxTest, EmptyFilterSetListFailsAtOnce)
{
    auto outcome = measure({});
    // Checked without waiting: the callback has to run inside measure(), with request id 0 because
    // nothing is sent.
    EXPECT_EQ(outcome->calls, 1);
    EXPECT_EQ(outcome->code, ReturnCode::ReportError);
    EXPECT_EQ(outcome->requestId, 0u);
    settle_quietly();
    EXPECT_EQ(received(REP_FLU_TRIGGER_MEASUREMENT_OUT), 0u);
}

TEST_F(FdxTest, RefusedEarlierTriggerDecidesTheCode)
{
    simulator.injectFault(sim::Fault::AckNotSupported, REP_FLU_TRIGGER_MEASUREMENT_OUT);
    auto outcome = measure({2, 5});
    ASSERT_TRUE(settled(outcome));
    settle_quietly();
    EXPECT_EQ(outcome->calls, 1);
    // Of the two triggers the refused one decides: its code must not be replaced by the result of
    // the other, and the callback still runs once.
    EXPECT_EQ(outcome->code, ReturnCode::NotSupported);
}

} // namespace
} // namespace orv::test::orvane
