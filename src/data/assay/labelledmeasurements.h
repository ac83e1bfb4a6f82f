#pragma once

#include "data/assay/wellmeasurement.h"
#include "data/labels.h"

#include <vector>

namespace data::assay {

// The readings of one entry in readout order, with the entry's label: what
// an assay hands to its evaluation.
struct LabelledMeasurements
{
    Label label;
    std::vector<WellMeasurement> measurements;
};

} // namespace data::assay
