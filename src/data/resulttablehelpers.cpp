/*
 * Converts stored tables into texts, result cells, points and Qt values, and writes rows back into
 * them. Reading visits each cell's variant and selects the conversion by exact type at compile
 * time; version 4 numbers take their format from one helper, so texts and result cells agree on
 * it. Writing goes through a single template that swaps out the rows. The only shared data is a
 * constant table of fitting pairs, so the functions can be called in any order.
 */
#include "data/resulttablehelpers.h"

#include "foundation/logging/logger.h"
#include "logcategories.h"

#include <QString>
#include <QStringList>

#include <boost/uuid/uuid_io.hpp>

#include <algorithm>
#include <array>
#include <cstddef>
#include <exception>
#include <type_traits>
#include <utility>
#include <variant>

namespace data {

namespace detail_result_table {

namespace values_v1 = orv::foundation::data::v1;
namespace values_v2 = orv::foundation::data::v2;
namespace modules_v1 = orv::foundation::data::module::v1;
namespace modules_v4 = orv::foundation::data::module::v4;
namespace fitting = orv::foundation::math;

// --- Texts ---

// The number format of a stored number: its own, or the default display rule.
NumberDisplaySpec display_spec_of(const values_v2::DoubleValue& number)
{
    return number.number_spec ? to_number_display_spec(*number.number_spec) : NumberDisplaySpec{};
}

QString number_text(const values_v2::DoubleValue& number)
{
    // Prefix and suffix are fixed parts of this text, whereas a label cell leaves the affix mode
    // to whoever formats it later.
    return format_quantity(display_spec_of(number), QuantityAffixMode::PrefixAndSuffix, number.value);
}

QString number_series_text(const values_v2::DoubleVectorValue& numbers)
{
    // An empty series gives an empty text, which a reader cannot tell from the text of a missing
    // cell.
    QStringList lines;
    lines.reserve(static_cast<qsizetype>(numbers.value.size()));
    for (const auto& number : numbers.value)
        lines.append(number_text(number));
    return lines.join(QLatin1Char('\n'));
}

// The text of any cell kind of either table version.
template <typename Value>
std::string cell_text(const Value& value)
{
    // Integers bypass the number formatter, so 12000 stays "12000" without a group separator. The
    // last branch takes whatever type is not listed above it, so a new cell kind would compile and
    // show up as an empty text until it gets a branch of its own.
    if constexpr (std::is_same_v<Value, values_v1::StringValue>)
        return value.value;
    else if constexpr (std::is_same_v<Value, values_v1::Int32Value>)
        return std::to_string(value.value);
    else if constexpr (std::is_same_v<Value, values_v1::DoubleValue>)
        return number_to_string(static_cast<double>(value.value), NumberDisplaySpec{}).toStdString();
    else if constexpr (std::is_same_v<Value, values_v2::DoubleValue>)
        return number_text(value).toStdString();
    else if constexpr (std::is_same_v<Value, values_v2::DoubleVectorValue>)
        return number_series_text(value).toStdString();
    else // identifiers are not shown as text
        return {};
}

template <typename Cell>
std::vector<std::string> row_texts(const std::vector<Cell>& row)
{
    std::vector<std::string> texts;
    texts.reserve(row.size());
    for (const auto& cell : row) {
        // A missing cell still takes its place in the result, so text i belongs to column i: the
        // row ["A", missing, "B"] gives three texts with an empty one in the middle.
        if (!cell)
            texts.emplace_back();
        else
            texts.push_back(std::visit([](const auto& value) { return cell_text(value); }, cell->as_variant()));
    }
    return texts;
}

// --- Result cells ---

LabelResultNumber label_result_number(const values_v2::DoubleValue& number)
{
    // The value is passed on unrounded; precision and affixes take effect only when the cell is
    // formatted.
    return {number.value, display_spec_of(number)};
}

LabelResultCell label_result_cell(const modules_v4::Table::Cell& cell)
{
    // The explicit std::string selects the text alternative, so a missing cell is displayed as an
    // empty text and not as a number.
    if (!cell)
        return std::string();
    // The return type has to be spelled out: std::visit needs the same type from every
    // alternative, while the branches build a pair, a vector and a string.
    return std::visit([](const auto& value) -> LabelResultCell {
        using Value = std::remove_cvref_t<decltype(value)>;
        if constexpr (std::is_same_v<Value, values_v2::DoubleValue>) {
            return label_result_number(value);
        } else if constexpr (std::is_same_v<Value, values_v2::DoubleVectorValue>) {
            std::vector<LabelResultNumber> numbers;
            numbers.reserve(value.value.size());
            for (const auto& number : value.value)
                numbers.push_back(label_result_number(number));
            return numbers;
        } else {
            // Every other kind becomes text and loses its numeric nature: an Int32Value of 12
            // turns into "12" with no display rule attached.
            return cell_text(value);
        }
    }, cell->as_variant());
}

// --- Points ---

// The number of a present v2::DoubleValue cell at `column`, if the row has one.
std::optional<double> point_coordinate(const std::vector<modules_v4::Table::Cell>& row, std::size_t column)
{
    // Rows may be shorter than the header list, so the bounds test must come before the cell is
    // accessed.
    if (column >= row.size() || !row[column])
        return std::nullopt;
    // Only a stored number counts. A text such as "1.5" is not parsed and gives nothing, and
    // neither does a list of numbers.
    if (const auto* number = std::get_if<values_v2::DoubleValue>(&row[column]->as_variant()))
        return number->value;
    return std::nullopt;
}

// --- Writing ---

// A present cell: a text as a StringValue, a number or list as it stands.
template <typename Value>
modules_v4::Table::Cell stored_cell(const Value& value)
{
    // An empty text is stored as a present StringValue, not as a missing cell. Rows that went
    // through stringify_table and are written back therefore have texts where cells were missing,
    // and texts in place of numbers.
    if constexpr (std::is_same_v<Value, std::string>)
        return modules_v4::Table::Value{values_v1::StringValue{value}};
    else
        return modules_v4::Table::Value{value};
}

modules_v4::Table::Cell stored_cell(const ResultCell& cell)
{
    // Each held alternative matches the template above exactly, so the call goes there. The
    // conversion back to ResultCell, which would lead into this overload again, is never chosen.
    return std::visit([](const auto& value) { return stored_cell(value); }, cell);
}

template <typename Input>
void replace_rows(modules_v4::Table& table, const std::vector<std::vector<Input>>& rows)
{
    // Only the rows are touched. Their lengths are taken as given and not compared with the
    // headers, so callers must supply the cells in header order.
    table.items.clear();
    table.items.reserve(rows.size());
    for (const auto& row : rows) {
        auto& stored = table.items.emplace_back();
        stored.reserve(row.size());
        for (const auto& cell : row)
            stored.push_back(stored_cell(cell));
    }
}

// --- Fitting enumerations ---

// Every algorithm with its view-side mode; the two numberings differ.
constexpr std::array<std::pair<fitting::FittingAlgorithm, protocol::FittingMode>, 7> fitting_mode_pairs{{
    {fitting::FittingAlgorithm::Linear, protocol::FittingMode::LinearRegression},
    {fitting::FittingAlgorithm::Quadratic, protocol::FittingMode::QuadraticRegression},
    {fitting::FittingAlgorithm::Cubic, protocol::FittingMode::CubicRegression},
    {fitting::FittingAlgorithm::FourPL, protocol::FittingMode::FourPLRegression},
    {fitting::FittingAlgorithm::FivePL, protocol::FittingMode::FivePLRegression},
    {fitting::FittingAlgorithm::P2P, protocol::FittingMode::PointToPoint},
    {fitting::FittingAlgorithm::Spline, protocol::FittingMode::NaturalSplineInterpolation},
}};

// --- Qt values ---

QVariantMap well_config_map(const modules_v1::WellDataTableConfig& config)
{
    // The B0 configuration is reached by elimination. A further configuration type without an
    // apply_b0 field would fail to compile here, which shows that it needs a branch.
    return std::visit([](const auto& value) -> QVariantMap {
        using Value = std::remove_cvref_t<decltype(value)>;
        if constexpr (std::is_same_v<Value, modules_v1::StandardDataTableConfig>)
            return {{QStringLiteral("unit"), QString::fromStdString(value.unit)}};
        else if constexpr (std::is_same_v<Value, modules_v1::SampleWellDataTableConfig>)
            return {{QStringLiteral("allow_override"), value.allow_override}};
        else if constexpr (std::is_same_v<Value, modules_v1::SubtractionWellDataTableConfig>)
            return {{QStringLiteral("subtract"), value.subtract}};
        else
            return {{QStringLiteral("apply_b0"), value.apply_b0}};
    }, config.as_variant());
}

} // namespace detail_result_table

// --- Display texts ---

NumberDisplaySpec to_number_display_spec(const orv::foundation::data::v2::NumberSpec& number_spec)
{
    NumberDisplaySpec display;
    display.format = number_spec.format;
    display.precision = number_spec.precision;
    display.truncate = number_spec.truncate;
    display.omit_group_separator = number_spec.omit_group_separator;
    // With an absent or empty id the default NaN text stays. The translation is looked up at
    // conversion time, so a display rule that is kept across a language change still holds the
    // earlier text.
    if (number_spec.nan_text_id && !number_spec.nan_text_id->empty())
        display.nan_text = qtTrId(number_spec.nan_text_id->c_str());
    // A prefix or suffix that is present but empty still replaces the default; only an absent one
    // leaves it alone.
    if (number_spec.prefix)
        display.prefix = QString::fromStdString(*number_spec.prefix);
    if (number_spec.suffix)
        display.suffix = QString::fromStdString(*number_spec.suffix);
    // This applies to every number with a stored format; a number without one keeps the default
    // style of NumberDisplaySpec.
    display.infinity_style = InfinityStyle::SymbolOutOfRange;
    return display;
}

std::vector<std::string> stringify_table_row(const std::vector<orv::foundation::data::module::v3::Table::Cell>& row)
{
    return detail_result_table::row_texts(row);
}

std::vector<std::string> stringify_table_row(const std::vector<orv::foundation::data::module::v4::Table::Cell>& row)
{
    return detail_result_table::row_texts(row);
}

std::vector<std::vector<std::string>> stringify_table(const orv::foundation::data::module::v4::Table& table)
{
    std::vector<std::vector<std::string>> rows;
    rows.reserve(table.items.size());
    for (const auto& row : table.items)
        rows.push_back(stringify_table_row(row));
    return rows;
}

// --- Result cells and points ---

LabelResultRows label_result_table_from(const orv::foundation::data::module::v4::Table& table)
{
    // Empty rows and missing cells keep their places, so a row and column index in the result
    // addresses the same stored cell as in the table.
    LabelResultRows rows;
    rows.reserve(table.items.size());
    for (const auto& row : table.items) {
        auto& cells = rows.emplace_back();
        cells.reserve(row.size());
        for (const auto& cell : row)
            cells.push_back(detail_result_table::label_result_cell(cell));
    }
    return rows;
}

std::vector<orv::foundation::math::Point2D> table_to_points(const orv::foundation::data::module::v4::Table& table)
{
    using orv::foundation::logging::detail::logger;
    std::size_t x_column = 0;
    std::size_t y_column = 0;
    // A failed column lookup arrives as an exception and must be caught here for the function not
    // to throw. Both lookups share one block because a point needs both columns.
    try {
        x_column = table.col_index("x");
        y_column = table.col_index("y");
    } catch (const std::exception& error) {
        logger(log_c_app())->error("table to points failed with: {}", error.what());
        return {};
    }
    std::vector<orv::foundation::math::Point2D> points;
    points.reserve(table.items.size());
    for (const auto& row : table.items) {
        const auto x = detail_result_table::point_coordinate(row, x_column);
        const auto y = detail_result_table::point_coordinate(row, y_column);
        // With the headers ["y", "x"], the row [2, 1] gives the point (1, 2). Since incomplete
        // rows are skipped, the index of a point can be lower than that of its row.
        if (x && y)
            points.push_back({*x, *y});
        else
            logger(log_c_app())->warn("Point table row does not have valid x and y values.");
    }
    return points;
}

// --- Writing ---

void set_table_data(orv::foundation::data::module::v4::Table& table,
                    const std::vector<std::vector<std::string>>& rows)
{
    detail_result_table::replace_rows(table, rows);
}

void set_table_data(orv::foundation::data::module::v4::Table& table, const ResultRows& rows)
{
    detail_result_table::replace_rows(table, rows);
}

void set_table_data(orv::foundation::data::module::v4::Table& table,
                    const std::vector<orv::foundation::math::Point2D>& points)
{
    namespace values = orv::foundation::data::v2;
    // The cells are written x first, then y, without looking at the headers. For table_to_points
    // to read the same points back, the table must already have "x" and "y" as its first two
    // headers.
    ResultRows rows;
    rows.reserve(points.size());
    for (const auto& point : points)
        rows.push_back({values::DoubleValue{point.x, std::nullopt}, values::DoubleValue{point.y, std::nullopt}});
    detail_result_table::replace_rows(table, rows);
}

// --- Fitting enumerations ---

protocol::FittingMode to_fitting_mode(orv::foundation::math::FittingAlgorithm algorithm)
{
    // Both directions search the same table, in which each algorithm and each mode occurs once, so
    // the seven listed pairs survive a round trip.
    for (const auto& [known_algorithm, mode] : detail_result_table::fitting_mode_pairs) {
        if (known_algorithm == algorithm)
            return mode;
    }
    return protocol::FittingMode::NoFitting;
}

orv::foundation::math::FittingAlgorithm to_fitting_algorithm(protocol::FittingMode mode)
{
    for (const auto& [algorithm, known_mode] : detail_result_table::fitting_mode_pairs) {
        if (known_mode == mode)
            return algorithm;
    }
    // NoFitting is not in the table and ends here as None, which to_fitting_mode in turn maps to
    // NoFitting.
    return orv::foundation::math::FittingAlgorithm::None;
}

// The two weight enumerations share their numbers.
protocol::WeightMode to_weight_mode(orv::foundation::math::FittingWeightMode mode)
{
    using orv::foundation::math::FittingWeightMode;
    // Mapping by name instead of casting the number means that a value outside the enumeration
    // becomes Unit and is not carried over.
    switch (mode) {
    case FittingWeightMode::InverseY: return protocol::WeightMode::InverseY;
    case FittingWeightMode::InverseYSquared: return protocol::WeightMode::InverseYSquared;
    default: return protocol::WeightMode::Unit;
    }
}

orv::foundation::math::FittingWeightMode to_math_weight_mode(protocol::WeightMode mode)
{
    using orv::foundation::math::FittingWeightMode;
    // Mirrors to_weight_mode, so the two inverse weights and Unit come back unchanged from a round
    // trip.
    switch (mode) {
    case protocol::WeightMode::InverseY: return FittingWeightMode::InverseY;
    case protocol::WeightMode::InverseYSquared: return FittingWeightMode::InverseYSquared;
    default: return FittingWeightMode::Unit;
    }
}

// --- Parsing ---

std::optional<double> try_parse_double(const std::string& text, const QLocale& locale)
{
    if (text.empty())
        return std::nullopt;
    bool ok = false;
    // The same text can denote different numbers: with default number options "1.234" is 1234 in a
    // German locale, where the point separates groups, and 1.234 in an English one.
    const double value = locale.toDouble(QString::fromStdString(text), &ok);
    if (!ok)
        return std::nullopt;
    return value;
}

// --- Qt values ---

QVariant to_qvariant(const std::optional<orv::foundation::data::module::v3::Table::Value>& cell)
{
    namespace values = orv::foundation::data::v1;
    if (!cell)
        return {};
    // The casts fix the variant's type to int or double regardless of how the record declares its
    // field. Identifiers, reached by elimination, do get a text here, unlike in cell_text.
    return std::visit([](const auto& value) -> QVariant {
        using Value = std::remove_cvref_t<decltype(value)>;
        if constexpr (std::is_same_v<Value, values::StringValue>)
            return QString::fromStdString(value.value);
        else if constexpr (std::is_same_v<Value, values::Int32Value>)
            return static_cast<int>(value.value);
        else if constexpr (std::is_same_v<Value, values::DoubleValue>)
            return static_cast<double>(value.value);
        else
            return QString::fromStdString(boost::uuids::to_string(value.value));
    }, cell->as_variant());
}

QVariantMap to_qvariantmap(const orv::foundation::data::module::v3::Table& table, int row)
{
    // The sign is tested before the cast, which would turn -1 into a huge unsigned number.
    if (row < 0 || static_cast<std::size_t>(row) >= table.items.size())
        return {};
    const auto& cells = table.items[static_cast<std::size_t>(row)];
    // Three cells under two headers give two entries. A header beyond the end of the row gets no
    // entry, while a missing cell within it is entered as an invalid variant, so the presence of a
    // key does not prove a value.
    const std::size_t count = std::min(cells.size(), table.headers.size());
    QVariantMap map;
    for (std::size_t i = 0; i < count; ++i)
        map.insert(QString::fromStdString(table.headers[i]), to_qvariant(cells[i]));
    return map;
}

QVariantMap to_qvariantmap(const std::optional<orv::foundation::data::module::v1::WellDataTableConfig>& config)
{
    return config ? detail_result_table::well_config_map(*config) : QVariantMap{};
}

int type_of(const std::optional<orv::foundation::data::module::v1::WellDataTableConfig>& config)
{
    // The number follows the order of the variant's alternatives, shifted by one to keep 0 for no
    // configuration: the subtraction configuration at index 2 gives 3. Reordering the alternatives
    // would change what callers receive.
    return config ? static_cast<int>(config->index()) + 1 : 0;
}

} // namespace data
