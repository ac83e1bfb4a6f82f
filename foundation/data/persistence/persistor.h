#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace orv::foundation::data::persistence {

// Base of the file persistors: reads and writes whole files and remembers the
// translated text of the last failure (successes never clear it). Failures are
// reported through results, the error text and a warning; nothing throws.
class Persistor
{
public:
    Persistor();
    virtual ~Persistor();

    // The whole file, or nothing when it cannot be opened or read completely.
    std::optional<QByteArray> read_file(const QString& path);
    // The same for a file that may hold at most `max_bytes`: a larger one is
    // refused before any of it is read, as a file that cannot be read.
    std::optional<QByteArray> read_file(const QString& path, qint64 max_bytes);
    // Replaces the file with `data` only once every byte is written; on
    // failure the earlier file stays as it was.
    bool write_file(const QByteArray& data, const QString& path);

    QString error() const;
    void set_error(const QString& text);

private:
    QString m_error;
};

} // namespace orv::foundation::data::persistence
