#pragma once

#include "foundation/data/module/v1/welldatatablecomponent.h"

#include <QAbstractListModel>

#include <functional>
#include <memory>
#include <vector>

namespace data {

class AbstractWellDataTableModel;

namespace detail {
struct WellDataComponentModelPrivate;
}

// The list of one category of a plate protocol's components. It copies
// nothing: every call asks the source for the protocol's current list. It
// creates and owns one table model per row on request, until the next reset.
class WellDataComponentModel : public QAbstractListModel
{
    Q_OBJECT

public:
    using Component = orv::foundation::data::module::v1::WellDataTableComponent;
    using Components = std::vector<std::shared_ptr<Component>>;
    using Source = std::function<const Components&()>;

    enum class Category { Known = 0, Unknown = 1, Control = 2 };
    Q_ENUM(Category)

    WellDataComponentModel(Source components, Category category, QObject* parent);
    ~WellDataComponentModel() override;

    Category category() const;

    // 0 for a valid parent; otherwise the list's length, empty entries included.
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    // The component's name for the display role.
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    // The table model of the component at `row` (of this category's kind),
    // created on first request and owned by this model; null for a row
    // outside the list or an empty entry.
    AbstractWellDataTableModel* table_model_at(int row) const;

public slots:
    // The protocol replaced or reordered its list: resets the model, drops
    // the table models made for rows, then emits component_mutated().
    void notify_components_reset();

signals:
    // A component of this list changed (also after every reset).
    void component_mutated();

private:
    std::unique_ptr<detail::WellDataComponentModelPrivate> d;
};

} // namespace data
