#pragma once

#include "foundation/math/fittingweightmode.h"

#include <boost/describe/class.hpp>

namespace orv::foundation::math {

// The options of one fit, passed by value.
struct FittingOptions
{
    FittingWeightMode weight_mode = FittingWeightMode::Unit;

    bool operator==(const FittingOptions&) const = default;
};
BOOST_DESCRIBE_STRUCT(FittingOptions, (), (weight_mode))

} // namespace orv::foundation::math
