#pragma once

// The context object `urlRecorder` of the protocol setup tests: the desktop's
// handler of http, https, file and smb addresses, replaced by a recorder, so
// that a test sees what would have been opened and nothing is.
#include <QObject>
#include <QStringList>
#include <QTemporaryDir>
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

// The context object `setupFiles`: a temporary folder of the engine's own
// for exported and imported files.
class SetupFiles : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QUrl folder READ folder CONSTANT FINAL)

public:
    explicit SetupFiles(QObject* parent = nullptr);
    ~SetupFiles() override;

    QUrl folder() const;
    // The file URL of `name` in the folder.
    Q_INVOKABLE QUrl url(const QString& name) const;
    // Writes `text` as the file `name`; its URL, empty when writing failed.
    Q_INVOKABLE QUrl write_file(const QString& name, const QString& text) const;
    Q_INVOKABLE bool exists(const QUrl& url) const;

private:
    QTemporaryDir m_folder;
};

} // namespace orv::test
