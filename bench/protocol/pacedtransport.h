#pragma once

#include "wiretimeline.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QIODevice>
#include <QTimer>

#include <chrono>
#include <memory>

namespace orv::bench {

// A report channel that carries at most one 64-byte frame per time slot in
// each direction, like a full-speed USB HID interrupt endpoint (one frame per
// 1 ms bus frame). It wraps another channel: writes queue up and go to the
// inner channel slot by slot; what the inner channel delivers is handed on
// slot by slot. A slot with nothing queued is lost, as on the bus; slots that
// passed while the event loop was busy still carry what was queued then.
class PacedTransport : public QIODevice
{
    Q_OBJECT

public:
    PacedTransport(std::unique_ptr<QIODevice> inner, std::chrono::microseconds slot, QObject* parent = nullptr);
    ~PacedTransport() override;

    bool open(OpenMode mode) override;
    void close() override;
    bool isSequential() const override;
    qint64 bytesAvailable() const override;

    // Frames that went out and came in since the channel was opened.
    qint64 framesOut() const { return m_framesOut; }
    qint64 framesIn() const { return m_framesIn; }
    // Records every frame handed to the link, carried out and carried in
    // from now on; null stops recording. The timeline outlives the link's use.
    void setTimeline(WireTimeline* timeline) { m_timeline = timeline; }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    void tick();
    qint64 slotsSince(qint64& lastSlot) const;
    void record(WireTimeline::Kind kind, const char* frames, qint64 count, qint64 slot) const;

    std::unique_ptr<QIODevice> m_inner;
    std::chrono::microseconds m_slot;
    QTimer m_ticker;
    QElapsedTimer m_clock;
    qint64 m_lastOutSlot = 0;
    qint64 m_lastInSlot = 0;
    QByteArray m_outgoing; // written by the host, not yet on the link
    QByteArray m_arriving; // delivered by the inner channel, not yet through the link
    QByteArray m_readable; // through the link, for the host to read
    qint64 m_framesOut = 0;
    qint64 m_framesIn = 0;
    WireTimeline* m_timeline = nullptr;
};

} // namespace orv::bench
