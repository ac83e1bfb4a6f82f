#pragma once

#include "devicedrivers/orvane/hid/feature/feature.h"

#include <string>

namespace orv::devices::orvane::hid::feature {

// The reader's firmware update (DF_FirmwareUpdate). Keeps whether the reader
// has a network module and the defaults an update checks the reader against.
// Not supported by this build: never available, and every execution ends
// with NotSupported.
class FirmwareUpdate : public Feature
{
public:
    FirmwareUpdate(orv::devices::Device& device, bool hasEsp, const std::string& referenceNo,
                   const std::string& stmRevisionNo, FeatureHandler& handler);
    ~FirmwareUpdate() override;

    orv::devices::Device::DeviceFeature type() const override;
    void trigger(FeatureCallback&& callback) override;

    // Defaults used when the reader reports none of its own; they take
    // effect at the next run.
    void setReferenceNo(const std::string& referenceNo);
    void setSTMRevisionNo(const std::string& stmRevisionNo);
    const std::string& defaultReferenceNumber() const;
    const std::string& defaultSTMRevisionNumber() const;
    bool hasEsp() const;

private:
    bool m_hasEsp;
    std::string m_referenceNo;
    std::string m_stmRevisionNo;
};

} // namespace orv::devices::orvane::hid::feature
