#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

namespace orv::test {

// What the kit's QML tests need from C++, as the context property
// "lumivoTest": images for ImageItem, writes to the system clipboard, and a
// small HTTP server on 127.0.0.1 for TextLoader:
//   /text     200 with the body "remote text"
//   /missing  404
//   /held     answered only on release_held(), 200 with "late text"
class LumivoTestHelper : public QObject
{
    Q_OBJECT

public:
    explicit LumivoTestHelper(QObject* parent = nullptr);

    Q_INVOKABLE QUrl url(const QString& path) const;
    // How many /held requests are waiting for their answer.
    Q_INVOKABLE int held_count() const;
    Q_INVOKABLE void release_held();

    Q_INVOKABLE QImage solid_image(int width, int height, const QColor& color) const;
    Q_INVOKABLE void set_system_clipboard(const QString& text) const;

    // A list model of texts (role "display") owned by the helper, and a
    // reset of it to other texts in one step.
    Q_INVOKABLE QObject* string_list_model(const QStringList& texts);
    Q_INVOKABLE void reset_string_list_model(QObject* model, const QStringList& texts) const;

private:
    void serve(QTcpSocket* socket);
    static void answer(QTcpSocket* socket, const QByteArray& status, const QByteArray& body);

    QTcpServer m_server;
    QList<QPointer<QTcpSocket>> m_held;
};

} // namespace orv::test
