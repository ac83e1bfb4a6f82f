#pragma once

#include "foundation/data/module/v1/assayvalidation.h"
#include "foundation/data/record/uuidtext.h"

#include <boost/describe/class.hpp>
#include <boost/uuid/uuid.hpp>

#include <cstdint>
#include <string>

namespace orv::foundation::data::module::v3 {

// Version 2 with an annotated evaluation formula.
struct CuvetteMultiReadoutWorkflow
{
    boost::uuids::uuid id = record::random_uuid();
    std::string urn;
    bool with_blank = false;
    bool with_standard = false;
    bool with_dilution = false;
    std::int32_t readout_count = 0;
    std::int64_t wait_time_seconds = 0;
    v1::AnnotatedFormula evaluation_formula;
    std::string evaluation_unit;
    bool operator==(const CuvetteMultiReadoutWorkflow&) const = default;
};
BOOST_DESCRIBE_STRUCT(CuvetteMultiReadoutWorkflow, (), (id, urn, with_blank, with_standard, with_dilution,
                                                        readout_count, wait_time_seconds, evaluation_formula,
                                                        evaluation_unit))

} // namespace orv::foundation::data::module::v3
