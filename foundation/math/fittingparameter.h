#pragma once

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <fmt/format.h>

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace orv::foundation::math {

// One named coefficient or result of a fit. Methods address the entries of a
// parameter list by position; the names are for display and logs.
struct FittingParameter
{
    // What kind of entry this is.
    enum class Type : std::int32_t {
        Base = 0,     // a coefficient the fit determines; its bounds constrain the optimiser
        Derived = 1,  // a figure computed from the fitted curve (R², IC50)
        Internal = 2, // bookkeeping of the fit (SSE, interpolation data)
        Limit = 3,    // a concentration limit of a polynomial fit
    };
    BOOST_DESCRIBE_NESTED_ENUM(Type, Base, Derived, Internal, Limit)

    // The unit the value carries; the views append it to the value.
    enum class Axis : std::int32_t {
        NoAxis = 0,
        XAxis = 1,       // concentration unit
        YAxis = 2,       // response unit
        XAxisSquare = 3, // concentration unit squared
        YAxisSquare = 4, // response unit squared
    };
    BOOST_DESCRIBE_NESTED_ENUM(Axis, NoAxis, XAxis, YAxis, XAxisSquare, YAxisSquare)

    // The alternatives a value may hold, in this order.
    using Value = std::variant<double, bool, std::string, std::vector<double>>;

    std::string name; // UTF-8 display name
    Type type = Type::Base;
    Axis axis = Axis::NoAxis;
    std::optional<Value> value;       // absent before a fit
    std::optional<double> lower_bound;
    std::optional<double> upper_bound;

    bool operator==(const FittingParameter&) const = default;
};
BOOST_DESCRIBE_STRUCT(FittingParameter, (), (name, type, axis, value, lower_bound, upper_bound))

// The value when it is present and holds a double; NaN otherwise.
double numeric_value(const FittingParameter& parameter);

// The log form of a parameter: "name=<>" without a value, "name=value"
// otherwise (doubles in their shortest exact form, lists as the fixed
// six-decimal texts of their elements, unseparated).
std::string format_as(const FittingParameter& parameter);

} // namespace orv::foundation::math

// fmt 9 honours format_as only for enumerations, so parameters get a formatter.
template <>
struct fmt::formatter<orv::foundation::math::FittingParameter> : fmt::formatter<std::string_view>
{
    template <typename FormatContext>
    auto format(const orv::foundation::math::FittingParameter& parameter, FormatContext& ctx) const
    {
        const std::string text = orv::foundation::math::format_as(parameter);
        return fmt::formatter<std::string_view>::format(text, ctx);
    }
};
