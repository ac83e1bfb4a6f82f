#include "devicedrivers/orvane/hid/report/request/brntriggermeasurement.h"

namespace orv::devices::orvane::hid::report::request {

template class TriggerPlateMeasurement<lum_trigger_measurement_out_t, brn_measurement_in_t, 96, 1>;

BrnTriggerMeasurement::BrnTriggerMeasurement(ProtocolHandler& protocolHandler)
    : TriggerPlateMeasurement(protocolHandler, "Luminescence", "brn_measurement_in_t", "com.orvane-Brn-mismatched-luminescence-measurement-report")
{
}

} // namespace orv::devices::orvane::hid::report::request
