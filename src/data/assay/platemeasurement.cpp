/*
 * Compares two readouts well by well and in order; std::ranges::equal also makes readouts of
 * different length unequal.
 */
#include "data/assay/platemeasurement.h"

#include <algorithm>
#include <tuple>

namespace data::assay {

bool PlateMeasurement::operator==(const PlateMeasurement& other) const
{
    return std::ranges::equal(values, other.values, [](const WellMeasurement& a, const WellMeasurement& b) {
        return std::tie(a.value, a.timestamp, a.quantity) == std::tie(b.value, b.timestamp, b.quantity);
    });
}

} // namespace data::assay
