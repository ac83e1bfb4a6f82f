#pragma once

#include <QByteArray>

#include <cstdint>
#include <optional>
#include <string_view>

namespace orv::tools::readersim {

// A main controller image for the simulated reader names the firmware version
// it brings in its first bytes: this mark, the version in decimal digits and a
// line feed. The reader that boots such an image reports that version as its
// system and main controller version; an image without the mark leaves the
// versions as they were.
inline constexpr std::string_view ImageVersionMark = "ORV-FIRMWARE-VERSION ";

// The version that `image` (or a flash location holding it) names, or none.
std::optional<std::uint32_t> imageVersion(const QByteArray& image);

} // namespace orv::tools::readersim
