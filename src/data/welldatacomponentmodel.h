#pragma once

#include "foundation/data/module/v1/welldatatablecomponent.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace data {

class AbstractWellDataTableModel;
class WellDataComponentConfigObject;

namespace detail {
struct WellDataComponentModelPrivate;
}

// The list of one category of a plate protocol's components. It copies
// nothing: every call asks the source for the protocol's current list. It
// creates and owns one table model and one settings object per row on
// request, until the next reset.
class WellDataComponentModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    using Component = orv::foundation::data::module::v1::WellDataTableComponent;
    using Components = std::vector<std::shared_ptr<Component>>;
    using Config = orv::foundation::data::module::v1::WellDataTableConfig;
    using Source = std::function<const Components&()>;

    enum class Category { Known = 0, Unknown = 1, Control = 2 };
    Q_ENUM(Category)

    // The name is the display role.
    enum Role {
        NameRole = Qt::DisplayRole,
        LabelRole = Qt::UserRole + 1,
        ColorRole,
        IdRole,
        CategoryRole,
        ConfigTypeRole,
        ConfigRole,
        TableRole,
    };
    Q_ENUM(Role)

    WellDataComponentModel(Source components, Category category, QObject* parent);
    ~WellDataComponentModel() override;

    Category category() const;

    // 0 for a valid parent; otherwise the list's length, empty entries included.
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    // Nothing for a row outside the list or an empty entry.
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // Name, label and colour only; a colour is stored as "#rrggbb" in lower
    // case. False, without a signal, when the stored text stays the same.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QHash<int, QByteArray> roleNames() const override;

    // A copy of the row's settings; nothing for a row outside the list, an
    // empty entry or a component without settings.
    std::optional<Config> config_at(int row) const;
    // Stores the settings (or their absence); false only for an unusable row
    // and for settings equal to the stored ones.
    bool set_config_at(int row, std::optional<Config> config);
    // The settings object of the row's kind of settings, made on request and
    // replaced (the old one deleted) when the kind changed; null for a
    // component without settings or with standard settings.
    WellDataComponentConfigObject* config_object_at(int row) const;

    // The table model of the component at `row` (of this category's kind),
    // created on first request and owned by this model; null for a row
    // outside the list or an empty entry.
    AbstractWellDataTableModel* table_model_at(int row) const;

public slots:
    // The protocol replaced or reordered its list: resets the model, deletes
    // the table models and settings objects made for rows, then emits
    // component_mutated().
    void notify_components_reset();

signals:
    // A component of this list changed (also after every reset).
    void component_mutated();

private:
    std::unique_ptr<detail::WellDataComponentModelPrivate> d;
};

} // namespace data
