/*
 * Turns a JSON value tree into compact text with one recursive walk that appends to a single
 * string. Arrays and objects call the walk again for what they hold, and object keys pass through
 * the same string routine as string values, so both get the UTF-8 check and the escapes. A value
 * without a JSON form throws RecordWriteError from whatever depth it sits at; the partly built
 * text is a local of the entry function, so the caller gets the whole text or none.
 */
#include "foundation/data/record/jsontext.h"

#include "foundation/data/record/numbertext.h"

#include <fmt/format.h>

#include <cmath>
#include <cstddef>
#include <string_view>

namespace orv::foundation::data::record {

namespace {

using util::JsonValue;

// Whether `text` is well-formed UTF-8 (RFC 3629): no stray continuation
// byte, no overlong form, no surrogate, nothing above U+10FFFF.
bool is_utf8_record_text(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        std::size_t length = 0;
        // Only the second byte needs bounds that depend on the lead: after E0 it starts at A0, so
        // E0 9F is refused as overlong, and after ED it ends at 9F, which shuts out the
        // surrogates.
        unsigned char low = 0x80; // bounds of the second byte
        unsigned char high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            low = lead == 0xE0 ? 0xA0 : 0x80;
            high = lead == 0xED ? 0x9F : 0xBF;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            low = lead == 0xF0 ? 0x90 : 0x80;
            high = lead == 0xF4 ? 0x8F : 0xBF;
        } else {
            // Reached by stray continuation bytes (80 to BF), by C0 and C1, which could only start
            // overlong forms, and by F5 and above.
            return false;
        }
        // The loop condition keeps i below the size, so the subtraction cannot wrap; a sequence
        // cut off by the end of the text fails here before its missing bytes are read.
        if (text.size() - i < length)
            return false;
        for (std::size_t k = 1; k < length; ++k) {
            const auto byte = static_cast<unsigned char>(text[i + k]);
            const unsigned char min = k == 1 ? low : 0x80;
            const unsigned char max = k == 1 ? high : 0xBF;
            if (byte < min || byte > max)
                return false;
        }
        i += length;
    }
    return true;
}

void append_string(std::string& out, const std::string& text)
{
    // A strict reader refuses such a text, so the write fails instead.
    if (!is_utf8_record_text(text))
        throw RecordWriteError("invalid UTF-8 encoding in string");
    out += '"';
    for (const char c : text) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        default:
            if (static_cast<unsigned char>(c) < 0x20)
                out += fmt::format("\\u{:04x}", static_cast<unsigned>(c));
            else
                out += c;
        }
    }
    out += '"';
}

void append_value(std::string& out, const JsonValue& value)
{
    switch (value.kind()) {
    case JsonValue::Kind::Null: out += "null"; break;
    case JsonValue::Kind::Boolean: out += value.as_boolean() ? "true" : "false"; break;
    case JsonValue::Kind::Integer: out += std::to_string(value.as_int64()); break;
    // Kept apart from the signed case because values above the int64 maximum fit only here.
    case JsonValue::Kind::Unsigned: out += std::to_string(value.as_uint64()); break;
    case JsonValue::Kind::Real:
        if (!std::isfinite(value.as_real()))
            throw RecordWriteError("JSON cannot hold the number " + format_double_text(value.as_real()));
        out += format_double_json(value.as_real());
        break;
    case JsonValue::Kind::String: append_string(out, value.as_string()); break;
    case JsonValue::Kind::Array: {
        out += '[';
        bool first = true;
        for (const JsonValue& element : value.as_array()) {
            // The comma goes before each element but the first, so an empty array gives [] and no
            // comma trails.
            if (!first)
                out += ',';
            first = false;
            append_value(out, element);
        }
        out += ']';
        break;
    }
    case JsonValue::Kind::Object: {
        out += '{';
        bool first = true;
        for (const auto& [key, member] : value.as_object()) {
            if (!first)
                out += ',';
            first = false;
            append_string(out, key);
            out += ':';
            append_value(out, member);
        }
        out += '}';
        break;
    }
    }
}

} // namespace

std::string to_json_text(const JsonValue& value)
{
    std::string out;
    append_value(out, value);
    return out;
}

} // namespace orv::foundation::data::record
