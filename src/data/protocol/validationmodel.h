#pragma once

#include <QAbstractListModel>

#include <memory>

namespace data::protocol {

class BaseProtocol;

namespace detail {
struct ValidationModelPrivate;
}

// The validation criteria of a protocol as a list model: one row per
// criterion, each with a live formula object and its variable table. Rows
// change only when the protocol announces a change of its criteria; edits of
// a row's formula are written back into its criterion.
class ValidationModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Roles {
        NameRole = 0,               // "name": the criterion's name
        EnabledRole = 257,          // "enabled"
        FormulaRole = 258,          // "formula": the row's Formula object
        FormulaVariablesRole = 259, // "formulaVariables": the row's FormulaVariableTableModel
    };
    Q_ENUM(Roles)

    explicit ValidationModel(std::shared_ptr<BaseProtocol> protocol, QObject* parent = nullptr);
    ~ValidationModel() override;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    // Writes the criterion back to the protocol; the protocol's update signal
    // brings the dataChanged.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QHash<int, QByteArray> roleNames() const override;

    // Adds new criteria through the protocol; a row beyond the end is refused.
    Q_INVOKABLE bool insertRows(int row, int count, const QModelIndex& parent) override;
    Q_INVOKABLE bool insertRows(int row, int count);
    Q_INVOKABLE bool removeRows(int row, int count, const QModelIndex& parent) override;
    Q_INVOKABLE bool removeRows(int row, int count);

private:
    friend struct detail::ValidationModelPrivate;
    std::unique_ptr<detail::ValidationModelPrivate> d;
};

} // namespace data::protocol
