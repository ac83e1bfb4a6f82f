#include "tools/readersim/program/simulatedreader.h"

#include "tools/readersim/frame.h"
#include "tools/readersim/loopback/loopbackreader.h"
#include "tools/readersim/pimrosefields.h"
#include "tools/readersim/readersimulator.h"
#include "tools/readersim/wire.h"

#include <QPointer>

namespace orv::tools::readersim {

namespace {

// Deletes a session's simulator from the event loop: the session ends while
// the socket's signal is being delivered, and the simulator may still have a
// queued answer pass of its own on the way.
struct LaterDeleter
{
    void operator()(ReaderSimulator* simulator) const { simulator->deleteLater(); }
};

struct Session
{
    std::unique_ptr<ReaderSimulator, LaterDeleter> simulator;
};

} // namespace

class SimulatedReaderPrivate
{
public:
    SimulatedReaderPrivate(SimulatedReader* q, SimulatedReader::Identity identity)
        : q(q)
        , identity(std::move(identity))
        , loopback([this](LoopbackReader::FrameSender send) { return startSession(std::move(send)); })
    {
        loopback.setIdentity(nodeId(), this->identity.serial);
        loopback.setDiscoveryPort(this->identity.discoveryPort);
        QObject::connect(&loopback, &LoopbackReader::connectionClosed, q, &SimulatedReader::sessionEnded);
    }

    QString nodeId() const
    {
        return identity.id.isEmpty() ? QStringLiteral("orv-reader-sim-%1").arg(identity.serial) : identity.id;
    }

    LoopbackReader::FrameReceiver startSession(LoopbackReader::FrameSender send);

    SimulatedReader* q;
    SimulatedReader::Identity identity;
    LoopbackReader loopback;
    QPointer<ReaderSimulator> current;
};

LoopbackReader::FrameReceiver SimulatedReaderPrivate::startSession(LoopbackReader::FrameSender send)
{
    auto session = std::make_shared<Session>();
    session->simulator.reset(new ReaderSimulator);
    ReaderSimulator* simulator = session->simulator.get();
    loadPimroseDataFields(*simulator);
    // A single-sample absorbance reader: it offers its wavelengths and
    // answers absorbance triggers with single readings.
    auto reports = simulator->supportedReports();
    reports << wire::AbsTrigger << wire::AbsWavelengths << wire::PmrMeasurement;
    simulator->setSupportedReports(reports);
    simulator->setDataField(pimrose::SerialNumber,
                            DataField::text("Device/Serial number", identity.serial.toUtf8()));

    // Answers go out as the simulator produces them, in order.
    QObject::connect(simulator, &ReaderSimulator::outputAvailable, simulator, [simulator, send] {
        while (simulator->hasOutput())
            send(simulator->takeOutput().toByteArray());
    });
    current = simulator;
    Q_EMIT q->sessionStarted(simulator);

    return [session](const QByteArray& frame) { session->simulator->write(Frame::fromBytes(frame)); };
}

SimulatedReader::SimulatedReader(Identity identity, QObject* parent)
    : QObject(parent)
    , d(std::make_unique<SimulatedReaderPrivate>(this, std::move(identity)))
{
}

SimulatedReader::~SimulatedReader()
{
    // Ending the sessions here, while this object is whole, keeps their
    // connectionClosed notifications from reaching a half-destroyed reader.
    d->loopback.disconnect(this);
    d->loopback.stop();
}

const SimulatedReader::Identity& SimulatedReader::identity() const
{
    return d->identity;
}

QString SimulatedReader::nodeId() const
{
    return d->nodeId();
}

bool SimulatedReader::start()
{
    return d->loopback.start();
}

void SimulatedReader::stop()
{
    d->loopback.stop();
}

QString SimulatedReader::errorString() const
{
    return d->loopback.errorString();
}

quint16 SimulatedReader::tcpPort() const
{
    return d->loopback.tcpPort();
}

LoopbackReader& SimulatedReader::loopback()
{
    return d->loopback;
}

ReaderSimulator* SimulatedReader::currentSimulator() const
{
    return d->current.data();
}

} // namespace orv::tools::readersim
