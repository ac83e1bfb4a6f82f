#pragma once

#include "foundation/data/record/codec.h"

namespace orv::foundation::data::detail {

// A double whose stored form is a JSON string ("NaN", "Infinity",
// "-Infinity" or the shortest decimal text), so it can carry every value.
// Reading takes the text form first, then a JSON number.
struct SerializableDouble
{
    double value = 0.0;

    SerializableDouble() = default;
    SerializableDouble(double number) : value(number) {}
    operator double() const { return value; }
    // Bitwise for NaN: a record read back equals the record written.
    bool operator==(const SerializableDouble& other) const;
};

} // namespace orv::foundation::data::detail

namespace orv::foundation::data::record {

template <>
struct Codec<data::detail::SerializableDouble>
{
    static ReadError read(const JsonValue& json, data::detail::SerializableDouble& out);
    static JsonValue write(const data::detail::SerializableDouble& value);
};

} // namespace orv::foundation::data::record
