#include "crashbackup.h"

#include "foundation/logging/logger.h"
#include "logcategories.h"
#include "utility/localfilepath.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <filesystem>
#include <system_error>

namespace {

// Dumps kept in the backup folder; older ones are removed.
constexpr qsizetype kept_dumps = 5;

auto app_logger()
{
    return orv::foundation::logging::detail::logger(log_c_app());
}

QStringList found_crash_files(const QString& sentry_folder)
{
    // Collected before moving, so the walk never sees a folder change under it.
    QStringList files;
    QDirIterator it(sentry_folder, {QStringLiteral("*.dmp"), QStringLiteral("last_crash")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(it.next());
    return files;
}

// Replaces the target in one step: a move that fails leaves both the source
// and an earlier backup of the same name in place.
void move_into(const QString& file, const QDir& backup)
{
    const QString target = backup.filePath(QFileInfo(file).fileName());
    std::error_code error;
    std::filesystem::rename(utility::local_file_path(file), utility::local_file_path(target), error);
    if (error)
        app_logger()->error("Could not move {} to {}", file, target);
}

void prune_dumps(const QDir& backup)
{
    const QFileInfoList dumps =
        backup.entryInfoList({QStringLiteral("*.dmp")}, QDir::Files, QDir::Time | QDir::Reversed);
    if (dumps.size() <= kept_dumps)
        return;
    app_logger()->info("Found {} dmp files in backup, removing oldest ones.", dumps.size());
    for (qsizetype i = 0; i < dumps.size() - kept_dumps; ++i) {
        const QString path = dumps.at(i).absoluteFilePath();
        if (!QFile::remove(path))
            app_logger()->error("Could not remove old dmp file: {}", path);
    }
}

} // namespace

void backup_crash_data(const QString& log_folder)
{
    const QDir log_dir(log_folder);
    const QString backup_path = log_dir.filePath(QStringLiteral("crash_backup"));
    const QString sentry_path = log_dir.filePath(QStringLiteral("sentry"));
    if (!QFileInfo(sentry_path).isDir())
        return;
    if (!QDir().mkpath(backup_path)) {
        app_logger()->error("Could not create crash backup directory: {}", backup_path);
        return;
    }
    app_logger()->info("Backing up crash data to: {}", backup_path);
    const QDir backup(backup_path);
    for (const QString& file : found_crash_files(sentry_path))
        move_into(file, backup);
    prune_dumps(backup);
}
