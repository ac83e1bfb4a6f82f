// Single-sample readings of the simulated reader: one queued reading set per
// measurement, and the cuvette slot of a reader that measures by itself in
// auto mode.
#include "tools/readersim/pimrosefields.h"
#include "tools/readersim/readersimulator.h"
#include "tools/readersim/wire.h"

#include "signalwait.h"

#include <gtest/gtest.h>

#include <cmath>

namespace orv::tools::readersim::cuvette_test {
namespace {

// Drives a ReaderSimulator directly with frames and checks which readings come back, in what order
// and with which request info. A test queues reading sets or uses the cuvette slot, sends a
// trigger or status request, then collects the output with until() for frames it expects, or
// drain() for frames that must not come. Both append to `out`, which no test clears, so readings()
// counts everything since the test began and the expected counts are cumulative.
class CuvetteMeasurementTest : public ::testing::Test
{
protected:
    CuvetteMeasurementTest()
    {
        loadPimroseDataFields(sim);
        sim.setSupportedReports({wire::Status, wire::AbsTrigger, wire::PmrMeasurement, wire::DataWrite});
    }

    void send(std::uint16_t id, std::uint16_t info = 0x4080)
    {
        Frame frame(id);
        frame.setRequestInfo(info);
        // The trigger carries 405 at offset 2; the first test expects the same number back at
        // offset 22 of each reading.
        if (id == wire::AbsTrigger)
            frame.setU16(2, 405);
        sim.write(frame);
    }

    // Everything the reader sent until `count` frames of `id` arrived (or
    // the wait ran out).
    std::vector<Frame> until(std::uint16_t id, std::size_t count)
    {
        // The result of the wait is ignored: after a time-out the caller gets fewer frames than it
        // asked for, so the tests assert the size before they index.
        orv::test::wait_for([&] {
            // Each pass empties the simulator before it counts. Frames of other ids stay in `out`
            // too, in arrival order, for later checks.
            while (sim.hasOutput())
                out.push_back(sim.takeOutput());
            return readings(id).size() >= count;
        });
        return readings(id);
    }

    std::vector<Frame> readings(std::uint16_t id) const
    {
        std::vector<Frame> found;
        for (const auto& frame : out)
            if (frame.reportId() == id)
                found.push_back(frame);
        return found;
    }

    void drain()
    {
        // Waiting comes before taking, so that a late reaction of the reader still lands in `out`
        // and a check for "no reading" means something.
        orv::test::settle_quietly();
        while (sim.hasOutput())
            out.push_back(sim.takeOutput());
    }

    // Sets the field on the simulator itself; no DataWrite frame is sent.
    void setAutoMode(bool on) { sim.setDataField(pimrose::AutoMode, DataField::boolean("Measurement/Auto mode", on, true)); }

    static double od(const Frame& frame)
    {
        // The four values are signed 32-bit numbers, made double before dividing so that no
        // fraction is lost. With 100000 at offset 2 and 1000000 at offsets 6, 10 and 14, the ratio
        // is 0.1, the reference 1 and the result 1.0.
        const double ratio = double(std::int32_t(frame.u32(2))) / double(std::int32_t(frame.u32(10)));
        const double reference = double(std::int32_t(frame.u32(6))) / double(std::int32_t(frame.u32(14)));
        return -std::log10(ratio / reference);
    }

