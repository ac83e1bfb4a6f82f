#pragma once

// The blank value that the evaluations subtract, the same for the result
// tables and the validation criteria.

#include "data/assay/labelledmeasurements.h"

#include <vector>

namespace data::assay {

// Per position, the sum over the subtracted blanks' names of the mean of the
// readings of all blanks of that name (single precision): two blank rows of
// one component count once, with their mean. Empty without a subtracted
// blank that holds readings.
std::vector<float> blank_corrections(const std::vector<LabelledMeasurements>& entries);

} // namespace data::assay
