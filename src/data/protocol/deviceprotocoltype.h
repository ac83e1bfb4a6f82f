#pragma once

// Which kind of protocol a reader runs, told by its driver: the protocol
// lists and the device lists both sort readers by it.

#include "foundation/data/common/commontypes.h"

#include <optional>

namespace orv::devices {
class Device;
}

namespace data::protocol {

// The protocol type of the device by the (case-sensitive) prefix of its
// driver identifier: Pimrose, Kelvant or Fendrix; none for any other driver.
std::optional<orv::foundation::data::common::v1::Type> device_protocol_type(const orv::devices::Device& device);

} // namespace data::protocol
