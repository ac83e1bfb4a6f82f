#include "data/welldatacomponentmodel.h"

#include "data/controlwelldatatablemodel.h"
#include "data/knownwelldatatablemodel.h"
#include "data/unknownwelldatatablemodel.h"

namespace data {

namespace detail {

struct WellDataComponentModelPrivate
{
    WellDataComponentModel::Source components;
    WellDataComponentModel::Category category;
    // One slot per row, filled on request.
    std::vector<std::unique_ptr<AbstractWellDataTableModel>> table_models;

    std::unique_ptr<AbstractWellDataTableModel> make_table_model(
        const std::shared_ptr<WellDataComponentModel::Component>& component) const
    {
        switch (category) {
        case WellDataComponentModel::Category::Known: return std::make_unique<KnownWellDataTableModel>(component);
        case WellDataComponentModel::Category::Unknown: return std::make_unique<UnknownWellDataTableModel>(component);
        case WellDataComponentModel::Category::Control: return std::make_unique<ControlWellDataTableModel>(component);
        }
        return nullptr;
    }
};

} // namespace detail

WellDataComponentModel::WellDataComponentModel(Source components, Category category, QObject* parent)
    : QAbstractListModel(parent),
      d(std::make_unique<detail::WellDataComponentModelPrivate>(
          detail::WellDataComponentModelPrivate{std::move(components), category, {}}))
{
}

WellDataComponentModel::~WellDataComponentModel() = default;

WellDataComponentModel::Category WellDataComponentModel::category() const
{
    return d->category;
}

int WellDataComponentModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    return static_cast<int>(d->components().size());
}

QVariant WellDataComponentModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || role != Qt::DisplayRole)
        return {};
    const auto& component = d->components()[static_cast<std::size_t>(index.row())];
    if (!component)
        return {};
    return QString::fromStdString(component->name);
}

AbstractWellDataTableModel* WellDataComponentModel::table_model_at(int row) const
{
    const Components& components = d->components();
    if (row < 0 || row >= static_cast<int>(components.size()))
        return nullptr;
    if (d->table_models.size() < components.size())
        d->table_models.resize(components.size());
    const auto& component = components[static_cast<std::size_t>(row)];
    if (!component)
        return nullptr;
    auto& slot = d->table_models[static_cast<std::size_t>(row)];
    if (!slot) {
        slot = d->make_table_model(component);
        if (!slot)
            return nullptr;
        connect(slot.get(), &AbstractWellDataTableModel::component_mutated, this,
                &WellDataComponentModel::component_mutated);
    }
    return slot.get();
}

void WellDataComponentModel::notify_components_reset()
{
    beginResetModel();
    d->table_models.clear();
    endResetModel();
    emit component_mutated();
}

} // namespace data
