#pragma once

#include "foundation/util/timepoint.h"

#include <boost/describe/class.hpp>

#include <limits>
#include <string>

namespace data::assay {

// One reading of one entry (a well or a cuvette).
struct WellMeasurement
{
    // NaN until a value is read.
    double value = std::numeric_limits<double>::quiet_NaN();
    // When the reading was taken; the epoch when unknown.
    orv::foundation::util::timepoint timestamp{};
    // What was measured (a plate reader's quantity); empty for single-sample readings.
    std::string quantity;
};
BOOST_DESCRIBE_STRUCT(WellMeasurement, (), (value, timestamp, quantity))

} // namespace data::assay
