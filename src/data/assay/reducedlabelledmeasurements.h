#pragma once

#include "data/assay/wellmeasurement.h"
#include "data/labels.h"

#include <cstddef>
#include <vector>

namespace data::assay {

// One group of duplicate entries after reduction: the first member's label,
// the mean series and the input positions of the members, ascending.
struct ReducedLabelledMeasurements
{
    Label label;
    std::vector<WellMeasurement> measurements;
    std::vector<std::size_t> source_indices;
};

} // namespace data::assay
