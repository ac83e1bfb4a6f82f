#pragma once

// Result tables of the plate listing as texts: a number as its shortest form
// with its unit after a blank ("NaN" for not-a-number), a series as its
// numbers joined by " / ", a text as it is.
#include "data/assay/plateresulttables.h"
#include "data/numberspecs.h"

#include <fmt/format.h>

#include <cmath>
#include <string>
#include <variant>
#include <vector>

namespace plate_listing_test {

using TextRows = std::vector<std::vector<std::string>>;

inline std::string number_text(const orv::foundation::data::v2::DoubleValue& number)
{
    const double value = number.value.value;
    std::string text = std::isnan(value) ? std::string("NaN") : fmt::format("{}", value);
    if (number.number_spec && number.number_spec->suffix && !number.number_spec->suffix->empty())
        text += " " + *number.number_spec->suffix;
    return text;
}

inline std::string cell_text(const data::ResultCell& cell)
{
    if (const auto* text = std::get_if<std::string>(&cell))
        return *text;
    if (const auto* number = std::get_if<orv::foundation::data::v2::DoubleValue>(&cell))
        return number_text(*number);
    std::string joined;
    for (const auto& number : std::get<orv::foundation::data::v2::DoubleVectorValue>(cell).value) {
        if (!joined.empty())
            joined += " / ";
        joined += number_text(number);
    }
    return joined;
}

inline TextRows row_texts(const data::ResultRows& rows)
{
    TextRows texts;
    for (const auto& row : rows) {
        auto& line = texts.emplace_back();
        for (const auto& cell : row)
            line.push_back(cell_text(cell));
    }
    return texts;
}

} // namespace plate_listing_test
