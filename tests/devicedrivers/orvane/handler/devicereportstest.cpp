/*
 * Checks how log texts sent by the reader on its own are joined, acknowledged, refused and passed
 * to listeners. Some tests let the simulator push them through an initialized handler, after
 * start() has chosen the API version. Others hand chunks built by bulkChunk() and logChunk()
 * straight to bulkDataLog() and diagnostics(), which gives exact control over offsets and totals.
 * Both receivers keep unfinished text between calls, so the order of chunks within a test matters.
 * Results are read from captured log messages and from registered listeners.
 */
#include "handlerfixture.h"

#include "devicedrivers/orvane/hid/payloads.h"
#include "devicedrivers/orvane/hid/report/request/bulkdatalog.h"
#include "devicedrivers/orvane/hid/report/response/diagnostics.h"

#include <cstring>

namespace orv::test::orvane {
namespace {

// Captured messages are compared with their category in front, so expected texts are put together
// with this prefix.
constexpr auto DeviceLog = "orv.devices.orvane.hiddevice.devicelog: ";

class DeviceReportsTest : public HandlerTest
{
protected:
    // The version is set ahead of initialize(), so that the handler meets it from the first
    // exchange on.
    void start(std::uint32_t api)
    {
        simulator.setApiVersion(api);
        ASSERT_EQ(initialize(), 0);
        ASSERT_TRUE(wait_for([&] { return handler->awaitingReplyQueue().empty(); }));
        simulator.clearReceivedFrames();
    }

    // `total` is the length of the whole text, not of this chunk. The data area is filled to its
    // end even when the text stops earlier, so taking too many bytes shows in the size of the
    // result.
    static hid_report_t bulkChunk(quint32 offset, quint32 total, char fill)
    {
        bulk_data_inout_t payload;
        payload.offset = offset;
        payload.length = total;
        payload.data.fill(quint8(fill));
        return makeReport(REP_BULK_DATA_INOUT, payload);
    }