    ReaderSimulator sim;
    std::vector<Frame> out;
};

TEST_F(CuvetteMeasurementTest, EachTriggerTakesTheNextQueuedSetThenTheStandingOne)
{
    // The standing set is what a trigger gets once the queue is empty, here on the third trigger.
    sim.setPmrReadings({ReaderSimulator::readingOfOd(0.9, true)});
    sim.queuePmrReadings({ReaderSimulator::readingOfOd(0.1, false), ReaderSimulator::readingOfOd(0.2, true)});
    sim.queuePmrReadings({ReaderSimulator::readingOfOd(0.3, true)});
    // Sets are counted, not readings: the first queue call holds two readings but is one set.
    EXPECT_EQ(sim.queuedPmrReadingSets(), 2u);

    // Three triggers meet two queued sets: the first yields 0.1 and 0.2, the second 0.3 and the
    // third the standing 0.9, four frames in all. Their request infos are 0x4080, 0x4081 and
    // 0x4082.
    for (int i = 0; i < 3; ++i)
        send(wire::AbsTrigger, static_cast<std::uint16_t>(0x4080 + i));
    const auto frames = until(wire::PmrMeasurement, 4);
    ASSERT_EQ(frames.size(), 4u);
    const std::vector<double> expected{0.1, 0.2, 0.3, 0.9};
    const std::vector<bool> finals{false, true, true, true};
    for (std::size_t i = 0; i < frames.size(); ++i) {
        EXPECT_NEAR(od(frames[i]), expected[i], 1e-5) << i;
        EXPECT_EQ(frames[i].u8(24) == wire::PmrFinal, finals[i]) << i;
        EXPECT_EQ(frames[i].u16(22), 405u) << i;
    }
    // Triggered readings answer their request.
    EXPECT_EQ(frames[0].requestInfo(), 0x4080);
    EXPECT_EQ(frames[3].requestInfo(), 0x4082);
    EXPECT_EQ(sim.queuedPmrReadingSets(), 0u);
}

TEST_F(CuvetteMeasurementTest, AutoModeReaderMeasuresAnInsertedCuvetteAfterItsStatusShowedIt)
{
    setAutoMode(true);
    sim.queuePmrReadings({ReaderSimulator::readingOfOd(0.4, false), ReaderSimulator::readingOfOd(0.5, true)});
    sim.insertCuvette();
    EXPECT_TRUE(sim.cuvetteInserted());
    drain();
    // The insertion alone starts nothing; the reader waits until a status reply has shown the
    // occupied slot.
    EXPECT_TRUE(readings(wire::PmrMeasurement).empty());

    send(wire::Status);
    const auto frames = until(wire::PmrMeasurement, 2);
    ASSERT_EQ(frames.size(), 2u);
    // The status reply (slot occupied) comes before the readings.
    const auto status = readings(wire::Status);
    ASSERT_EQ(status.size(), 1u);
    EXPECT_EQ(status[0].u8(3), 1u);
    // `out` keeps arrival order, so comparing positions in it proves which frame was sent first.
    const auto first = std::find(out.begin(), out.end(), frames[0]);
    EXPECT_LT(std::find(out.begin(), out.end(), status[0]), first);
    for (const auto& frame : frames)
        EXPECT_EQ(frame.requestInfo(), wire::RequesterLegacy);
    EXPECT_NEAR(od(frames[1]), 0.5, 1e-5);

    // One measurement per insertion.
    send(wire::Status);
    drain();
    // Still the two readings from before: a second status with the same cuvette starts no new
    // measurement.
    EXPECT_EQ(readings(wire::PmrMeasurement).size(), 2u);

    sim.removeCuvette();
    send(wire::Status);
    drain();
    EXPECT_EQ(readings(wire::Status).back().u8(3), 0u);
    EXPECT_EQ(readings(wire::PmrMeasurement).size(), 2u);
}

TEST_F(CuvetteMeasurementTest, ReadingsCanComeBeforeAnyStatusShowsTheCuvette)
{
    setAutoMode(true);
    sim.insertCuvette(ReaderSimulator::SelfMeasurement::BeforeStatus);
    // Nothing is queued here, so the two readings come from the simulator's default set.
    const auto frames = until(wire::PmrMeasurement, 2);
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_TRUE(readings(wire::Status).empty());
    EXPECT_EQ(frames[0].requestInfo(), wire::RequesterLegacy);
}

TEST_F(CuvetteMeasurementTest, LastSelfStartedReadingCanBePushedAgain)
{
    // Nothing measured yet: nothing to repeat.
    sim.repeatLastReading();
    drain();
    EXPECT_TRUE(readings(wire::PmrMeasurement).empty());

    setAutoMode(true);
    sim.insertCuvette(ReaderSimulator::SelfMeasurement::BeforeStatus);
    const auto frames = until(wire::PmrMeasurement, 2);
    ASSERT_EQ(frames.size(), 2u);
    // The repeat works on an empty slot too, since it pushes a stored reading and does not measure
    // again.
    sim.removeCuvette();
    sim.repeatLastReading();
    const auto all = until(wire::PmrMeasurement, 3);
    ASSERT_EQ(all.size(), 3u);
    // The repeated frame equals the last reading of the set byte for byte, not the first one.
    EXPECT_EQ(all[2].toByteArray(), frames[1].toByteArray());
    EXPECT_TRUE(all[2].u8(24) & wire::PmrFinal);
}

TEST_F(CuvetteMeasurementTest, WithoutAutoModeOrAfterRemovalNothingIsMeasured)
{
    setAutoMode(false);
    EXPECT_FALSE(sim.autoMode());
    sim.insertCuvette();
    // With auto mode on, this status request would start the measurement, as in the test above.
    send(wire::Status);
    drain();
    EXPECT_TRUE(readings(wire::PmrMeasurement).empty());
    sim.removeCuvette();

    // The host switches auto mode on by writing the field.
    setAutoMode(true);
    EXPECT_TRUE(sim.autoMode());
    sim.insertCuvette();
    // Removal before any status request drops the pending measurement, so the status that follows
    // finds nothing to start.
    sim.removeCuvette();
    send(wire::Status);
    drain();
    EXPECT_TRUE(readings(wire::PmrMeasurement).empty());
}

} // namespace
} // namespace orv::tools::readersim::cuvette_test
