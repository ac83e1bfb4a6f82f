/*
 * Lists the components that a source function returns and lets views edit their name, label and
 * colour. Reads and writes go straight to the shared components, while two slot vectors keep the
 * settings objects and table models made per row. Slots are tied to row numbers, so
 * notify_components_reset() has to follow a replacement or reordering of the list; otherwise a row
 * would go on returning the table model of the component that stood there before. Edits made here
 * and changes reported by the table models both surface as component_mutated().
 */
#include "data/welldatacomponentmodel.h"

#include "data/controlwelldatatablemodel.h"
#include "data/knownwelldatatablemodel.h"
#include "data/resulttablehelpers.h"
#include "data/unknownwelldatatablemodel.h"
#include "data/welldatacomponentconfigobject.h"

#include <QColor>
#include <QQmlEngine>

#include <boost/uuid/uuid_io.hpp>

#include <utility>

namespace data {

namespace detail {

struct WellDataComponentModelPrivate
{
    using Component = WellDataComponentModel::Component;
    using ConfigType = WellDataComponentConfigObject::ConfigType;

    WellDataComponentModel* owner;
    // Called anew on each access; it must hold a function, and the list it refers to has to
    // outlive the call that reads it.
    WellDataComponentModel::Source components;
    WellDataComponentModel::Category category;
    // One slot per row each, filled on request.
    std::vector<std::unique_ptr<WellDataComponentConfigObject>> config_objects;
    // A table model is bound to the component found in its row at creation, whereas a settings
    // object looks its row up each time.
    std::vector<std::unique_ptr<AbstractWellDataTableModel>> table_models;

    // The component of a row inside the list, or null.
    std::shared_ptr<Component> component_at(int row) const
    {
        const auto& list = components();
        // The sign test comes first, so the cast to an unsigned index below never sees a negative
        // row. An entry inside the range may still be null.
        if (row < 0 || row >= static_cast<int>(list.size()))
            return nullptr;
        return list[static_cast<std::size_t>(row)];
    }

    // Only grows, so filled slots stay filled: with 2 slots and 5 components, three null slots are
    // added. Callers check the row first, which makes their indexing valid afterwards.
    template <typename SlotList>
    void grow_to_row_count(SlotList& slot_list) const
    {
        const std::size_t count = components().size();
        if (slot_list.size() < count)
            slot_list.resize(count);
    }

    std::unique_ptr<AbstractWellDataTableModel> make_table_model(const std::shared_ptr<Component>& component) const
    {
        switch (category) {
        case WellDataComponentModel::Category::Known: return std::make_unique<KnownWellDataTableModel>(component);
        case WellDataComponentModel::Category::Unknown: return std::make_unique<UnknownWellDataTableModel>(component);
        case WellDataComponentModel::Category::Control: return std::make_unique<ControlWellDataTableModel>(component);
        }
        // Reached only for a value outside the enum.
        return nullptr;
    }

    std::unique_ptr<WellDataComponentConfigObject> make_config_object(ConfigType type, int row) const
    {
        switch (type) {
        case ConfigType::Sample: return std::make_unique<SampleWellDataComponentConfigObject>(owner, row);
        case ConfigType::Subtraction: return std::make_unique<SubtractionWellDataComponentConfigObject>(owner, row);
        case ConfigType::B0: return std::make_unique<B0WellDataComponentConfigObject>(owner, row);
        default: return nullptr;
        }
    }

    // The text that the name, label or colour role stores for `value`, or
    // nothing for any other role.
    static std::optional<std::string> stored_text(const QVariant& value, int role)
    {
        switch (role) {
        case WellDataComponentModel::NameRole:
        case WellDataComponentModel::LabelRole: return value.toString().toStdString();
        case WellDataComponentModel::ColorRole:
            // A value that is no colour converts to the invalid colour, whose
            // name is black's.
            return value.value<QColor>().name(QColor::HexRgb).toStdString();
        default: return std::nullopt;
        }
    }

