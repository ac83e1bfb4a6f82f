/*
 * Adds the concentration and unit columns to the base table and hands every role it does not know
 * to the base class. Concentrations are cells of the rows, read and written under one header key,
 * while the unit is a single string in the component's config. Both data() and setData() fetch the
 * component anew for the unit and cope with its absence.
 */
#include "data/knownwelldatatablemodel.h"

#include <limits>
#include <variant>

namespace data {

namespace detail {

// The key of the stored cell, shared by data() and setData() so that both reach the same one; the
// translated column title is separate from it.
constexpr const char* known_value_header = "concentration";

// The unit setting of a standards component, or null without one.
template <typename Component>
auto* standard_config_of(Component& component)
{
    namespace module = orv::foundation::data::module::v1;
    // Also null when the config holds another alternative. The result points into the component,
    // so the caller must keep that alive while using it.
    return component.config ? std::get_if<module::StandardDataTableConfig>(&component.config->as_variant()) : nullptr;
}

} // namespace detail

KnownWellDataTableModel::KnownWellDataTableModel(std::weak_ptr<Component> component, QObject* parent)
    : AbstractWellDataTableModel(std::move(component), parent)
{
}

int KnownWellDataTableModel::columnCount(const QModelIndex& /*parent*/) const
{
    return 3;
}

QVariant KnownWellDataTableModel::headerData(int section, Qt::Orientation orientation, int /*role*/) const
{
    if (orientation != Qt::Horizontal)
        return {};
    switch (section) {
    case 1:
        //: Title of the column of standard concentrations.
        //% "Concentration"
        return qtTrId("column-standard-concentration");
    case 2:
        //: Title of the column of the standards' unit.
        //% "Unit"
        return qtTrId("column-standard-unit");
    // Column 0 ends up here and gets an empty title.
    default: return QString();
    }
}

QVariant KnownWellDataTableModel::data(const QModelIndex& index, int role) const
{
    // Translated first, so that the branches below serve both views that ask by column and callers
    // that name a role.
    if (role == Qt::DisplayRole)
        role = role_for_column(index.column());
    if (role == ValueRole) {
        const auto value = table_value(index, detail::known_value_header);
        // A missing cell and an invalid value both fall through to NaN.
        if (value && value->isValid())
            return *value;
        return std::numeric_limits<double>::quiet_NaN();
    }
    if (role == UnitRole) {
        const auto entry = locked_component();
        const auto* config = entry ? detail::standard_config_of(*entry) : nullptr;
        return config ? QVariant(QString::fromStdString(config->unit)) : QVariant();
    }
    return AbstractWellDataTableModel::data(index, role);
}

bool KnownWellDataTableModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // Unlike in data(), the role is not derived from the column: a write has to name ValueRole or
    // UnitRole, and Qt::EditRole goes to the base class.
    if (role == ValueRole)
        return set_table_value(index, detail::known_value_header, number_cell(value));
    if (role != UnitRole)
        return AbstractWellDataTableModel::setData(index, value, role);
    const auto entry = locked_component();
    auto* config = entry ? detail::standard_config_of(*entry) : nullptr;
    if (!config || !is_usable(index))
        return false;
    // A value that cannot be converted to text gives an empty string, which is stored like any
    // other unit.
    std::string unit = value.toString().toStdString();
    if (config->unit == unit)
        return false;
    config->unit = std::move(unit);
    // One unit for the whole component: every row shows it.
    if (const int rows = rowCount(); rows >= 1)
        emit dataChanged(this->index(0, 2), this->index(rows - 1, 2), {});
    // Sent even when the table has no rows: no cell changed then, but the component's config did.
    emit component_mutated();
    return true;
}

QHash<int, QByteArray> KnownWellDataTableModel::roleNames() const
{
    auto names = AbstractWellDataTableModel::roleNames();
    names.insert(ValueRole, "value");
    names.insert(UnitRole, "unit");
    return names;
}

// A single cell is enough, since the unit is not stored per row.
KnownWellDataTableModel::Row KnownWellDataTableModel::default_row() const
{
    // An absent concentration.
    return Row{Cell{}};
}

} // namespace data
