#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace orv::lumivo {

namespace detail {
struct TextLoaderPrivate;
}

// Loads a whole text document from a local file, a Qt resource or an http(s)
// address and offers it as `text`, with the state of the last load in
// `status`. Files and resources are read synchronously; network replies
// arrive through the event loop.
class TextLoader : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text NOTIFY text_changed FINAL)
    Q_PROPERTY(QUrl source READ source WRITE set_source NOTIFY source_changed FINAL)
    Q_PROPERTY(Status status READ status NOTIFY status_changed FINAL)

public:
    enum Status {
        Null = 0,    // nothing loaded yet
        Ready = 1,   // text holds the document
        Loading = 2, // a network request is under way
        Error = 3,   // the last load failed
    };
    Q_ENUM(Status)

    explicit TextLoader(QObject* parent = nullptr);
    ~TextLoader() override;

    QString text() const;
    QUrl source() const;
    Status status() const;

    Q_INVOKABLE void set_source(const QUrl& source);

signals:
    void text_changed(const QString& text);
    void source_changed(const QUrl& source);
    void status_changed(orv::lumivo::TextLoader::Status status);

private:
    friend struct detail::TextLoaderPrivate;
    std::unique_ptr<detail::TextLoaderPrivate> d;
};

} // namespace orv::lumivo
