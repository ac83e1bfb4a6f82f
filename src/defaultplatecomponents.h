#pragma once

#include "foundation/data/module/v1/welldatatablecomponent.h"

#include <memory>

namespace data::protocol {
class PlateProtocol;
}

namespace detail {

// The default sample component ("Sample", "SP"): a sample table with the
// columns "id" and "dilution" and no rows, fresh ids for it and its table.
orv::foundation::data::module::v1::WellDataTableComponent make_default_sample_component();
// The default blank ("Blank", "BK"): subtracted, a table of one empty row.
orv::foundation::data::module::v1::WellDataTableComponent make_default_blank_component();
// The default standard ("Standard", "ST"): no unit, a "concentration" column.
orv::foundation::data::module::v1::WellDataTableComponent make_default_standard_component();

// Adds the default sample and blank to a protocol that has neither sample nor
// blank components.
void ensure_default_plate_components(const std::shared_ptr<data::protocol::PlateProtocol>& protocol);
// Adds the standard unless a known component named "Standard" exists.
void add_regression_components(const std::shared_ptr<data::protocol::PlateProtocol>& protocol);
// Removes the first known component named "Standard", if any.
void remove_regression_components(const std::shared_ptr<data::protocol::PlateProtocol>& protocol);

} // namespace detail
