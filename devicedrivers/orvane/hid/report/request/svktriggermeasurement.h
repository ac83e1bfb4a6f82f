/*
 * Binds the page-assembling template to one trigger and reply payload pair with 384 wells, so 32
 * pages of twelve values fill a frame.
 */
#pragma once

#include "devicedrivers/orvane/hid/report/request/triggerplatemeasurement.h"

namespace orv::devices::orvane::hid::report::request {

// The 384-well luminescence reader's plate measurement.
class SvkTriggerMeasurement : public TriggerPlateMeasurement<svk_trigger_measurement_out_t, svk_measurement_in_t, 384, 1>
{
public:
    static constexpr const char* INTERFACE = "SvkTriggerMeasurement";

    explicit SvkTriggerMeasurement(ProtocolHandler& protocolHandler);
};

} // namespace orv::devices::orvane::hid::report::request
