#pragma once

#include "tools/readersim/readersimulator.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

namespace orv::tools::readersim {

class LoopbackReader;
class SimulatedReaderPrivate;

// One simulated Pimrose reader on this machine's loopback interface: the
// discovery responder and TCP server of LoopbackReader, with a reader
// simulator of its own behind every TCP connection, so each host that
// connects meets a freshly started reader. With a lasting state one simulator
// serves every connection instead: a host that connects meets the reader as
// the last one left it (slot, readings, status, firmware), without the
// requests and replies of the earlier connection. The simulator carries the
// single-sample reader's data fields, named "Pimrose" and with this reader's
// serial number.
class SimulatedReader : public QObject
{
    Q_OBJECT

public:
    struct Identity
    {
        QString serial = QStringLiteral("ORV12345");
        // The node id of the discovery answer; empty: derived from the serial.
        QString id;
        quint16 discoveryPort = 7311;
    };

    explicit SimulatedReader(Identity identity, QObject* parent = nullptr);
    ~SimulatedReader() override;

    // Frames to the host, and from the host to the reader.
    using FrameSender = std::function<void(const QByteArray& frame)>;
    using FrameReceiver = std::function<void(const QByteArray& frame)>;

    const Identity& identity() const;
    // Off by default; set before the first connection.
    void setLastingState(bool lasting);
    bool hasLastingState() const;
    // The node id the discovery answer carries.
    QString nodeId() const;

    // Binds the discovery port and starts the TCP server; on failure returns
    // false with the reason in errorString().
    bool start();
    void stop();
    QString errorString() const;
    quint16 tcpPort() const;

    // The front end, for what tests do to the network side (dropping
    // connections, silencing discovery).
    LoopbackReader& loopback();
    // The simulator of the newest open connection, or null; with a lasting
    // state the one simulator, from the start.
    ReaderSimulator* currentSimulator() const;
    // Starts a session for a host on another transport (the virtual USB
    // bus): frames the reader sends go to `send`, and the returned function
    // takes the host's frames. Only the newest session is answered.
    FrameReceiver startSession(FrameSender send);

Q_SIGNALS:
    // A host connected; `simulator` answers it until the connection ends.
    // Connect directly to configure the simulator before the first frame.
    void sessionStarted(orv::tools::readersim::ReaderSimulator* simulator);
    void sessionEnded();

private:
    std::unique_ptr<SimulatedReaderPrivate> d;
};

} // namespace orv::tools::readersim
