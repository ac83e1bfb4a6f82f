#pragma once

// The context object `urlRecorder` of the protocol setup tests: the desktop's
// handler of http, https, file and smb addresses, replaced by a recorder, so
// that a test sees what would have been opened and nothing is.
#include <QObject>
#include <QStringList>
#include <QUrl>

namespace orv::test {

class UrlRecorder : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QStringList urls READ urls NOTIFY urls_changed FINAL)

public:
    explicit UrlRecorder(QObject* parent = nullptr);
    ~UrlRecorder() override;

    QStringList urls() const;
    Q_INVOKABLE void clear();

signals:
    void urls_changed();

public slots:
    // Called by QDesktopServices::openUrl for the handled schemes.
    void open_url(const QUrl& url);

private:
    QStringList m_urls;
};

} // namespace orv::test
