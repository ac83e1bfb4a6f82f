#pragma once

// The cells of the plate result tables: well names, measured values,
// percentages and concentrations, each number with a copy of its display
// rule whose unit suffix (and, for concentrations, NaN text) is set.

#include "data/resultcell.h"
#include "foundation/data/module/valuerecords.h"

#include <cstddef>
#include <string>
#include <vector>

namespace data::assay::detail {

// The names of the wells at `indices` (A1, A2, ..., B1, ... on a plate of
// `columns` columns), joined by "\n"; empty for no index.
std::string make_well_names(const std::vector<std::size_t>& indices, unsigned long columns);

// No value: the empty text; one value: a number; several: a series. Each
// number carries a copy of `number_spec` whose suffix is `unit`, or the empty text
// for NaN.
data::ResultCell make_measurement_cell(const std::vector<double>& values,
                                       const orv::foundation::data::v2::NumberSpec& number_spec, const std::string& unit);
// The same with the percent rule and "%".
data::ResultCell make_percent_cell(const std::vector<double>& values);
// A number with the concentration rule and `unit` as suffix; NaN gets the
// empty suffix and the text id "quantity-out-of-range".
data::ResultCell make_concentration_cell(double value, const std::string& unit);

} // namespace data::assay::detail
