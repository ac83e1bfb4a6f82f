#include "data/abstractwelldatatablemodel.h"

#include "data/resulttablehelpers.h"

#include <algorithm>
#include <functional>

namespace data {

namespace detail {

struct AbstractWellDataTableModelPrivate
{
    std::weak_ptr<AbstractWellDataTableModel::Component> component;
};

} // namespace detail

AbstractWellDataTableModel::AbstractWellDataTableModel(std::weak_ptr<Component> component, QObject* parent)
    : QAbstractTableModel(parent),
      d(std::make_unique<detail::AbstractWellDataTableModelPrivate>(
          detail::AbstractWellDataTableModelPrivate{std::move(component)}))
{
}

AbstractWellDataTableModel::~AbstractWellDataTableModel() = default;

int AbstractWellDataTableModel::rowCount(const QModelIndex& parent) const
{
    const Table* rows = table();
    if (parent.isValid() || !rows)
        return 0;
    return static_cast<int>(rows->items.size());
}

QVariant AbstractWellDataTableModel::data(const QModelIndex& index, int role) const
{
    const Component* entry = component();
    if (!entry || !index.isValid() || index.row() >= rowCount())
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case NameRole: return QString::fromStdString(entry->name);
    case LabelRole: return QString::fromStdString(entry->label);
    case ColorRole: return QString::fromStdString(entry->color_hex);
    default: return {};
    }
}

const AbstractWellDataTableModel::Component* AbstractWellDataTableModel::component() const
{
    // The protocol keeps the component alive beyond this call: the models
    // live on the main thread, where components are only dropped between calls.
    return d->component.lock().get();
}

AbstractWellDataTableModel::Component* AbstractWellDataTableModel::mutable_component()
{
    return d->component.lock().get();
}

const AbstractWellDataTableModel::Table* AbstractWellDataTableModel::table() const
{
    const Component* entry = component();
    return entry ? &entry->table : nullptr;
}

AbstractWellDataTableModel::Table* AbstractWellDataTableModel::mutable_table()
{
    Component* entry = mutable_component();
    return entry ? &entry->table : nullptr;
}

bool AbstractWellDataTableModel::is_default_row(int row) const
{
    const Table* rows = table();
    if (!rows || row < 0 || row >= static_cast<int>(rows->items.size()))
        return false;
    const Row expected = default_row();
    const Row& stored = rows->items[static_cast<std::size_t>(row)];
    if (stored.size() != expected.size())
        return false;
    return std::equal(stored.begin(), stored.end(), expected.begin(),
                      [](const Cell& left, const Cell& right) { return to_qvariant(left) == to_qvariant(right); });
}

void AbstractWellDataTableModel::ensure_rows(int count)
{
    Table* rows = mutable_table();
    if (!rows)
        return;
    const int wanted = std::min(count, max_rows);
    const int present = static_cast<int>(rows->items.size());
    if (wanted <= present)
        return;
    beginInsertRows(QModelIndex(), present, wanted - 1);
    rows->items.resize(static_cast<std::size_t>(wanted), default_row());
    endInsertRows();
    emit component_mutated();
}

void AbstractWellDataTableModel::remove_rows(std::vector<int> rows)
{
    if (rows.empty() || !mutable_table())
        return;
    std::sort(rows.begin(), rows.end(), std::greater<>());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    bool removed = false;
    for (const int row : rows) {
        // Looked up each time: the component may be dropped by a view reacting
        // to the removal.
        Table* stored = mutable_table();
        if (!stored || row < 0 || row >= static_cast<int>(stored->items.size()))
            continue;
        beginRemoveRows(QModelIndex(), row, row);
        stored->items.erase(stored->items.begin() + row);
        endRemoveRows();
        removed = true;
    }
    if (removed)
        emit component_mutated();
}

} // namespace data
