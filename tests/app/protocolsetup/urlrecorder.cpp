/*
 * Stands in for the desktop's URL handling and offers QML a scratch folder. A file-scope extension
 * object creates a recorder and a folder object as children of the engine it is given, so both go
 * when the engine goes. Opened addresses arrive in `open_url`, gather in one list in order of
 * arrival, duplicates included, and QML is notified after each change.
 */
#include "urlrecorder.h"

#include "viewrig.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QQmlContext>
#include <QQmlEngine>

namespace orv::test {

namespace {

constexpr const char* recorded_schemes[] = {"http", "https", "file", "smb"};

const ViewRigExtension url_recorder_extension([](QQmlEngine& engine, ViewRig&) {
    auto* recorder = new UrlRecorder(&engine);
    engine.rootContext()->setContextProperty(QStringLiteral("urlRecorder"), recorder);
    engine.rootContext()->setContextProperty(QStringLiteral("setupFiles"), new SetupFiles(&engine));
});

} // namespace

UrlRecorder::UrlRecorder(QObject* parent)
    : QObject(parent)
{
    // The slot is found by its name at run time: renaming `open_url` without this string would
    // still compile. Handlers are process-wide, one per scheme, so a later recorder takes them
    // over.
    for (const char* scheme : recorded_schemes)
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "open_url");
}

UrlRecorder::~UrlRecorder()
{
    for (const char* scheme : recorded_schemes)
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
}

QStringList UrlRecorder::urls() const
{
    return m_urls;
}

void UrlRecorder::clear()
{
    m_urls.clear();
    emit urls_changed();
}

void UrlRecorder::open_url(const QUrl& url)
{
    m_urls.append(url.toString());
    emit urls_changed();
}

SetupFiles::SetupFiles(QObject* parent)
    : QObject(parent)
{
}

SetupFiles::~SetupFiles() = default;

QUrl SetupFiles::folder() const
{
    return QUrl::fromLocalFile(m_folder.path());
}

QUrl SetupFiles::url(const QString& name) const
{
    return QUrl::fromLocalFile(QDir(m_folder.path()).filePath(name));
}

QUrl SetupFiles::write_file(const QString& name, const QString& text) const
{
    QFile file(QDir(m_folder.path()).filePath(name));
    // Opening for writing empties an existing file. An empty `text` writes 0 bytes, which is not
    // below 0, so it still yields the URL.
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0)
        return {};
    return QUrl::fromLocalFile(file.fileName());
}

bool SetupFiles::exists(const QUrl& url) const
{
    // An address that is not a file URL has an empty local path, so it reads as not existing.
    return QFileInfo::exists(url.toLocalFile());
}

} // namespace orv::test