    // Call it only with a role that stored_text() accepted, because any role but name and label
    // yields the colour field.
    static std::string* text_field(Component& component, int role)
    {
        switch (role) {
        case WellDataComponentModel::NameRole: return &component.name;
        case WellDataComponentModel::LabelRole: return &component.label;
        default: return &component.color_hex;
        }
    }
};

} // namespace detail

// Stores the source without calling it, and keeps `this` as the later parent of the settings
// objects. The initialisers follow the member order of the private struct.
WellDataComponentModel::WellDataComponentModel(Source components, Category category, QObject* parent)
    : QAbstractListModel(parent),
      d(std::make_unique<detail::WellDataComponentModelPrivate>(
          detail::WellDataComponentModelPrivate{this, std::move(components), category, {}, {}}))
{
}

// The slots are destroyed before the QObject base. Settings objects, which are also children of
// this model, thus leave its child list before QObject deletes the remaining children, and none is
// deleted twice.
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
    const auto component = index.isValid() ? d->component_at(index.row()) : nullptr;
    if (!component)
        return {};
    switch (role) {
    case NameRole: return QString::fromStdString(component->name);
    case LabelRole: return QString::fromStdString(component->label);
    case ColorRole: return QColor::fromString(QString::fromStdString(component->color_hex));
    case IdRole: return QString::fromStdString(boost::uuids::to_string(component->id));
    case CategoryRole: return QVariant::fromValue(d->category);
    case ConfigTypeRole: return type_of(component->config);
    // Reading this role or the table role may create the row's object although data() is const,
    // because the slots sit behind `d`.
    case ConfigRole: return QVariant::fromValue<QObject*>(config_object_at(index.row()));
    case TableRole: return QVariant::fromValue<QObject*>(table_model_at(index.row()));
    default: return {};
    }
}

bool WellDataComponentModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    const auto component = index.isValid() ? d->component_at(index.row()) : nullptr;
    const auto text = detail::WellDataComponentModelPrivate::stored_text(value, role);
    if (!component || !text)
        return false;
    std::string* field = detail::WellDataComponentModelPrivate::text_field(*component, role);
    // Texts are compared with letter case: a stored "#7C8BFF" set to the same colour becomes
    // "#7c8bff" and counts as a change.
    if (*field == *text)
        return false;
    *field = *text;
    // An empty role list tells views that any role may have changed.
    emit dataChanged(index, index, {});
    emit component_mutated();
    return true;
}

QHash<int, QByteArray> WellDataComponentModel::roleNames() const
{
    return {{NameRole, "name"},         {LabelRole, "label"},           {ColorRole, "color"},
            {IdRole, "component_id"},   {CategoryRole, "category"},     {ConfigTypeRole, "config_type"},
            {ConfigRole, "config"},     {TableRole, "table"}};
}

std::optional<WellDataComponentModel::Config> WellDataComponentModel::config_at(int row) const
{
    const auto component = d->component_at(row);
    if (!component)
        return std::nullopt;
    return component->config;
}

bool WellDataComponentModel::set_config_at(int row, std::optional<Config> config)
{
    const auto component = d->component_at(row);
    if (!component)
        return false;
    // Only two present settings are compared, so storing absence over absence still goes on and
    // emits the signals.
    if (component->config && config && component->config->as_variant() == config->as_variant())
        return false;
    component->config = std::move(config);
    const QModelIndex changed = index(row, 0);
    emit dataChanged(changed, changed, {});
    emit component_mutated();
    return true;
}

WellDataComponentConfigObject* WellDataComponentModel::config_object_at(int row) const
{
    const auto component = d->component_at(row);
    if (!component)
        return nullptr;
    d->grow_to_row_count(d->config_objects);
    const auto type = static_cast<WellDataComponentConfigObject::ConfigType>(type_of(component->config));
    auto& slot = d->config_objects[static_cast<std::size_t>(row)];
    // A changed flag keeps the kind and so the object, while a switch from Sample to B0 replaces
    // it. For None and Standard the slot ends up null.
    if (slot && slot->type() == type)
        return slot.get();
    // The new object takes the slot before the old one goes.
    auto previous = std::exchange(slot, d->make_config_object(type, row));
    // Deletion emits QObject's destroyed signal; a directly connected handler that asks for this
    // row again already gets the new object.
    previous.reset();
    return slot.get();
}

AbstractWellDataTableModel* WellDataComponentModel::table_model_at(int row) const
{
    const Components& components = d->components();
    if (row < 0 || row >= static_cast<int>(components.size()))
        return nullptr;
    d->grow_to_row_count(d->table_models);
    const auto& component = components[static_cast<std::size_t>(row)];
    if (!component)
        return nullptr;
    auto& slot = d->table_models[static_cast<std::size_t>(row)];
    if (!slot) {
        slot = d->make_table_model(component);
        if (!slot)
            return nullptr;
        // Without a Qt parent: the views must never take it for theirs.
        QQmlEngine::setObjectOwnership(slot.get(), QQmlEngine::CppOwnership);
        // Connected once, at creation; Qt drops the connection when the table model is deleted.
        connect(slot.get(), &AbstractWellDataTableModel::component_mutated, this,
                &WellDataComponentModel::component_mutated);
    }
    return slot.get();
}

// The source has to return the new list before this call, since views may read again as soon as
// the reset ends.
void WellDataComponentModel::notify_components_reset()
{
    beginResetModel();
    // Both vectors are emptied before endResetModel(), so that views reading again get objects
    // made for the new rows.
    d->config_objects.clear();
    d->table_models.clear();
    endResetModel();
    emit component_mutated();
}

} // namespace data
