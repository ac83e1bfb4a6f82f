#pragma once

#include <cstddef>

namespace orv::devices::orvane::hid::report::detail {

// The reader announces the total length of its texts and bulk values as a
// 32-bit number it controls; no buffer grows past this for one text or value.
inline constexpr std::size_t MAX_READER_TEXT_BYTES = 1024 * 1024;

} // namespace orv::devices::orvane::hid::report::detail
