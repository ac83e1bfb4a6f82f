#pragma once

#include "foundation/data/module/v1/fitting.h"
#include "foundation/data/module/valuerecords.h"
#include "foundation/data/record/fieldtypes.h"

#include <boost/describe/class.hpp>

#include <optional>
#include <string>
#include <vector>

namespace orv::foundation::data::module::v2 {

// A fitting parameter whose value names its kind under "value_id", with
// optional bounds (plain JSON numbers).
struct FittingParameter
{
    using Type = v1::FittingParameter::Type;
    using Axis = v1::FittingParameter::Axis;
    using Value = record::TaggedUnion<"value_id", data::v1::DoubleValue, data::v1::BoolValue,
                                      data::v1::StringValue, data::v1::DoubleVectorValue>;

    std::string name;
    Type type = Type::Base;
    Axis axis = Axis::NoAxis;
    std::optional<Value> value;
    std::optional<double> lower_bound;
    std::optional<double> upper_bound;

    static FittingParameter from_math(const math::FittingParameter& parameter);
    math::FittingParameter to_math() const;

    bool operator==(const FittingParameter&) const = default;
};
BOOST_DESCRIBE_STRUCT(FittingParameter, (), (name, type, axis, value, lower_bound, upper_bound))

std::vector<FittingParameter> from_math_parameters(std::vector<math::FittingParameter> parameters);
std::vector<math::FittingParameter> to_math_parameters(std::vector<FittingParameter> parameters);

struct FittingParameters
{
    boost::uuids::uuid id = record::random_uuid();
    std::string urn;
    std::vector<FittingParameter> parameters;
    bool operator==(const FittingParameters&) const = default;
};
BOOST_DESCRIBE_STRUCT(FittingParameters, (), (id, urn, parameters))

} // namespace orv::foundation::data::module::v2

// Copied, moved, destroyed and compared through code compiled once, in moduleunions.cpp.
ORV_EXTERN_TAGGED_UNION(orv::foundation::data::module::v2::FittingParameter::Value)
