#pragma once

#include "devicedrivers/orvane/hid/report/request/triggerplatemeasurement.h"

namespace orv::devices::orvane::hid::report::request {

// The 96-well luminescence reader's plate measurement.
class BrnTriggerMeasurement : public TriggerPlateMeasurement<lum_trigger_measurement_out_t, brn_measurement_in_t, 96, 1>
{
public:
    static constexpr const char* INTERFACE = "BrnTriggerMeasurement";

    explicit BrnTriggerMeasurement(ProtocolHandler& protocolHandler);
};

} // namespace orv::devices::orvane::hid::report::request
