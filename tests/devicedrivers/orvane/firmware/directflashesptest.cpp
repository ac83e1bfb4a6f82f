// The direct update path on a reader with a network module and an LED bar:
// the LED bar follows the combined progress, the module's flash is cleared
// first when forced, its files go in last first, each after its own boot
// wait, and the progress counts the blocks of both controllers.
#include "directflashfixture.h"

namespace orv::test::orvane {
namespace {

namespace wire = sim::wire;

// One LED bar report as the reader received it.
struct DirectLedBarFrame
{
    quint8 effect = 0;
    QByteArray colour;
    quint8 level = 0;
    quint8 flags = 0;
    quint32 durationMs = 0;
};

class DirectFlashEspTest : public DirectFlashTest
{
public:
    DirectFlashEspTest() { simulator().setSupportedReports(sim::ReaderSimulator::espFirmwareReports()); }

    std::vector<DirectLedBarFrame> ledBarFrames() const
    {
        std::vector<DirectLedBarFrame> frames;
        for (const auto& frame : simulator().receivedFrames(wire::LedBarEffects))
            frames.push_back({frame.u8(2), frame.bytes(3, 3), frame.u8(6), frame.u8(7), frame.u32(8)});
        return frames;
    }

    static fw::FwUpdate::ESPUpdate espUpdate()
    {
        fw::FwUpdate::ESPUpdate update;
        update.revision = "ESP32S3";
        update.files = {directEspFile("a.bin", 700, 0x10000, 11), directEspFile("b.bin", 1500, 0x20000, 22),
                        directEspFile("c.bin", 100, 0x30000, 33)};
        return update;
    }
};

QByteArray directEspBytes(const fw::FwUpdate::ESPUpdateFile& file)
{
    return QByteArray(reinterpret_cast<const char*>(file.content.data()), qsizetype(file.content.size()));
}

TEST_F(DirectFlashEspTest, ModuleFilesFollowTheImageLastFirstAfterAForcedClear)
{
    openDevice<EspTestDevice>(true);
    const auto esp = espUpdate();
    const quint32 stmBlocks = (300 + 55) / 48;
    const quint32 espBlocks = 20 + 40 + 20; // 1024, 2048 and 1024 bytes in 52-byte blocks
    const quint32 total = stmBlocks + espBlocks;

    const auto run = execute({directStmImage(300), esp}, true);

    ASSERT_TRUE(ended(run));
    EXPECT_EQ(run->completions, 1);
    EXPECT_EQ(run->error, FwError::NoError);
    // The clear of the whole region first, then the files, last first.
    EXPECT_EQ(simulator().espAnnouncements(),
              (std::vector<sim::EspRegion>{{0, fw::FwUpdate::ESPUpdate::DEFAULT_MAX_FLASH_SIZE},
                                           {0x30000, 1024},
                                           {0x20000, 2048},
                                           {0x10000, 1024}}));
    for (const auto& file : esp.files) {
        SCOPED_TRACE(file.file);
        EXPECT_EQ(simulator().espFlash(file.address, quint32(file.content.size())), directEspBytes(file));
    }
    // Each announcement after a status request of its own.
    bool statusSinceLast = false;
    for (const auto& frame : simulator().receivedFrames()) {
        if (frame.reportId() == wire::Status)
            statusSinceLast = true;
        if (frame.reportId() == wire::EspFlash) {
            EXPECT_TRUE(statusSinceLast);
            statusSinceLast = false;
        }
    }
    EXPECT_EQ(stepTypes(),
              (std::vector<StepType>{StepType::Preparation, StepType::DataTransfer, StepType::FurtherPreparation,
                                     StepType::SecondDataTransfer, StepType::InitDevice}));

    // The combined progress runs over the blocks of both, without a step back.
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.back(), (FwProgress{total, total}));
    for (std::size_t i = 1; i < progress.size(); ++i) {
        EXPECT_EQ(progress[i].total, total);
        EXPECT_GE(progress[i].current, progress[i - 1].current) << i;
    }
    EXPECT_NE(std::find(progress.begin(), progress.end(), FwProgress{stmBlocks + 20, total}), progress.end());
}

TEST_F(DirectFlashEspTest, LedBarShowsOnlyChangedOrForcedLevels)
{
    openDevice<EspTestDevice>(true);
    const quint32 stmBlocks = (300 + 55) / 48;
    const quint32 total = stmBlocks + 80;

    const auto run = execute({directStmImage(300), espUpdate()});

    ASSERT_TRUE(ended(run));
    ASSERT_EQ(run->error, FwError::NoError);
    const auto frames = ledBarFrames();
    ASSERT_GE(frames.size(), 2u);
    for (const auto& frame : frames) {
        EXPECT_EQ(frame.effect, 1);
        EXPECT_EQ(frame.colour, QByteArray("\xFF\xF2\x00", 3));
        EXPECT_EQ(frame.flags, 0x16);
        // Only a finished progress stays without time limit.
        EXPECT_EQ(frame.durationMs, frame.level == 255 ? 0u : 60000u) << int(frame.level);
    }
    // The bootloader has no LED bar: the first report is the forced one
    // after the image, at the image's share of the blocks.
    EXPECT_EQ(frames.front().level, quint8(stmBlocks * 255 / total));
    // Then one report per changed level while the module's files go in
    // (reports queued together go out newest first), and the forced full
    // bar last of all.
    std::vector<quint8> changes;
    quint8 last = frames.front().level;
    for (const auto& p : progress) {
        const auto level = quint8(p.current * 255 / p.total);
        if (p.current >= stmBlocks && level != last) {
            changes.push_back(level);
            last = level;
        }
    }
    ASSERT_EQ(frames.size(), changes.size() + 2);
    std::vector<quint8> sent;
    for (std::size_t i = 1; i + 1 < frames.size(); ++i)
        sent.push_back(frames[i].level);
    std::sort(sent.begin(), sent.end());
    EXPECT_EQ(sent, changes);
    EXPECT_EQ(frames.back().level, 255);
    EXPECT_EQ(frames.back().durationMs, 0u);
}

TEST_F(DirectFlashEspTest, NothingToFlashShowsTheFullBarOnce)
{
    openDevice<EspTestDevice>(true);

    const auto run = execute({std::nullopt, fw::FwUpdate::ESPUpdate{}});

    ASSERT_TRUE(ended(run));
    EXPECT_EQ(run->error, FwError::NoError);
    EXPECT_TRUE(simulator().espAnnouncements().empty());
    const auto frames = ledBarFrames();
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames.front().level, 255);
    EXPECT_EQ(frames.front().durationMs, 0u);
    EXPECT_EQ(reader.reboots(), 2);
}

} // namespace
} // namespace orv::test::orvane
