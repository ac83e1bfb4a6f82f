/*
 * Declares the node tree behind the model and the helpers that search and extend it. Ownership
 * runs downwards from the root through the child lists, while the parent links and the pointers
 * inside model indexes only refer to nodes.
 */
#pragma once

#include "devicedrivers/orvane/hid/device/datafieldsandrpcmodel.h"

#include <QHash>
#include <QVariant>

#include <memory>
#include <vector>

namespace orv::devices::orvane::hid::device {

class DataFieldsAndRpcModelPrivate
{
public:
    static constexpr int FIELD_NAME_COLUMN = 0;

    // One node of the tree; deleting it deletes its subtree.
    struct DataFieldItem
    {
        // Null for the root only.
        DataFieldItem* parent = nullptr;
        std::vector<std::unique_ptr<DataFieldItem>> children;
        // Maps a child's path part to its position in children; both must change together.
        QHash<QString, int> childRowByName;
        QHash<int, QHash<int, QVariant>> values;   // column -> role -> value
    };

    explicit DataFieldsAndRpcModelPrivate(DataFieldsAndRpcModel* model);

    static DataFieldItem* itemOf(const QModelIndex& index);
    DataFieldItem* itemOrRoot(const QModelIndex& index) const;
    QModelIndex findValueColumnIndex(const QString& name) const;
    QModelIndex createField(const QString& name);
    QStringList descendentNames(const DataFieldItem* item, const QModelIndex& index) const;
    bool isDataEditable(const QModelIndex& index) const;

    // Not owned: the model owns this object.
    DataFieldsAndRpcModel* q;
    std::unique_ptr<DataFieldItem> root;
};

} // namespace orv::devices::orvane::hid::device
