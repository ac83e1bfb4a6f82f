#pragma once

#include <QtGlobal>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace orv::bench {

// What a paced link saw of one transfer: every frame the host handed to the
// link, every frame the link carried out to the reader, every frame it carried
// in to the host, each with its time and its report id. From these the
// timeline of a bulk transfer under the protocol's flow control is told: the
// credit cycles (queue-depth read out, its answer in, the next frames handed
// out), the slots each cycle takes and where the link stood idle.
class WireTimeline
{
public:
    enum class Kind : std::uint8_t {
        HandedOut, // the host wrote the frame to the link
        Out,       // the link carried it to the reader in this slot
        In,        // the link carried a reader's frame to the host in this slot
    };
    struct Event
    {
        qint64 nanoseconds = 0; // since the link opened
        qint64 slot = 0;
        Kind kind = Kind::HandedOut;
        quint16 reportId = 0;
        quint16 field = 0; // the data-field id of a data-field read or its answer
    };

    void record(qint64 nanoseconds, qint64 slot, Kind kind, const char* frame);
    const std::vector<Event>& events() const { return m_events; }

    // How the transfer spent its slots, cycle by cycle of the queue-depth
    // read: printed for the record and summarised in the returned figures.
    struct Summary
    {
        int cycles = 0;
        double slotsPerCycle = 0;       // from one depth answer in to the next
        double dataFramesPerCycle = 0;  // bulk frames out per cycle
        double outFramesPerCycle = 0;   // all frames out per cycle
        double inFramesPerCycle = 0;    // all frames in per cycle
        double hostLatencySlots = 0;    // depth answer in -> first frame handed out
        double handOutToWireSlots = 0;  // first frame handed out -> on the link
    };
    Summary summarise() const;

    // A table of `milliseconds` of the transfer from `fromMs` on: per
    // millisecond the frames handed out, out and in (by report id), and the
    // credits the host held at its end ("7 -> 0": a depth answer refilled
    // them and the host handed them all out).
    std::string table(qint64 fromMs, qint64 milliseconds, int credits) const;

private:
    std::vector<Event> m_events;
};

} // namespace orv::bench
