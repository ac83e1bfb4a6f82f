#pragma once

// Rewrites that older protocols and assays share on their way to the short
// label names: formulas that name "Blank" and "Standard_<n>" counted from 1
// become "BK" and "ST_<n>" counted from 0, and label tables gain a
// "short_name" column beside their "name" column.

#include "foundation/data/module/valuerecords.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

namespace data {

// "Blank" becomes "BK", "Standard_" becomes "ST_", and every number right
// after "ST_" is lowered by one; letter case is ignored when searching, so
// these also match inside longer words ("last_3" becomes "last_2").
void migrate_formula_text_to_short_tokens(std::string& text);

// Inserts the header "short_name" right after the first header "name" and
// into every row, at that position, the text `prefix` followed by the row's
// index counted from 0. A row too short to reach the "name" position is first
// padded with empty cells, so that every short name lands in its column.
// A table that already has "short_name", or has no "name", stays unchanged.
template <typename Table>
void insert_short_name_column(Table& table, std::string_view prefix)
{
    const auto& headers = table.headers;
    if (std::find(headers.begin(), headers.end(), "short_name") != headers.end())
        return;
    const auto name = std::find(headers.begin(), headers.end(), "name");
    if (name == headers.end())
        return;
    const auto position = static_cast<std::size_t>(name - headers.begin()) + 1;
    table.headers.insert(table.headers.begin() + static_cast<std::ptrdiff_t>(position), "short_name");
    std::size_t index = 0;
    for (auto& row : table.items) {
        if (row.size() < position)
            row.resize(position);
        typename Table::Value cell(
            orv::foundation::data::v1::StringValue{std::string(prefix) + std::to_string(index++)});
        row.insert(row.begin() + static_cast<std::ptrdiff_t>(position), std::move(cell));
    }
}

} // namespace data
