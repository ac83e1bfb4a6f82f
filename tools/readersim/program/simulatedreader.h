#pragma once

#include "tools/readersim/readersimulator.h"

#include <QObject>
#include <QString>

#include <memory>

namespace orv::tools::readersim {

class LoopbackReader;
class SimulatedReaderPrivate;

// One simulated Pimrose reader on this machine's loopback interface: the
// discovery responder and TCP server of LoopbackReader, with a reader
// simulator of its own behind every TCP connection, so each host that
// connects meets a freshly started reader. The simulator carries the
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

    const Identity& identity() const;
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
    // The simulator of the newest open connection, or null.
    ReaderSimulator* currentSimulator() const;

Q_SIGNALS:
    // A host connected; `simulator` answers it until the connection ends.
    // Connect directly to configure the simulator before the first frame.
    void sessionStarted(orv::tools::readersim::ReaderSimulator* simulator);
    void sessionEnded();

private:
    std::unique_ptr<SimulatedReaderPrivate> d;
};

} // namespace orv::tools::readersim
