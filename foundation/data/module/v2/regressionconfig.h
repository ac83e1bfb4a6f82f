#pragma once

// The regression settings of a plate protocol: the curve fitted through the
// standards, its parameters and its weights.

#include "foundation/data/module/v1/fitting.h"
#include "foundation/data/module/v2/fitting.h"
#include "foundation/data/record/uuidtext.h"

#include <boost/describe/class.hpp>
#include <boost/uuid/uuid.hpp>

#include <string>
#include <vector>

namespace orv::foundation::data::module::v2 {

struct RegressionConfig
{
    boost::uuids::uuid id = record::random_uuid();
    std::string urn;
    v1::FittingAlgorithm fitting_algorithm = v1::FittingAlgorithm::None;
    std::vector<FittingParameter> fitting_parameters;
    // True: the curve is not fitted; its parameters are taken as given.
    bool predefined_parameters = false;
    v1::FittingWeightMode weight_mode = v1::FittingWeightMode::Unit;

    bool operator==(const RegressionConfig&) const = default;
};
BOOST_DESCRIBE_STRUCT(RegressionConfig, (), (id, urn, fitting_algorithm, fitting_parameters, predefined_parameters,
                                             weight_mode))

} // namespace orv::foundation::data::module::v2
