#include "tools/readersim/loopback/loopbackreader.h"

#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkDatagram>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUdpSocket>

#include <map>

namespace orv::tools::readersim {

namespace {

// The query a host sends and the prefix of the reader's answer.
constexpr QByteArrayView GREETING = "ORV DISCO QUERY";
constexpr QByteArrayView RESPONSE = "ORV DISCO PARTY";

} // namespace

// A connection's state, held by the reader's private part; a named namespace
// gives it the linkage of the class that holds it.
namespace loopback_detail {

struct Session
{
    QPointer<QTcpSocket> socket;
    QByteArray buffer; // bytes of a frame not yet complete
    LoopbackReader::FrameReceiver receiver;
};

} // namespace loopback_detail

using loopback_detail::Session;

class LoopbackReaderPrivate
{
public:
    LoopbackReaderPrivate(LoopbackReader* owner, LoopbackReader::SessionFactory sessionFactory)
        : q(owner)
        , factory(std::move(sessionFactory))
    {
    }

    void answerQueries();
    void acceptConnections();
    void receiveFrames(QTcpSocket* socket);
    void endSession(QTcpSocket* socket);

    LoopbackReader* q;
    LoopbackReader::SessionFactory factory;
    QString id = QStringLiteral("loopback-reader");
    QString serial = QStringLiteral("SIM0001");
    QString service = QStringLiteral("device:com.orvane.pimrose");
    quint16 discoveryPort = LoopbackReader::DEFAULT_DISCOVERY_PORT;
    bool answering = true;
    QString errorString;
    std::unique_ptr<QUdpSocket> discovery;
    std::unique_ptr<QTcpServer> server;
    std::map<QTcpSocket*, std::shared_ptr<Session>> sessions;
};

void LoopbackReaderPrivate::answerQueries()
{
    while (discovery && discovery->hasPendingDatagrams()) {
        const QNetworkDatagram query = discovery->receiveDatagram();
        if (!answering || query.data() != GREETING)
            continue;
        const QJsonObject answer{{QStringLiteral("id"), id},
                                 {QStringLiteral("service"), service},
                                 {QStringLiteral("port"), server ? server->serverPort() : 0},
                                 {QStringLiteral("serial"), serial}};
        discovery->writeDatagram(RESPONSE.toByteArray()
                                     + QJsonDocument(answer).toJson(QJsonDocument::Compact),
                                 query.senderAddress(), quint16(query.senderPort()));
        Q_EMIT q->queryAnswered();
    }
}

void LoopbackReaderPrivate::acceptConnections()
{
    while (server && server->hasPendingConnections()) {
        QTcpSocket* socket = server->nextPendingConnection();
        auto session = std::make_shared<Session>();
        session->socket = socket;
        session->receiver = factory([guarded = QPointer<QTcpSocket>(socket)](const QByteArray& frame) {
            if (guarded && guarded->state() == QAbstractSocket::ConnectedState)
                guarded->write(frame);
        });
        sessions.emplace(socket, session);
        QObject::connect(socket, &QTcpSocket::readyRead, q, [this, socket] { receiveFrames(socket); });
        QObject::connect(socket, &QTcpSocket::disconnected, q, [this, socket] { endSession(socket); });
        Q_EMIT q->connectionOpened();
        // Bytes may have arrived with the connection itself.
        receiveFrames(socket);
    }
}

void LoopbackReaderPrivate::receiveFrames(QTcpSocket* socket)
{
    const auto found = sessions.find(socket);
    if (found == sessions.end())
        return;
    // Held here, so that a receiver that ends its own session stays valid.
    const std::shared_ptr<Session> session = found->second;
    session->buffer.append(socket->readAll());
    while (session->buffer.size() >= LoopbackReader::FRAME_SIZE && sessions.contains(socket)) {
        const QByteArray frame = session->buffer.left(LoopbackReader::FRAME_SIZE);
        session->buffer.remove(0, LoopbackReader::FRAME_SIZE);
        if (session->receiver)
            session->receiver(frame);
    }
}

void LoopbackReaderPrivate::endSession(QTcpSocket* socket)
{
    if (sessions.erase(socket) == 0)
        return;
    socket->disconnect(q);
    socket->deleteLater();
    Q_EMIT q->connectionClosed();
}

LoopbackReader::LoopbackReader(SessionFactory factory, QObject* parent)
    : QObject(parent)
    , d(std::make_unique<LoopbackReaderPrivate>(this, std::move(factory)))
{
}

LoopbackReader::~LoopbackReader()
{
    stop();
}

void LoopbackReader::setIdentity(const QString& id, const QString& serial)
{
    d->id = id;
    d->serial = serial;
}

void LoopbackReader::setService(const QString& service)
{
    d->service = service;
}

void LoopbackReader::setDiscoveryPort(quint16 port)
{
    d->discoveryPort = port;
}

bool LoopbackReader::start()
{
    stop();
    auto server = std::make_unique<QTcpServer>();
    if (!server->listen(QHostAddress::LocalHost, 0)) {
        d->errorString = QStringLiteral("TCP server could not listen: %1").arg(server->errorString());
        return false;
    }
    auto discovery = std::make_unique<QUdpSocket>();
    // No address sharing: a second responder on the same port must fail
    // here rather than silently miss the queries.
    if (!discovery->bind(QHostAddress::LocalHost, d->discoveryPort)) {
        d->errorString = QStringLiteral("Discovery port %1 could not be bound: %2")
                             .arg(d->discoveryPort)
                             .arg(discovery->errorString());
        return false;
    }
    connect(server.get(), &QTcpServer::newConnection, this, [this] { d->acceptConnections(); });
    connect(discovery.get(), &QUdpSocket::readyRead, this, [this] { d->answerQueries(); });
    d->server = std::move(server);
    d->discovery = std::move(discovery);
    d->errorString.clear();
    return true;
}

void LoopbackReader::stop()
{
    dropConnections();
    d->discovery.reset();
    d->server.reset();
}

QString LoopbackReader::errorString() const
{
    return d->errorString;
}

quint16 LoopbackReader::tcpPort() const
{
    return d->server ? d->server->serverPort() : 0;
}

void LoopbackReader::setAnswering(bool answering)
{
    d->answering = answering;
}

bool LoopbackReader::isAnswering() const
{
    return d->answering;
}

int LoopbackReader::connectionCount() const
{
    return static_cast<int>(d->sessions.size());
}

void LoopbackReader::dropConnections()
{
    const auto sessions = std::exchange(d->sessions, {});
    for (const auto& [socket, session] : sessions) {
        socket->disconnect(this);
        socket->abort();
        socket->deleteLater();
        Q_EMIT connectionClosed();
    }
}

} // namespace orv::tools::readersim
