#pragma once

#include "devicedrivers/orvane/hid/feature/fwupdate.h"

#include <optional>

namespace orv::devices::orvane::hid::feature {

// The update path of readers without flash partitions: the images are written
// through the bootloader, the network module's files after the main
// controller's image.
class FwUpdateDirectFlash
{
public:
    // The images chosen for one run, each with its extracted bytes.
    struct ValidUpdates
    {
        std::optional<FwUpdate::STMUpdate> stm;
        std::optional<FwUpdate::ESPUpdate> esp;
    };
};

} // namespace orv::devices::orvane::hid::feature
