/*
 * Turns plain numbers into display cells that carry their own format and unit. The percent and
 * concentration cells build on the same helper as the measurement cells, so a NaN loses its unit
 * in all of them.
 */
#include "data/assay/plateresultcells.h"

#include "data/assay/plateassay.h"
#include "data/numberspecs.h"

#include <cmath>
#include <utility>

namespace data::assay::detail {

namespace plate_result_cells {

namespace values_v2 = orv::foundation::data::v2;

values_v2::DoubleValue measured_number(double value, const values_v2::NumberSpec& number_spec, const std::string& unit)
{
    values_v2::NumberSpec shown = number_spec;
    // Works on a copy of the shared spec. Only NaN drops the unit; an infinity keeps it.
    shown.suffix = std::isnan(value) ? std::string() : unit;
    return values_v2::DoubleValue{value, std::move(shown)};
}

} // namespace plate_result_cells

std::string make_well_names(const std::vector<std::size_t>& indices, unsigned long columns)
{
    std::string names;
    for (const std::size_t index : indices) {
        // Puts line breaks between names, so there is none at the end.
        if (!names.empty())
            names += '\n';
        names += plate_well_name(index, columns);
    }
    return names;
}

data::ResultCell make_measurement_cell(const std::vector<double>& values,
                                       const orv::foundation::data::v2::NumberSpec& number_spec, const std::string& unit)
{
    if (values.empty())
        return std::string();
    // One value becomes a single number and several become a series; code that inspects the cell
    // has to handle both, and the empty text.
    if (values.size() == 1)
        return plate_result_cells::measured_number(values.front(), number_spec, unit);
    orv::foundation::data::v2::DoubleVectorValue series;
    series.value.reserve(values.size());
    for (const double value : values)
        series.value.push_back(plate_result_cells::measured_number(value, number_spec, unit));
    return series;
}

data::ResultCell make_percent_cell(const std::vector<double>& values)
{
    // Values are passed on unscaled, so they must already be percentages.
    return make_measurement_cell(values, data::number_specs::PERCENT_SPEC, "%");
}

data::ResultCell make_concentration_cell(double value, const std::string& unit)
{
    auto number = plate_result_cells::measured_number(value, data::number_specs::CONCENTRATION_SPEC, unit);
    // A NaN concentration gets a text of its own in place of a number.
    if (std::isnan(value))
        number.number_spec->nan_text_id = "quantity-out-of-range";
    return number;
}

} // namespace data::assay::detail
