/*
 * Holds the non-template half of the record kit: the scalar readers, the error texts and the
 * object steps that the codec templates call. A text enters through parse_record_text, and the
 * parsed value then goes to the codec of its type. The scalar readers test the JSON kind first and
 * assign their output only on success, so a refusal leaves the default in place. For a described
 * record, read_fields sends each member through its slot's function pointer back into such a
 * codec.
 */
#include "foundation/data/record/codec.h"

#include <boost/core/demangle.hpp>

#include <fmt/format.h>

#include <algorithm>
#include <iterator>

namespace orv::foundation::data::record {

std::string unqualified_type_name(const std::type_info& type)
{
    // "a::b::Plate" gives "Plate". A name without "::" must be returned whole, because npos + 2
    // would wrap round to 1 and cut off its first letter.
    const std::string name = boost::core::demangle(type.name());
    const auto separator = name.rfind("::");
    return separator == std::string::npos ? name : name.substr(separator + 2);
}

ReadError Codec<std::string>::read(const JsonValue& json, std::string& out)
{
    if (!json.is_string())
        return std::string(text::not_a_string);
    out = json.as_string();
    return std::nullopt;
}

ReadError Codec<bool>::read(const JsonValue& json, bool& out)
{
    if (!json.is_boolean())
        return std::string(text::not_a_boolean);
    out = json.as_boolean();
    return std::nullopt;
}

ReadError Codec<double>::read(const JsonValue& json, double& out)
{
    // Whole numbers count as doubles too, so 3 reads as 3.0. Integers beyond 2^53 may be rounded
    // in the conversion.
    if (json.is_real())
        out = json.as_real();
    else if (json.kind() == JsonValue::Kind::Integer)
        out = static_cast<double>(json.as_int64());
    else if (json.kind() == JsonValue::Kind::Unsigned)
        out = static_cast<double>(json.as_uint64());
    else
        return std::string(text::not_a_double);
    return std::nullopt;
}

JsonValue Codec<double>::write(double value)
{
    // JSON has no NaN or infinity; writing null would read back as an error
    // or as a different value, so the whole write fails instead.
    if (!std::isfinite(value))
        throw RecordWriteError("Cannot write the number " + format_double_text(value) + " as JSON");
    return JsonValue(value);
}

std::optional<std::int64_t> read_integer(const JsonValue& json)
{
    // A number held as a real is refused, not truncated. The unsigned 18446744073709551615 comes
    // back as -1, and the integral codec then narrows the result further: 300 in an 8-bit field
    // becomes 44.
    if (json.kind() == JsonValue::Kind::Integer)
        return json.as_int64();
    // Above the signed range: the same 64 bits, as the narrowing keeps them.
    if (json.kind() == JsonValue::Kind::Unsigned)
        return static_cast<std::int64_t>(json.as_uint64());
    return std::nullopt;
}

ReadError Codec<boost::uuids::uuid>::read(const JsonValue& json, boost::uuids::uuid& out)
{
    if (!json.is_string())
        return std::string(text::not_a_string);
    auto id = parse_uuid_text(json.as_string());
    if (!id)
        return std::move(id.error());
    out = *id;
    return std::nullopt;
}

ReadError Codec<TimePoint>::read(const JsonValue& json, TimePoint& out)
{
    if (!json.is_string())
        return std::string(text::not_a_string);
    const auto time = util::deserialize_timepoint(json.as_string());
    if (!time)
        return fmt::format("Could not parse input '{}' as timepoint", json.as_string());
    out = *time;
    return std::nullopt;
}

ReadError read_literal(const JsonValue& json, std::string_view allowed)
{
    if (!json.is_string())
        return std::string(text::not_a_string);
    // The match is exact, case included. Nothing is stored, as the literal's text is part of its
    // type.
    if (json.as_string() == allowed)
        return std::nullopt;
    return fmt::format("Literal does not support string '{}'. The following strings are supported: '{}'.",
                       json.as_string(), allowed);
}

ReadError read_enum_text(const JsonValue& json, std::string& text_out)
{
    if (!json.is_string())
        return std::string(text::not_a_string);
    // Only the text is taken here; the enum codecs look it up among their names first and then try
    // it as a 32-bit decimal.
    text_out = json.as_string();
    return std::nullopt;
}

std::string pair_element_error(std::size_t index, std::string_view reason)
{
    // The index counts from zero, so the second element is field 1.
    return fmt::format("Failed to parse field {}: {}", index, reason);
}

std::string pair_missing_error(std::size_t index)
{
    return fmt::format("Field {} was required, but missing.", index);
}

std::string pair_extra_error()
{
    // Reported only after both elements have been read, so a bad second element in an array of
    // three is named instead.
    return "Expected 2 fields, but got at least one more.";
}

std::string missing_tag_error(std::string_view key)
{
    return fmt::format("Could not parse tagged union: Could not find field '{}' or type of field was not a string.",
                       key);
}

std::string unknown_tag_error(std::string_view key, std::string_view tag,
                              const std::vector<std::string_view>& tags)
{
    return fmt::format("Could not parse tagged union, could not match {} '{}'. The following tags are allowed: {}",
                       key, tag, fmt::join(tags, ", "));
}

std::string alternative_error(std::string_view key, std::string_view tag, std::string_view error)
{
    return fmt::format("Could not parse tagged union with discrimininator {} '{}': {}", key, tag, error);
}

JsonValue tagged_object(std::string_view key, std::string_view tag, JsonValue fields)
{
    // A reference into the by-value parameter, so the edits below change the object that is
    // returned.
    auto& members = fields.as_object();
    const auto own = std::find_if(members.begin(), members.end(),
                                  [key](const JsonValue::Member& member) { return member.first == key; });
    if (own != members.end())
        std::rotate(members.begin(), own, std::next(own));
    else
        members.emplace(members.begin(), std::string(key), JsonValue(std::string(tag)));
    return fields;
}

std::expected<JsonValue, std::string> parse_record_text(std::string_view text)
{
    // The stored form allows nothing before the root value; the parser
    // would skip a byte-order mark silently.
    static constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";
    if (text.starts_with(byte_order_mark))
        return std::unexpected(std::string(text::document_prefix)
                               + "a byte-order mark stands before the root value");
    auto parsed = JsonValue::parse(text);
    if (!parsed)
        return std::unexpected(std::string(text::document_prefix) + parsed.error());
    return parsed;
}

namespace detail {

ReadError read_fields(const JsonValue& json, std::vector<FieldSlot>& fields)
{
    std::vector<std::string> errors;
    for (const auto& [key, value] : json.as_object()) {
        for (FieldSlot& field : fields) {
            if (field.seen || field.key != key)
                continue;
            // Set before the read, so a failed member uses up its field as well. With one field
            // "a", the members "a": 1, "a": 2 leave 1, and the second is ignored.
            field.seen = true;
            if (ReadError error = field.read(value, field.target))
                errors.push_back(field_error(key, *error));
            break;
        }
    }
    // A field that no member named is no error and keeps the value its record already had. On
    // failure the good fields have already been written to their targets, so the record may be
    // partly filled.
    if (errors.empty())
        return std::nullopt;
    return join_parse_errors(errors);
}

} // namespace detail

} // namespace orv::foundation::data::record
