/*
 * Exposes the wells stored in two named columns of a layout table as a list model and keeps them
 * consistent with the protocol's components. Assigning edits write the cells, prune the well if it
 * does not resolve, and only then emit dataChanged and layout_mutated. Reads look the component up
 * through the protocol each time, so no component data is cached here. Single edits announce the
 * well and its direct neighbours, bulk edits the whole plate. After components change,
 * components_changed() has to run so that stale wells are cleared and views read again.
 */
#include "data/platelayoutmodel.h"

#include "data/protocol/plateprotocol.h"
#include "data/resulttablehelpers.h"
#include "foundation/data/record/uuidtext.h"

#include <algorithm>
#include <optional>
#include <string_view>

namespace data {

namespace detail {

namespace layout_module = orv::foundation::data::module;
namespace layout_values = orv::foundation::data::v1;

constexpr std::string_view layout_id_header = "component_id";
constexpr std::string_view layout_row_header = "row";

// Holds the cell access and change logic behind the model. The three pointers are borrowed, so the
// protocol and the table must outlive every call; a null table is allowed and gives zero wells.
struct PlateLayoutModelPrivate
{
    using Table = layout_module::v3::Table;
    using Cell = Table::Cell;
    using Uuid = boost::uuids::uuid;

    // A well that resolves: the component and the row of its table.
    struct Resolved
    {
        // Shared ownership keeps the component alive while a caller reads its fields.
        std::shared_ptr<layout_module::v1::WellDataTableComponent> component;
        int row = 0;
    };

    // The positions of both layout columns.
    struct Columns
    {
        std::size_t id;
        std::size_t row;
    };

    PlateLayoutModel* model;
    protocol::PlateProtocol* protocol;
    Table* table;

    int well_count() const { return table ? protocol->plate_layout_well_count() : 0; }
    int column_count() const { return protocol->plate_layout_column_count(); }
    bool in_bounds(int well) const { return table && well >= 0 && well < well_count(); }

    static std::optional<Uuid> parse_id(const QString& text)
    {
        const auto parsed = orv::foundation::data::record::parse_uuid_text(text.toStdString());
        return parsed ? std::optional<Uuid>(*parsed) : std::nullopt;
    }

    // Columns are found by header text on each call, so the table may hold them in any order and
    // among other columns.
    std::optional<std::size_t> column(std::string_view header) const
    {
        const auto found = std::find(table->headers.begin(), table->headers.end(), header);
        if (found == table->headers.end())
            return std::nullopt;
        return static_cast<std::size_t>(found - table->headers.begin());
    }

    std::optional<Columns> columns() const
    {
        if (!table)
            return std::nullopt;
        const auto id = column(layout_id_header);
        const auto row = column(layout_row_header);
        if (!id || !row)
            return std::nullopt;
        return Columns{*id, *row};
    }

    // Only the header list grows. Existing item rows stay shorter than it until write() widens
    // them, which is why cell_of() checks the row's length.
    void add_missing_header(std::string_view header)
    {
        if (!column(header))
            table->headers.emplace_back(header);
    }

    // The cell of item row `item` at `position` as `Value`, or null when the
    // row is missing or too short, the cell is empty or of another kind.
    template <typename Value>
    const Value* cell_of(std::size_t item, std::size_t position) const
    {
        if (item >= table->items.size())
            return nullptr;
        const auto& row = table->items[item];
        if (position >= row.size() || !row[position])
            return nullptr;
        return std::get_if<Value>(&row[position]->as_variant());
    }

    // The test for a negative well comes before the cast, which would otherwise turn -1 into a
    // huge index.
    const layout_values::UuidValue* id_cell(int well) const
    {
        const auto index = table && well >= 0 ? column(layout_id_header) : std::nullopt;
        return index ? cell_of<layout_values::UuidValue>(static_cast<std::size_t>(well), *index) : nullptr;
    }

    const layout_values::Int32Value* row_cell(int well) const
    {
        const auto index = table && well >= 0 ? column(layout_row_header) : std::nullopt;
        return index ? cell_of<layout_values::Int32Value>(static_cast<std::size_t>(well), *index) : nullptr;
    }

    // A well resolves when both cells have the right kind, the component exists in the protocol
    // and the row lies inside its table. With 3 component rows, stored rows 0 to 2 resolve while 3
    // and -1 do not.
    std::optional<Resolved> resolve(int well) const
    {
        const auto* id = id_cell(well);
        const auto* row = row_cell(well);
        if (!id || !row || row->value < 0)
            return std::nullopt;
        auto component = protocol->find_component_by_uuid(id->value);
        if (!component || static_cast<std::size_t>(row->value) >= component->table.items.size())
            return std::nullopt;
        return Resolved{std::move(component), row->value};
    }

