#include "foundation/data/module/serializabledouble.h"

#include <cmath>

namespace orv::foundation::data::detail {

bool SerializableDouble::operator==(const SerializableDouble& other) const
{
    if (std::isnan(value) && std::isnan(other.value))
        return true;
    return value == other.value;
}

} // namespace orv::foundation::data::detail

namespace orv::foundation::data::record {

ReadError Codec<data::detail::SerializableDouble>::read(const JsonValue& json,
                                                       data::detail::SerializableDouble& out)
{
    if (json.is_string()) {
        const auto number = parse_double_text(json.as_string());
        if (!number)
            return number.error();
        out.value = *number;
        return std::nullopt;
    }
    if (json.is_number())
        return Codec<double>::read(json, out.value);
    return join_parse_errors({std::string(text::not_a_string), std::string(text::not_a_double)},
                             text::variant_header, variant_error_limit);
}

JsonValue Codec<data::detail::SerializableDouble>::write(const data::detail::SerializableDouble& value)
{
    return JsonValue(format_double_text(value.value));
}

} // namespace orv::foundation::data::record
