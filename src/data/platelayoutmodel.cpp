#include "data/platelayoutmodel.h"

#include "data/protocol/plateprotocol.h"

#include <boost/uuid/uuid_io.hpp>

#include <algorithm>
#include <optional>
#include <string_view>

namespace data {

namespace detail {

namespace layout_module = orv::foundation::data::module;
namespace layout_values = orv::foundation::data::v1;

constexpr std::string_view layout_id_header = "component_id";
constexpr std::string_view layout_row_header = "row";

struct PlateLayoutModelPrivate
{
    using Table = layout_module::v3::Table;
    using Cell = Table::Cell;

    // A well that resolves: the component and the row of its table.
    struct Resolved
    {
        std::shared_ptr<layout_module::v1::WellDataTableComponent> component;
        int row = 0;
    };

    PlateLayoutModel* model;
    protocol::PlateProtocol* protocol;
    Table* table;

    int well_count() const { return table ? protocol->plate_layout_well_count() : 0; }

    std::optional<std::size_t> column(std::string_view header) const
    {
        const auto found = std::find(table->headers.begin(), table->headers.end(), header);
        if (found == table->headers.end())
            return std::nullopt;
        return static_cast<std::size_t>(found - table->headers.begin());
    }

    void add_missing_header(std::string_view header)
    {
        if (!column(header))
            table->headers.emplace_back(header);
    }

    // The cell of well `well` in `column_index` as `Value`, or null when the
    // row is too short, the cell is empty or of another kind.
    template <typename Value>
    const Value* cell_of(int well, std::size_t column_index) const
    {
        if (well < 0 || static_cast<std::size_t>(well) >= table->items.size())
            return nullptr;
        const auto& row = table->items[static_cast<std::size_t>(well)];
        if (column_index >= row.size() || !row[column_index])
            return nullptr;
        return std::get_if<Value>(&row[column_index]->as_variant());
    }

    const layout_values::UuidValue* id_cell(int well) const
    {
        const auto index = column(layout_id_header);
        return index ? cell_of<layout_values::UuidValue>(well, *index) : nullptr;
    }

    const layout_values::Int32Value* row_cell(int well) const
    {
        const auto index = column(layout_row_header);
        return index ? cell_of<layout_values::Int32Value>(well, *index) : nullptr;
    }

    std::optional<Resolved> resolve(int well) const
    {
        if (!table)
            return std::nullopt;
        const auto* id = id_cell(well);
        const auto* row = row_cell(well);
        if (!id || !row || row->value < 0)
            return std::nullopt;
        auto component = protocol->find_component_by_uuid(id->value);
        if (!component || static_cast<std::size_t>(row->value) >= component->table.items.size())
            return std::nullopt;
        return Resolved{std::move(component), row->value};
    }

    // Empties both cells of a well in range; true when one was present.
    bool clear(int well)
    {
        if (!table || well < 0 || well >= well_count())
            return false;
        const auto id_index = column(layout_id_header);
        const auto row_index = column(layout_row_header);
        if (!id_index || !row_index || static_cast<std::size_t>(well) >= table->items.size())
            return false;
        bool changed = false;
        auto& row = table->items[static_cast<std::size_t>(well)];
        for (const std::size_t index : {*id_index, *row_index}) {
            if (index < row.size() && row[index]) {
                row[index].reset();
                changed = true;
            }
        }
        return changed;
    }

    bool prune(int well)
    {
        if (!table || well < 0 || well >= well_count() || resolve(well))
            return false;
        return clear(well);
    }

    bool prune_all()
    {
        bool changed = false;
        for (int well = 0; well < well_count(); ++well)
            changed = prune(well) || changed;
        return changed;
    }

    void announce_all()
    {
        if (well_count() > 0)
            emit model->dataChanged(model->index(0), model->index(well_count() - 1), all_roles());
    }

    static QList<int> all_roles()
    {
        return {Qt::DisplayRole,
                PlateLayoutModel::IdRole,
                PlateLayoutModel::NameRole,
                PlateLayoutModel::RowIndexRole,
                PlateLayoutModel::AssignedRole,
                PlateLayoutModel::LabelRole,
                PlateLayoutModel::ColorRole,
                PlateLayoutModel::NeighborMaskRole,
                PlateLayoutModel::ConfigTypeRole,
                PlateLayoutModel::ConfigRole,
                PlateLayoutModel::RowDataRole};
    }
};

} // namespace detail

PlateLayoutModel::PlateLayoutModel(protocol::PlateProtocol* protocol, orv::foundation::data::module::v3::Table* layout)
    : QAbstractListModel(protocol),
      d(std::make_unique<detail::PlateLayoutModelPrivate>(detail::PlateLayoutModelPrivate{this, protocol, layout}))
{
    if (!layout)
        return;
    d->add_missing_header(detail::layout_id_header);
    d->add_missing_header(detail::layout_row_header);
    layout->items.resize(static_cast<std::size_t>(std::max(d->well_count(), 0)));
    d->prune_all();
}

PlateLayoutModel::~PlateLayoutModel() = default;

protocol::PlateProtocol* PlateLayoutModel::protocol() const
{
    return d->protocol;
}

int PlateLayoutModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : d->well_count();
}

QVariant PlateLayoutModel::data(const QModelIndex& index, int role) const
{
    if (!d->table || !index.isValid() || index.row() >= rowCount()
        || static_cast<std::size_t>(index.row()) >= d->table->items.size())
        return {};
    const int well = index.row();
    if (role == IdRole) {
        const auto* id = d->id_cell(well);
        return id ? QVariant(QString::fromStdString(boost::uuids::to_string(id->value))) : QVariant();
    }
    if (role == RowIndexRole) {
        const auto* row = d->row_cell(well);
        return row ? row->value : -1;
    }
    const auto resolved = d->resolve(well);
    switch (role) {
    case Qt::DisplayRole:
    case NameRole: return resolved ? QString::fromStdString(resolved->component->name) : QString();
    case AssignedRole: return resolved.has_value();
    case LabelRole: return resolved ? QString::fromStdString(resolved->component->label) : QString();
    case ColorRole:
        return resolved ? QString::fromStdString(resolved->component->color_hex) : QStringLiteral("transparent");
    default: return {};
    }
}

QHash<int, QByteArray> PlateLayoutModel::roleNames() const
{
    return {{Qt::DisplayRole, "display"},       {IdRole, "component_id"},     {NameRole, "component_name"},
            {RowIndexRole, "row_index"},        {AssignedRole, "assigned"},   {LabelRole, "label"},
            {ColorRole, "color"},               {NeighborMaskRole, "neighbor_mask"},
            {ConfigTypeRole, "config_type"},    {ConfigRole, "config"},       {RowDataRole, "row_data"}};
}

void PlateLayoutModel::components_changed()
{
    if (!d->table)
        return;
    const bool pruned = d->prune_all();
    d->announce_all();
    if (pruned)
        emit layout_mutated();
}

} // namespace data
