#pragma once

#include "devicedrivers/orvane/hid/report/request/triggerplatemultimeasurement.h"

namespace orv::devices::orvane::hid::report::request {

// The 96-well fluorescence reader's plate measurement.
class FdxTriggerMeasurement : public TriggerPlateMultiMeasurement<flu_trigger_measurement_out_t, fdx_measurement_in_t, 96, 1>
{
public:
    static constexpr const char* INTERFACE = "FdxTriggerMeasurement";

    explicit FdxTriggerMeasurement(ProtocolHandler& protocolHandler);
};

} // namespace orv::devices::orvane::hid::report::request
