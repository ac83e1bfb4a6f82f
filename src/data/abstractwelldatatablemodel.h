#pragma once

#include "foundation/data/module/v1/welldatatablecomponent.h"

#include <QAbstractTableModel>

#include <memory>
#include <optional>
#include <vector>

namespace data {

namespace detail {
struct AbstractWellDataTableModelPrivate;
}

// The table of one plate component: one model row per entry of the
// component's table. The model never owns the component: once the protocol
// dropped it, the model reads as empty and edits do nothing.
class AbstractWellDataTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    using Component = orv::foundation::data::module::v1::WellDataTableComponent;
    using Table = orv::foundation::data::module::v3::Table;
    using Cell = Table::Cell;
    using Row = std::vector<Cell>;

    // A table never grows beyond this many rows, whatever count is asked for.
    static constexpr int max_rows = 10'000;

    enum BaseRole { NameRole = Qt::UserRole + 1, LabelRole, ColorRole, ColumnBaseRole };
    Q_ENUM(BaseRole)

    ~AbstractWellDataTableModel() override;

    // 0 for a valid parent or a gone component.
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    // The component's name (display and name roles), label and colour text.
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    // The row that new rows copy and that is_default_row compares against.
    virtual Row default_row() const = 0;

    // Null when the component is gone.
    const Component* component() const;
    Component* mutable_component();
    const Table* table() const;
    Table* mutable_table();

    // True when the row exists and each cell equals the default row's cell as
    // a Qt value; false outside the table or when the component is gone.
    bool is_default_row(int row) const;

public slots:
    // Appends default rows until the table has `count` rows (at most
    // max_rows); a count not above the row count changes nothing.
    void ensure_rows(int count);
    // Removes the listed rows that exist, highest first, duplicates once.
    void remove_rows(std::vector<int> rows);

signals:
    // Emitted after every change of the component made through the model.
    void component_mutated();

protected:
    explicit AbstractWellDataTableModel(std::weak_ptr<Component> component, QObject* parent = nullptr);

private:
    std::unique_ptr<detail::AbstractWellDataTableModelPrivate> d;
};

} // namespace data
