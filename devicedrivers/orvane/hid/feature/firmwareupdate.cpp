#include "devicedrivers/orvane/hid/feature/firmwareupdate.h"

namespace orv::devices::orvane::hid::feature {

FirmwareUpdate::FirmwareUpdate(orv::devices::Device& device, bool hasEsp, const std::string& referenceNo,
                               const std::string& stmRevisionNo, FeatureHandler& handler)
    : Feature(device, handler)
    , m_hasEsp(hasEsp)
    , m_referenceNo(referenceNo)
    , m_stmRevisionNo(stmRevisionNo)
{
}

FirmwareUpdate::~FirmwareUpdate() = default;

orv::devices::Device::DeviceFeature FirmwareUpdate::type() const
{
    return orv::devices::Device::DF_FirmwareUpdate;
}

void FirmwareUpdate::trigger(FeatureCallback&& callback)
{
    finishFeatureExecution(QVariant(), report::Report::ReturnCode::NotSupported, callback);
}

void FirmwareUpdate::setReferenceNo(const std::string& referenceNo)
{
    m_referenceNo = referenceNo;
}

void FirmwareUpdate::setSTMRevisionNo(const std::string& stmRevisionNo)
{
    m_stmRevisionNo = stmRevisionNo;
}

const std::string& FirmwareUpdate::defaultReferenceNumber() const
{
    return m_referenceNo;
}

const std::string& FirmwareUpdate::defaultSTMRevisionNumber() const
{
    return m_stmRevisionNo;
}

bool FirmwareUpdate::hasEsp() const
{
    return m_hasEsp;
}

} // namespace orv::devices::orvane::hid::feature
