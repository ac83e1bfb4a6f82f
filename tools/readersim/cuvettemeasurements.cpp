// Single-sample readings: the reading sets of triggered and self-started
// measurements, and the cuvette slot of a reader that measures by itself in
// auto mode.
#include "tools/readersim/pimrosefields.h"
#include "tools/readersim/readersimulator_p.h"

#include <cmath>

namespace orv::tools::readersim {

// Queued sets are used up one per measurement, oldest first. Once the queue is empty, every
// measurement gets the standing `pmrReadings`, which are not consumed.
std::vector<PmrReading> ReaderSimulatorPrivate::takePmrReadings()
{
    if (queuedPmrReadings.empty())
        return pmrReadings;
    auto readings = std::move(queuedPmrReadings.front());
    queuedPmrReadings.pop_front();
    return readings;
}

// Makes one frame per reading, in order. `nm` is the fallback wavelength for readings that leave
// their own at 0.
std::vector<Frame> ReaderSimulatorPrivate::pmrFrames(const std::vector<PmrReading>& readings,
                                                     std::uint16_t nm) const
{
    std::vector<Frame> frames;
    for (const auto& reading : readings) {
        Frame frame(wire::PmrMeasurement);
        // The signed counts are sent as their 32-bit two's complement pattern, so a negative value
        // keeps its bits.
        frame.setU32(2, static_cast<std::uint32_t>(reading.sig));
        frame.setU32(6, static_cast<std::uint32_t>(reading.ref));
        frame.setU32(10, static_cast<std::uint32_t>(reading.sig0));
        frame.setU32(14, static_cast<std::uint32_t>(reading.ref0));
        frame.setU32(18, reading.durationMs);
        frame.setU16(22, reading.nm ? reading.nm : nm);
        frame.setU8(24, reading.final ? wire::PmrFinal : 0);
        for (std::size_t i = 0; i < reading.raw.size(); ++i)
            frame.setU32(26 + 4 * i, reading.raw[i]);
        frames.push_back(frame);
    }
    return frames;
}

// A missing field or an empty value counts as off; otherwise the first byte decides.
bool ReaderSimulatorPrivate::autoModeOn() const
{
    const auto field = fields.find(pimrose::AutoMode);
    return field != fields.end() && !field->second.value.isEmpty() && field->second.value.at(0) != 0;
}

void ReaderSimulatorPrivate::measureInsertedCuvette()
{
    if (!selfMeasurementDue)
        return;
    // Cleared before the frames go out, so one insertion gives one set of readings however often
    // this is called.
    selfMeasurementDue = false;
    // Without any configured wavelength the fallback is 0.
    auto frames = pmrFrames(takePmrReadings(), static_cast<std::uint16_t>(wavelengths.value(0, 0)));
    // Measurements no request asked for travel as legacy readers send them.
    for (auto& frame : frames) {
        frame.setRequestInfo(wire::RequesterLegacy);
        // Kept with its request info already set, for repeatLastReading(). If a set holds several
        // final readings, the last one stays.
        if (frame.u8(24) & wire::PmrFinal)
            lastSelfFinal = frame;
    }
    emitFrames(frames);
}

// ---- ReaderSimulator ----

void ReaderSimulator::queuePmrReadings(std::vector<PmrReading> readings)
{
    d->queuedPmrReadings.push_back(std::move(readings));
}

std::size_t ReaderSimulator::queuedPmrReadingSets() const
{
    return d->queuedPmrReadings.size();
}

PmrReading ReaderSimulator::readingOfOd(double od, bool final)
{
    // The signal is the zero signal times 10^-od: an od of 1 gives 100,000 and an od of 0 gives
    // 1,000,000. Both reference values are equal, so they add no change of their own.
    constexpr double zeroSignal = 1'000'000.0;
    PmrReading reading;
    reading.sig0 = static_cast<std::int32_t>(zeroSignal);
    reading.sig = static_cast<std::int32_t>(std::lround(zeroSignal * std::pow(10.0, -od)));
    reading.ref = 2000;
    reading.ref0 = 2000;
    reading.durationMs = final ? 1600 : 800;
    reading.final = final;
    return reading;
}

// Occupies the slot in either mode, but a measurement falls due only in auto mode. With
// BeforeStatus it is emitted here; otherwise it stays due until measureInsertedCuvette() is
// called.
void ReaderSimulator::insertCuvette(SelfMeasurement order)
{
    d->status.occupied = 1;
    if (!d->autoModeOn())
        return;
    d->selfMeasurementDue = true;
    if (order == SelfMeasurement::BeforeStatus)
        d->measureInsertedCuvette();
}

void ReaderSimulator::removeCuvette()
{
    d->status.occupied = 0;
    // A measurement still due is dropped with the cuvette.
    d->selfMeasurementDue = false;
}

// Does nothing until a self-started measurement has produced a final reading.
void ReaderSimulator::repeatLastReading()
{
    if (d->lastSelfFinal)
        pushFrame(*d->lastSelfFinal);
}

bool ReaderSimulator::cuvetteInserted() const
{
    // The unknown state, 2, does not count as inserted.
    return d->status.occupied == 1;
}

bool ReaderSimulator::autoMode() const
{
    return d->autoModeOn();
}

} // namespace orv::tools::readersim
