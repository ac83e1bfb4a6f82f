/*
 * Instantiates the shared plate measurement for one payload pair and gives it its log names.
 */
#include "devicedrivers/orvane/hid/report/request/svktriggermeasurement.h"

namespace orv::devices::orvane::hid::report::request {

template class TriggerPlateMeasurement<svk_trigger_measurement_out_t, svk_measurement_in_t, 384, 1>;

// The last string is the error id passed to setError() on a mismatch.
SvkTriggerMeasurement::SvkTriggerMeasurement(ProtocolHandler& protocolHandler)
    : TriggerPlateMeasurement(protocolHandler, "Luminescence", "svk_measurement_in_t", "com.orvane-Brn-mismatched-luminescence-measurement-report")
{
}

} // namespace orv::devices::orvane::hid::report::request