    // Appends empty item rows up to the well count.
    void normalise_item_count()
    {
        // Growing only: item rows beyond the well count are kept here, unlike in the constructor.
        const auto wells = static_cast<std::size_t>(std::max(well_count(), 0));
        if (table->items.size() < wells)
            table->items.resize(wells);
    }

    // Stores the identifier and the component row in a well; true when a
    // cell changed.
    bool write(int well, const Uuid& id, int component_row)
    {
        // The target is not checked against the component, so callers prune the well afterwards to
        // restore the rule that stored assignments resolve.
        const auto positions = columns();
        if (!in_bounds(well) || !positions)
            return false;
        normalise_item_count();
        // Taken after the item count is settled, because growing the table may move its rows and
        // leave an earlier reference dangling.
        auto& row = table->items[static_cast<std::size_t>(well)];
        // Widens the row to reach both columns and never shortens it. With the columns at 2 and 3,
        // an empty row gets 4 cells, and a row of 6 keeps its 6.
        row.resize(std::max({row.size(), positions->id + 1, positions->row + 1}));
        bool changed = false;
        const auto* stored_id = cell_of<layout_values::UuidValue>(static_cast<std::size_t>(well), positions->id);
        // Equal values are left alone, so repeating an assignment reports no change and causes no
        // signals.
        if (!stored_id || stored_id->value != id) {
            row[positions->id] = Table::Value{layout_values::UuidValue{id}};
            changed = true;
        }
        const auto* stored_row = cell_of<layout_values::Int32Value>(static_cast<std::size_t>(well), positions->row);
        if (!stored_row || stored_row->value != component_row) {
            row[positions->row] = Table::Value{layout_values::Int32Value{component_row}};
            changed = true;
        }
        return changed;
    }

    // Empties both cells of a well; true when one was present.
    bool clear(int well)
    {
        const auto positions = columns();
        // A well without an item row counts as empty already, so no row is created just to clear
        // it.
        if (!in_bounds(well) || !positions || static_cast<std::size_t>(well) >= table->items.size())
            return false;
        bool changed = false;
        auto& row = table->items[static_cast<std::size_t>(well)];
        for (const std::size_t position : {positions->id, positions->row}) {
            if (position < row.size() && row[position]) {
                row[position].reset();
                changed = true;
            }
        }
        return changed;
    }

    // The order matters: only a well in range that fails to resolve is cleared. An already empty
    // well fails to resolve too, but clear() finds nothing in it and the result is false.
    bool prune(int well) { return in_bounds(well) && !resolve(well) && clear(well); }

    bool prune_all()
    {
        bool changed = false;
        // prune() stands first in the expression so that it still runs for the remaining wells
        // once one has changed.
        for (int well = 0; well < well_count(); ++well)
            changed = prune(well) || changed;
        return changed;
    }

    void announce(int well) const
    {
        const QModelIndex index = model->index(well);
        emit model->dataChanged(index, index, PlateLayoutModel::well_roles());
    }

    // The well, then the wells above, to the right, below and to the left:
    // their neighbour masks may have changed too.
    void announce_with_neighbours(int well) const
    {
        // On a plate of 96 wells in 12 columns, well 0 announces 0, 1 and 12, and well 11
        // announces 11, 23 and 10: the column tests stop it from wrapping to well 12 in the next
        // row. The column count must not be zero.
        const int columns_per_row = column_count();
        announce(well);
        if (well - columns_per_row >= 0)
            announce(well - columns_per_row);
        if (well % columns_per_row + 1 < columns_per_row)
            announce(well + 1);
        if (well + columns_per_row < well_count())
            announce(well + columns_per_row);
        if (well % columns_per_row != 0)
            announce(well - 1);
    }

    void announce_all() const
    {
        // Without wells, the last index would be -1 and the announced range invalid.
        if (well_count() > 0)
            emit model->dataChanged(model->index(0), model->index(well_count() - 1),
                                    PlateLayoutModel::well_roles());
    }

    // Both wells resolve to the same row of the same component.
    bool matches(const Resolved& resolved, int other) const
    {
        const auto neighbour = resolve(other);
        return neighbour && neighbour->component->id == resolved.component->id && neighbour->row == resolved.row;
    }

