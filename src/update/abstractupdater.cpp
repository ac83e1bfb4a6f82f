#include "update/abstractupdater.h"

#include "foundation/logging/logger.h"
#include "logcategories.h"

namespace update {

AbstractUpdater::AbstractUpdater(QObject* parent)
    : QObject(parent)
{
}

AbstractUpdater::~AbstractUpdater() = default;

SoftwareUpdateHandler::UpdateStatus AbstractUpdater::status() const
{
    return m_status;
}

void AbstractUpdater::refresh()
{
    refresh(false);
}

void AbstractUpdater::setStatus(SoftwareUpdateHandler::UpdateStatus status)
{
    orv::foundation::logging::detail::logger(log_c_app())
        ->debug("Update status changed to: {}", static_cast<int>(status));
    if (status == m_status)
        return;
    m_status = status;
    emit statusChanged(status);
}

} // namespace update
