#pragma once

#include <QByteArray>
#include <QHash>
#include <QSslCertificate>
#include <QSslKey>
#include <QStringList>
#include <QTcpServer>
#include <QUrl>

#include <optional>

QT_BEGIN_NAMESPACE
class QSslSocket;
QT_END_NAMESPACE

namespace orv::updateservice {

// A small HTTPS server on 127.0.0.1 for the firmware catalogue's tests and the
// update service tool. Made without an identity, its certificate (for
// "localhost") is made once per process with the openssl command and trusted
// only through the process's default TLS configuration, so clients connect to
// https://localhost:<port> with full certificate checks. Given an identity,
// it serves with that and leaves the process's TLS configuration alone.
// Each request is answered once and the connection closed.
class HttpsServer : public QTcpServer
{
    Q_OBJECT

public:
    struct Identity
    {
        QSslCertificate certificate;
        QSslKey key;
    };

    struct Response
    {
        int status = 200;
        QByteArray body;
        // Announced length; -1 announces the body's own size, -2 none at all
        // (the body then ends with the connection).
        qint64 content_length = -1;
    };

    HttpsServer();
    // Serves with `identity` on 127.0.0.1:`port` (0: a free port).
    explicit HttpsServer(Identity identity, quint16 port = 0);

    // A certificate and its private key (EC or RSA), each read from a PEM
    // file; none, with the reason in `error`, when either cannot be read.
    static std::optional<Identity> readIdentity(const QString& certificatePath, const QString& keyPath,
                                                QString& error);

    // Whether the certificate could be made and the server listens.
    bool ready() const { return isListening(); }
    QUrl origin() const;
    // Paths (as sent, percent-encoded) without a route answer 404.
    void route(const QString& path, Response response);
    void route(const QString& path, const QByteArray& body) { route(path, Response{200, body, -1}); }
    // The paths requested so far, in order.
    QStringList requests() const { return m_requests; }

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    void answer(QSslSocket* socket, const QByteArray& request);

    Identity m_identity;
    QHash<QString, Response> m_routes;
    QStringList m_requests;
};

} // namespace orv::updateservice
