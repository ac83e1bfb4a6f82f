#pragma once

#include <QString>

namespace orv::devices {
class Device;
}

namespace readout {

// Whether an absorbance reader can take up a readout again: it is calibrated
// and offers absorbance measuring. Asked in that order; the first "no" ends it.
bool absorbance_reader_usable(const orv::devices::Device& device);

// The error text for a reader that reports no error but has lost its
// calibration (`automatic`: it calibrates by itself once emptied); empty in
// every other case.
QString lost_calibration_description(const orv::devices::Device& device, bool automatic);

} // namespace readout
