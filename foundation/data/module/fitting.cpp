#include "foundation/data/module/v1/fitting.h"
#include "foundation/data/module/v2/fitting.h"

#include <algorithm>
#include <iterator>

namespace orv::foundation::data::module {

namespace {

// Carries a numeric value over when it lies in [0, last], else gives 0, the
// first enumerator.
template <typename To, typename From>
To keep_known(From value, std::int32_t last)
{
    const auto number = static_cast<std::int32_t>(value);
    return static_cast<To>(number >= 0 && number <= last ? number : 0);
}

v1::FittingParameter::Type to_record_type(math::FittingParameter::Type type)
{
    return keep_known<v1::FittingParameter::Type>(type, 3);
}

v1::FittingParameter::Axis to_record_axis(math::FittingParameter::Axis axis)
{
    return keep_known<v1::FittingParameter::Axis>(axis, 4);
}

math::FittingParameter::Type to_math_type(v1::FittingParameter::Type type)
{
    return keep_known<math::FittingParameter::Type>(type, 3);
}

math::FittingParameter::Axis to_math_axis(v1::FittingParameter::Axis axis)
{
    return keep_known<math::FittingParameter::Axis>(axis, 4);
}

template <typename To, typename From, typename Convert>
std::vector<To> convert_all(std::vector<From> values, Convert convert)
{
    std::vector<To> out;
    out.reserve(values.size());
    std::transform(values.begin(), values.end(), std::back_inserter(out), convert);
    return out;
}

} // namespace

namespace v1 {

FittingParameter FittingParameter::from_math(const math::FittingParameter& parameter)
{
    FittingParameter out;
    out.name = parameter.name;
    out.type = to_record_type(parameter.type);
    out.axis = to_record_axis(parameter.axis);
    if (parameter.value)
        out.value = std::visit([](const auto& value) { return Value(value); }, *parameter.value);
    return out;
}

math::FittingParameter FittingParameter::to_math() const
{
    math::FittingParameter out;
    out.name = name;
    out.type = to_math_type(type);
    out.axis = to_math_axis(axis);
    if (value)
        out.value = std::visit([](const auto& v) { return math::FittingParameter::Value(v); }, *value);
    return out;
}

std::vector<FittingParameter> from_math_parameters(std::vector<math::FittingParameter> parameters)
{
    return convert_all<FittingParameter>(std::move(parameters), &FittingParameter::from_math);
}

std::vector<math::FittingParameter> to_math_parameters(std::vector<FittingParameter> parameters)
{
    return convert_all<math::FittingParameter>(std::move(parameters),
                                               [](const FittingParameter& p) { return p.to_math(); });
}

FittingAlgorithm from_math_algorithm(math::FittingAlgorithm algorithm)
{
    return keep_known<FittingAlgorithm>(algorithm, 7);
}

math::FittingAlgorithm to_math_algorithm(FittingAlgorithm algorithm)
{
    return keep_known<math::FittingAlgorithm>(algorithm, 7);
}

FittingWeightMode from_math_weight_mode(math::FittingWeightMode mode)
{
    return keep_known<FittingWeightMode>(mode, 2);
}

math::FittingWeightMode to_math_weight_mode(FittingWeightMode mode)
{
    return keep_known<math::FittingWeightMode>(mode, 2);
}

} // namespace v1

namespace v2 {

namespace {

FittingParameter::Value to_tagged(const math::FittingParameter::Value& value)
{
    struct Visitor
    {
        FittingParameter::Value operator()(double v) const { return data::v1::DoubleValue{v}; }
        FittingParameter::Value operator()(bool v) const { return data::v1::BoolValue{v}; }
        FittingParameter::Value operator()(const std::string& v) const { return data::v1::StringValue{v}; }
        FittingParameter::Value operator()(const std::vector<double>& v) const
        {
            return data::v1::DoubleVectorValue{{v.begin(), v.end()}};
        }
    };
    return std::visit(Visitor{}, value);
}

math::FittingParameter::Value to_plain(const FittingParameter::Value& value)
{
    struct Visitor
    {
        math::FittingParameter::Value operator()(const data::v1::DoubleValue& v) const { return v.value.value; }
        math::FittingParameter::Value operator()(const data::v1::BoolValue& v) const { return v.value; }
        math::FittingParameter::Value operator()(const data::v1::StringValue& v) const { return v.value; }
        math::FittingParameter::Value operator()(const data::v1::DoubleVectorValue& v) const
        {
            return std::vector<double>(v.value.begin(), v.value.end());
        }
    };
    return std::visit(Visitor{}, value.as_variant());
}

} // namespace

FittingParameter FittingParameter::from_math(const math::FittingParameter& parameter)
{
    FittingParameter out;
    out.name = parameter.name;
    out.type = to_record_type(parameter.type);
    out.axis = to_record_axis(parameter.axis);
    if (parameter.value)
        out.value = to_tagged(*parameter.value);
    out.lower_bound = parameter.lower_bound;
    out.upper_bound = parameter.upper_bound;
    return out;
}

math::FittingParameter FittingParameter::to_math() const
{
    math::FittingParameter out;
    out.name = name;
    out.type = to_math_type(type);
    out.axis = to_math_axis(axis);
    if (value)
        out.value = to_plain(*value);
    out.lower_bound = lower_bound;
    out.upper_bound = upper_bound;
    return out;
}

std::vector<FittingParameter> from_math_parameters(std::vector<math::FittingParameter> parameters)
{
    return convert_all<FittingParameter>(std::move(parameters), &FittingParameter::from_math);
}

std::vector<math::FittingParameter> to_math_parameters(std::vector<FittingParameter> parameters)
{
    return convert_all<math::FittingParameter>(std::move(parameters),
                                               [](const FittingParameter& p) { return p.to_math(); });
}

} // namespace v2

} // namespace orv::foundation::data::module
