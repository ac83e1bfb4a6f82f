#include "foundation/data/persistence/persistor.h"

#include "foundation/logging/logger.h"

#include <QFile>
#include <QSaveFile>

#include <fmt/format.h>

#include <limits>

namespace orv::foundation::data::persistence {
namespace {

auto persistor_log()
{
    return logging::detail::logger(log_c_foundation());
}

} // namespace

Persistor::Persistor() = default;
Persistor::~Persistor() = default;

std::optional<QByteArray> Persistor::read_file(const QString& path)
{
    return read_file(path, std::numeric_limits<qint64>::max());
}

std::optional<QByteArray> Persistor::read_file(const QString& path, qint64 max_bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        set_error(qtTrId("persistence-error-io-read"));
        persistor_log()->warn("Can't open file for reading: {} {}", file.errorString(), path);
        return std::nullopt;
    }
    if (file.size() > max_bytes) {
        set_error(qtTrId("persistence-error-io-read"));
        persistor_log()->warn("Error reading file: {} {}",
                              fmt::format("the file has {} bytes, more than the {} bytes it may hold", file.size(),
                                          max_bytes),
                              path);
        return std::nullopt;
    }
    QByteArray data = file.readAll();
    if (file.error() != QFileDevice::NoError || data.size() != file.size()) {
        set_error(qtTrId("persistence-error-io-read"));
        persistor_log()->warn("Error reading file: {} {}", file.errorString(), path);
        return std::nullopt;
    }
    return data;
}

bool Persistor::write_file(const QByteArray& data, const QString& path)
{
    // QSaveFile writes a temporary file beside the target and renames it over
    // the target on commit, so a failed write never truncates the earlier file.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        set_error(qtTrId("persistence-error-io-write"));
        persistor_log()->warn("Can't open file for writing: {} {}", file.errorString(), path);
        return false;
    }
    // Flushed and checked before the commit: in Qt 6.4 commit() renames the
    // temporary file over the target even when its own flush failed.
    if (file.write(data) != data.size() || !file.flush() || file.error() != QFileDevice::NoError
        || !file.commit()) {
        set_error(qtTrId("persistence-error-io-write"));
        persistor_log()->warn("Error writing to file: {} {}", file.errorString(), path);
        file.cancelWriting();
        return false;
    }
    return true;
}

QString Persistor::error() const
{
    return m_error;
}

void Persistor::set_error(const QString& text)
{
    m_error = text;
}

} // namespace orv::foundation::data::persistence
