/*
 * Passes 64-byte frames between two byte queues and an inner device, up to as many per timer tick
 * as slots have passed on the clock. Written data waits in m_outgoing until tick() writes it to
 * the inner device; data from there waits in m_arriving until tick() moves it to m_readable and
 * emits readyRead(). open() has to come first, since it empties the queues and starts the clock
 * that slot numbers are counted from.
 */
#include "pacedtransport.h"

#include <algorithm>
#include <cstring>

namespace orv::bench {

namespace {
constexpr qint64 frame_bytes = 64;
}

PacedTransport::PacedTransport(std::unique_ptr<QIODevice> inner, std::chrono::microseconds slot, QObject* parent)
    : QIODevice(parent)
    , m_inner(std::move(inner))
    , m_slot(slot)
{
    m_ticker.setTimerType(Qt::PreciseTimer);
    m_ticker.setInterval(std::chrono::duration_cast<std::chrono::milliseconds>(slot));
    connect(&m_ticker, &QTimer::timeout, this, &PacedTransport::tick);
    connect(m_inner.get(), &QIODevice::readyRead, this, [this] { m_arriving.append(m_inner->readAll()); });
    connect(m_inner.get(), &QIODevice::aboutToClose, this, [this] {
        if (isOpen())
            close();
    });
}

PacedTransport::~PacedTransport()
{
    if (isOpen())
        close();
}

bool PacedTransport::open(OpenMode mode)
{
    if (!m_inner->open(mode))
        return false;
    m_outgoing.clear();
    m_arriving.clear();
    m_readable.clear();
    m_clock.start();
    m_lastOutSlot = m_lastInSlot = 0;
    m_framesOut = m_framesIn = 0;
    m_ticker.start();
    return QIODevice::open(mode);
}

void PacedTransport::close()
{
    m_ticker.stop();
    // This device closes before the inner one, so the aboutToClose() handler finds isOpen() false
    // and does not call close() again.
    QIODevice::close();
    if (m_inner->isOpen())
        m_inner->close();
}

bool PacedTransport::isSequential() const
{
    return true;
}

qint64 PacedTransport::bytesAvailable() const
{
    return m_readable.size() + QIODevice::bytesAvailable();
}

qint64 PacedTransport::readData(char* data, qint64 maxSize)
{
    const qint64 count = std::min<qint64>(maxSize, m_readable.size());
    std::memcpy(data, m_readable.constData(), static_cast<std::size_t>(count));
    m_readable.remove(0, count);
    return count;
}

qint64 PacedTransport::writeData(const char* data, qint64 size)
{
    record(WireTimeline::Kind::HandedOut, data, size / frame_bytes, -1);
    m_outgoing.append(data, size);
    return size;
}

qint64 PacedTransport::slotsSince(qint64& lastSlot) const
{
    const qint64 now = m_clock.nsecsElapsed() / std::chrono::nanoseconds(m_slot).count();
    const qint64 passed = now - lastSlot;
    // Moved on even when nothing is queued, so idle slots cannot be saved up for a later burst.
    // With 1 ms slots, 5.3 ms elapsed and lastSlot at 2, the result is 3 and lastSlot becomes 5.
    lastSlot = now;
    return passed;
}

void PacedTransport::record(WireTimeline::Kind kind, const char* frames, qint64 count, qint64 slot) const
{
    if (!m_timeline)
        return;
    const qint64 now = m_clock.nsecsElapsed();
    if (slot < 0)
        slot = now / std::chrono::nanoseconds(m_slot).count();
    for (qint64 i = 0; i < count; ++i)
        m_timeline->record(now, slot, kind, frames + i * frame_bytes);
}

void PacedTransport::tick()
{
    // With 3 slots passed and 130 bytes queued, 2 frames go and 2 bytes wait for the rest of their
    // frame. The call also updates m_lastOutSlot, which record() then gets as the slot of the
    // whole burst.
    const qint64 outFrames = std::min(slotsSince(m_lastOutSlot), m_outgoing.size() / frame_bytes);
    if (outFrames > 0) {
        record(WireTimeline::Kind::Out, m_outgoing.constData(), outFrames, m_lastOutSlot);
        m_inner->write(m_outgoing.constData(), outFrames * frame_bytes);
        m_outgoing.remove(0, outFrames * frame_bytes);
        m_framesOut += outFrames;
    }
    const qint64 inFrames = std::min(slotsSince(m_lastInSlot), m_arriving.size() / frame_bytes);
    if (inFrames > 0) {
        record(WireTimeline::Kind::In, m_arriving.constData(), inFrames, m_lastInSlot);
        m_readable.append(m_arriving.constData(), inFrames * frame_bytes);
        m_arriving.remove(0, inFrames * frame_bytes);
        m_framesIn += inFrames;
        // Emitted last, so that a handler which reads or writes at once finds the queues and
        // counts up to date.
        Q_EMIT readyRead();
    }
}

} // namespace orv::bench
