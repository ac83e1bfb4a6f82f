#pragma once

// Conversions between the fitting enumerations the views use and those of the
// fitting code. None of them fails: a value without a counterpart becomes
// NoFitting, None or Unit.

#include "data/protocol/protocolenums.h"
#include "foundation/math/fittingalgorithm.h"
#include "foundation/math/fittingweightmode.h"

namespace data {

protocol::FittingMode to_fitting_mode(orv::foundation::math::FittingAlgorithm algorithm);
orv::foundation::math::FittingAlgorithm to_fitting_algorithm(protocol::FittingMode mode);
protocol::WeightMode to_weight_mode(orv::foundation::math::FittingWeightMode mode);
orv::foundation::math::FittingWeightMode to_math_weight_mode(protocol::WeightMode mode);

} // namespace data
