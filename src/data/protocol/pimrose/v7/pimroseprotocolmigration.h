#pragma once

// The rewrites of the protocol step from version 5 to 6, made on the common
// record 7 that the new protocol record carries: formulas use the short
// tokens "BK" and "ST_<n>" (standards counted from 0), and the standards of a
// regression workflow gain their short names.

#include "foundation/data/common/commondata.h"

namespace data::protocol::pimrose::v7 {

// "Blank" becomes "BK", "Standard_<n>" becomes "ST_<n-1>", in any letter
// case; the formula's switches stay.
void migrate_formula_tokens(orv::foundation::data::module::v1::AnnotatedFormula& formula);

// Inserts "short_name" after "name" with "ST_0", "ST_1", ... in row order;
// a table that already has "short_name", or has no "name", stays unchanged.
void migrate_regression_standards_short_name(orv::foundation::data::module::v3::Table& table);

// Both rewrites over every module of the list, whatever its urn: the
// evaluation formula of each multi-readout workflow, the formula of each
// validation criterion, the standards of each regression workflow.
void migrate_common_data(orv::foundation::data::common::v7::CommonData& common);

} // namespace data::protocol::pimrose::v7
