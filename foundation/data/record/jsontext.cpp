#include "foundation/data/record/jsontext.h"

#include "foundation/data/record/numbertext.h"

#include <fmt/format.h>

#include <cmath>

namespace orv::foundation::data::record {

namespace {

using util::JsonValue;

void append_string(std::string& out, const std::string& text)
{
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
