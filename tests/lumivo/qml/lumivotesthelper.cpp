/*
 * Runs a small HTTP server inside the test's own event loop and offers image, clipboard and
 * list-model helpers to QML. A new connection is handed to serve(), which collects the request
 * head and then either answers at once or parks the socket in m_held. Parked sockets get their
 * reply from release_held(), which lets a test look at the state while a request is still open.
 */
#include "lumivotesthelper.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QStringListModel>

namespace orv::test {

LumivoTestHelper::LumivoTestHelper(QObject* parent)
    : QObject(parent)
{
    // Port 0 lets the system pick a free port, which url() reads back.
    m_server.listen(QHostAddress::LocalHost, 0);
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* socket = m_server.nextPendingConnection()) {
            socket->setParent(this);
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { serve(socket); });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
}

QUrl LumivoTestHelper::url(const QString& path) const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path));
}

int LumivoTestHelper::held_count() const
{
    // Sockets are deleted after they disconnect, which nulls their QPointer, so a client that gave
    // up is not counted.
    return static_cast<int>(std::count_if(m_held.begin(), m_held.end(), [](const auto& s) { return !s.isNull(); }));
}

void LumivoTestHelper::release_held()
{
    // The list is emptied before the answers go out, so a second call finds nothing to answer.
    for (const auto& socket : std::exchange(m_held, {})) {
        if (socket)
            answer(socket, "200 OK", "late text");
    }
}

QImage LumivoTestHelper::solid_image(int width, int height, const QColor& color) const
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(color);
    return image;
}

void LumivoTestHelper::set_system_clipboard(const QString& text) const
{
    QGuiApplication::clipboard()->setText(text, QClipboard::Clipboard);
}

// Answers once the request head is complete; the request line names the path.
void LumivoTestHelper::serve(QTcpSocket* socket)
{
    // The head can arrive in pieces, such as "GET /te" and then the rest, so the bytes so far are
    // kept on the socket.
    QByteArray head = socket->property("head").toByteArray() + socket->readAll();
    socket->setProperty("head", head);
    if (!head.contains("\r\n\r\n"))
        return;
    const QList<QByteArray> request_line = head.left(head.indexOf("\r\n")).split(' ');
    const QByteArray path = request_line.size() > 1 ? request_line.at(1) : QByteArray();
    if (path == "/text")
        answer(socket, "200 OK", "remote text");
    else if (path == "/held")
        m_held.append(socket);
    else
        answer(socket, "404 Not Found", "not here");
}

void LumivoTestHelper::answer(QTcpSocket* socket, const QByteArray& status, const QByteArray& body)
{
    socket->write("HTTP/1.1 " + status + "\r\nContent-Type: text/plain; charset=utf-8\r\nContent-Length: " +
                  QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
    // Closes only after the pending bytes are written, so the body is not cut off.
    socket->disconnectFromHost();
}

QObject* LumivoTestHelper::string_list_model(const QStringList& texts)
{
    return new QStringListModel(texts, this);
}

void LumivoTestHelper::reset_string_list_model(QObject* model, const QStringList& texts) const
{
    if (auto* list = qobject_cast<QStringListModel*>(model))
        list->setStringList(texts);
}

} // namespace orv::test
