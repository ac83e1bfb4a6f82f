#include "profilelock.h"

#include "foundation/logging/logger.h"
#include "logcategories.h"

#include <QString>

namespace {

using orv::foundation::logging::detail::logger;

} // namespace

ProfileLock::ProfileLock(const std::filesystem::path& data_folder)
    : m_lock(QString::fromStdString(file_path(data_folder).string()))
{
    // Held for the program's whole run, however long: only a lock whose
    // process is gone counts as stale, never an old one.
    m_lock.setStaleLockTime(0);
}

bool ProfileLock::acquire()
{
    if (m_lock.tryLock(0))
        return true;
    switch (m_lock.error()) {
    case QLockFile::LockFailedError: return false;
    case QLockFile::PermissionError:
    case QLockFile::UnknownError:
    case QLockFile::NoError:
        logger(log_c_app())->warn("Can't write the profile's lock file {}", m_lock.fileName());
        return true;
    }
    return true;
}

std::filesystem::path ProfileLock::file_path(const std::filesystem::path& data_folder)
{
    return data_folder / "Pimrose.lock";
}
