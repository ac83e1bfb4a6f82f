#pragma once

// Merging the duplicate entries of a measurement list: entries that stand for
// the same thing (the same component row, or the same name where there is no
// row) become one entry with the mean series.

#include "data/assay/labelledmeasurements.h"
#include "data/assay/reducedlabelledmeasurements.h"

#include <vector>

namespace data::assay {

// Entries without readings are dropped. The others are grouped by their key
// text ("C:<row>" for a blank or B0 with a component row, "A:<name>" for other
// controls, "K:" and "U:" with the row, or the name without one), their
// control type and their component id; groups come out ordered by these
// three (no control type and no component id first). A group's reading i is
// the single-precision mean of the members' readings i, with the time stamp
// and quantity of its first member that has one.
std::vector<ReducedLabelledMeasurements> reduce_duplicates(const std::vector<LabelledMeasurements>& entries);

// As reduce_duplicates, but a standard's reading that is not a finite number
// is left out of its group's mean, as the fit of the standard curve leaves it
// out; a position without any finite reading is NaN.
std::vector<ReducedLabelledMeasurements> reduce_fitted_duplicates(const std::vector<LabelledMeasurements>& entries);

// Each group back as one labelled entry; the member positions are dropped.
std::vector<LabelledMeasurements> reduced_to_labelled(const std::vector<ReducedLabelledMeasurements>& groups);

} // namespace data::assay
