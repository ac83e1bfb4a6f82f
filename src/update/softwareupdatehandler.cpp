/*
 * Passes status reads and the refresh and execute calls straight to a shared updater, and forwards
 * that updater's status signal as its own. It keeps no copy of the status, so a read asks the
 * updater each time.
 */
#include "update/softwareupdatehandler.h"

#include "update/abstractupdater.h"
#include "update/linuxupdater.h"

namespace update {

SoftwareUpdateHandler::SoftwareUpdateHandler(QObject* parent)
    : SoftwareUpdateHandler(LinuxUpdater::instance(), parent)
{
}

SoftwareUpdateHandler::SoftwareUpdateHandler(std::shared_ptr<AbstractUpdater> updater, QObject* parent)
    : QObject(parent)
    , m_updater(std::move(updater))
{
    // Signal to signal: Qt drops the connection when either object is destroyed, so an updater
    // that outlives this handler needs no disconnect.
    connect(m_updater.get(), &AbstractUpdater::statusChanged, this, &SoftwareUpdateHandler::statusChanged);
}

SoftwareUpdateHandler::~SoftwareUpdateHandler() = default;

SoftwareUpdateHandler::UpdateStatus SoftwareUpdateHandler::status() const
{
    return m_updater->status();
}

void SoftwareUpdateHandler::refresh(bool silent)
{
    m_updater->refresh(silent);
}

void SoftwareUpdateHandler::refresh()
{
    refresh(false);
}

void SoftwareUpdateHandler::execute()
{
    m_updater->execute();
}

} // namespace update
