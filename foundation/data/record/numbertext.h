#pragma once

#include <cstdint>
#include <expected>
#include <string>
#include <string_view>

namespace orv::foundation::data::record {

// Number texts of stored records. They keep the meaning of the standard
// conversions the stored form was defined with (std::stoi, std::stod) but
// never consult the process locale, which Qt sets from the environment: a
// German locale must not turn "2.5" into 2.

// Reads a decimal integer as std::stoi does: leading white space, an optional
// sign, at least one digit; the text after the digits is ignored. Fails with
// "stoi" (the standard conversion's message) without digits or outside 32 bits.
std::expected<std::int32_t, std::string> parse_int32_text(std::string_view text);

// Reads a double as std::stod does: leading white space, an optional sign,
// then a decimal or "0x" hexadecimal number or inf/infinity/nan in any letter
// case; the longest number prefix counts and the rest is ignored. Fails with
// "stod" without a number or when it overflows. Subnormal values read as
// themselves, so every written double reads back.
std::expected<double, std::string> parse_double_text(std::string_view text);

// The shortest text that reads back to the same double, in the form of the
// formatting library's "{}" (3 as "3", 1e+16, 1e-05, -0); non-finite values
// as "NaN", "Infinity", "-Infinity".
std::string format_double_text(double value);

// A finite double as a JSON number in real form: always with a fraction part
// or an exponent (3 as "3.0"), so it reads back as a real and as the same value.
std::string format_double_json(double value);

} // namespace orv::foundation::data::record
