/*
 * Rewrites the tables of an assay's common record in place. One entry function runs three passes,
 * and each pass walks all table modules and picks its own by the ending of the urn. The endings do
 * not overlap, so no table is changed by two passes. Result cells go from text to number with a
 * display form, validation formulas are reworded, and label tables get a column of short names.
 */
#include "data/assay/pimrose/v7/pimroseassaymigration.h"

#include "data/numberspecs.h"
#include "data/resulttablehelpers.h"
#include "data/shortnamemigration.h"

#include <QLocale>
#include <QString>

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace data::assay::pimrose::v7::pimrose_assay_migration {

namespace assay_v7_migration_detail {

using Table = orv::foundation::data::module::v4::Table;

// Calls `rewrite` on every table module of the list in order.
template <typename Rewrite>
void for_each_table(orv::foundation::data::common::v7::CommonData& common, Rewrite rewrite)
{
    // Modules that hold something other than a table are skipped, and `rewrite` gets a reference,
    // so its changes land in the record itself.
    for (auto& module : common.modules)
        if (auto* table = std::get_if<Table>(&module.as_variant()))
            rewrite(*table);
}

// Takes the spec by value, so the shared constants in number_specs keep their own suffix.
orv::foundation::data::v2::NumberSpec with_suffix(orv::foundation::data::v2::NumberSpec number_spec, std::string_view suffix)
{
    number_spec.suffix = std::string(suffix);
    return number_spec;
}

} // namespace assay_v7_migration_detail

void migrate_v7_tables_and_formulas(orv::foundation::data::common::v7::CommonData& common, std::string_view unit)
{
    migrate_result_tables(common, unit);
    migrate_validation_result_formula_column(common);
    migrate_pimrose_assay_label_tables(common);
}

void migrate_result_tables(orv::foundation::data::common::v7::CommonData& common, std::string_view unit)
{
    assay_v7_migration_detail::for_each_table(common, [unit](auto& table) {
        if (is_pimrose_result_urn(table.urn))
            migrate_result_table(table, unit);
    });
}

bool is_pimrose_result_urn(std::string_view urn)
{
    return urn.ends_with(".blanks_result") || urn.ends_with(".standards_result") || urn.ends_with(".samples_result");
}

void migrate_result_table(orv::foundation::data::module::v4::Table& table, std::string_view unit)
{
    if (table.headers.empty())
        return;
    // Headers are judged once per column here instead of once per cell below.
    std::vector<bool> numeric;
    numeric.reserve(table.headers.size());
    for (const auto& header : table.headers)
        numeric.push_back(is_pimrose_numeric_header(header));
    // Stored results were written with the point and comma of American English.
    const QLocale english(QStringLiteral("en_US"));
    for (auto& row : table.items) {
        // A row may be shorter or longer than the header list. With 4 headers and 5 cells the
        // fifth has no title to judge it by and stays as it is.
        const std::size_t columns = std::min(row.size(), table.headers.size());
        for (std::size_t i = 0; i < columns; ++i) {
            if (!numeric[i] || !row[i])
                continue;
            // Cells that already hold a number are passed over, so running the step again leaves
            // them alone.
            const auto* text = std::get_if<orv::foundation::data::v1::StringValue>(&row[i]->as_variant());
            if (!text)
                continue;
            // The assignment replaces the value that `text` points into, so `text` must not be
            // used after it. Text that does not parse stays as text.
            if (const auto number = ::data::try_parse_double(text->value, english))
                row[i] = string_to_result_double(*number, table.headers[i], unit);
        }
    }
}

bool is_pimrose_numeric_header(std::string_view header)
{
    static constexpr std::array<std::string_view, 7> names{
        "value", "result", "readout", "dilution", "corrected", "concentration", "standard concentration"};
    // The prefixes admit numbered columns such as "readout_2".
    return std::find(names.begin(), names.end(), header) != names.end() || header.starts_with("readout_")
           || header.starts_with("corrected_");
}

orv::foundation::data::v2::DoubleValue string_to_result_double(double value, std::string_view header,
                                                               std::string_view unit)
{
    namespace helpers = assay_v7_migration_detail;
    orv::foundation::data::v2::DoubleValue number{value, std::nullopt};
    const bool concentration = header == "result" || header == "concentration" || header == "standard concentration";
    // These prefixes are wider than the check in is_pimrose_numeric_header, but
    // migrate_result_table passes only headers that met it. A concentration without a unit matches
    // no case and keeps its value with no display form.
    if (header.starts_with("readout") || header.starts_with("corrected") || header == "value")
        number.number_spec = helpers::with_suffix(number_specs::ABSORBANCE_SPEC, "OD");
    else if (header == "dilution")
        number.number_spec = number_specs::DILUTION_SPEC;
    else if (concentration && !unit.empty())
        number.number_spec = helpers::with_suffix(number_specs::CONCENTRATION_SPEC, unit);
    return number;
}

// "Standard_1" becomes "ST_0", the short name that migrate_pimrose_assay_label_tables gives to the
// first standard, as both count from 0.
void migrate_formula_string(std::string& text)
{
    migrate_formula_text_to_short_tokens(text);
}

void migrate_validation_result_formula_column(orv::foundation::data::common::v7::CommonData& common)
{
    assay_v7_migration_detail::for_each_table(common, [](auto& table) {
        if (!table.urn.ends_with(".validation_result"))
            return;
        const auto formula = std::find(table.headers.begin(), table.headers.end(), "formula");
        if (formula == table.headers.end())
            return;
        const auto column = static_cast<std::size_t>(formula - table.headers.begin());
        for (auto& row : table.items) {
            // Short rows and empty cells have no formula to rewrite.
            if (column >= row.size() || !row[column])
                continue;
            if (auto* text = std::get_if<orv::foundation::data::v1::StringValue>(&row[column]->as_variant()))
                migrate_formula_string(text->value);
        }
    });
}

void migrate_pimrose_assay_label_tables(orv::foundation::data::common::v7::CommonData& common)
{
    // Result tables are not caught here, since ".blanks_result" does not end with ".blanks".
    assay_v7_migration_detail::for_each_table(common, [](auto& table) {
        if (table.urn.ends_with(".blanks"))
            insert_short_name_column(table, "BK_");
        else if (table.urn.ends_with(".standards"))
            insert_short_name_column(table, "ST_");
        else if (table.urn.ends_with(".samples"))
            insert_short_name_column(table, "SP_");
    });
}

} // namespace data::assay::pimrose::v7::pimrose_assay_migration
