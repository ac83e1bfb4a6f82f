#pragma once

#include "foundation/data/module/v2/fitting.h"
#include "foundation/data/module/v3/table.h"

#include <boost/describe/class.hpp>

#include <string>
#include <vector>

namespace orv::foundation::data::module::v2 {

// Version 1 with tagged standards cells and bounded fitting parameters.
struct CuvetteRegressionWorkflow
{
    boost::uuids::uuid id = record::random_uuid();
    std::string urn;
    bool with_blank = false;
    bool with_dilution = false;
    v1::FittingAlgorithm fitting_method = v1::FittingAlgorithm::None;
    bool with_standards = false;
    v3::Table standards;
    std::vector<FittingParameter> fitting_parameters;
    std::string concentration_unit;
    bool operator==(const CuvetteRegressionWorkflow&) const = default;
};
BOOST_DESCRIBE_STRUCT(CuvetteRegressionWorkflow, (), (id, urn, with_blank, with_dilution, fitting_method,
                                                      with_standards, standards, fitting_parameters,
                                                      concentration_unit))

} // namespace orv::foundation::data::module::v2
