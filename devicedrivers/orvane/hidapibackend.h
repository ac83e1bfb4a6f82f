#pragma once

#include "devicedrivers/orvane/hidbackend.h"

namespace orv::devices::orvane {

// The HID back end over hidapi (its hidraw flavour on Linux).
class HidapiBackend final : public HidBackend
{
public:
    // Initialises the library; hidapi allows this any number of times.
    HidapiBackend();
    ~HidapiBackend() override;
    HidapiBackend(const HidapiBackend&) = delete;
    HidapiBackend& operator=(const HidapiBackend&) = delete;

    std::vector<HidDeviceEntry> enumerate(quint16 vendorId, quint16 productId) override;
    std::unique_ptr<HidHandle> openPath(const QByteArray& path) override;
    std::unique_ptr<HidHandle> open(quint16 vendorId, quint16 productId,
                                    const QString& serialNumber) override;
};

} // namespace orv::devices::orvane