    // Works like bulkChunk(), but a log chunk holds 50 bytes instead of 52. `requestInfo` tells
    // apart lines that arrive interleaved.
    static hid_report_t logChunk(quint32 offset, quint32 total, char fill, quint16 requestInfo = 0)
    {
        diagnostic_data_in_t payload;
        payload.level = DIAGNOSTIC_LEVEL_INFO;
        payload.offset = offset;
        payload.length = total;
        payload.data.fill(fill);
        hid_report_t frame = makeReport(REP_DIAGNOSTIC_DATA_IN, payload);
        frame.request_info = requestInfo;
        return frame;
    }
};

TEST_F(DeviceReportsTest, ReaderStartedReportsAreRefusedFromApiThreeOn)
{
    start(3);
    LogCapture log;
    simulator.pushLogLine(DIAGNOSTIC_LEVEL_INFO, "hello");
    ASSERT_TRUE(wait_for([&] { return received(REP_ACK_INOUT) == 1; }));
    const auto nack = simulator.receivedFrames(REP_ACK_INOUT).front();
    // The refusal travels as an acknowledge frame: it names the refused report at byte 2 and the
    // reason at byte 4, and the rest is zero.
    EXPECT_EQ(nack.u16(2), REP_DIAGNOSTIC_DATA_IN);
    EXPECT_EQ(nack.u16(4), ACK_CODE_NOT_SUPPORTED);
    EXPECT_EQ(nack.bytes(6, 56), QByteArray(56, '\0'));
    // Only the top two bits are compared; the lower ones, which number request and message, are
    // left open.
    EXPECT_EQ(nack.requestInfo() & 0xC000, 0x8000);
    EXPECT_EQ(log.qt_count(QtWarningMsg, "Unhandled report received: REP_DIAGNOSTIC_DATA_IN"), 1);
    EXPECT_EQ(log.qt_count(QtInfoMsg, std::string(DeviceLog) + "hello"), 0);
}

TEST_F(DeviceReportsTest, LogLinesAreJoinedAndAcknowledgedWhenTheyNameARequester)
{
    struct Case
    {
        std::optional<std::uint16_t> requester;
        std::size_t acks;
    };
    for (const auto& c : {Case{std::nullopt, 0}, Case{0x8000, 1}}) {
        create();
        start(2);
        if (c.requester)
            simulator.setPushRequester(*c.requester);
        // Capturing starts after start(), so messages from the initialization don't count.
        LogCapture log;
        const QByteArray text = QByteArray(60, 'a') + QByteArray(60, 'b');
        simulator.pushLogLine(DIAGNOSTIC_LEVEL_INFO, text);
        ASSERT_TRUE(wait_for([&] { return log.qt_count(QtInfoMsg, std::string(DeviceLog) + text.toStdString()) == 1; }));
        // Without a requester no acknowledgement is expected, and its absence can only be seen
        // after some waiting.
        settle_quietly(20ms);
        // Each of the three chunks is acknowledged when the line names a requester.
        EXPECT_EQ(received(REP_ACK_INOUT), 3 * c.acks);
        EXPECT_EQ(log.qt_count(QtWarningMsg, "Unhandled"), 0);
    }
}

TEST_F(DeviceReportsTest, LogLevelsMapToMessageTypes)
{
    auto& diagnostics = handler->diagnostics();
    struct Case
    {
        quint8 level;
        QtMsgType type;
    };
    for (const auto& c : {Case{0, QtDebugMsg}, Case{1, QtDebugMsg}, Case{2, QtInfoMsg}, Case{4, QtWarningMsg},
                          Case{8, QtCriticalMsg}}) {
        LogCapture log;
        hid_report_t frame = logChunk(0, 3, 'x');
        // logChunk() always writes the info level; the level is the first payload byte and is
        // replaced here.
        frame.payload[0] = c.level;
        // A return value of 1 means the line is complete; an unfinished one gives 0.
        EXPECT_EQ(diagnostics.processIncomingRequest(frame), 1);
        EXPECT_EQ(log.qt_count(c.type, std::string(DeviceLog) + "xxx"), 1) << int(c.level);
    }
}

// With no request waiting for bulk data, the chunks are taken as log text. The 100 bytes need two
// chunks, and the listener gets them as one string.
TEST_F(DeviceReportsTest, UnclaimedBulkDataIsTheReadersLog)
{
    start(2);
    LogCapture log;
    std::string heard;
    int key = 0;
    // The address of `key` identifies the listener; removing it takes the same address.
    handler->bulkDataLog().addLogReceivedCallback(&key, [&](const std::string& text) { heard = text; });
    const QByteArray text = QByteArray(100, 'L');
    simulator.pushBulkLog(text);
    ASSERT_TRUE(wait_for([&] { return heard.size() == 100; }));
    EXPECT_EQ(log.qt_count(QtInfoMsg, std::string(DeviceLog) + text.toStdString()), 1);
}

TEST_F(DeviceReportsTest, BulkLogChunkBoundaries)
{
    auto& bulkLog = handler->bulkDataLog();
    using Result = request::RequestReport::ProcessingResult;
    struct Case
    {
        quint32 offset;
        quint32 total;
        qint32 state;
        std::size_t heard;   // bytes handed to listeners when complete
    };
    // A chunk at 48 of 60 ends the text with 60 - 48 = 12 bytes. An offset beyond the total, 60 of
    // 50, also ends it and yields the full 52 bytes. At 0 of 100 only 52 bytes are in, so
    // listeners hear nothing yet.
    for (const auto& c : {Case{0, 10, Result::Finished, 10}, Case{48, 60, Result::Finished, 12},
                          Case{60, 50, Result::Finished, 52}, Case{0, 100, Result::AwaitMoreReplies, 0}}) {
        // The last case leaves its text unfinished, and a leftover of that kind would be put in
        // front of the next text.
        bulkLog.clearState();
        std::size_t heard = 0;
        int key = 0;
        bulkLog.addLogReceivedCallback(&key, [&](const std::string& text) { heard = text.size(); });
        EXPECT_EQ(bulkLog.processIncomingReply(bulkChunk(c.offset, c.total, 'z')).state, c.state);
        EXPECT_EQ(heard, c.heard);
        // The listener refers to this pass's `heard`, so it has to go before the pass ends.
        bulkLog.removeLogReceivedCallback(&key);
    }
}

// Mends: reader-announced lengths cannot grow buffers without bound, a chunk
// at offset 0 starts afresh and a state reset forgets half-received texts.
TEST_F(DeviceReportsTest, ReaderTextsAreBounded)
{
    auto& bulkLog = handler->bulkDataLog();
    auto& diagnostics = handler->diagnostics();
    LogCapture log;
    // A text that announces 4 GiB: after 1 MiB it is dropped with one warning.
    const quint32 huge = 0xFFFFFFFF;
    // Steps of 52 and 50 match what the two kinds of chunk carry. Both loops run past 1048576
    // bytes but stay far below the announced length, so neither text completes.
    for (quint32 offset = 0; offset < 1100 * 1024; offset += 52)
        bulkLog.processIncomingReply(bulkChunk(offset, huge, 'h'));
    for (quint32 offset = 0; offset < 1100 * 1024; offset += 50)
        diagnostics.processIncomingRequest(logChunk(offset, huge, 'd'));
    EXPECT_EQ(log.qt_count(QtWarningMsg, "Dropping a device log text longer than 1048576 bytes."), 1);
    EXPECT_EQ(log.qt_count(QtWarningMsg, "Dropping a device log line longer than 1048576 bytes."), 1);

    // The end of the oversized text logs nothing; the next text is whole.
    std::vector<std::string> heard;
    int key = 0;
    bulkLog.addLogReceivedCallback(&key, [&](const std::string& text) { heard.push_back(text); });
    // Ten bytes before the announced end, so this chunk closes the text that was dropped. It must
    // reach no listener and must not spoil the text that follows.
    bulkLog.processIncomingReply(bulkChunk(huge - 10, huge, 'h'));
    bulkLog.processIncomingReply(bulkChunk(0, 5, 'n'));
    EXPECT_EQ(heard, std::vector<std::string>{"nnnnn"});
    // The oversized line gets no closing chunk; here offset 0 alone has to end the dropping.
    diagnostics.processIncomingRequest(logChunk(0, 4, 'k'));
    EXPECT_EQ(log.qt_count(QtInfoMsg, std::string(DeviceLog) + "kkkk"), 1);
}

TEST_F(DeviceReportsTest, OffsetZeroAndStateResetStartFresh)
{
    auto& bulkLog = handler->bulkDataLog();
    auto& diagnostics = handler->diagnostics();
    std::vector<std::string> heard;
    int key = 0;
    bulkLog.addLogReceivedCallback(&key, [&](const std::string& text) { heard.push_back(text); });

    // An unfinished text is dropped by a new one at offset 0.
    bulkLog.processIncomingReply(bulkChunk(0, 104, 'A'));
    // Had the unfinished text been kept, its 52 'A's would come before "BBB".
    bulkLog.processIncomingReply(bulkChunk(0, 3, 'B'));
    // An unfinished text is dropped by a state reset.
    bulkLog.processIncomingReply(bulkChunk(0, 104, 'C'));
    diagnostics.processIncomingRequest(logChunk(0, 100, 'D'));
    bool cleared = false;
    // The reset reports its end through the callback, possibly later, so the next chunk waits for
    // it.
    handler->clearState([&] { cleared = true; });
    ASSERT_TRUE(wait_for([&] { return cleared; }));
    // Offset 52 of 104 completes a text by itself. Only the 52 'E's may come out; with the earlier
    // half still stored, 52 'C's would precede them.
    bulkLog.processIncomingReply(bulkChunk(52, 104, 'E'));
    EXPECT_EQ(heard, (std::vector<std::string>{"BBB", std::string(52, 'E')}));

    std::vector<std::string> lines;
    int owner = 0;
    diagnostics.addDiagnosticsReceivedCallback(&owner, [&](quint8, const std::string& text) { lines.push_back(text); });
    // The same check for log lines: the 'D's sent before the reset must not appear ahead of the 50
    // 'F's.
    diagnostics.processIncomingRequest(logChunk(50, 100, 'F'));
    EXPECT_EQ(lines, std::vector<std::string>{std::string(50, 'F')});
}

TEST_F(DeviceReportsTest, InterleavedLinesStayApart)
{
    auto& diagnostics = handler->diagnostics();
    std::vector<std::string> lines;
    int owner = 0;
    diagnostics.addDiagnosticsReceivedCallback(&owner, [&](quint8, const std::string& text) { lines.push_back(text); });
    // 0x0080 and 0x0081 differ only in the low seven bits, the message number, and so belong to
    // one line; 0x0100 and 0x0101 form the other. If the chunks were joined by arrival alone, 'a'
    // and 'b' would mix.
    EXPECT_EQ(diagnostics.processIncomingRequest(logChunk(0, 60, 'a', 0x0080)), 0);
    EXPECT_EQ(diagnostics.processIncomingRequest(logChunk(0, 60, 'b', 0x0100)), 0);
    EXPECT_EQ(diagnostics.processIncomingRequest(logChunk(50, 60, 'a', 0x0081)), 1);
    EXPECT_EQ(diagnostics.processIncomingRequest(logChunk(50, 60, 'b', 0x0101)), 1);
    // Each line has 50 bytes from its first chunk and 10 from its second, and the lines are
    // reported in the order they were completed.
    EXPECT_EQ(lines, (std::vector<std::string>{std::string(60, 'a'), std::string(60, 'b')}));
}

} // namespace
} // namespace orv::test::orvane
