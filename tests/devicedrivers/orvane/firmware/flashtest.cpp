/*
 * Checks the transfer of an image into a flash location, from the start frame to the checksum that
 * confirms it. The simulated reader answers the start request and later serves a three-slot flash
 * map whose slot 1 carries reportedCrc. A test sets that value before it calls transfer(), which
 * sends to slot 1 and waits for the outcome. The refusal tests call flash() directly and check
 * that the outcome is there when the call returns and that no start frame has gone out.
 */
#include "handlerfixture.h"

#include <fmt/format.h>

#include "devicedrivers/orvane/hid/report/request/flash.h"
#include "devicedrivers/orvane/hid/report/request/flashblob.h"
#include "devicedrivers/orvane/hid/report/request/flashlocations.h"

#include <numeric>
#include <vector>

namespace orv::test::orvane {
namespace {

using request::Flash;
using request::FlashBlob;
using request::FlashLocations;

std::vector<char> flashImage(std::size_t size)
{
    std::vector<char> bytes(size);
    // Counts up from 7, so 100 bytes run from 7 to 106 and none equals the 0xFF of erased flash.
    std::iota(bytes.begin(), bytes.end(), char(7));
    return bytes;
}

// The location as the reader holds it after a transfer: blob, then erased bytes.
QByteArray locationBytes(std::size_t imageSize, quint32 totalSize)
{
    QByteArray bytes;
    for (const auto& block : FlashBlob::fromImage(flashImage(imageSize)).blocks)
        bytes.append(block.data(), qsizetype(block.size()));
    // The fill is whatever the blob leaves free: for an image of 100 bytes the blob takes 144, so
    // a location of 4096 gets 3952 erased bytes and one of 144 gets none. The total must not be
    // smaller than the blob.
    bytes.append(QByteArray(qsizetype(totalSize) - bytes.size(), char(0xFF)));
    return bytes;
}

TEST(LocationCrcTest, WordsAreFedMostSignificantByteFirst)
{
    // Fixed values pin the algorithm itself; the transfer tests compute their expected checksum
    // with locationCrc and would not notice a change in it. The second input, 5 bytes long, covers
    // a length that is no multiple of a 4-byte word.
    EXPECT_EQ(Flash::locationCrc(QByteArray("\x01\x02\x03\x04", 4)), 0x1DABE74Fu);
    EXPECT_EQ(Flash::locationCrc(QByteArray("\x01\x02\x03\x04\x05", 5)), 0xC1FE79C8u);
}

// A reader with two partitions that answers the start request and reports
// `reportedCrc` for slot 1 of its flash map.
class FlashTest : public HandlerTest
{
protected:
    void SetUp() override
    {
        HandlerTest::SetUp();
        simulator.setSupportedReports(simulator.supportedReports() << REP_FLASH_OUT << REP_FLASH_LOCATION_DATA_IN);
        simulator.setReplyScript(REP_FLASH_OUT,
                                 [](const sim::Frame&) { return std::vector<sim::Frame>{sim::Frame(REP_FLASH_OUT)}; });
        // The script reads reportedCrc when the request arrives, not when it is installed, so a
        // test can still set it after SetUp.
        simulator.setReplyScript(REP_FLASH_LOCATION_DATA_IN, [this](const sim::Frame&) {
            std::vector<sim::Frame> pages;
            for (std::uint8_t slot = 0; slot < 3; ++slot) {
                sim::Frame page(REP_FLASH_LOCATION_DATA_IN);
                page.setU8(2, slot);
                page.setU8(3, 3);
                page.setU8(4, slot);
                // Slots other than 1 report 0, so a transfer that looked up the wrong slot would
                // not find the expected checksum.
                page.setU32(46, slot == 1 ? reportedCrc : 0);
                pages.push_back(page);
            }
            return pages;
        });
        report = registeredReport<Flash>(*handler);
        report->addFlashProgressChangedCallback([this](int current, int total) { progress.push_back({current, total}); });
        ASSERT_EQ(initialize(), 0);
        // Start-up traffic has to be over before a test counts frames or starts a transfer.
        ASSERT_TRUE(wait_for([&] { return handler->awaitingReplyQueue().empty(); }));
    }

    std::shared_ptr<Outcome> transfer(std::size_t size, quint32 totalSize)
    {
        Flash::FlashConfig config;
        // Has to stay the slot for which the reply script reports reportedCrc.
        config.slot_index = 1;
        config.totalSize = totalSize;
        config.erase_first = true;
        auto outcome = std::make_shared<Outcome>();
        report->flash(flashImage(size), config, recordInto(outcome));
        EXPECT_TRUE(settled(outcome));
        return outcome;
    }

