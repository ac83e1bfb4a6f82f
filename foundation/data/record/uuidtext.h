#pragma once

#include <boost/uuid/uuid.hpp>

#include <expected>
#include <string>
#include <string_view>

namespace orv::foundation::data::record {

// Reads a UUID text: 32 hexadecimal digits of either case, with either no
// dash or all four dashes of the 8-4-4-4-12 form (decided by the place after
// the eighth digit), optionally in braces, with nothing around it. A malformed
// text fails with "Invalid UUID string at position <index>: <reason>".
std::expected<boost::uuids::uuid, std::string> parse_uuid_text(std::string_view text);

// The 36-character lower-case hyphenated form.
std::string uuid_text(const boost::uuids::uuid& id);

// A fresh random version-4 UUID from a generator seeded by the operating
// system's random source.
boost::uuids::uuid random_uuid();

} // namespace orv::foundation::data::record
