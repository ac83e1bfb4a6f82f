#include "update/linuxupdater.h"

#include "foundation/logging/logger.h"
#include "logcategories.h"

#include <mutex>

namespace update {

std::shared_ptr<LinuxUpdater> LinuxUpdater::instance()
{
    static std::once_flag once;
    static std::shared_ptr<LinuxUpdater> updater;
    std::call_once(once, [] { updater = std::make_shared<LinuxUpdater>(); });
    return updater;
}

LinuxUpdater::LinuxUpdater()
    : AbstractUpdater(nullptr)
{
}

LinuxUpdater::~LinuxUpdater() = default;

void LinuxUpdater::refresh(bool /*silent*/)
{
    setStatus(SoftwareUpdateHandler::CheckInProgress);
    // Answered from the event loop, as a real check's answer arrives.
    QMetaObject::invokeMethod(this, &LinuxUpdater::answer, Qt::QueuedConnection);
}

void LinuxUpdater::execute()
{
    log_not_offered();
}

void LinuxUpdater::answer()
{
    log_not_offered();
    setStatus(SoftwareUpdateHandler::NoUpdateAvailable);
}

void LinuxUpdater::log_not_offered()
{
    if (m_logged)
        return;
    m_logged = true;
    orv::foundation::logging::detail::logger(log_c_app())
        ->info("Application updates are not offered on Linux; no update found");
}

} // namespace update
