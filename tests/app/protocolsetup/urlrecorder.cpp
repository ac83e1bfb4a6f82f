#include "urlrecorder.h"

#include "viewrig.h"

#include <QDesktopServices>
#include <QQmlContext>
#include <QQmlEngine>

namespace orv::test {

namespace {

constexpr const char* recorded_schemes[] = {"http", "https", "file", "smb"};

const ViewRigExtension url_recorder_extension([](QQmlEngine& engine, ViewRig&) {
    auto* recorder = new UrlRecorder(&engine);
    engine.rootContext()->setContextProperty(QStringLiteral("urlRecorder"), recorder);
});

} // namespace

UrlRecorder::UrlRecorder(QObject* parent)
    : QObject(parent)
{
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

} // namespace orv::test
