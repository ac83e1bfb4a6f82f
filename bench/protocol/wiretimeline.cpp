/*
 * Keeps a list of link events and derives two views from it: averages per credit cycle and a text
 * table per millisecond. record() takes the ids from a frame's first four bytes and does not keep
 * the frame itself. summarise() and table() both look for incoming queue-depth answers in that
 * list, and both rely on the events having been recorded in time order.
 */
#include "wiretimeline.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstring>

namespace orv::bench {

namespace {

constexpr quint16 ack_report = 0x0020;
constexpr quint16 bulk_report = 0x0030;
constexpr quint16 field_read_report = 0x0200;
constexpr quint16 queue_depth_field = 0x0007;
// Times are divided by this fixed length, while slot numbers come from the caller; the two agree
// for a link with 1 ms slots.
constexpr qint64 nanoseconds_per_slot = 1'000'000;

quint16 u16(const char* frame, int offset)
{
    // Low byte first: the bytes 0x30 0x00 give 0x0030. The quint8 casts keep a byte of 0x80 or
    // more from being sign-extended into the high bits.
    return quint16(quint8(frame[offset]) | quint8(frame[offset + 1]) << 8);
}

bool is_depth_answer(const WireTimeline::Event& event)
{
    return event.kind == WireTimeline::Kind::In && event.reportId == field_read_report
        && event.field == queue_depth_field;
}

// One letter per frame: B bulk chunk, Q queue-depth read (out) or its answer
// (in), a acknowledgement of a chunk, q acknowledgement of a depth read; any
// other frame by its report id.
std::string symbol(const WireTimeline::Event& event)
{
    if (event.reportId == bulk_report)
        return "B";
    if (event.reportId == field_read_report && event.field == queue_depth_field)
        return "Q";
    if (event.reportId == ack_report)
        return event.field == field_read_report ? "q" : "a";
    return fmt::format("[{:#x}]", event.reportId);
}

} // namespace

void WireTimeline::record(qint64 nanoseconds, qint64 slot, Kind kind, const char* frame)
{
    Event event{nanoseconds, slot, kind, u16(frame, 0), 0};
    if (event.reportId == field_read_report || event.reportId == ack_report)
        event.field = u16(frame, 2);
    m_events.push_back(event);
}

WireTimeline::Summary WireTimeline::summarise() const
{
    std::vector<std::size_t> answers;
    for (std::size_t i = 0; i < m_events.size(); ++i) {
        if (is_depth_answer(m_events[i]))
            answers.push_back(i);
    }
    Summary summary;
    // Each pair of neighbouring answers bounds one cycle, so frames up to the first answer and
    // after the last one are left out.
    for (std::size_t c = 0; c + 1 < answers.size(); ++c) {
        const Event& start = m_events[answers[c]];
        const Event& end = m_events[answers[c + 1]];
        bool handedOut = false;
        // Starts after the opening answer and includes the closing one, so no answer is counted in
        // two cycles.
        for (std::size_t i = answers[c] + 1; i <= answers[c + 1]; ++i) {
            const Event& event = m_events[i];
            switch (event.kind) {
            case Kind::HandedOut:
                if (!handedOut) {
                    handedOut = true;
                    summary.hostLatencySlots += double(event.nanoseconds - start.nanoseconds) / nanoseconds_per_slot;
                    // Takes the next Out event of any frame, which may lie beyond the end of this
                    // cycle; if there is none, nothing is added.
                    const auto wire = std::find_if(m_events.begin() + std::ptrdiff_t(i), m_events.end(),
                                                   [](const Event& e) { return e.kind == Kind::Out; });
                    if (wire != m_events.end())
                        summary.handOutToWireSlots +=
                            double(wire->nanoseconds - event.nanoseconds) / nanoseconds_per_slot;
                }
                break;
            case Kind::Out:
                summary.outFramesPerCycle += 1;
                if (event.reportId == bulk_report)
                    summary.dataFramesPerCycle += 1;
                break;
            case Kind::In:
                summary.inFramesPerCycle += 1;
                break;
            }
        }
        summary.slotsPerCycle += double(end.slot - start.slot);
        ++summary.cycles;
    }
    // Answers in slots 10, 14 and 19 make two cycles of 4 and 5 slots, an average of 4.5. With
    // fewer than two answers every figure stays 0 and the division is skipped.
    if (summary.cycles > 0) {
        const double n = summary.cycles;
        for (double* figure : {&summary.slotsPerCycle, &summary.dataFramesPerCycle, &summary.outFramesPerCycle,
                               &summary.inFramesPerCycle, &summary.hostLatencySlots, &summary.handOutToWireSlots})
            *figure /= n;
    }
    return summary;
}

std::string WireTimeline::table(qint64 fromMs, qint64 milliseconds, int credits) const
{
    std::string text = fmt::format("{:>7}  {:<10} {:<10} {:<10} {}\n", "ms", "handed out", "out", "in", "credits");
    int held = 0;
    bool answerSeen = false;
    auto event = m_events.begin();
    // Runs from 0 even when fromMs is later, because the credits held at fromMs depend on all
    // events before it; earlier rows are only not printed.
    for (qint64 ms = 0; ms < fromMs + milliseconds; ++ms) {
        std::string handed, out, in;
        int refilled = -1; // the credits a depth answer gave in this millisecond
        for (; event != m_events.end() && event->nanoseconds < (ms + 1) * nanoseconds_per_slot; ++event) {
            switch (event->kind) {
            case Kind::HandedOut:
                // The host applies a depth answer when it next hands out.
                if (answerSeen) {
                    // A refill replaces what was held instead of adding to it. With 7 credits and
                    // 5 frames handed out afterwards in the same millisecond, the row shows "7 ->
                    // 2".
                    held = refilled = credits;
                    answerSeen = false;
                }
                // Any handed-out frame costs a credit, depth reads included. Before the first
                // answer the count goes below zero, which the table shows as 0.
                --held;
                handed += symbol(*event);
                break;
            case Kind::Out: out += symbol(*event); break;
            case Kind::In:
                answerSeen = answerSeen || is_depth_answer(*event);
                in += symbol(*event);
                break;
            }
        }
        if (ms >= fromMs) {
            const std::string creditText = refilled >= 0 ? fmt::format("{} -> {}", refilled, std::max(held, 0))
                                                         : fmt::format("{}", std::max(held, 0));
            text += fmt::format("{:>7}  {:<10} {:<10} {:<10} {}\n", ms, handed, out, in, creditText);
        }
    }
    return text;
}

} // namespace orv::bench
