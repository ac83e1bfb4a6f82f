#pragma once

// The one-field value records that table cells and fitting parameter values
// hold, tagged by "value_id".

#include "foundation/data/module/serializabledouble.h"

#include <boost/describe/class.hpp>
#include <boost/uuid/uuid.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orv::foundation::data::v1 {

struct StringValue
{
    std::string value;
    bool operator==(const StringValue&) const = default;
};
BOOST_DESCRIBE_STRUCT(StringValue, (), (value))

struct Int32Value
{
    std::int32_t value = 0;
    bool operator==(const Int32Value&) const = default;
};
BOOST_DESCRIBE_STRUCT(Int32Value, (), (value))

struct DoubleValue
{
    detail::SerializableDouble value;
    bool operator==(const DoubleValue&) const = default;
};
BOOST_DESCRIBE_STRUCT(DoubleValue, (), (value))

struct UuidValue
{
    boost::uuids::uuid value{}; // the nil UUID
    bool operator==(const UuidValue&) const = default;
};
BOOST_DESCRIBE_STRUCT(UuidValue, (), (value))

struct BoolValue
{
    bool value = false;
    bool operator==(const BoolValue&) const = default;
};
BOOST_DESCRIBE_STRUCT(BoolValue, (), (value))

struct DoubleVectorValue
{
    std::vector<detail::SerializableDouble> value;
    bool operator==(const DoubleVectorValue&) const = default;
};
BOOST_DESCRIBE_STRUCT(DoubleVectorValue, (), (value))

} // namespace orv::foundation::data::v1

namespace orv::foundation::data::v2 {

// How a number of a table is shown.
struct NumberSpec
{
    char format = 'f';
    std::int32_t precision = 3;
    bool truncate = true;
    bool omit_group_separator = false;
    std::optional<std::string> prefix;
    std::optional<std::string> suffix;
    std::optional<std::string> nan_text_id;
    bool operator==(const NumberSpec&) const = default;
};
BOOST_DESCRIBE_STRUCT(NumberSpec, (), (format, precision, truncate, omit_group_separator, prefix,
                                       suffix, nan_text_id))

// A number with its display form. Its tag names its version, since version 1
// of the value stands beside it in older tables.
struct DoubleValue
{
    static constexpr std::string_view record_tag = "v2::DoubleValue";

    detail::SerializableDouble value;
    std::optional<NumberSpec> number_spec;
    bool operator==(const DoubleValue&) const = default;
};
BOOST_DESCRIBE_STRUCT(DoubleValue, (), (value, number_spec))

struct DoubleVectorValue
{
    static constexpr std::string_view record_tag = "v2::DoubleVectorValue";

    std::vector<DoubleValue> value;
    bool operator==(const DoubleVectorValue&) const = default;
};
BOOST_DESCRIBE_STRUCT(DoubleVectorValue, (), (value))

} // namespace orv::foundation::data::v2
