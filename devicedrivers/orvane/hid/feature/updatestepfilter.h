#pragma once

#include "devicedrivers/orvane/hid/feature/fwupdate.h"
#include "devices/valuerecords.h"

#include <QString>

#include <optional>

namespace orv::devices::orvane::hid::feature {

// Turns the step statuses of a firmware update into the transient values the
// application shows: the first status of each step, and afterwards only a
// status whose whole-number percentage changed. The value carries the
// translated step name and the raw counters.
class UpdateStepFilter
{
public:
    // Forgets the last step and percentage: the next status is published.
    void reset();
    // The value to publish for `status`, or none when it is dropped.
    std::optional<orv::devices::FirmwareUpdate_transient> accept(const FwUpdate::UpdateStepStatus& status);

    // The translated name of a step; empty for an unknown step.
    static QString stepName(FwUpdate::UpdateStepType type);

private:
    std::optional<FwUpdate::UpdateStepType> m_lastType;
    std::optional<quint64> m_lastPercentage;
};

} // namespace orv::devices::orvane::hid::feature
