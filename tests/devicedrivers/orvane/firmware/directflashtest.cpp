// The direct update path on a Pimrose over the fake HID back end: the main
// controller's image from firmware mode and from the bootloader, an update
// with nothing to flash, and a revision that changed after the transfer.
#include "directflashfixture.h"

namespace orv::test::orvane {
namespace {

namespace wire = sim::wire;

TEST_F(DirectFlashTest, ImageFromFirmwareModeIsInstalledAndTheReaderRunsIt)
{
    openDevice<devices::orvane::hid::device::PimroseDevice>();
    const auto image = directStmImage(1000);
    const quint32 blocks = (1000 + 55) / 48;

    const auto run = execute({image, std::nullopt});

    ASSERT_TRUE(ended(run));
    EXPECT_EQ(run->completions, 1);
    EXPECT_EQ(run->error, FwError::NoError);
    EXPECT_EQ(stepTypes(), (std::vector<StepType>{StepType::Preparation, StepType::DataTransfer,
                                                  StepType::FurtherPreparation, StepType::InitDevice}));
    // The transfer step carries the block progress, up to the last block.
    const auto lastTransfer = std::find_if(steps.rbegin(), steps.rend(),
                                           [](const StepStatus& s) { return s.type == StepType::DataTransfer; });
    ASSERT_NE(lastTransfer, steps.rend());
    EXPECT_EQ(lastTransfer->progress, (FwProgress{blocks, blocks}));
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.front(), (FwProgress{0, blocks}));
    EXPECT_EQ(progress.back(), (FwProgress{blocks, blocks}));

    // Into the bootloader, back, and the two closing reboots.
    EXPECT_EQ(reader.reboots(), 4);
    EXPECT_EQ(simulator().mode(), sim::ReaderMode::Firmware);
    EXPECT_EQ(simulator().confirmedTransfers(), 1);
    const QByteArray installed = simulator().installedImage();
    EXPECT_EQ(installed.left(1000), QByteArray(reinterpret_cast<const char*>(image.content.data()), 1000));
    EXPECT_EQ(installed.size(), qsizetype(blocks * 48));
    EXPECT_EQ(simulator().info().versions.stm, DirectImageVersion);
    EXPECT_TRUE(device->isOpen());
    // A Pimrose has no LED bar report: nothing went out for it.
    EXPECT_TRUE(simulator().receivedFrames(wire::LedBarEffects).empty());
    EXPECT_EQ(infoLines("Previous (STM32F411CE) and current (STM32F411CE) revision"), 1);
    EXPECT_EQ(infoLines("Firmware update finished in "), 1);
    EXPECT_TRUE(pathFailureLines().empty());
}

TEST_F(DirectFlashTest, ReaderInItsBootloaderSkipsPreparationAndTheFirstReboot)
{
    simulator().reboot(); // the reader already runs its bootloader
    openDevice<devices::orvane::hid::device::PimroseDevice>();
    ASSERT_EQ(simulator().mode(), sim::ReaderMode::Bootloader);

    const auto run = execute({directStmImage(100), std::nullopt});

    ASSERT_TRUE(ended(run));
    EXPECT_EQ(run->error, FwError::NoError);
    EXPECT_EQ(stepTypes(), (std::vector<StepType>{StepType::DataTransfer, StepType::FurtherPreparation,
                                                  StepType::InitDevice}));
    EXPECT_EQ(reader.reboots(), 3);
    EXPECT_EQ(simulator().confirmedTransfers(), 1);
    EXPECT_EQ(simulator().mode(), sim::ReaderMode::Firmware);
}

TEST_F(DirectFlashTest, NothingToFlashStillRunsTheWholeEnding)
{
    openDevice<devices::orvane::hid::device::PimroseDevice>();

    const auto run = execute({});

    ASSERT_TRUE(ended(run));
    EXPECT_EQ(run->completions, 1);
    EXPECT_EQ(run->error, FwError::NoError);
    EXPECT_EQ(stepTypes(), std::vector<StepType>{StepType::InitDevice});
    EXPECT_EQ(reader.reboots(), 2);
    EXPECT_EQ(simulator().confirmedTransfers(), 0);
    EXPECT_TRUE(progress.empty());
    EXPECT_EQ(infoLines("Firmware update finished in "), 1);
}

TEST_F(DirectFlashTest, ChangedRevisionHandsTheCompletionToTheRepeatedRun)
{
    simulator().setRevisionChange(sim::RevisionChange::ChangedOnce);
    openDevice<devices::orvane::hid::device::PimroseDevice>();

    const auto run = execute({directStmImage(200), std::nullopt}, false, true);

    ASSERT_TRUE(ended(run));
    EXPECT_EQ(run->repeats, 1);
    EXPECT_EQ(run->completions, 0);
    ASSERT_TRUE(run->handedOver.has_value());
    // This run ends at the revision check: no closing reboots, no result.
    EXPECT_EQ(reader.reboots(), 2);
    EXPECT_EQ(infoLines("Previous (STM32F411CE) and current (STM32F411CE+) revision"), 1);
    EXPECT_EQ(infoLines("Firmware update finished"), 0);
    EXPECT_TRUE(pathFailureLines().empty());

    // The repeated run, here simply the completion handed over, ends the update once.
    (*run->handedOver)(FwError::NoError);
    EXPECT_EQ(run->completions, 1);
}

TEST_F(DirectFlashTest, ChangedRevisionWithoutARepeatedRunFails)
{
    simulator().setRevisionChange(sim::RevisionChange::ChangedOnce);
    openDevice<devices::orvane::hid::device::PimroseDevice>();

    const auto run = execute({directStmImage(200), std::nullopt});

    ASSERT_TRUE(ended(run));
    EXPECT_EQ(run->completions, 1);
    EXPECT_EQ(run->error, FwError::RebootToBootloaderFailed);
    EXPECT_EQ(pathFailureLines(), std::vector<std::string>{"Flashing failed with error 7"});
    EXPECT_EQ(reader.reboots(), 2);
}

TEST_F(DirectFlashTest, PathGoneBeforeTheReaderAnswersDoesNothing)
{
    openDevice<devices::orvane::hid::device::PimroseDevice>();
    const auto run = execute({directStmImage(500), std::nullopt});
    ASSERT_TRUE(wait_for([&] { return reader.reboots() == 1; }));

    path.reset();

    // The reboot, the reconnect and every later answer find the path gone.
    settle_quietly(400ms);
    EXPECT_EQ(run->completions, 0);
    EXPECT_TRUE(simulator().receivedFrames(wire::BootloaderStart).empty());
}

} // namespace
} // namespace orv::test::orvane
