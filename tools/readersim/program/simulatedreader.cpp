#include "tools/readersim/program/simulatedreader.h"

#include "tools/readersim/frame.h"
#include "tools/readersim/loopback/loopbackreader.h"
#include "tools/readersim/pimrosefields.h"
#include "tools/readersim/readersimulator.h"
#include "tools/readersim/wire.h"

#include <QPointer>

namespace orv::tools::readersim {

namespace detail_simulatedreader {

// Deletes a session's simulator from the event loop: the session ends while
// the socket's signal is being delivered, and the simulator may still have a
// queued answer pass of its own on the way.
struct LaterDeleter
{
    void operator()(ReaderSimulator* simulator) const { simulator->deleteLater(); }
};

using SimulatorPointer = std::unique_ptr<ReaderSimulator, LaterDeleter>;

struct Session
{
    SimulatorPointer simulator; // empty when the lasting simulator answers
    int generation = 0;
};

} // namespace detail_simulatedreader

class SimulatedReaderPrivate
{
public:
    SimulatedReaderPrivate(SimulatedReader* owner, SimulatedReader::Identity readerIdentity)
        : q(owner)
        , identity(std::move(readerIdentity))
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

    void configure(ReaderSimulator& simulator) const;
    SimulatedReader::FrameReceiver startSession(SimulatedReader::FrameSender send);

    SimulatedReader* q;
    SimulatedReader::Identity identity;
    LoopbackReader loopback;
    QPointer<ReaderSimulator> current;
    detail_simulatedreader::SimulatorPointer lasting;
    QMetaObject::Connection lastingOutput;
    int generation = 0;
};

void SimulatedReaderPrivate::configure(ReaderSimulator& simulator) const
{
    loadPimroseDataFields(simulator);
    // A single-sample absorbance reader: it offers its wavelengths and
    // answers absorbance triggers with single readings.
    auto reports = simulator.supportedReports();
    reports << wire::AbsTrigger << wire::AbsWavelengths << wire::PmrMeasurement;
    simulator.setSupportedReports(reports);
    simulator.setDataField(pimrose::SerialNumber,
                           DataField::text("Device/Serial number", identity.serial.toUtf8()));
}

SimulatedReader::FrameReceiver SimulatedReaderPrivate::startSession(SimulatedReader::FrameSender send)
{
    auto session = std::make_shared<detail_simulatedreader::Session>();
    session->generation = ++generation;
    ReaderSimulator* simulator = lasting.get();
    if (simulator) {
        // The reader stays as it is; what the last host asked and was not
        // yet answered no longer reaches anybody.
        QObject::disconnect(lastingOutput);
        simulator->dropTraffic();
    } else {
        session->simulator.reset(new ReaderSimulator);
        simulator = session->simulator.get();
        configure(*simulator);
    }

    // Answers go out as the simulator produces them, in order.
    auto connection = QObject::connect(simulator, &ReaderSimulator::outputAvailable, simulator, [simulator, send] {
        while (simulator->hasOutput())
            send(simulator->takeOutput().toByteArray());
    });
    if (lasting)
        lastingOutput = connection;
    current = simulator;
    Q_EMIT q->sessionStarted(simulator);

    return [this, session, simulator = QPointer<ReaderSimulator>(simulator)](const QByteArray& frame) {
        // A host whose session was followed by a newer one no longer drives
        // the lasting reader.
        if (simulator && (session->simulator || session->generation == generation))
            simulator->write(Frame::fromBytes(frame));
    };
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

void SimulatedReader::setLastingState(bool lasting)
{
    if (lasting == hasLastingState())
        return;
    if (lasting) {
        d->lasting.reset(new ReaderSimulator);
        d->configure(*d->lasting);
        d->current = d->lasting.get();
    } else {
        d->lasting.reset();
    }
}

bool SimulatedReader::hasLastingState() const
{
    return d->lasting != nullptr;
}

SimulatedReader::FrameReceiver SimulatedReader::startSession(FrameSender send)
{
    return d->startSession(std::move(send));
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
