#pragma once

#include "tools/readersim/datafield.h"

#include <cstdint>
#include <map>

namespace orv::tools::readersim {

class ReaderSimulator;

// Ids of the data fields a single-sample reader offers.
namespace pimrose {
inline constexpr std::uint16_t DeviceName = 0x0001;
inline constexpr std::uint16_t SerialNumber = 0x0003;
inline constexpr std::uint16_t FirmwareVersion = 0x0004;
inline constexpr std::uint16_t QueueDepth = 0x0007;
inline constexpr std::uint16_t ReferenceNumber = 0x0008;
inline constexpr std::uint16_t RevisionName = 0x000A;
inline constexpr std::uint16_t ManualMode = 0x1001;
inline constexpr std::uint16_t AutoMode = 0x1002;
} // namespace pimrose

// The data-field table of a single-sample reader: identity, firmware, queue
// depth and its two measurement modes. Names are "/"-separated paths, the way
// readers group their fields.
std::map<std::uint16_t, DataField> pimroseDataFields();

// Replaces the simulator's fields by the single-sample reader's set.
void loadPimroseDataFields(ReaderSimulator& simulator);

} // namespace orv::tools::readersim
