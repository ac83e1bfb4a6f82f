#pragma once

// One measured value of a well or cuvette, and the values of one labelled
// entry: what the evaluation graphs take in.

#include "data/labels.h"
#include "foundation/util/timepoint.h"

#include <boost/describe/class.hpp>

#include <limits>
#include <string>
#include <variant>
#include <vector>

namespace data::assay {

struct WellMeasurement
{
    double value = std::numeric_limits<double>::quiet_NaN();
    orv::foundation::util::timepoint timestamp{};
    // What was measured, as the readout names it; empty for single-sample readings.
    std::string quantity;
};
BOOST_DESCRIBE_STRUCT(WellMeasurement, (), (value, timestamp, quantity))

// The readings of one entry in readout order, with the entry's label.
struct LabelledMeasurements
{
    std::variant<data::ControlLabel, data::KnownLabel, data::UnknownLabel> label;
    std::vector<WellMeasurement> measurements;
};

} // namespace data::assay
