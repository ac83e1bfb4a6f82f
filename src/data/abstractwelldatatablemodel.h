#pragma once

#include "foundation/data/module/v1/welldatatablecomponent.h"

#include <QAbstractTableModel>
#include <QtQml/qqmlregistration.h>

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace data {

namespace detail {
struct AbstractWellDataTableModelPrivate;
}

// The table of one plate component: one model row per entry of the
// component's table. View column 0 is the component itself; view column c
// (c >= 1) shows table column c - 1 or a setting, under the role c + 259.
// The model never owns the component: once the protocol dropped it, the
// model reads as empty and edits do nothing and emit nothing.
class AbstractWellDataTableModel : public QAbstractTableModel
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString name READ name WRITE set_name NOTIFY component_data_changed FINAL)
    Q_PROPERTY(QString label READ label WRITE set_label NOTIFY component_data_changed FINAL)
    Q_PROPERTY(QString color READ color WRITE set_color NOTIFY component_data_changed FINAL)

public:
    using Component = orv::foundation::data::module::v1::WellDataTableComponent;
    using Table = orv::foundation::data::module::v3::Table;
    using Cell = Table::Cell;
    using Row = std::vector<Cell>;

    // ensure_rows (and so a paste) never grows a table beyond this many rows.
    static constexpr int max_rows = 10'000;

    enum BaseRole { NameRole = Qt::UserRole + 1, LabelRole, ColorRole, ColumnBaseRole };
    Q_ENUM(BaseRole)

    ~AbstractWellDataTableModel() override;

    // 0 for a valid parent or a gone component.
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    // The component's name (display and name roles), label and colour text.
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // Name, label or colour text; false when the text is the stored one.
    // Emits component_mutated() and component_data_changed(), no dataChanged.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QHash<int, QByteArray> roleNames() const override;

    // The row that new rows copy and that is_default_row compares against.
    virtual Row default_row() const = 0;

    // Empty texts when the component is gone.
    QString name() const;
    QString label() const;
    QString color() const;

    // Null when the component is gone.
    const Component* component() const;
    Component* mutable_component();
    const Table* table() const;
    Table* mutable_table();

    // True when the row exists and each cell equals the default row's cell as
    // a Qt value; false outside the table or when the component is gone.
    bool is_default_row(int row) const;

    // The position of the first header equal to `header`.
    static std::optional<std::size_t> column_index(const Table& table, const std::string& header);
    // The cell under `header` in the index's row as a Qt value (an invalid
    // variant for an absent cell); nothing when the component is gone, the
    // index unusable, the header missing or the row too short for it.
    std::optional<QVariant> table_value(const QModelIndex& index, const std::string& header) const;
    // Writes the cell under `header` without comparing, then announces it and
    // emits component_mutated(). False, and no change, where table_value
    // answers nothing: a row is never lengthened.
    bool set_table_value(const QModelIndex& index, const std::string& header, Cell cell);

    // View column 1 (the first table column) carries ColumnBaseRole.
    static constexpr int role_for_column(int column) { return column + ColorRole; }
    static constexpr int column_for_role(int role) { return role - ColorRole; }

public slots:
    // Adds one default row at the end.
    void append();
    // Removes the last row, if any.
    void pop();
    // Removes one row; a row outside the table changes nothing.
    void remove(int row);
    // Appends default rows until the table has `count` rows (at most
    // max_rows); a count not above the row count changes nothing.
    void ensure_rows(int count);
    // Removes the listed rows that exist, highest first, duplicates once.
    void remove_rows(std::vector<int> rows);
    // Store the text unchanged; an equal text does nothing.
    void set_name(const QString& name);
    void set_label(const QString& label);
    void set_color(const QString& color);
    // The component may have changed entirely: resets the model.
    void notify_components_reset();
    // Fills cells from text, lines at runs of CR and LF, cells at tabs: line
    // i goes to row `row` + i, cell j to view column `column` + j. Grows the
    // table for the lines first; a paste whose last line would lie beyond
    // both the table and max_rows, or at a negative row, changes nothing.
    void paste(int row, int column, const QString& text);

signals:
    // Emitted by notify_components_reset().
    void headers_changed();
    // The name, label or colour changed, or the model was reset.
    void component_data_changed();
    // Emitted after every change of the component made through the model.
    void component_mutated();

protected:
    explicit AbstractWellDataTableModel(std::weak_ptr<Component> component, QObject* parent = nullptr);

    // The component for the length of one call, or null when it is gone.
    std::shared_ptr<Component> locked_component() const;
    // Valid, of a live component, and below the row count.
    bool is_usable(const QModelIndex& index) const;
    // The value as a number: text is read as a person types it, in the
    // default locale (a German "2,5"), else in the C locale ("2.5"); any
    // other value is converted by the variant. None when it is no number.
    static std::optional<double> number_of(const QVariant& value);
    // number_of as a number cell, NaN when it is no number.
    static Cell number_cell(const QVariant& value);

private:
    // The name, label and colour setters differ only in the field and the role.
    void set_text_field(std::string Component::*field, int role, const QString& text);

    std::unique_ptr<detail::AbstractWellDataTableModelPrivate> d;
};

} // namespace data
