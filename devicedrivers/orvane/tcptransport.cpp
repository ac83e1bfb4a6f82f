#include "devicedrivers/orvane/tcptransport.h"

#include "devicedrivers/orvane/logcategories.h"

#include <QTcpSocket>

namespace orv::devices::orvane {

class TcpTransportPrivate
{
public:
    explicit TcpTransportPrivate(TcpTransport* owner, QString hostName, quint16 portNumber)
        : q(owner)
        , host(std::move(hostName))
        , port(portNumber)
        , socket(new QTcpSocket(owner))
    {
    }

    void onConnected()
    {
        if (!active)
            return;
        if (!pending.isEmpty()) {
            socket->write(pending);
            pending.clear();
        }
        Q_EMIT q->connected();
    }

    // Called for the socket's error and for its fall back to unconnected;
    // only the first of them reports the connection as lost.
    void onLost()
    {
        if (!active)
            return;
        const QString text = socket->errorString();
        q->setErrorString(text);
        q->close();
        qCWarning(LogCNetwork).noquote()
            << QStringLiteral("Connection to %1:%2 lost:").arg(host).arg(port) << text;
        Q_EMIT q->connectionLost(text);
    }

    TcpTransport* q;
    QString host;
    quint16 port;
    QTcpSocket* socket; // child of q
    // Written before the connection was made; sent once it is.
    QByteArray pending;
    // True from open() until the connection is closed or lost.
    bool active = false;
};

TcpTransport::TcpTransport(QString host, quint16 port, QObject* parent)
    : QIODevice(parent)
    , d(std::make_unique<TcpTransportPrivate>(this, std::move(host), port))
{
    connect(d->socket, &QTcpSocket::connected, this, [this] { d->onConnected(); });
    connect(d->socket, &QTcpSocket::readyRead, this, &QIODevice::readyRead);
    connect(d->socket, &QTcpSocket::errorOccurred, this, [this] { d->onLost(); });
    connect(d->socket, &QTcpSocket::stateChanged, this, [this](QAbstractSocket::SocketState state) {
        if (state == QAbstractSocket::UnconnectedState)
            d->onLost();
    });
}

TcpTransport::~TcpTransport()
{
    d->active = false;
    d->socket->abort();
}

std::optional<TcpTransport::Endpoint> TcpTransport::parseLocation(const QString& location)
{
    const QStringList parts = location.split(QLatin1Char(':'));
    if (parts.size() != 2)
        return std::nullopt;
    bool ok = false;
    const ushort port = parts.at(1).toUShort(&ok);
    return Endpoint{parts.at(0), ok ? port : quint16(0)};
}

QString TcpTransport::host() const
{
    return d->host;
}

quint16 TcpTransport::port() const
{
    return d->port;
}

QAbstractSocket::SocketState TcpTransport::socketState() const
{
    return d->socket->state();
}

bool TcpTransport::isSequential() const
{
    return true;
}

bool TcpTransport::open(OpenMode mode)
{
    if (isOpen())
        close();
    if (!QIODevice::open(mode))
        return false;
    d->active = true;
    d->socket->connectToHost(d->host, d->port, QIODevice::ReadWrite);
    return true;
}

void TcpTransport::close()
{
    // A deliberate close is no lost connection.
    d->active = false;
    QIODevice::close();
    // Frames not yet sent belong to this connection only: a later connection
    // starts a new protocol session, where they would be out of context.
    d->pending.clear();
    d->socket->abort();
}

qint64 TcpTransport::bytesAvailable() const
{
    return d->socket->bytesAvailable() + QIODevice::bytesAvailable();
}

qint64 TcpTransport::bytesToWrite() const
{
    return d->pending.size() + d->socket->bytesToWrite();
}

qint64 TcpTransport::readData(char* data, qint64 maxSize)
{
    if (!d->socket->isOpen())
        return 0;
    return d->socket->read(data, maxSize);
}

qint64 TcpTransport::writeData(const char* data, qint64 size)
{
    if (d->socket->state() == QAbstractSocket::ConnectedState)
        return d->socket->write(data, size);
    d->pending.append(data, size);
    return size;
}

} // namespace orv::devices::orvane
