#pragma once

#include <QByteArray>
#include <QHash>
#include <QSslCertificate>
#include <QSslKey>
#include <QStringList>
#include <QTcpServer>
#include <QUrl>

QT_BEGIN_NAMESPACE
class QSslSocket;
QT_END_NAMESPACE

namespace orv::test {

// A small HTTPS server on 127.0.0.1 for the firmware catalogue's tests. Its
// certificate (for "localhost") is made once per process with the openssl
// command and trusted only through the process's default TLS configuration,
// so clients connect to https://localhost:<port> with full certificate checks.
// Each request is answered once and the connection closed.
class HttpsServer : public QTcpServer
{
    Q_OBJECT

public:
    struct Response
    {
        int status = 200;
        QByteArray body;
        // Announced length; -1 announces the body's own size, -2 none at all
        // (the body then ends with the connection).
        qint64 content_length = -1;
    };

    HttpsServer();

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

    QHash<QString, Response> m_routes;
    QStringList m_requests;
};

} // namespace orv::test
