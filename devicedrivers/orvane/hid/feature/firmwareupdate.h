#pragma once

#include "devicedrivers/orvane/hid/feature/feature.h"
#include "devicedrivers/orvane/hid/feature/fwupdate.h"
#include "devicedrivers/orvane/hid/feature/updatestepfilter.h"

#include <string>

namespace orv::devices::orvane::hid::feature {

// The reader's firmware update (DF_FirmwareUpdate): takes the package and the
// two flags from the device's configuration of the feature, runs the update
// engine with them, publishes each step as a transient value and ends the
// execution with the engine's error number. Available while the reader
// supports the reboot request; its descriptor says whether the reader takes
// an image in its bootloader.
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

    // The engine, for tests that shorten its pauses.
    FwUpdate& engine();

private:
    FwUpdate m_engine;
    UpdateStepFilter m_steps;
    bool m_hasEsp;
    std::string m_referenceNo;
    std::string m_stmRevisionNo;
};

} // namespace orv::devices::orvane::hid::feature
