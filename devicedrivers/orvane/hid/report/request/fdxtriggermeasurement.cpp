#include "devicedrivers/orvane/hid/report/request/fdxtriggermeasurement.h"

namespace orv::devices::orvane::hid::report::request {

template class TriggerPlateMultiMeasurement<flu_trigger_measurement_out_t, fdx_measurement_in_t, 96, 1>;

FdxTriggerMeasurement::FdxTriggerMeasurement(ProtocolHandler& protocolHandler)
    : TriggerPlateMultiMeasurement(protocolHandler, "Fluorescence", "fdx_measurement_in_t", "com.orvane-Fdx-mismatched-fluorescence-measurement-report")
{
}

} // namespace orv::devices::orvane::hid::report::request
