#include "devicedrivers/orvane/hid/feature/fwupdate.h"

#include "devicedrivers/orvane/hid/feature/fwupdate_p.h"

namespace orv::devices::orvane::hid::feature {

FwUpdatePrivate::FwUpdatePrivate(FwUpdate* owner, FwUpdate::RequestReportHandler& handler,
                                 quint16 stmRevisionFieldId, std::optional<quint16> espRevisionFieldId)
    : q(owner)
    , handler(handler)
    , stmRevisionFieldId(stmRevisionFieldId)
    , espRevisionFieldId(espRevisionFieldId)
{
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

void FwUpdate::setDefaultReferenceNumber(const std::string& referenceNumber)
{
    d->defaultReferenceNumber = referenceNumber;
}

void FwUpdate::setDefaultSTMRevisionNumber(const std::string& revision)
{
    d->defaultSTMRevisionNumber = revision;
}

void FwUpdate::SetDefaultEspRevisionNumber(const std::string& revision)
{
    d->defaultEspRevisionNumber = revision;
}

} // namespace orv::devices::orvane::hid::feature
