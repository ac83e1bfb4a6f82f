#pragma once

// One readout of a whole plate: a value per measured well, in the order the
// readout delivered them. Stored as {"values": [well, ...]}, each well as
// {"value": number, "timestamp": time text, "quantity": text}.

#include "data/assay/wellmeasurement.h"

#include <boost/describe/class.hpp>

#include <vector>

namespace data::assay {

struct PlateMeasurement
{
    std::vector<WellMeasurement> values;

    // Wells compare by value, time stamp and quantity, in order.
    bool operator==(const PlateMeasurement& other) const;
};
BOOST_DESCRIBE_STRUCT(PlateMeasurement, (), (values))

} // namespace data::assay
