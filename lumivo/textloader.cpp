#include "lumivo/textloader.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>

#include <chrono>

namespace orv::lumivo {
namespace detail {

// A remote document that has not arrived by then counts as a failed load.
constexpr std::chrono::milliseconds text_loader_transfer_timeout{30'000};

struct TextLoaderPrivate
{
    TextLoader* owner = nullptr;
    QString text;
    QUrl source;
    TextLoader::Status status = TextLoader::Null;
    // The reply of the request under way, if any; a new source makes it stale.
    QPointer<QNetworkReply> pending_reply;

    void set_text(const QString& value)
    {
        if (value == text)
            return;
        text = value;
        emit owner->text_changed(text);
    }

    void set_status(TextLoader::Status value)
    {
        if (value == status)
            return;
        status = value;
        emit owner->status_changed(status);
    }

    void read_file(const QString& path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            qWarning("TextLoader: failed to open file %s.", path.toLatin1().constData());
            set_text(QString());
            set_status(TextLoader::Error);
            return;
        }
        set_text(QString::fromUtf8(file.readAll()));
        set_status(TextLoader::Ready);
    }

    // Marks the request under way as stale and aborts it: Qt then finishes it
    // at once with OperationCanceledError, and the stale reply is dropped.
    void drop_pending_reply()
    {
        QNetworkReply* reply = pending_reply.data();
        pending_reply.clear();
        if (reply && reply->isRunning())
            reply->abort();
    }

    void load_remote(const QUrl& url)
    {
        set_status(TextLoader::Loading);
        auto* manager = new QNetworkAccessManager(owner);
        manager->setTransferTimeout(static_cast<int>(text_loader_transfer_timeout.count()));
        QObject::connect(manager, &QNetworkAccessManager::finished, owner,
                         [this, manager](QNetworkReply* reply) { complete_remote(manager, reply); });
        pending_reply = manager->get(QNetworkRequest(url));
    }

    void complete_remote(QNetworkAccessManager* manager, QNetworkReply* reply)
    {
        reply->deleteLater();
        manager->deleteLater();
        if (reply != pending_reply.data())
            return;
        pending_reply.clear();
        if (reply->error() == QNetworkReply::NoError) {
            set_text(QString::fromUtf8(reply->readAll()));
            set_status(TextLoader::Ready);
            return;
        }
        qWarning("TextLoader: failed to load remote resource.");
        set_status(TextLoader::Error);
    }
};

} // namespace detail

TextLoader::TextLoader(QObject* parent)
    : QObject(parent)
    , d(std::make_unique<detail::TextLoaderPrivate>())
{
    d->owner = this;
}

// Requests still under way die with their managers, children of the loader.
TextLoader::~TextLoader() = default;

QString TextLoader::text() const
{
    return d->text;
}

QUrl TextLoader::source() const
{
    return d->source;
}

TextLoader::Status TextLoader::status() const
{
    return d->status;
}

void TextLoader::set_source(const QUrl& source)
{
    if (source == d->source)
        return;
    d->source = source;
    d->drop_pending_reply();
    emit source_changed(source);

    if (!source.isEmpty() && !source.isValid()) {
        qWarning("TextLoader: invalid source.");
        d->set_status(Error);
        d->set_text(QString());
        return;
    }
    const QString scheme = source.scheme();
    if (scheme == QLatin1String("file"))
        d->read_file(source.toLocalFile());
    else if (scheme.isEmpty())
        d->read_file(QStringLiteral(":/") + source.toString());
    else if (scheme == QLatin1String("qrc"))
        d->read_file(source.toString().mid(3));
    else if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        d->load_remote(source);
    // Any other scheme: the source is noted, nothing is loaded.
}

} // namespace orv::lumivo
