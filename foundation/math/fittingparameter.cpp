/*
 * Reads a parameter's optional variant value as a number for calculations or as text for logs,
 * coping with an absent value in both.
 */
#include "foundation/math/fittingparameter.h"

#include <limits>

namespace orv::foundation::math {

namespace {

// std::visit needs an overload for every alternative of FittingParameter::Value, so a new
// alternative needs one here too.
struct ValueText
{
    std::string operator()(double value) const { return fmt::format("{}", value); }
    std::string operator()(bool value) const { return value ? "true" : "false"; }
    std::string operator()(const std::string& value) const { return value; }
    std::string operator()(const std::vector<double>& values) const
    {
        std::string text;
        // The list {1.5, 2} becomes "1.5000002.000000".
        for (const double value : values)
            fmt::format_to(std::back_inserter(text), "{:.6f}", value);
        return text;
    }
};

} // namespace

double numeric_value(const FittingParameter& parameter)
{
    if (parameter.value) {
        if (const double* number = std::get_if<double>(&*parameter.value))
            return *number;
    }
    // A bool, text or list also ends here, and NaN carries through later arithmetic.
    return std::numeric_limits<double>::quiet_NaN();
}

std::string format_as(const FittingParameter& parameter)
{
    if (!parameter.value)
        return fmt::format("{}=<>", parameter.name);
    return fmt::format("{}={}", parameter.name, std::visit(ValueText{}, *parameter.value));
}

} // namespace orv::foundation::math
