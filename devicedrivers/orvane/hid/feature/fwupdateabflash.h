#pragma once

#include "devicedrivers/orvane/hid/feature/fwupdate.h"

#include <optional>

namespace orv::devices::orvane::hid::feature {

// The update path of readers with A/B flash partitions: the image built for
// the dormant partition is written there and the reader boots into it.
class FwUpdateABFlash
{
public:
    // The images chosen for one run, each with its extracted bytes.
    struct ValidUpdates
    {
        std::optional<FwUpdate::STMUpdate> stmA; // for partition A
        std::optional<FwUpdate::STMUpdate> stmB; // for partition B
        std::optional<FwUpdate::ESPUpdate> esp;  // refused by this path
    };
};

} // namespace orv::devices::orvane::hid::feature