    // Takes the well's resolved assignment from the caller to avoid a second lookup; each
    // neighbour is resolved here. An unassigned well has no neighbours, even next to other
    // unassigned ones.
    int neighbor_mask(int well, const std::optional<Resolved>& resolved) const
    {
        if (!in_bounds(well) || !columns() || !resolved)
            return NoNeighbors;
        const int columns_per_row = column_count();
        const int plate_row = well / columns_per_row;
        const int plate_column = well % columns_per_row;
        // For 96 wells in 12 columns this gives 8 rows, so wells 84 to 95 are never compared with
        // anything below.
        const int plate_rows = well_count() / columns_per_row;
        NeighborDirections mask;
        if (plate_row > 0 && matches(*resolved, well - columns_per_row))
            mask |= TopNeighbor;
        if (plate_column + 1 < columns_per_row && matches(*resolved, well + 1))
            mask |= RightNeighbor;
        if (plate_row + 1 < plate_rows && matches(*resolved, well + columns_per_row))
            mask |= BottomNeighbor;
        if (plate_column > 0 && matches(*resolved, well - 1))
            mask |= LeftNeighbor;
        // Four bits: the flags fit an int, the type the views read.
        return static_cast<int>(mask.toInt());
    }

    // Changes one well, then announces it with its neighbours and reports the
    // mutation when anything changed.
    template <typename Change>
    bool change_well(int well, Change change)
    {
        // Pruning follows the change at once, so listeners never see an assignment that does not
        // resolve. A write that is pruned again still counts as a change and is announced.
        bool changed = change();
        changed = prune(well) || changed;
        if (!changed)
            return false;
        announce_with_neighbours(well);
        emit model->layout_mutated();
        return true;
    }

