/*
 * Checks how an image for the network module is written through the bootloader: one announcement
 * with address and size, then the data in blocks of 52 bytes. The size is first rounded up to
 * whole kilobytes, which sets the number of blocks and the 0xFF padding. The simulated reader
 * answers the announcement, and the fixture records each progress pair. A refused announcement or
 * block must end the write with a single result.
 */
#include "handlerfixture.h"

#include "devicedrivers/orvane/hid/report/request/bootloaderespflash.h"

#include <numeric>
#include <utility>
#include <vector>

namespace orv::test::orvane {
namespace {

using request::BootloaderEspFlash;

std::vector<char> espFlashImage(std::size_t size)
{
    std::vector<char> bytes(size);
    // Counts up from 3 and wraps around, so neighbouring bytes differ and a shifted block would
    // show.
    std::iota(bytes.begin(), bytes.end(), char(3));
    return bytes;
}

TEST(EspFlashGeometryTest, TargetSizeIsWholeKilobytesInBlocksOf52)
{
    struct Case
    {
        unsigned long size;
        unsigned long target;
        int blocks;
    };
    // Blocks are counted on the rounded size: 1000 becomes 1024, and 1024 / 52 rounds up to 20.
    // 1040 bytes would fit 20 blocks exactly, but they become 2048 and so take 40. 13312 is both
    // 13 * 1024 and 256 * 52, so nothing is rounded.
    for (const auto& c : {Case{0, 0, 0}, Case{1000, 1024, 20}, Case{1040, 2048, 40}, Case{2000, 2048, 40},
                          Case{13312, 13312, 256}}) {
        SCOPED_TRACE(c.size);
        EXPECT_EQ(BootloaderEspFlash::flashTargetSize(c.size), c.target);
        EXPECT_EQ(BootloaderEspFlash::flashBlockCount(c.size), c.blocks);
    }
}

// A network module that answers every announcement.
class BootloaderEspFlashTest : public HandlerTest
{
protected:
    void SetUp() override
    {
        HandlerTest::SetUp();
        simulator.setSupportedReports(simulator.supportedReports() << REP_BOOTLOADER_FIRMWARE_ESP_FLASH_OUT);
        // The announcement needs this reply besides its acknowledgement; the frame's content is
        // left at its default.
        simulator.setReplyScript(REP_BOOTLOADER_FIRMWARE_ESP_FLASH_OUT, [](const sim::Frame&) {
            return std::vector<sim::Frame>{sim::Frame(REP_BOOTLOADER_FIRMWARE_ESP_FLASH_OUT)};
        });
        report = handler->requestHandler().registerReport<BootloaderEspFlash>(*handler);
        report->addFlashProgressChangedCallback(
            [this](unsigned int done, unsigned int total) { progress.emplace_back(done, total); });
        ASSERT_EQ(initialize(), 0);
        ASSERT_TRUE(wait_for([&] { return handler->awaitingReplyQueue().empty(); }));
        // Drops the frames of the initialization, so the tests count only their own.
        simulator.clearReceivedFrames();
    }

    std::shared_ptr<Outcome> write(std::size_t size)
    {
        auto outcome = std::make_shared<Outcome>();
        report->flash(espFlashImage(size), 0x10000, recordInto(outcome));
        EXPECT_TRUE(settled(outcome));
        // Whatever was queued goes out before the test looks at it.
        EXPECT_TRUE(wait_for([&] { return handler->awaitingReplyQueue().empty() && handler->sendQueueEmpty(); }));
        return outcome;
    }

    // The pairs from 0 up to and including `done`, so 20 of 20 gives 21 pairs.
    static std::vector<std::pair<unsigned, unsigned>> steps(unsigned done, unsigned total)
    {
        std::vector<std::pair<unsigned, unsigned>> values;
        for (unsigned i = 0; i <= done; ++i)
            values.emplace_back(i, total);
        return values;
    }

    std::shared_ptr<BootloaderEspFlash> report;
    std::vector<std::pair<unsigned, unsigned>> progress;
};

TEST_F(BootloaderEspFlashTest, ImageGoesOutInPaddedBlocksAfterTheAnnouncement)
{
    const auto outcome = write(1000);
    EXPECT_EQ(outcome->code, ReturnCode::Ok);
    EXPECT_EQ(outcome->calls, 1);
    EXPECT_EQ(progress, steps(20, 20));

    const auto announcements = simulator.receivedFrames(REP_BOOTLOADER_FIRMWARE_ESP_FLASH_OUT);
    ASSERT_EQ(announcements.size(), 1u);
    EXPECT_EQ(announcements[0].u32(2), 0x10000u);
    EXPECT_EQ(announcements[0].u32(6), 1024u);

    const auto blocks = simulator.receivedFrames(REP_BULK_DATA_INOUT);
    ASSERT_EQ(blocks.size(), 20u);
    const auto bytes = espFlashImage(1000);
    // Each block carries its offset and the rounded total. Block 19 starts at 19 * 52 = 988, which
    // leaves 1000 - 988 = 12 image bytes for it.
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        EXPECT_EQ(blocks[i].u32(2), i * 52) << "block " << i;
        EXPECT_EQ(blocks[i].u32(6), 1024u) << "block " << i;
    }
    // The last block: 12 image bytes, then 0xFF.
    for (std::size_t j = 0; j < 52; ++j)
        EXPECT_EQ(blocks[19].u8(10 + j), j < 12 ? quint8(bytes[988 + j]) : 0xFF) << "byte " << j;
}

TEST_F(BootloaderEspFlashTest, FailedBlockEndsTheWriteOnce)
{
    // Four blocks are acknowledged before the refusal, so progress stops at 4 of 20 and never
    // reaches the total.
    simulator.injectFault(sim::Fault::AckFailed, REP_BULK_DATA_INOUT, 1, 4);
    const auto outcome = write(1000);
    EXPECT_EQ(outcome->code, ReturnCode::Failed);
    EXPECT_EQ(outcome->calls, 1);
    EXPECT_EQ(progress, steps(4, 20));
}

TEST_F(BootloaderEspFlashTest, FailedAnnouncementSendsNoBlock)
{
    simulator.injectFault(sim::Fault::AckFailed, REP_BOOTLOADER_FIRMWARE_ESP_FLASH_OUT);
    const auto outcome = write(1000);
    EXPECT_EQ(outcome->code, ReturnCode::Failed);
    EXPECT_EQ(received(REP_BULK_DATA_INOUT), 0u);
    EXPECT_TRUE(progress.empty());
    // The queue runs again.
    ASSERT_TRUE(settled(requestStatus()));
}

// Clearing is an announcement without blocks. The call takes the size first, but the frame has the
// address at byte 2 and the size at byte 6; two different values make a swap visible.
TEST_F(BootloaderEspFlashTest, ClearingAnnouncesSizeAndAddress)
{
    auto outcome = std::make_shared<Outcome>();
    report->clearFlash(4096, 8192, recordInto(outcome));
    ASSERT_TRUE(settled(outcome));
    EXPECT_EQ(outcome->code, ReturnCode::Ok);
    const auto announcements = simulator.receivedFrames(REP_BOOTLOADER_FIRMWARE_ESP_FLASH_OUT);
    ASSERT_EQ(announcements.size(), 1u);
    EXPECT_EQ(announcements[0].u32(2), 8192u);
    EXPECT_EQ(announcements[0].u32(6), 4096u);
    EXPECT_EQ(received(REP_BULK_DATA_INOUT), 0u);
}

} // namespace
} // namespace orv::test::orvane
