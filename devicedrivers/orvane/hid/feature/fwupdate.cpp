#include "devicedrivers/orvane/hid/feature/fwupdate.h"

#include "devicedrivers/orvane/hid/feature/fwupdate_p.h"

namespace orv::devices::orvane::hid::feature {

FwUpdatePrivate::FwUpdatePrivate(FwUpdate* owner, FwUpdate::RequestReportHandler& reports,
                                 quint16 stmRevisionField, std::optional<quint16> espRevisionField)
    : q(owner)
    , handler(reports)
    , stmRevisionFieldId(stmRevisionField)
    , espRevisionFieldId(espRevisionField)
    , directFlash(std::make_unique<FwUpdateDirectFlash>(reports, stmRevisionField, espRevisionField))
    , abFlash(std::make_unique<FwUpdateABFlash>(reports))
{
    // The relays call the listeners registered at the time of each event;
    // both paths die with the engine, so `this` stays valid for them.
    directFlash->addFlashProgressChangedCallback([this](const FwUpdate::Progress& p) { relayProgress(p); });
    directFlash->addFlashStepStatusChangedCallback([this](const FwUpdate::UpdateStepStatus& s) { relayStepStatus(s); });
    abFlash->addFlashProgressChangedCallback([this](const FwUpdate::Progress& p) { relayProgress(p); });
    abFlash->addFlashStepStatusChangedCallback([this](const FwUpdate::UpdateStepStatus& s) { relayStepStatus(s); });
}

void FwUpdatePrivate::relayProgress(const FwUpdate::Progress& progress) const
{
    // Indexed: a listener may add another one.
    for (std::size_t i = 0; i < progressListeners.size(); ++i) {
        const auto listener = progressListeners[i];
        listener(progress);
    }
}

void FwUpdatePrivate::relayStepStatus(const FwUpdate::UpdateStepStatus& status) const
{
    for (std::size_t i = 0; i < stepStatusListeners.size(); ++i) {
        const auto listener = stepStatusListeners[i];
        listener(status);
    }
}

FwUpdatePrivate::~FwUpdatePrivate() = default;

FwUpdatePrivate& FwUpdatePrivate::get(FwUpdate& update)
{
    return *update.d;
}

FwUpdate::FwUpdate(RequestReportHandler& handler, quint16 stmRevisionFieldId,
                   std::optional<quint16> espRevisionFieldId)
    : d(std::make_unique<FwUpdatePrivate>(this, handler, stmRevisionFieldId, espRevisionFieldId))
{
}

FwUpdate::~FwUpdate() = default;

void FwUpdate::flash(const std::string& packagePath, Completion&& completion, bool forceEspUpdate,
                     bool acceptMissingRefNumber)
{
    d->repeatedRuns = 0;
    d->flash(packagePath, std::move(completion), forceEspUpdate, acceptMissingRefNumber, false);
}

void FwUpdate::addFlashProgressChangedCallback(std::function<void(const Progress&)>&& callback)
{
    d->progressListeners.push_back(std::move(callback));
}

void FwUpdate::addFlashStepStatusChangedCallback(std::function<void(const UpdateStepStatus&)>&& callback)
{
    d->stepStatusListeners.push_back(std::move(callback));
}

void FwUpdate::setFinishingPause(std::chrono::milliseconds pause)
{
    d->directFlash->setFinishingPause(pause);
}

void FwUpdate::setBootPollInterval(std::chrono::milliseconds interval)
{
    d->directFlash->setBootPollInterval(interval);
}

void FwUpdate::setDefaultReferenceNumber(const std::string& referenceNumber)
{
    d->defaultReferenceNumber = referenceNumber;
}

void FwUpdate::setDefaultSTMRevisionNumber(const std::string& revision)
{
    d->defaultSTMRevisionNumber = revision;
    d->directFlash->setDefaultSTMRevisionNumber(revision);
}

void FwUpdate::SetDefaultEspRevisionNumber(const std::string& revision)
{
    d->defaultEspRevisionNumber = revision;
    d->directFlash->setDefaultEspRevisionNumber(revision);
}

} // namespace orv::devices::orvane::hid::feature
