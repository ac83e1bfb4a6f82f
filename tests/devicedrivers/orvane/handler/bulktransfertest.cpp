/*
 * Sends byte vectors through the handler as bulk data frames and checks what reaches a simulated
 * reader. A transfer borrows the id of a heartbeat report, passes the data to dataFields under
 * that id and learns the end through a shared Outcome. The tests wait for the Outcome to settle,
 * then judge the frames the simulator has recorded. That record and the injected faults outlast a
 * single transfer, so loops over several cases clear them first. Splitting, batching and resending
 * are covered, then the numbering of chunks sent as a response.
 */
#include "handlerfixture.h"

#include "devicedrivers/orvane/hid/payloads.h"
#include "devicedrivers/orvane/hid/report/response/acknowledge.h"

#include <QLoggingCategory>

#include <numeric>

namespace orv::test::orvane {
namespace {

class BulkTransferTest : public HandlerTest
{
protected:
    // Clears the frame record only after the reply queue has run empty, so that frames of the
    // initialization can't be counted as the test's own.
    void SetUp() override
    {
        HandlerTest::SetUp();
        simulator.setQueueDepth(200);
        ASSERT_EQ(initialize(), 0);
        ASSERT_TRUE(wait_for([&] { return handler->awaitingReplyQueue().empty(); }));
        simulator.clearReceivedFrames();
    }

    // Opens a request with an acknowledged frame, then sends `data` as its
    // bulk part.
    std::shared_ptr<Outcome> sendBulk(std::vector<quint8> data, std::optional<quint64> offset = {})
    {
        const quint32 id = handler->sendReport(makeReport(REP_HEARTBEAT_IN), {});
        // Shared, because the callback may still write to it after this method has returned.
        auto outcome = std::make_shared<Outcome>();
        dataFields->sendBulkData(id, std::move(data), recordInto(outcome), offset);
        return outcome;
    }

    // The i / 251 term breaks the 256-byte period of i * 7, so a chunk stored at a wrong offset
    // shows up. Byte 0 is 0, while byte 256 is 1792 + 1, which is 1 as a quint8.
    static std::vector<quint8> pattern(std::size_t size)
    {
        std::vector<quint8> data(size);
        for (std::size_t i = 0; i < size; ++i)
            data[i] = quint8(i * 7 + i / 251);
        return data;
    }

