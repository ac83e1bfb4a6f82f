#pragma once

// The rewrites of the assay step from version 6 to 7, on the common record 7
// that the new assay carries: result texts become numbers with their display
// form, validation formulas use the short tokens "BK" and "ST_<n>", label
// tables gain their short names.

#include "foundation/data/common/commondata.h"

#include <string>
#include <string_view>

namespace data::assay::pimrose::v7::pimrose_assay_migration {

// The three rewrites below, in this order; `unit` is the concentration unit
// of the assay's protocol (may be empty).
void migrate_v7_tables_and_formulas(orv::foundation::data::common::v7::CommonData& common, std::string_view unit);

// migrate_result_table on every table whose urn is a result urn.
void migrate_result_tables(orv::foundation::data::common::v7::CommonData& common, std::string_view unit);

// Whether the urn ends with ".blanks_result", ".standards_result" or ".samples_result".
bool is_pimrose_result_urn(std::string_view urn);

// Text cells under number headers that read as numbers in the locale
// "en_US" (whatever the process's and Qt's default locales) become numbers
// with their display form; other cells stay.
void migrate_result_table(orv::foundation::data::module::v4::Table& table, std::string_view unit);

// "value", "result", "readout", "dilution", "corrected", "concentration",
// "standard concentration", or a text that begins with "readout_" or
// "corrected_" (letter case counts).
bool is_pimrose_numeric_header(std::string_view header);

// The number with the display form of its column: absorbances in "OD",
// dilutions, concentrations in `unit` when there is one.
orv::foundation::data::v2::DoubleValue string_to_result_double(double value, std::string_view header,
                                                               std::string_view unit);

// "Blank" becomes "BK", "Standard_<n>" becomes "ST_<n-1>", in any letter case.
void migrate_formula_string(std::string& text);

// migrate_formula_string on the text cells of the first "formula" column of
// every validation result table.
void migrate_validation_result_formula_column(orv::foundation::data::common::v7::CommonData& common);

// A "short_name" column after "name" in every blanks, standards and samples
// table: "BK_<i>", "ST_<i>", "SP_<i>" with the row index i from 0. A table
// that has short names, or no "name", stays.
void migrate_pimrose_assay_label_tables(orv::foundation::data::common::v7::CommonData& common);

} // namespace data::assay::pimrose::v7::pimrose_assay_migration
