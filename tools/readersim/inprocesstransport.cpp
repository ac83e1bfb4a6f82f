/*
 * Carries reports between a QIODevice user and the simulator within one process. Written bytes
 * gather in pendingOutput, and each whole frame goes straight to the simulator. Its answers take
 * the other way through a drain queued on the event loop, which moves them to input and emits
 * readyRead. Opening empties both buffers and the simulator's queue, so a session starts without
 * leftovers.
 */
#include "tools/readersim/inprocesstransport.h"

#include "tools/readersim/frame.h"
#include "tools/readersim/readersimulator.h"

#include <QPointer>

#include <algorithm>
#include <cstring>

namespace orv::tools::readersim {

// The simulator is not owned and may be destroyed first; the QPointer then turns null, which is
// why the methods test it before use.
class InProcessTransportPrivate
{
public:
    InProcessTransportPrivate(InProcessTransport* owner, ReaderSimulator& sim)
        : q(owner)
        , simulator(&sim)
    {
    }

    // Collects the simulator's frames later, from the event loop, so the
    // host never sees readyRead inside one of its own calls.
    void scheduleDrain()
    {
        // One queued drain serves any number of outputAvailable signals, since it empties the
        // whole queue.
        if (drainScheduled)
            return;
        drainScheduled = true;
        // With the transport as context object, Qt drops the queued call if the transport is
        // destroyed before it runs.
        QMetaObject::invokeMethod(q, [this] { drain(); }, Qt::QueuedConnection);
    }

    void drain()
    {
        // Reset before the work, so that output caused by a readyRead handler can schedule the
        // next drain.
        drainScheduled = false;
        if (!simulator)
            return;
        bool arrived = false;
        while (simulator->hasOutput()) {
            const Frame frame = simulator->takeOutput();
            // A closed channel carries nothing: the frame is lost as on a wire.
            if (!q->isOpen())
                continue;
            input.append(frame.toByteArray());
            arrived = true;
        }
        // One signal covers all frames of this drain: three frames mean 192 bytes and a single
        // readyRead, so a handler has to read until nothing is left.
        if (arrived)
            Q_EMIT q->readyRead();
    }

    InProcessTransport* q;
    QPointer<ReaderSimulator> simulator;
    QByteArray input;
    QByteArray pendingOutput;
    std::optional<qint64> shortWrite;
    bool shortWriteAlways = false;
    bool refuseOpen = false;
    bool unplugged = false;
    bool drainScheduled = false;
    int openAttempts = 0;
};

InProcessTransport::InProcessTransport(ReaderSimulator& simulator, QObject* parent)
    : QIODevice(parent)
    , d(std::make_unique<InProcessTransportPrivate>(this, simulator))
{
    connect(&simulator, &ReaderSimulator::outputAvailable, this, [this] { d->scheduleDrain(); });
}

InProcessTransport::~InProcessTransport()
{
    // Closing here, while the private part still exists, lets aboutToClose
    // handlers read the state.
    if (isOpen())
        close();
}

bool InProcessTransport::open(OpenMode mode)
{
    ++d->openAttempts;
    if (d->refuseOpen || d->unplugged) {
        setErrorString(QStringLiteral("The simulated reader refuses to open."));
        return false;
    }
    d->input.clear();
    // A partial frame left from an earlier session would shift the boundaries of all frames that
    // follow.
    d->pendingOutput.clear();
    // Unbuffered: bytesAvailable() and read() see the channel itself.
    if (!QIODevice::open(mode | QIODevice::Unbuffered))
        return false;
    // Frames the reader sent while the channel was closed are gone.
    if (d->simulator) {
        while (d->simulator->hasOutput())
            d->simulator->takeOutput();
    }
    return true;
}

void InProcessTransport::close()
{
    // The base class emits aboutToClose first, so handlers can still read the remaining input; the
    // buffers are emptied after that.
    QIODevice::close();
    d->input.clear();
    d->pendingOutput.clear();
}

bool InProcessTransport::isSequential() const
{
    return true;
}

qint64 InProcessTransport::bytesAvailable() const
{
    return d->input.size() + QIODevice::bytesAvailable();
}

void InProcessTransport::setRefuseOpen(bool refuse)
{
    d->refuseOpen = refuse;
}

void InProcessTransport::setShortWrite(std::optional<qint64> accepted, bool always)
{
    d->shortWrite = accepted;
    d->shortWriteAlways = always;
}

void InProcessTransport::unplug()
{
    // Set before closing, so a handler that tries to reopen during the close is already refused.
    d->unplugged = true;
    if (isOpen())
        close();
}

void InProcessTransport::replug()
{
    d->unplugged = false;
}

bool InProcessTransport::unplugged() const
{
    return d->unplugged;
}

void InProcessTransport::deliverBytes(const QByteArray& bytes)
{
    if (!isOpen())
        return;
    d->input.append(bytes);
    QMetaObject::invokeMethod(this, &InProcessTransport::readyRead, Qt::QueuedConnection);
}

int InProcessTransport::openAttempts() const
{
    return d->openAttempts;
}

qint64 InProcessTransport::readData(char* data, qint64 maxSize)
{
    // With no input this returns 0, which on a sequential device means nothing to read at present,
    // not an error.
    const qint64 count = std::min<qint64>(maxSize, d->input.size());
    std::memcpy(data, d->input.constData(), std::size_t(count));
    d->input.remove(0, count);
    return count;
}

qint64 InProcessTransport::writeData(const char* data, qint64 size)
{
    if (d->unplugged || !d->simulator)
        return -1;
    if (d->shortWrite) {
        // The count is held between 0 and the size of the write: -1 becomes 0, and 200 for a
        // 64-byte write becomes 64.
        const qint64 accepted = std::clamp<qint64>(*d->shortWrite, 0, size);
        if (!d->shortWriteAlways)
            d->shortWrite.reset();
        // The cut frame never reaches the reader.
        return accepted;
    }
    // Writes need not match frames: two writes of 40 bytes deliver one frame and leave 16 bytes
    // waiting for the next write. The waiting bytes are reported as written too.
    d->pendingOutput.append(data, size);
    while (d->pendingOutput.size() >= qsizetype(Frame::Size)) {
        d->simulator->write(Frame::fromBytes(d->pendingOutput.left(Frame::Size)));
        d->pendingOutput.remove(0, Frame::Size);
    }
    return size;
}

} // namespace orv::tools::readersim
