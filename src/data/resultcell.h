#pragma once

#include "data/numberdisplayspec.h"
#include "foundation/data/module/valuerecords.h"

#include <QString>

#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace data {

// One cell of a result table as the evaluation graphs write it: a text
// (UTF-8), a number or a series of numbers, each with its stored display rule.
using ResultCell = std::variant<std::string, orv::foundation::data::v2::DoubleValue,
                                orv::foundation::data::v2::DoubleVectorValue>;
using ResultRow = std::vector<ResultCell>;
using ResultRows = std::vector<ResultRow>;

// One cell of a result table as the models show it: a text (UTF-8), a number
// with its display rule, or a list of such numbers (e.g. several readouts).
using LabelResultNumber = std::pair<double, NumberDisplaySpec>;
using LabelResultCell = std::variant<std::string, LabelResultNumber, std::vector<LabelResultNumber>>;
using LabelResultRow = std::vector<LabelResultCell>;
using LabelResultRows = std::vector<LabelResultRow>;

} // namespace data

namespace data::assay::detail {

// The cell's text: a text as it stands (not translated), a number through
// format_quantity, a list as its numbers' texts joined by "\n".
QString format_label_result_cell(const LabelResultCell& cell, QuantityAffixMode mode);

} // namespace data::assay::detail