    // The data the simulator got, put together by the chunks' offsets.
    std::vector<quint8> assembled(quint32 base) const
    {
        std::vector<quint8> data;
        for (const auto& frame : simulator.receivedFrames(REP_BULK_DATA_INOUT)) {
            // Offset and total on the wire both count from the start offset, so the base is taken
            // off both. With base 52, the last chunk of 105 bytes has offset 156 and total 157,
            // which gives 104, 105 and a length of 1.
            const auto offset = frame.u32(2) - base;
            const auto total = frame.u32(6) - base;
            // The total is the same in each frame of a transfer, so resizing again keeps the bytes
            // already copied. A resent chunk just overwrites its own place.
            data.resize(total);
            const auto length = std::min<quint32>(52, total - offset);
            const auto bytes = frame.bytes(10, length);
            std::copy(bytes.begin(), bytes.end(), data.begin() + offset);
        }
        return data;
    }
};

TEST_F(BulkTransferTest, SplitsIntoChunksOfFiftyTwoBytes)
{
    struct Case
    {
        std::size_t size;
        std::optional<quint64> offset;
        std::vector<quint32> offsets;
        // Start offset plus data size, as in 52 + 105 = 157.
        quint32 total;
    };
    // 104 bytes fill two chunks exactly and must not cause an empty third one; 105 leave a single
    // byte for the third.
    for (const auto& c : {Case{104, {}, {0, 52}, 104}, Case{105, {}, {0, 52, 104}, 105},
                          Case{105, 52, {52, 104, 156}, 157}}) {
        SCOPED_TRACE(c.size);
        simulator.clearReceivedFrames();
        const auto data = pattern(c.size);
        auto outcome = sendBulk(data, c.offset);
        ASSERT_TRUE(settled(outcome));
        EXPECT_EQ(outcome->code, ReturnCode::Ok);
        const auto frames = simulator.receivedFrames(REP_BULK_DATA_INOUT);
        std::vector<quint32> offsets;
        for (const auto& frame : frames) {
            offsets.push_back(frame.u32(2));
            EXPECT_EQ(frame.u32(6), c.total);
        }
        EXPECT_EQ(offsets, c.offsets);
        EXPECT_EQ(assembled(quint32(c.offset.value_or(0))), data);
        if (c.size == 105) {   // one byte, then zero padding
            // Data starts at byte 10 of the frame, so the one data byte sits there and bytes 11 to
            // 61 are padding.
            EXPECT_EQ(frames.back().bytes(11, 51), QByteArray(51, '\0'));
        }
    }
}

// Nothing waits here: the callback has to run before sendBulkData returns, and it gets back the id
// that was passed in.
TEST_F(BulkTransferTest, EmptyDataCompletesAtOnce)
{
    auto outcome = std::make_shared<Outcome>();
    dataFields->sendBulkData(7, std::vector<quint8>{}, recordInto(outcome));
    EXPECT_EQ(outcome->code, ReturnCode::Ok);
    EXPECT_EQ(outcome->requestId, 7u);
}

// 60000 bytes make 1154 chunks. The first 1000, with offsets 0 to 51948, form the first batch; the
// other 154 start at offset 52000.
TEST_F(BulkTransferTest, SecondBatchStartsAfterTheFirstSettled)
{
    QLoggingCategory::setFilterRules(QStringLiteral("orv.devices.orvane.*.debug=false"));
    // Keeps the wait for the one unanswered chunk short, as its resend depends on this timeout.
    handler->setAckTimeout(REP_BULK_DATA_INOUT, 100ms);
    // The 500th chunk goes unanswered once, so the first batch settles late.
    simulator.injectFault(sim::Fault::NoAcknowledge, sim::wire::BulkData, 1, 499);
    const auto data = pattern(60000);
    auto outcome = sendBulk(data);
    ASSERT_TRUE(settled(outcome));
    QLoggingCategory::setFilterRules(QString());
    EXPECT_EQ(outcome->code, ReturnCode::Ok);
    EXPECT_EQ(outcome->calls, 1);

    const auto frames = simulator.receivedFrames(REP_BULK_DATA_INOUT);
    ASSERT_GE(frames.size(), 1155u);   // 1154 chunks, one of them twice
    const auto secondBatch = std::find_if(frames.begin(), frames.end(),
                                          [](const auto& f) { return f.u32(2) == 1000 * 52; });
    ASSERT_NE(secondBatch, frames.end());
    // The frame the reader left unanswered went out again before the second
    // batch began.
    const quint32 dropped = frames[499].u32(2);
    // The offset is taken from the record instead of being computed, so the check doesn't rely on
    // the order of arrival. It only has to lie in the first batch.
    EXPECT_LT(dropped, 52000u);
    const auto sends = std::count_if(frames.begin(), secondBatch, [&](const auto& f) { return f.u32(2) == dropped; });
    EXPECT_GE(sends, 2);
    // secondBatch marks the chunk at exactly 52000; this also catches a later chunk of that batch
    // that went out ahead of it.
    EXPECT_EQ(std::count_if(frames.begin(), secondBatch, [](const auto& f) { return f.u32(2) >= 52000; }), 0);
    EXPECT_GE(std::distance(secondBatch, frames.end()), 154);
    EXPECT_EQ(assembled(0), data);
}

TEST_F(BulkTransferTest, FailedChunkIsResentOnce)
{
    struct Case
    {
        const char* name;
        std::size_t size;
        // A skip count starts once the fault before it is used up. In the second case the chunk at
        // 0 passes, 52 fails, 104 passes and the resend of 52 fails.
        std::vector<std::pair<sim::Fault, int>> faults;   // (fault, chunk frames let pass first)
        ReturnCode expected;
        // The chunks plus one resend: 156 bytes give 3 + 1, 208 bytes give 4 + 1.
        std::size_t frames;
    };
    const std::vector<Case> cases = {
        {"resend succeeds", 156, {{sim::Fault::AckFailed, 1}}, ReturnCode::Ok, 4},
        {"resend fails as the last frame", 156, {{sim::Fault::AckFailed, 1}, {sim::Fault::AckFailed, 1}},
         ReturnCode::Failed, 4},
        // The fourth chunk is still unanswered when the resend fails: the
        // request is cancelled and the caller sees the failure once.
        {"resend fails and cancels", 208,
         {{sim::Fault::AckFailed, 1}, {sim::Fault::NoAcknowledge, 1}, {sim::Fault::AckFailed, 0}},
         ReturnCode::Failed, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        simulator.clearReceivedFrames();
        simulator.clearFaults();
        for (const auto& [fault, skip] : c.faults)
            simulator.injectFault(fault, sim::wire::BulkData, 1, skip);
        LogCapture log;
        auto outcome = sendBulk(pattern(c.size));
        ASSERT_TRUE(settled(outcome));
        EXPECT_EQ(outcome->code, c.expected);
        EXPECT_EQ(log.qt_count(QtWarningMsg, "Bulk data report with offset 52 failed for the first time. Resending."),
                  1);
        // Leaves time for a second callback or a further resend to appear before the counts are
        // checked.
        settle_quietly(30ms);
        EXPECT_EQ(outcome->calls, 1);
        EXPECT_EQ(received(REP_BULK_DATA_INOUT), c.frames);
        EXPECT_TRUE(handler->awaitingReplyQueue().empty());
    }
}

// The id passed in is not used for a chunk itself: the first chunk carries the one after it.
TEST_F(BulkTransferTest, ResponseChunksCarryConsecutiveMessageIds)
{
    handler->responseHandler().report<response::Acknowledge>().writeBulkData(0x8080, pattern(104), 0);
    ASSERT_TRUE(wait_for([&] { return received(REP_BULK_DATA_INOUT) == 2; }));
    const auto frames = simulator.receivedFrames(REP_BULK_DATA_INOUT);
    EXPECT_EQ(frames[0].requestInfo(), 0x8081);
    EXPECT_EQ(frames[1].requestInfo(), 0x8082);
    EXPECT_EQ(frames[1].u32(2), 52u);
}

TEST(ResponseRequesterInfo, NextMessageIdWrapsWithinTheRequest)
{
    // Only the low seven bits count up. 0x407F has them all set and returns to 0x4000; 0xC0FF
    // returns to 0xC080, because bit 7 belongs to the part that stays.
    for (auto [in, out] : {std::pair<quint16, quint16>{0x4000, 0x4001}, {0x407F, 0x4000}, {0xC0FF, 0xC080}})
        EXPECT_EQ(response::ResponseReport::nextResponseRequesterInfo(in), out);
}

} // namespace
} // namespace orv::test::orvane
