/*
 * Checks firmware requests whose result is the reader's acknowledgement alone, with no reply to
 * wait for. The fixture first extends the simulated reader's list of supported reports, then
 * initializes the handler and lets its queue run empty, so each test starts from a quiet
 * connection. The tests then look at the bytes sent, at how a refusal is passed on and at which
 * requests count as supported.
 */
#include "handlerfixture.h"

#include "devicedrivers/orvane/hid/report/request/bootloaderflash.h"
#include "devicedrivers/orvane/hid/report/request/bootloaderlock.h"
#include "devicedrivers/orvane/hid/report/request/flash.h"
#include "devicedrivers/orvane/hid/report/request/flashpreparepartitionforreboot.h"

namespace orv::test::orvane {
namespace {

using request::BootloaderLock;
using request::FlashPreparePartitionForReboot;

// The firmware requests that only the reader's acknowledgement settles.
class AcknowledgedRequestsTest : public HandlerTest
{
protected:
    void SetUp() override
    {
        HandlerTest::SetUp();
        // Has to come before initialize(), so that the handler starts with the extended list.
        simulator.setSupportedReports(simulator.supportedReports() << REP_BOOTLOADER_FIRMWARE_LOCK_OUT
                                                                   << REP_FLASH_PREPARE_PARTITION_FOR_REBOOT_OUT);
        lock = registeredReport<BootloaderLock>(*handler);
        prepare = registeredReport<FlashPreparePartitionForReboot>(*handler);
        flash = registeredReport<request::Flash>(*handler);
        bootloaderFlash = registeredReport<request::BootloaderFlash>(*handler);
        ASSERT_EQ(initialize(), 0);
        // Nothing from the initialization may still await a reply when a test sends its request.
        ASSERT_TRUE(wait_for([&] { return handler->awaitingReplyQueue().empty(); }));
    }

    std::shared_ptr<BootloaderLock> lock;
    std::shared_ptr<FlashPreparePartitionForReboot> prepare;
    std::shared_ptr<request::Flash> flash;
    std::shared_ptr<request::BootloaderFlash> bootloaderFlash;
};

// The target is at byte 2 and the counter in bytes 3 to 6. The four bytes of 0x01020304 all
// differ, so a wrong byte order or offset would show, and byte 7 must stay 0.
TEST_F(AcknowledgedRequestsTest, PreparePartitionSendsTargetAndUpdateCounter)
{
    auto outcome = std::make_shared<Outcome>();
    prepare->preparePartitionForReboot(FLASH_TARGET_ESP, 0x01020304u, recordInto(outcome));
    ASSERT_TRUE(settled(outcome));
    EXPECT_EQ(outcome->code, ReturnCode::Ok);

    const auto frames = simulator.receivedFrames(REP_FLASH_PREPARE_PARTITION_FOR_REBOOT_OUT);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].u8(2), FLASH_TARGET_ESP);
    EXPECT_EQ(frames[0].u32(3), 0x01020304u);
    EXPECT_EQ(frames[0].u8(7), 0);
}

TEST_F(AcknowledgedRequestsTest, LockPassesTheAcknowledgementCodeOn)
{
    simulator.injectFault(sim::Fault::AckFailed, REP_BOOTLOADER_FIRMWARE_LOCK_OUT);
    auto outcome = std::make_shared<Outcome>();
    lock->lock(recordInto(outcome));
    ASSERT_TRUE(settled(outcome));
    EXPECT_EQ(outcome->code, ReturnCode::Failed);
    // One frame only: a refused lock is not sent again.
    EXPECT_EQ(received(REP_BOOTLOADER_FIRMWARE_LOCK_OUT), 1u);
}

// Being registered does not make a request supported, since all four are registered in SetUp().
TEST_F(AcknowledgedRequestsTest, SupportFollowsTheReadersList)
{
    EXPECT_TRUE(lock->supported());
    EXPECT_TRUE(prepare->supported());
    // The simulated reader lists neither transfer start request.
    EXPECT_FALSE(flash->supported());
    EXPECT_FALSE(bootloaderFlash->supported());
}

} // namespace
} // namespace orv::test::orvane
