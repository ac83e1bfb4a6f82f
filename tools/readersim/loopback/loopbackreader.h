#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

namespace orv::tools::readersim {

class LoopbackReaderPrivate;

// A network reader on this machine only: it answers discovery queries on
// 127.0.0.1 (UDP port 7311 by default) with "ORV DISCO PARTY" and a JSON
// object naming its TCP server, which listens on 127.0.0.1 on a port the
// system chooses. What happens to the frames is up to the session factory, so
// any reader model (an echo in a test, the reader simulator) can sit behind it.
class LoopbackReader : public QObject
{
    Q_OBJECT

public:
    // Sends one frame (normally 64 bytes) to the host of a connection.
    using FrameSender = std::function<void(const QByteArray& frame)>;
    // Receives one 64-byte frame that the host sent.
    using FrameReceiver = std::function<void(const QByteArray& frame)>;
    // Called once per accepted connection with that connection's sender;
    // returns the receiver of its frames. The receiver (and whatever it
    // captures) is destroyed when the connection ends.
    using SessionFactory = std::function<FrameReceiver(FrameSender send)>;

    // The UDP port readers listen on for discovery queries.
    static constexpr quint16 DEFAULT_DISCOVERY_PORT = 7311;
    // The bytes of one report frame on the TCP stream.
    static constexpr qsizetype FRAME_SIZE = 64;

    explicit LoopbackReader(SessionFactory factory, QObject* parent = nullptr);
    ~LoopbackReader() override;

    // What the discovery answer says: "id", "serial" and "service" (by
    // default "device:com.orvane.pimrose"); "port" is the TCP server's.
    void setIdentity(const QString& id, const QString& serial);
    void setService(const QString& service);
    void setDiscoveryPort(quint16 port);

    // Binds the discovery socket and starts the TCP server. On failure returns
    // false with the reason in errorString().
    bool start();
    void stop();
    QString errorString() const;

    quint16 tcpPort() const;
    // While false, queries are received but not answered, as if the reader
    // had left the network.
    void setAnswering(bool answering);
    bool isAnswering() const;
    int connectionCount() const;
    // Closes every open connection, as a reader does when it restarts.
    void dropConnections();

Q_SIGNALS:
    void queryAnswered();
    void connectionOpened();
    void connectionClosed();

private:
    friend class LoopbackReaderPrivate;
    std::unique_ptr<LoopbackReaderPrivate> d;
};

} // namespace orv::tools::readersim
