#pragma once

// Helpers of the scenarios whose readouts run single-sample protocols on the
// simulated reader: a new protocol, and the measurement of the entry that
// waits, each failing its step with StepFailure when the readout does not
// get there in time.
#include "scenario.h"

#include <functional>

namespace data::protocol::pimrose {
class PimroseProtocol;
}

namespace readout::pimrose {
class PimroseWorkflow;
}

namespace screenshots {

// Waits until `holds`, as long as a measurement over loopback may take.
void wait_for_readout(const std::function<bool()>& holds, const QString& what);
// A new single-sample protocol named `name`, current in the protocol
// controller, at 405 nm, measuring by request.
data::protocol::pimrose::PimroseProtocol& new_single_sample_protocol(const QString& name);
// "Run" on the setup page with the current protocol on the simulated reader;
// waits until the readout starts.
void run_current_protocol();
// Measures the entry of `workflow` that waits with one reading of `od` and
// waits until the reading is stored.
void measure_waiting_entry(readout::pimrose::PimroseWorkflow& workflow, double od);

} // namespace screenshots
