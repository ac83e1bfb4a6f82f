#pragma once

// The input of a fuzz target as text.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace orv::fuzz {

inline std::string_view as_text(const std::uint8_t* data, std::size_t size)
{
    return {reinterpret_cast<const char*>(data), size};
}

} // namespace orv::fuzz
