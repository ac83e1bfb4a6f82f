// Frames the reader starts by itself: its log lines in diagnostic chunks.
#include "tools/readersim/readersimulator_p.h"

#include <algorithm>

namespace orv::tools::readersim {

std::vector<Frame> ReaderSimulatorPrivate::logLineFrames(std::uint8_t level, const QByteArray& text)
{
    const auto requestInfo = nextPushRequestInfo();
    const auto total = static_cast<std::uint32_t>(text.size());
    std::vector<Frame> frames;
    std::uint16_t message = 0;
    qsizetype at = 0;
    do {
        Frame frame(wire::DiagnosticData);
        frame.setU8(2, level);
        frame.setU32(3, static_cast<std::uint32_t>(at));
        frame.setU32(7, total);
        frame.setBytes(11, text.mid(at, wire::LogChunkBytes), wire::LogChunkBytes);
        // Each chunk is its own message of the same exchange.
        const auto word = requestInfo == 0 ? std::uint16_t{0}
                                    : static_cast<std::uint16_t>(requestInfo | (message++ & wire::MessageIdMask));
        frame.setRequestInfo(word);
        frames.push_back(frame);
        at += wire::LogChunkBytes;
    } while (at < text.size());
    return frames;
}

} // namespace orv::tools::readersim
