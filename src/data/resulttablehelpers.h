#pragma once

// Conversions between the stored table modules and the forms the rest of the
// application works with: display texts, result cells, curve points, Qt values
// and the fitting enumerations. None of them keeps state, and none throws for
// any table content.

#include "data/numberdisplayspec.h"
#include "data/protocol/protocolenums.h"
#include "data/resultcell.h"
#include "foundation/data/module/v1/welldatatablecomponent.h"
#include "foundation/data/module/v3/table.h"
#include "foundation/data/module/v4/table.h"
#include "foundation/data/module/valuerecords.h"
#include "foundation/math/fittingalgorithm.h"
#include "foundation/math/fittingweightmode.h"
#include "foundation/math/point2d.h"

#include <QLocale>
#include <QVariant>
#include <QVariantMap>

#include <optional>
#include <string>
#include <vector>

namespace data {

// --- Display texts -------------------------------------------------------

// The stored number format in the formatter's form: the NaN text is the translation of
// the display format's NaN text id, infinities are written with the out-of-range note.
NumberDisplaySpec to_number_display_spec(const orv::foundation::data::v2::NumberSpec& number_spec);

// One UTF-8 text per cell: a missing cell and an identifier give the empty
// text, an integer its decimal form, a number its display text (a default
// NumberDisplaySpec for a plain number, the cell's own number format where it has one), a
// list of numbers one text per number joined by "\n".
std::vector<std::string> stringify_table_row(const std::vector<orv::foundation::data::module::v3::Table::Cell>& row);
std::vector<std::string> stringify_table_row(const std::vector<orv::foundation::data::module::v4::Table::Cell>& row);

// The texts of every row in order, without the headers.
std::vector<std::vector<std::string>> stringify_table(const orv::foundation::data::module::v4::Table& table);

// --- Result cells and points ---------------------------------------------

// One result cell per stored cell; numbers stay numbers with their display
// number format, so the result models format them.
LabelResultRows label_result_table_from(const orv::foundation::data::module::v4::Table& table);

// The points of the columns "x" and "y", found by name. A missing column gives
// no points (and an error line); a row without two numbers there is skipped
// (with a warning line).
std::vector<orv::foundation::math::Point2D> table_to_points(const orv::foundation::data::module::v4::Table& table);

// --- Writing -------------------------------------------------------------

// Each replaces all rows of the table and keeps its id, urn and headers.
void set_table_data(orv::foundation::data::module::v4::Table& table,
                    const std::vector<std::vector<std::string>>& rows);
void set_table_data(orv::foundation::data::module::v4::Table& table, const ResultRows& rows);
// One row [x, y] per point, both numbers without number format.
void set_table_data(orv::foundation::data::module::v4::Table& table,
                    const std::vector<orv::foundation::math::Point2D>& points);

// --- Fitting enumerations ------------------------------------------------

// None of these fails: a value without a counterpart becomes NoFitting, None
// or Unit.
protocol::FittingMode to_fitting_mode(orv::foundation::math::FittingAlgorithm algorithm);
orv::foundation::math::FittingAlgorithm to_fitting_algorithm(protocol::FittingMode mode);
protocol::WeightMode to_weight_mode(orv::foundation::math::FittingWeightMode mode);
orv::foundation::math::FittingWeightMode to_math_weight_mode(protocol::WeightMode mode);

// --- Parsing -------------------------------------------------------------

// The number the UTF-8 text denotes in `locale` (its decimal point and group
// separator); nothing for the empty text or a text that is no number there.
std::optional<double> try_parse_double(const std::string& text, const QLocale& locale);

// --- Qt values -----------------------------------------------------------

// A missing cell gives an invalid variant, a text a QString, an integer an
// int, a number a double, an identifier its 36-character lower-case text
// (8-4-4-4-12, no braces) as QString.
QVariant to_qvariant(const std::optional<orv::foundation::data::module::v3::Table::Value>& cell);

// Header -> cell of one row, over the positions that have both; a repeated
// header keeps the later cell. Empty for a row outside the table.
QVariantMap to_qvariantmap(const orv::foundation::data::module::v3::Table& table, int row);

// The configuration's single field under its stored name ("unit",
// "allow_override", "subtract" or "apply_b0"); empty without configuration.
QVariantMap to_qvariantmap(const std::optional<orv::foundation::data::module::v1::WellDataTableConfig>& config);

// 0 without configuration, else 1 standard, 2 sample, 3 subtraction, 4 B0.
int type_of(const std::optional<orv::foundation::data::module::v1::WellDataTableConfig>& config);

} // namespace data
