#pragma once

#include "foundation/data/module/valuerecords.h"

// The stored display rules of the numbers that evaluations write into result
// tables. None carries a prefix, suffix or NaN text: a cell takes a copy and
// sets its unit as suffix and, for concentrations, its NaN text id.
namespace data::number_specs {

inline const orv::foundation::data::v2::NumberSpec ABSORBANCE_SPEC{
    .format = 'f', .precision = 3, .truncate = false, .omit_group_separator = true};
inline const orv::foundation::data::v2::NumberSpec CONCENTRATION_SPEC{
    .format = 'f', .precision = 3, .truncate = false, .omit_group_separator = true};
// Precision 0 with 'g' is shown with as many digits as a dilution needs.
inline const orv::foundation::data::v2::NumberSpec DILUTION_SPEC{
    .format = 'g', .precision = 0, .truncate = false, .omit_group_separator = true};
inline const orv::foundation::data::v2::NumberSpec FLUORESCENCE_SPEC{
    .format = 'f', .precision = 0, .truncate = false, .omit_group_separator = true};
inline const orv::foundation::data::v2::NumberSpec PERCENT_SPEC{
    .format = 'f', .precision = 2, .truncate = false, .omit_group_separator = true};

} // namespace data::number_specs
