/*
 * Serves fixed responses over TLS on the loopback address, each looked up by the path in the
 * request line. A constructor settles the identity and starts listening; incomingConnection() then
 * wraps each connection in a TLS socket, gathers bytes until the request's head is complete and
 * hands them to answer(), which records the path, replies and closes. Routes are looked up when a
 * request is answered, so they can be added or replaced while the server listens.
 */
#include "httpsserver.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTemporaryDir>

#include <optional>

namespace orv::updateservice {

namespace {

using Identity = HttpsServer::Identity;

// A file that cannot be opened gives an empty array, which then yields a null certificate or key.
QByteArray read_all(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A self-signed certificate for "localhost", made once, and trusted as the
// only certificate authority of the process's default TLS configuration.
const std::optional<Identity>& identity()
{
    // The static runs the lambda on first use only, and a failure is kept too: openssl is not
    // tried again in this process.
    static const std::optional<Identity> made = []() -> std::optional<Identity> {
        // The folder and both PEM files are deleted when the lambda returns, so certificate and
        // key are read into memory before that.
        QTemporaryDir folder;
        const QString key_path = folder.filePath(QStringLiteral("key.pem"));
        const QString cert_path = folder.filePath(QStringLiteral("cert.pem"));
        const int code = QProcess::execute(
            QStringLiteral("openssl"),
            {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("ec"),
             QStringLiteral("-pkeyopt"), QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes"),
             QStringLiteral("-keyout"), key_path, QStringLiteral("-out"), cert_path, QStringLiteral("-days"),
             QStringLiteral("2"), QStringLiteral("-subj"), QStringLiteral("/CN=localhost"), QStringLiteral("-addext"),
             QStringLiteral("subjectAltName=DNS:localhost"), QStringLiteral("-batch")});
        if (code != 0)
            return std::nullopt;
        Identity identity{QSslCertificate(read_all(cert_path), QSsl::Pem),
                          QSslKey(read_all(key_path), QSsl::Ec, QSsl::Pem)};
        if (identity.certificate.isNull() || identity.key.isNull())
            return std::nullopt;
        QSslConfiguration trusted = QSslConfiguration::defaultConfiguration();
        // Replaces the list of authorities instead of adding to it: sockets that take the default
        // configuration afterwards no longer accept the system's authorities through it.
        trusted.setCaCertificates({identity.certificate});
        QSslConfiguration::setDefaultConfiguration(trusted);
        return identity;
    }();
    return made;
}

QByteArray reason_phrase(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 404:
        return "Not Found";
    default:
        return "Status";
    }
}

} // namespace

// Without an identity the server does not listen, so ready() stays false. Port 0 lets the system
// choose a free port, which origin() reports.
HttpsServer::HttpsServer()
{
    if (identity()) {
        m_identity = *identity();
        listen(QHostAddress::LocalHost, 0);
    }
}

HttpsServer::HttpsServer(Identity identity, quint16 port)
    : m_identity(std::move(identity))
{
    if (!m_identity.certificate.isNull() && !m_identity.key.isNull())
        listen(QHostAddress::LocalHost, port);
}

// `error` is written only on failure, each step with its own reason.
std::optional<Identity> HttpsServer::readIdentity(const QString& certificatePath, const QString& keyPath,
                                                  QString& error)
{
    QFile certificateFile(certificatePath);
    if (!certificateFile.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("cannot read the certificate %1: %2").arg(certificatePath, certificateFile.errorString());
        return std::nullopt;
    }
    const QSslCertificate certificate(certificateFile.readAll(), QSsl::Pem);
    if (certificate.isNull()) {
        error = QStringLiteral("%1 holds no PEM certificate").arg(certificatePath);
        return std::nullopt;
    }
    QFile keyFile(keyPath);
    if (!keyFile.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("cannot read the key %1: %2").arg(keyPath, keyFile.errorString());
        return std::nullopt;
    }
    const QByteArray keyText = keyFile.readAll();
    // QSslKey must be told the algorithm, so the same text is tried as EC and then as RSA; the
    // first key that is not null wins. An encrypted key fails both, as no passphrase is given.
    for (const QSsl::KeyAlgorithm algorithm : {QSsl::Ec, QSsl::Rsa}) {
        const QSslKey key(keyText, algorithm, QSsl::Pem);
        if (!key.isNull())
            return Identity{certificate, key};
    }
    error = QStringLiteral("%1 holds no unencrypted PEM private key (EC or RSA)").arg(keyPath);
    return std::nullopt;
}

QUrl HttpsServer::origin() const
{
    return QUrl(QStringLiteral("https://localhost:%1").arg(serverPort()));
}

void HttpsServer::route(const QString& path, Response response)
{
    m_routes.insert(path, std::move(response));
}

void HttpsServer::incomingConnection(qintptr descriptor)
{
    auto* socket = new QSslSocket(this);
    if (!socket->setSocketDescriptor(descriptor)) {
        delete socket;
        return;
    }
    socket->setLocalCertificate(m_identity.certificate);
    socket->setPrivateKey(m_identity.key);
    // The head may arrive in several pieces, so the bytes gathered so far are shared between calls
    // of the slot.
    auto request = std::make_shared<QByteArray>();
    connect(socket, &QSslSocket::readyRead, this, [this, socket, request] {
        request->append(socket->readAll());
        if (!request->contains("\r\n\r\n"))
            return;
        // Removes only the connections whose receiver is the server. The one below has the socket
        // as its receiver, so the socket is still deleted after it disconnects.
        socket->disconnect(this); // one answer per connection
        answer(socket, *request);
    });
    connect(socket, &QSslSocket::disconnected, socket, &QObject::deleteLater);
    socket->startServerEncryption();
}

void HttpsServer::answer(QSslSocket* socket, const QByteArray& request)
{
    // "GET /a HTTP/1.1" splits into three words and the path is "/a". The method is not looked at,
    // and a line of fewer than two words gives an empty path.
    const QList<QByteArray> words = request.left(request.indexOf("\r\n")).split(' ');
    const QString path = words.size() >= 2 ? QString::fromLatin1(words.at(1)) : QString();
    m_requests.append(path);
    const Response response = m_routes.value(path, Response{404, "not here", -1});

    QByteArray head = "HTTP/1.1 " + QByteArray::number(response.status) + ' ' + reason_phrase(response.status)
        + "\r\nConnection: close\r\n";
    // With a body of 8 bytes, -1 announces 8, 100 announces 100 though only 8 bytes follow, and -2
    // stays negative, so the header is left out.
    const qint64 length = response.content_length == -1 ? response.body.size() : response.content_length;
    if (length >= 0)
        head += "Content-Length: " + QByteArray::number(length) + "\r\n";
    socket->write(head + "\r\n");
    socket->write(response.body);
    // Closes only after the pending bytes have been written.
    socket->disconnectFromHost();
}

} // namespace orv::updateservice
