#pragma once

// The first regression settings of a plate protocol: the curve fitted through
// the standards and its parameters, without weights.

#include "foundation/data/module/v1/fitting.h"
#include "foundation/data/module/v2/fitting.h"
#include "foundation/data/record/uuidtext.h"

#include <boost/describe/class.hpp>
#include <boost/uuid/uuid.hpp>

#include <string>
#include <vector>

namespace orv::foundation::data::module::v1 {

struct RegressionConfig
{
    boost::uuids::uuid id = record::random_uuid();
    std::string urn;
    FittingAlgorithm fitting_algorithm = FittingAlgorithm::None;
    std::vector<v2::FittingParameter> fitting_parameters;
    // True: the curve is not fitted; its parameters are taken as given.
    bool predefined_parameters = false;

    bool operator==(const RegressionConfig&) const = default;
};
BOOST_DESCRIBE_STRUCT(RegressionConfig, (), (id, urn, fitting_algorithm, fitting_parameters, predefined_parameters))

} // namespace orv::foundation::data::module::v1
