// Protocol control: the supported-reports listing, the API version and aborts.
#include "tools/readersim/readersimulator_p.h"

namespace orv::tools::readersim {

std::vector<Frame> ReaderSimulatorPrivate::supportedReportPages() const
{
    // One page per 29 ids; an empty list still answers with one empty page.
    const auto count = std::max<qsizetype>(1, (supported.size() + wire::SupportedIdsPerPage - 1)
                                                  / wire::SupportedIdsPerPage);
    std::vector<Frame> pages;
    for (qsizetype page = 0; page < count; ++page) {
        Frame frame(wire::SupportedReports);
        frame.setU8(2, static_cast<std::uint8_t>(page));
        frame.setU8(3, static_cast<std::uint8_t>(count));
        for (int slot = 0; slot < wire::SupportedIdsPerPage; ++slot) {
            const auto index = page * wire::SupportedIdsPerPage + slot;
            if (index < supported.size())
                frame.setU16(4 + 2 * static_cast<std::size_t>(slot), supported.at(index));
        }
        pages.push_back(frame);
    }
    return pages;
}

std::vector<Frame> ReaderSimulatorPrivate::apiVersionReply() const
{
    Frame frame(wire::ApiVersion);
    frame.setU32(2, apiVersion);
    return {frame};
}

void ReaderSimulatorPrivate::abortReport(const Frame& request)
{
    // The reader abandons the aborted report: replies still held back for it
    // are never sent.
    const auto aborted = request.u16(2);
    for (auto& entry : delayed) {
        if (entry->reportId == aborted)
            entry->cancelled = true;
    }
}

} // namespace orv::tools::readersim
