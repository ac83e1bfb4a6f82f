// The labels of the wells of a plate protocol, read from its layout and the
// tables of its components.

#include "data/protocol/plateprotocol.h"

#include "data/protocol/formula/formulavariablename.h"

#include <fmt/format.h>

#include <limits>
#include <stdexcept>
#include <type_traits>

namespace data::protocol {

namespace detail::plate_labels {

namespace module = orv::foundation::data::module;
namespace values = orv::foundation::data::v1;
using Row = std::vector<PlateProtocol::Table::Cell>;

// The last column named exactly `name`.
std::optional<std::size_t> last_column(const PlateProtocol::Table& table, std::string_view name)
{
    for (std::size_t index = table.headers.size(); index > 0; --index) {
        if (table.headers[index - 1] == name)
            return index - 1;
    }
    return std::nullopt;
}

template <typename Value>
const Value* cell_as(const Row& row, std::size_t column)
{
    if (column >= row.size() || !row[column])
        return nullptr;
    return std::get_if<Value>(&row[column]->as_variant());
}

// The `Value` cell of the component's column `name` at `row`; null when the
// column or the cell is missing or holds another kind.
template <typename Value>
const Value* component_cell(const PlateProtocol::Component& component, const std::string& name, std::size_t row)
{
    std::size_t column = 0;
    try {
        column = component.table.col_index(name);
    } catch (const std::out_of_range&) {
        return nullptr; // a damaged table only gives defaults
    }
    return row < component.table.items.size() ? cell_as<Value>(component.table.items[row], column) : nullptr;
}

// The number in the component's column `name` at `row`, or `fallback` unless
// the cell holds a number.
float number_or(const PlateProtocol::Component& component, const std::string& name, std::size_t row, float fallback)
{
    const auto* number = component_cell<values::DoubleValue>(component, name, row);
    return number ? static_cast<float>(number->value.value) : fallback;
}

template <typename Label>
Label with_origin(const PlateProtocol::Component& component, std::string name, std::string short_name,
                  std::size_t row)
{
    Label label;
    label.name = std::move(name);
    label.short_name = std::move(short_name);
    label.component_id = component.id;
    label.component_row = row;
    return label;
}

// The label of row `row` (inside the table) of a component with settings;
// the kind of label follows the kind of settings. Its short name is the
// row's formula name (`names`, one per row; one for a control).
data::Label label_of(const PlateProtocol::Component& component, std::size_t row,
                     const std::vector<std::string>& names)
{
    const std::string& short_name = names.size() == 1 ? names.front() : names.at(row);
    return std::visit([&](const auto& config) -> data::Label {
        using Config = std::remove_cvref_t<decltype(config)>;
        if constexpr (std::is_same_v<Config, module::v1::StandardDataTableConfig>) {
            auto label = with_origin<KnownLabel>(component, fmt::format("{} #{}", component.name, row), short_name, row);
            // No concentration is made up: the protocol reports the standard.
            label.concentration = number_or(component, "concentration", row, std::numeric_limits<float>::quiet_NaN());
            return label;
        } else if constexpr (std::is_same_v<Config, module::v1::SampleWellDataTableConfig>) {
            const auto* id = component_cell<values::StringValue>(component, "id", row);
            auto label = with_origin<UnknownLabel>(component, id ? id->value : std::string(), short_name, row);
            // Without a dilution a sample is taken as undiluted.
            label.dilution = number_or(component, "dilution", row, 1.0F);
            return label;
        } else {
            constexpr bool subtraction = std::is_same_v<Config, module::v1::SubtractionWellDataTableConfig>;
            auto label = with_origin<ControlLabel>(component, component.name, short_name, row);
            label.type = subtraction ? ControlLabelType::Blank : ControlLabelType::B0;
            if constexpr (subtraction)
                label.apply = config.subtract;
            else
                label.apply = config.apply_b0;
            return label;
        }
    }, component.config->as_variant());
}

} // namespace detail::plate_labels

std::unordered_map<const PlateProtocol::Component*, std::vector<std::string>>
PlateProtocol::formula_variable_names() const
{
    formula::UniqueFormulaNames unique;
    std::unordered_map<const Component*, std::vector<std::string>> names;
    const auto per_row = [&](const Components& components) {
        for (const auto& component : components) {
            if (!component || names.contains(component.get()))
                continue;
            const std::string symbol = formula::formula_symbol(component->label);
            auto& rows = names[component.get()];
            for (std::size_t row = 0; row < component->table.items.size(); ++row)
                rows.push_back(unique.claim(fmt::format("{}_{}", symbol, row)));
        }
    };
    per_row(known_components());
    for (const auto& component : control_components()) {
        if (component && !names.contains(component.get()))
            names[component.get()] = {unique.claim(formula::formula_symbol(component->label))};
    }
    per_row(unknown_components());
    return names;
}

std::vector<PlateProtocol::WellLabel> PlateProtocol::assigned_labels() const
{
    const auto names = formula_variable_names();
    namespace labels = detail::plate_labels;
    const int well_count = std::max(plate_layout_well_count(), 0);
    std::vector<WellLabel> result(static_cast<std::size_t>(well_count));
    const Table& layout = plate_layout();
    const auto id_column = labels::last_column(layout, "component_id");
    const auto row_column = labels::last_column(layout, "row");
    if (!id_column || !row_column)
        return result;
    const std::size_t wells = std::min(result.size(), layout.items.size());
    for (std::size_t well = 0; well < wells; ++well) {
        const auto& cells = layout.items[well];
        const auto* id = labels::cell_as<labels::values::UuidValue>(cells, *id_column);
        const auto* row = labels::cell_as<labels::values::Int32Value>(cells, *row_column);
        if (!id || !row)
            continue;
        const auto component = find_component_by_uuid(id->value);
        if (!component || row->value < 0 || static_cast<std::size_t>(row->value) >= component->table.items.size()
            || !component->config)
            continue;
        const auto found = names.find(component.get());
        if (found == names.end())
            continue;
        result[well] = labels::label_of(*component, static_cast<std::size_t>(row->value), found->second);
    }
    return result;
}

} // namespace data::protocol