    std::shared_ptr<Flash> report;
    std::vector<std::pair<int, int>> progress;
    quint32 reportedCrc = 0;
};

TEST_F(FlashTest, LocationCrcConfirmsTheTransfer)
{
    struct Case
    {
        std::size_t imageSize;
        quint32 totalSize;
    };
    // Padded with erased bytes, and a blob that fills the location exactly.
    for (const auto& c : {Case{100, 4096}, Case{100, 144}}) {
        SCOPED_TRACE(c.totalSize);
        progress.clear();
        // Set before the transfer, as the reader's answer is built from it while transfer() is
        // still waiting.
        reportedCrc = Flash::locationCrc(locationBytes(c.imageSize, c.totalSize));
        const auto outcome = transfer(c.imageSize, c.totalSize);
        EXPECT_EQ(outcome->code, ReturnCode::Ok);
        // Progress starts with a report of 0 before anything counts as done and ends at the total.
        // Both location sizes give 3 steps, since the erased remainder is checksummed but not
        // sent.
        EXPECT_EQ(progress, (std::vector<std::pair<int, int>>{{0, 3}, {1, 3}, {2, 3}, {3, 3}}));
    }
    const auto starts = simulator.receivedFrames(REP_FLASH_OUT);
    ASSERT_FALSE(starts.empty());
    EXPECT_EQ(starts.back().u8(2), 1);
    EXPECT_EQ(starts.back().u8(8), 1) << "erase first";
}

TEST_F(FlashTest, StartFrameCarriesTheLocationSettings)
{
    Flash::FlashConfig config{2, 4096, 0x1000, true, true};
    auto outcome = std::make_shared<Outcome>();
    report->flash(flashImage(10), config, recordInto(outcome));
    // The result code is left open here: slot 2 reports a checksum of 0, and this test is about
    // the start frame alone.
    ASSERT_TRUE(settled(outcome));
    ASSERT_EQ(received(REP_FLASH_OUT), 1u);
    const auto start = simulator.receivedFrames(REP_FLASH_OUT).front();
    // Byte 2 is the slot, bytes 3 to 6 hold 0x1000 with the lowest byte first (00 10 00 00), and
    // the two flags follow, erase first being byte 8.
    const std::vector<quint8> expected = {0x90, 0x00, 0x02, 0x00, 0x10, 0x00, 0x00, 0x01, 0x01};
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(start.u8(i), expected[i]) << "byte " << i;
    // Unused bytes must be zero up to the end of the frame.
    for (std::size_t i = expected.size(); i < 62; ++i)
        EXPECT_EQ(start.u8(i), 0) << "byte " << i;
}

TEST_F(FlashTest, BlobLargerThanTheLocationIsRefusedBeforeSending)
{
    auto outcome = std::make_shared<Outcome>();
    Flash::FlashConfig config;
    // Less than the 144 bytes that the blob of a 100-byte image needs.
    config.totalSize = 96;
    report->flash(flashImage(100), config, recordInto(outcome));
    // Checked without waiting, so the refusal has to come from within flash() itself.
    EXPECT_EQ(outcome->calls, 1);
    EXPECT_EQ(outcome->code, ReturnCode::ReportError);
    EXPECT_EQ(received(REP_FLASH_OUT), 0u);
}

// The location size comes from the reader's flash map; a huge one must not
// make the host allocate and checksum gigabytes.
TEST_F(FlashTest, LocationAboveTheLimitIsRefusedBeforeAnythingIsSent)
{
    // The limit is 67108864 bytes, so 67108865 is the smallest size refused; the other value is
    // the largest the field can hold.
    for (const quint32 totalSize : {Flash::MAX_LOCATION_SIZE + 1, quint32(0xFFFFFFFFu)}) {
        SCOPED_TRACE(totalSize);
        // Created anew for each size, so the count of one message below belongs to this pass.
        LogCapture logs;
        progress.clear();
        Flash::FlashConfig config;
        config.slot_index = 1;
        config.totalSize = totalSize;
        auto outcome = std::make_shared<Outcome>();
        report->flash(flashImage(100), config, recordInto(outcome));
        // Settled within the call, without waiting on the reader.
        EXPECT_EQ(outcome->calls, 1);
        EXPECT_EQ(outcome->code, ReturnCode::ReportError);
        EXPECT_FALSE(outcome->result.has_value());
        EXPECT_EQ(outcome->requestId, 0u);
        EXPECT_TRUE(progress.empty());
        EXPECT_EQ(logs.qt_count(QtCriticalMsg, fmt::format("Flash report failed with an error: totalSize({}) "
                                                           "exceeds limit(67108864)", totalSize)),
                  1);
    }
    EXPECT_EQ(received(REP_FLASH_OUT), 0u);
    EXPECT_EQ(received(REP_BULK_DATA_INOUT), 0u);

    // The send queue was never suspended: the next request is answered.
    const auto status = requestStatus();
    ASSERT_TRUE(settled(status));
    EXPECT_EQ(status->code, ReturnCode::Ok);
    // A normal transfer after the refusals shows that they left no half-started state in the
    // report.
    reportedCrc = Flash::locationCrc(locationBytes(100, 4096));
    EXPECT_EQ(transfer(100, 4096)->code, ReturnCode::Ok);
}

TEST_F(FlashTest, CrcMismatchFailsWithTheDeviceError)
{
    reportedCrc = 0x12345678;
    const auto outcome = transfer(100, 4096);
    EXPECT_EQ(outcome->code, ReturnCode::ReportError);
    EXPECT_TRUE(pump->errors().contains(0x8006));
    // The flash map is asked for once; a wrong checksum ends the transfer without a second look.
    EXPECT_EQ(received(REP_FLASH_LOCATION_DATA_IN), 1u);
}

} // namespace
} // namespace orv::test::orvane
