#include "handlerfixture.h"

#include "devicedrivers/orvane/hid/report/request/bootloaderflash.h"
#include "devicedrivers/orvane/hid/report/request/flashblob.h"

#include <QtEndian>

#include <numeric>
#include <utility>
#include <vector>

namespace orv::test::orvane {
namespace {

using request::BootloaderFlash;
using request::FlashBlob;

std::vector<char> bootloaderImage(std::size_t size)
{
    std::vector<char> bytes(size);
    std::iota(bytes.begin(), bytes.end(), char(1));
    return bytes;
}

QByteArray blobBytes(const FlashBlob& blob)
{
    QByteArray bytes;
    for (const auto& block : blob.blocks)
        bytes.append(block.data(), qsizetype(block.size()));
    return bytes;
}

TEST(FlashBlobTest, ImageFillAndTrailerFillWholeBlocks)
{
    struct Case
    {
        std::size_t size;
        std::size_t blocks;
    };
    for (const auto& c : {Case{0, 1}, Case{40, 1}, Case{41, 2}, Case{48, 2}, Case{100, 3}}) {
        SCOPED_TRACE(c.size);
        const auto bytes = bootloaderImage(c.size);
        const FlashBlob blob = FlashBlob::fromImage(bytes);
        ASSERT_EQ(blob.blocks.size(), c.blocks);
        EXPECT_EQ(FlashBlob::blockCount(c.size), c.blocks);
        const QByteArray all = blobBytes(blob);
        EXPECT_EQ(all.left(qsizetype(c.size)), QByteArray(bytes.data(), qsizetype(bytes.size())));
        for (qsizetype i = qsizetype(c.size); i < all.size() - 8; ++i)
            ASSERT_EQ(quint8(all.at(i)), 0xFF) << "fill byte " << i;
        EXPECT_EQ(qFromLittleEndian<quint32>(all.constData() + all.size() - 8), 0xBABABABAu);
        EXPECT_EQ(FlashBlob::wordSum(blob.blocks), 0u);
        EXPECT_EQ(blob.expectedChecksum, 0u);
    }
}

// A bootloader that answers the start request and reports `checksum`.
class BootloaderFlashTest : public HandlerTest
{
protected:
    void SetUp() override
    {
        HandlerTest::SetUp();
        simulator.setSupportedReports(simulator.supportedReports() << REP_BOOTLOADER_FIRMWARE_FLASH_OUT
                                                                   << REP_BOOTLOADER_FIRMWARE_CHECKSUM_IN);
        simulator.setDataField(DD_FIRMWARE_VERSION, sim::DataField::text("firmware", "Bootloader v1.2.0"));
        simulator.setReplyScript(REP_BOOTLOADER_FIRMWARE_FLASH_OUT, [](const sim::Frame&) {
            return std::vector<sim::Frame>{sim::Frame(REP_BOOTLOADER_FIRMWARE_FLASH_OUT)};
        });
        simulator.setReplyScript(REP_BOOTLOADER_FIRMWARE_CHECKSUM_IN, [this](const sim::Frame&) {
            sim::Frame reply(REP_BOOTLOADER_FIRMWARE_CHECKSUM_IN);
            reply.setU32(2, reportedChecksum);
            return std::vector<sim::Frame>{reply};
        });
        report = registeredReport<BootloaderFlash>(*handler);
        report->addFlashProgressChangedCallback(
            [this](unsigned int current, unsigned int total) { progress.emplace_back(current, total); });
        ASSERT_EQ(initialize(), 0);
        ASSERT_TRUE(wait_for([&] { return handler->awaitingReplyQueue().empty(); }));
    }

    std::shared_ptr<Outcome> transfer(std::size_t size)
    {
        auto outcome = std::make_shared<Outcome>();
        report->flash(bootloaderImage(size), recordInto(outcome));
        EXPECT_TRUE(settled(outcome));
        return outcome;
    }

    static std::vector<std::pair<unsigned, unsigned>> steps(unsigned done, unsigned total)
    {
        std::vector<std::pair<unsigned, unsigned>> values;
        for (unsigned i = 0; i <= done; ++i)
            values.emplace_back(i, total);
        return values;
    }

    std::shared_ptr<BootloaderFlash> report;
    std::vector<std::pair<unsigned, unsigned>> progress;
    quint32 reportedChecksum = 0;
};

TEST_F(BootloaderFlashTest, BlocksReachTheBootloaderAndItsChecksumConfirmsThem)
{
    const auto outcome = transfer(100);
    EXPECT_EQ(outcome->code, ReturnCode::Ok);
    EXPECT_EQ(progress, steps(3, 3));

    const auto starts = simulator.receivedFrames(REP_BOOTLOADER_FIRMWARE_FLASH_OUT);
    ASSERT_EQ(starts.size(), 1u);
    const QByteArray received = simulator.receivedBulkData(starts.front().requestInfo());
    EXPECT_EQ(received, blobBytes(FlashBlob::fromImage(bootloaderImage(100))));
    EXPECT_EQ(outcome->calls, 1);
}

TEST_F(BootloaderFlashTest, WrongChecksumFailsWithTheDeviceError)
{
    reportedChecksum = 5;
    const auto outcome = transfer(10);
    EXPECT_EQ(outcome->code, ReturnCode::ReportError);
    EXPECT_EQ(std::any_cast<unsigned int>(outcome->result), 5u);
    EXPECT_TRUE(pump->errors().contains(0x8006));
}

TEST_F(BootloaderFlashTest, FailedBlockEndsTheTransferOnce)
{
    simulator.injectFault(sim::Fault::AckFailed, REP_BULK_DATA_INOUT, 1, 1);
    const auto outcome = transfer(200);
    EXPECT_EQ(outcome->code, ReturnCode::Failed);
    // Let the rest of the queued frames and the checksum answer through.
    ASSERT_TRUE(wait_for([&] { return received(REP_BOOTLOADER_FIRMWARE_CHECKSUM_IN) == 1; }));
    ASSERT_TRUE(wait_for([&] { return handler->awaitingReplyQueue().empty(); }));
    EXPECT_EQ(outcome->calls, 1);
    EXPECT_EQ(progress, steps(1, 5));
}

TEST_F(BootloaderFlashTest, SilentBootloaderStartNeedsNoReply)
{
    simulator.setDataField(DD_FIRMWARE_VERSION, sim::DataField::text("firmware", "Bootloader v1.1.4"));
    simulator.setReplyScript(REP_BOOTLOADER_FIRMWARE_FLASH_OUT, [](const sim::Frame&) { return std::vector<sim::Frame>{}; });
    const auto outcome = transfer(10);
    EXPECT_EQ(outcome->code, ReturnCode::Ok);
}

TEST_F(BootloaderFlashTest, MissingFileFailsAtOnce)
{
    auto outcome = std::make_shared<Outcome>();
    report->flash(std::string("/dev/null/firmware.bin"), recordInto(outcome));
    EXPECT_EQ(outcome->calls, 1);
    EXPECT_EQ(outcome->code, ReturnCode::ReportError);
    EXPECT_EQ(received(REP_BOOTLOADER_FIRMWARE_FLASH_OUT), 0u);
}

} // namespace
} // namespace orv::test::orvane
