#pragma once

#include <QAbstractItemModel>
#include <QFlags>

#include <memory>

namespace orv::devices::orvane::hid::device {

class DataFieldsAndRpcModelPrivate;

// Everything a connected reader offers by name, its data fields and its RPC
// endpoints, as a tree: names are paths whose "/"-separated parts are nodes,
// so fields that share a prefix share its nodes. Field and endpoint nodes
// carry value, type, access and id as roles; writeable fields are editable.
// Filled only by its provider; rows keep their order of first appearance.
class DataFieldsAndRpcModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    enum ValueTypes {
        Bytes = 0,
        Integer = 1,
        String = 2,
        Bool = 3,
        Float = 4,
    };
    Q_ENUM(ValueTypes)

    enum AccessMode {
        None = 0,
        Read = 1,
        Write = 2,
    };
    Q_ENUM(AccessMode)
    Q_DECLARE_FLAGS(AccessModes, AccessMode)

    enum Roles {
        ValueRole = Qt::UserRole + 1,
        TypeRole,
        ReadableRole,
        WriteableRole,
        InternalIndexRole,
        FullNameRole,
        ExecutableRole,
        // The node's display text followed by those of all its descendants,
        // for filtering views; computed on each request.
        SearchTextRole,
    };

    DataFieldsAndRpcModel();
    ~DataFieldsAndRpcModel() override;

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& index) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Creates the node for `name` when needed and sets its field roles; an
    // empty name does nothing.
    void upsertData(const QString& name, const QVariant& value, ValueTypes type, AccessModes access,
                    unsigned short internalIndex);
    // The same for an RPC endpoint, marked executable.
    void insertRpcEndpoint(const QString& name, unsigned short id);
    void clear();

private:
    friend class DataFieldsAndRpcModelPrivate;
    std::unique_ptr<DataFieldsAndRpcModelPrivate> d;
};

} // namespace orv::devices::orvane::hid::device

Q_DECLARE_OPERATORS_FOR_FLAGS(orv::devices::orvane::hid::device::DataFieldsAndRpcModel::AccessModes)
