// Measurements: wavelengths, single-sample and plate absorbance readings,
// calibrations, and the paged plate results of the luminescence and
// fluorescence readers.
#include "tools/readersim/readersimulator_p.h"

#include <cstring>

namespace orv::tools::readersim {

namespace {

constexpr int ValuesPerPage = 12;
constexpr int PlateWells = 96;
constexpr int WavelengthPlaces = 30;

void setFloat(Frame& frame, std::size_t offset, float value)
{
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    frame.setU32(offset, bits);
}

// Pages of `wells` values: twelve values at `valuesOffset`, flags and progress
// at `flagsOffset`; `fill` writes the page's own fields.
template <typename Fill>
std::vector<Frame> pages(std::uint16_t reportId, int wells, std::size_t valuesOffset, std::size_t flagsOffset,
                         int previewSequences, std::uint8_t extraFlags, int filterSet, Fill fill)
{
    std::vector<Frame> result;
    const int count = wells / ValuesPerPage;
    for (int sequence = 0; sequence <= previewSequences; ++sequence) {
        const bool final = sequence == previewSequences;
        for (int page = 0; page < count; ++page) {
            Frame frame(reportId);
            frame.setU8(2, static_cast<std::uint8_t>(page));
            frame.setU8(3, static_cast<std::uint8_t>(count));
            fill(frame, page);
            for (int i = 0; i < ValuesPerPage; ++i) {
                const int well = (page * ValuesPerPage + i) % wells;
                setFloat(frame, valuesOffset + 4 * static_cast<std::size_t>(i),
                         ReaderSimulator::plateValue(filterSet, well) + (final ? 0 : 0.5f));
            }
            frame.setU8(flagsOffset, static_cast<std::uint8_t>((final ? wire::PageFinal : wire::PagePreview) | extraFlags));
            frame.setU8(flagsOffset + 1, static_cast<std::uint8_t>(final ? 100 : 100 * (page + 1) / count / 2));
            result.push_back(frame);
        }
    }
    return result;
}

} // namespace

Frame ReaderSimulatorPrivate::wavelengthsReply() const
{
    Frame frame(wire::AbsWavelengths);
    for (int i = 0; i < wavelengths.size() && i < WavelengthPlaces; ++i)
        frame.setU16(2 + 2 * std::size_t(i), static_cast<std::uint16_t>(wavelengths.at(i)));
    return frame;
}

Answer ReaderSimulatorPrivate::absTrigger(const Frame& request)
{
    const auto sig = static_cast<std::int16_t>(request.u16(2));
    const auto ref = static_cast<std::int16_t>(request.u16(4));
    const bool calibration = request.u8(6) != 0;
    if (!plateAbsorbance) {
        if (calibration)
            return {wire::AckOk, {statusReply()}};
        return {wire::AckOk, pmrFrames(takePmrReadings(), static_cast<std::uint16_t>(sig))};
    }
    const auto fillWavelengths = [&](Frame& frame, int) {
        frame.setU16(4, static_cast<std::uint16_t>(reportedSignal.value_or(sig)));
        frame.setU16(6, static_cast<std::uint16_t>(ref));
        frame.setU32(8, 1500);
    };
    if (calibration) {
        Frame frame(wire::KvtMeasurement);
        frame.setU8(3, 1);
        fillWavelengths(frame, 0);
        frame.setU8(60, wire::KvtPageCalibrate);
        return {wire::AckOk, {frame}};
    }
    return {wire::AckOk, pages(wire::KvtMeasurement, PlateWells, 12, 60, previewSequences, 0, 0, fillWavelengths)};
}

std::vector<Frame> ReaderSimulatorPrivate::platePages(std::uint16_t reportId, int wells, const Frame& request) const
{
    const std::uint32_t integration = reportedIntegration.value_or(request.u32(2));
    const auto extra = bottomReadout ? wire::PageBottomReadout : std::uint8_t{0};
    return pages(reportId, wells, 12, 60, previewSequences, extra, 0, [&](Frame& frame, int) {
        frame.setU32(4, integration);
        frame.setU32(8, 2500);
    });
}

Answer ReaderSimulatorPrivate::fluTrigger(const Frame& request)
{
    // Triggers of one request arrive one per filter set; the reader measures
    // once the last one is in.
    const std::uint8_t index = request.u8(2);
    const std::uint8_t count = request.u8(3);
    if (index == 0)
        fluFilterSets.clear();
    fluFilterSets.append(request.u8(4));
    if (index + 1 < count)
        return {};
    const auto integration = request.u16(5);
    const auto extra = bottomReadout ? wire::PageBottomReadout : std::uint8_t{0};
    std::vector<Frame> result;
    const int pagesPerSet = PlateWells / ValuesPerPage;
    const int total = pagesPerSet * int(fluFilterSets.size());
    for (int s = 0; s < fluFilterSets.size(); ++s) {
        const int set = fluFilterSets.at(s);
        auto setPages = pages(wire::FdxMeasurement, PlateWells, 11, 59, 0, extra, set, [&](Frame& frame, int page) {
            frame.setU8(2, static_cast<std::uint8_t>(s * pagesPerSet + page));
            frame.setU8(3, static_cast<std::uint8_t>(total));
            frame.setU8(4, static_cast<std::uint8_t>(set));
            frame.setU16(5, integration);
            frame.setU32(7, 3000);
        });
        result.insert(result.end(), setPages.begin(), setPages.end());
    }
    return {wire::AckOk, result};
}

// ---- ReaderSimulator ----

void ReaderSimulator::setWavelengths(const QList<std::int16_t>& wavelengths)
{
    d->wavelengths = wavelengths;
}

void ReaderSimulator::announceWavelengths(const QList<std::int16_t>& wavelengths)
{
    d->wavelengths = wavelengths;
    Frame frame = d->wavelengthsReply();
    // Sent by the reader itself: it travels as legacy readers send it, like
    // the readings of a measurement no request asked for.
    frame.setRequestInfo(wire::RequesterLegacy);
    d->emitFrames({frame});
}

void ReaderSimulator::setPmrReadings(std::vector<PmrReading> readings)
{
    d->pmrReadings = std::move(readings);
}

void ReaderSimulator::setPlateAbsorbance(bool plate)
{
    d->plateAbsorbance = plate;
}

void ReaderSimulator::setPreviewSequences(int count)
{
    d->previewSequences = std::max(0, count);
}

void ReaderSimulator::setBottomReadout(bool bottom)
{
    d->bottomReadout = bottom;
}

void ReaderSimulator::setReportedIntegration(std::optional<std::uint32_t> microseconds)
{
    d->reportedIntegration = microseconds;
}

void ReaderSimulator::setReportedSignal(std::optional<std::int16_t> nm)
{
    d->reportedSignal = nm;
}

float ReaderSimulator::plateValue(int filterSet, int well)
{
    return static_cast<float>(filterSet * 1000 + well);
}

} // namespace orv::tools::readersim
