#pragma once

#include <QAbstractSocket>
#include <QIODevice>
#include <QString>

#include <memory>
#include <optional>

namespace orv::devices::orvane {

class TcpTransportPrivate;

// The network reader's transport: a TCP connection that carries the 64-byte
// report frames as they are. open() connects to the reader's host and port
// (the connection completes later; what is written meanwhile waits for it),
// close() drops the connection together with every frame not yet sent, and
// opening again connects anew. When the connection cannot be made or is lost,
// the transport closes itself (aboutToClose) and then reports
// connectionLost() once for that connection.
class TcpTransport : public QIODevice
{
    Q_OBJECT

public:
    struct Endpoint
    {
        QString host;
        quint16 port = 0;
    };

    TcpTransport(QString host, quint16 port, QObject* parent = nullptr);
    ~TcpTransport() override;

    // The host and port of a network reader's location "host:port". None
    // when the text is not exactly two parts around one colon (an IPv6
    // address among them); a port that is no decimal 16-bit number gives 0.
    static std::optional<Endpoint> parseLocation(const QString& location);

    QString host() const;
    quint16 port() const;
    QAbstractSocket::SocketState socketState() const;

    bool isSequential() const override;
    bool open(OpenMode mode) override;
    void close() override;
    qint64 bytesAvailable() const override;
    qint64 bytesToWrite() const override;

Q_SIGNALS:
    void connected();
    // The connection failed or dropped, with the socket's error text.
    void connectionLost(const QString& errorText);

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    friend class TcpTransportPrivate;
    std::unique_ptr<TcpTransportPrivate> d;
};

} // namespace orv::devices::orvane