    // After a bulk edit: one announcement of all wells and the mutation.
    void finish_bulk_change() const
    {
        announce_all();
        emit model->layout_mutated();
    }
};

} // namespace detail

// The protocol must already be able to find its components at this point, because wells whose
// component is not found lose their assignment here.
PlateLayoutModel::PlateLayoutModel(protocol::PlateProtocol* protocol, orv::foundation::data::module::v3::Table* layout)
    : QAbstractListModel(protocol),
      d(std::make_unique<detail::PlateLayoutModelPrivate>(detail::PlateLayoutModelPrivate{this, protocol, layout}))
{
    if (!layout)
        return;
    // Both headers must exist before pruning, since clear() does nothing while either column is
    // missing.
    d->add_missing_header(detail::layout_id_header);
    d->add_missing_header(detail::layout_row_header);
    // Fits the table in both directions: missing wells get empty rows, and rows beyond the well
    // count are dropped.
    layout->items.resize(static_cast<std::size_t>(std::max(d->well_count(), 0)));
    d->prune_all();
}

// Defined here because the unique_ptr needs the complete private type to delete it.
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
    // The table may be shorter than the well count if that count grew since construction; such
    // wells answer with an invalid value until a write adds their rows.
    if (!d->table || !index.isValid() || index.row() >= rowCount()
        || static_cast<std::size_t>(index.row()) >= d->table->items.size())
        return {};
    const int well = index.row();
    // The identifier and row roles return the raw cells and are answered before the component
    // lookup, so they do not depend on whether the well resolves.
    if (role == IdRole) {
        const auto* id = d->id_cell(well);
        return id ? QVariant(QString::fromStdString(orv::foundation::data::record::uuid_text(id->value))) : QVariant();
    }
    if (role == RowIndexRole) {
        const auto* row = d->row_cell(well);
        return row ? row->value : -1;
    }
    const auto resolved = d->resolve(well);
    const auto* component = resolved ? resolved->component.get() : nullptr;
    // The roles below answer an unassigned well with a default of their usual type, such as an
    // empty string, 0 or an empty map, so that bindings keep a usable value.
    switch (role) {
    case Qt::DisplayRole:
    case NameRole: return component ? QString::fromStdString(component->name) : QString();
    case AssignedRole: return component != nullptr;
    case LabelRole: return component ? QString::fromStdString(component->label) : QString();
    case ColorRole: return component ? QString::fromStdString(component->color_hex) : QStringLiteral("transparent");
    case NeighborMaskRole: return d->neighbor_mask(well, resolved);
    case ConfigTypeRole: return component ? type_of(component->config) : 0;
    case ConfigRole: return component ? to_qvariantmap(component->config) : QVariantMap();
    case RowDataRole: return component ? to_qvariantmap(component->table, resolved->row) : QVariantMap();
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

// Must list the same roles as roleNames(); a role left out here would not be refreshed in views
// after a change.
QList<int> PlateLayoutModel::well_roles()
{
    return {Qt::DisplayRole, IdRole,           NameRole,       RowIndexRole, AssignedRole, LabelRole,
            ColorRole,       NeighborMaskRole, ConfigTypeRole, ConfigRole,   RowDataRole};
}

void PlateLayoutModel::set_assignment(int row, const QString& component_id, int row_index)
{
    if (!d->in_bounds(row))
        return;
    const auto id = detail::PlateLayoutModelPrivate::parse_id(component_id);
    // A negative row index is written and then pruned, so it ends up clearing the well, whereas
    // set_assignments() skips such pairs.
    d->change_well(row, [&] { return id ? d->write(row, *id, row_index) : d->clear(row); });
}

bool PlateLayoutModel::clear_assignment(int row)
{
    if (!d->in_bounds(row))
        return false;
    // Nothing is left to prune once a well is cleared.
    return d->change_well(row, [&] { return d->clear(row); });
}

int PlateLayoutModel::reference_count(const QString& component_id, int row) const
{
    const auto positions = d->columns();
    const auto id = detail::PlateLayoutModelPrivate::parse_id(component_id);
    if (!positions || !id)
        return 0;
    namespace values = orv::foundation::data::v1;
    // Compares the raw cells without resolving them, so the count does not depend on the component
    // still existing.
    const auto uses = [&](std::size_t item) {
        const auto* stored_id = d->cell_of<values::UuidValue>(item, positions->id);
        const auto* stored_row = d->cell_of<values::Int32Value>(item, positions->row);
        return stored_id && stored_row && stored_id->value == *id && stored_row->value == row;
    };
    int count = 0;
    for (std::size_t item = 0; item < d->table->items.size(); ++item)
        count += uses(item) ? 1 : 0;
    return count;
}

void PlateLayoutModel::set_assignments(const QString& component_id, const std::vector<std::pair<int, int>>& assignments)
{
    const auto id = detail::PlateLayoutModelPrivate::parse_id(component_id);
    if (!d->table || assignments.empty() || !id)
        return;
    bool changed = false;
    for (const auto& [well, component_row] : assignments) {
        if (component_row < 0)
            continue;
        // Each pair is pruned before the next is written. When a well occurs twice the later pair
        // decides, and if that one does not resolve the well ends up empty. Wells out of range are
        // ignored by write().
        changed = d->write(well, *id, component_row) || changed;
        changed = d->prune(well) || changed;
    }
    if (changed)
        d->finish_bulk_change();
}

void PlateLayoutModel::clear_assignments(const std::vector<int>& rows)
{
    if (!d->table || rows.empty())
        return;
    bool changed = false;
    // clear() stands first so that each listed well is handled; duplicates and wells out of range
    // simply report no change.
    for (const int well : rows)
        changed = d->clear(well) || changed;
    if (changed && rowCount() > 0)
        d->finish_bulk_change();
}

bool PlateLayoutModel::remove_component_rows_and_reindex(const QString& component_id, std::vector<int> rows)
{
    const auto positions = d->columns();
    const auto id = detail::PlateLayoutModelPrivate::parse_id(component_id);
    if (!positions || rows.empty() || !id)
        return false;
    const auto component = d->protocol->find_component_by_uuid(*id);
    if (!component)
        return false;
    const auto component_rows = static_cast<int>(component->table.items.size());
    // The binary search below needs ascending order, and its position serves as the count of
    // removed rows, so duplicates must go: 3, 1, 3 becomes 1, 3.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    // Rows outside the table remove nothing, so leaving them in would distort that count.
    std::erase_if(rows, [component_rows](int row) { return row < 0 || row >= component_rows; });
    if (rows.empty())
        return false;

    // Renumbered before the rows go: the removal makes the protocol prune
    // the wells that no longer resolve, and these must already point at
    // their rows' new numbers by then.
    namespace values = orv::foundation::data::v1;
    for (std::size_t item = 0; item < d->table->items.size(); ++item) {
        const auto* stored_id = d->cell_of<values::UuidValue>(item, positions->id);
        const auto* stored_row = d->cell_of<values::Int32Value>(item, positions->row);
        if (!stored_id || !stored_row || stored_id->value != *id)
            continue;
        const auto removed_below = std::lower_bound(rows.begin(), rows.end(), stored_row->value) - rows.begin();
        if (removed_below >= 1)
            d->table->items[item][positions->row] = detail::PlateLayoutModelPrivate::Table::Value{
                values::Int32Value{stored_row->value - static_cast<int>(removed_below)}};
    }
    if (!d->protocol->remove_component_rows(*id, rows))
        return false;
    d->finish_bulk_change();
    return true;
}

void PlateLayoutModel::components_changed()
{
    if (!d->table)
        return;
    const bool pruned = d->prune_all();
    // Announced even when nothing was pruned, because a component's name, colour or settings may
    // have changed under wells that still resolve. The layout itself counts as changed only if a
    // well was cleared.
    d->announce_all();
    if (pruned)
        emit layout_mutated();
}

} // namespace data
