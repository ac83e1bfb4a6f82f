#pragma once

#include "scenario.h"

namespace screenshots {

// The serial number of the whole story's simulated USB reader.
inline constexpr char story_reader_serial[] = "ORV12345";
// The firmware version the story's update service offers; the reader starts
// at version 1.
inline constexpr std::uint32_t story_offered_firmware = 7;

// The whole story a person lives with one reader on USB, in order: the first
// start, the reader found, a new protocol with its wavelength, its readout
// with one cuvette, the result saved as a CSV file (read back), the home page
// and the reader's firmware update, then the next check finding it up to
// date. The reader is served on the virtual USB bus and the firmware update
// service in process, as scripts/run.sh --with-simulator serves them.
Scenario whole_story_scenario();

} // namespace screenshots
