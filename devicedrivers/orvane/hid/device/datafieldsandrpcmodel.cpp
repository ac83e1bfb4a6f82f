/*
 * Stores named fields and endpoints as a tree of nodes and serves it through the Qt item model
 * interface. upsertData looks a path up, lets createField add what is missing, then fills the
 * roles of the last node and announces them. Every valid index carries a raw pointer to its node,
 * so nodes may only disappear inside a model reset, which is what clear() does. The root holds the
 * top-level nodes and has no index of its own; an invalid index stands for it.
 */
#include "devicedrivers/orvane/hid/device/datafieldsandrpcmodel.h"

#include "devicedrivers/orvane/hid/device/datafieldsandrpcmodel_p.h"

namespace orv::devices::orvane::hid::device {

namespace {

// Empty parts are kept: "a//b" has a node with an empty name between a and b.
QStringList pathParts(const QString& name)
{
    return name.split(QLatin1Char('/'), Qt::KeepEmptyParts, Qt::CaseSensitive);
}

} // namespace

DataFieldsAndRpcModelPrivate::DataFieldsAndRpcModelPrivate(DataFieldsAndRpcModel* model)
    : q(model)
    , root(std::make_unique<DataFieldItem>())
{
}

// Relies on createIndex having stored the node in the index. An invalid index gives null, and an
// index kept across clear() must not be used here, since its node is gone.
DataFieldsAndRpcModelPrivate::DataFieldItem* DataFieldsAndRpcModelPrivate::itemOf(const QModelIndex& index)
{
    return static_cast<DataFieldItem*>(index.internalPointer());
}

DataFieldsAndRpcModelPrivate::DataFieldItem* DataFieldsAndRpcModelPrivate::itemOrRoot(const QModelIndex& index) const
{
    return index.isValid() ? itemOf(index) : root.get();
}

// Descends one path part at a time through the name lookup of each node and gives an invalid index
// at the first unknown part. For "a/b" it finds a below the root, then b below a, and returns b's
// row within a.
QModelIndex DataFieldsAndRpcModelPrivate::findValueColumnIndex(const QString& name) const
{
    DataFieldItem* current = root.get();
    int row = -1;
    for (const QString& part : pathParts(name)) {
        const auto it = current->childRowByName.constFind(part);
        if (it == current->childRowByName.cend())
            return {};
        row = *it;
        current = current->children.at(std::size_t(row)).get();
    }
    return row < 0 ? QModelIndex() : q->createIndex(row, FIELD_NAME_COLUMN, current);
}

// Walks like findValueColumnIndex but adds each missing node on the way. If a exists, "a/b/c"
// inserts b below a and then c below b, with the full names "ab" and "abc". Existing nodes are
// left untouched, and the index of the last part is returned.
QModelIndex DataFieldsAndRpcModelPrivate::createField(const QString& name)
{
    DataFieldItem* current = root.get();
    QModelIndex currentIndex;
    QString accumulated;
    for (const QString& part : pathParts(name)) {
        // The full name joins the parts without a separator.
        accumulated += part;
        auto it = current->childRowByName.constFind(part);
        if (it == current->childRowByName.cend()) {
            // New nodes always go to the end, so the row numbers already stored in childRowByName
            // stay correct. Inserting or sorting elsewhere would require renumbering them.
            const int row = int(current->children.size());
            // Views must be told before the children change, and currentIndex still denotes the
            // parent at this point, being invalid for the root.
            q->beginInsertRows(currentIndex, row, row);
            auto item = std::make_unique<DataFieldItem>();
            item->parent = current;
            item->values[FIELD_NAME_COLUMN].insert(Qt::DisplayRole, part);
            item->values[FIELD_NAME_COLUMN].insert(DataFieldsAndRpcModel::FullNameRole, accumulated);
            current->children.push_back(std::move(item));
            current->childRowByName.insert(part, row);
            q->endInsertRows();
            const QModelIndex created = q->createIndex(row, FIELD_NAME_COLUMN, current->children.back().get());
            Q_EMIT q->dataChanged(created, created, {Qt::DisplayRole});
            // The insertion may have rehashed the table and made the old iterator useless, so the
            // part is looked up again.
            it = current->childRowByName.constFind(part);
        }
        const int row = *it;
        current = current->children.at(std::size_t(row)).get();
        currentIndex = q->createIndex(row, FIELD_NAME_COLUMN, current);
    }
    return currentIndex;
}

// Collects display texts depth first, each child directly before its own descendants. Of the index
// only the column is used; the item decides where the walk starts.
QStringList DataFieldsAndRpcModelPrivate::descendentNames(const DataFieldItem* item, const QModelIndex& index) const
{
    QStringList names;
    for (const auto& child : item->children) {
        names.append(child->values.value(index.column()).value(Qt::DisplayRole).toString());
        names.append(descendentNames(child.get(), index));
    }
    return names;
}

bool DataFieldsAndRpcModelPrivate::isDataEditable(const QModelIndex& index) const
{
    const DataFieldItem* item = itemOf(index);
    return item && item->values.value(index.column()).value(DataFieldsAndRpcModel::WriteableRole).toBool();
}

DataFieldsAndRpcModel::DataFieldsAndRpcModel()
    : d(std::make_unique<DataFieldsAndRpcModelPrivate>(this))
{
}

DataFieldsAndRpcModel::~DataFieldsAndRpcModel() = default;

QModelIndex DataFieldsAndRpcModel::index(int row, int column, const QModelIndex& parent) const
{
    if (!hasIndex(row, column, parent))
        return {};
    const auto* parentItem = d->itemOrRoot(parent);
    if (!parentItem || std::size_t(row) >= parentItem->children.size() || !parentItem->children[std::size_t(row)])
        return {};
    return createIndex(row, column, parentItem->children[std::size_t(row)].get());
}

QModelIndex DataFieldsAndRpcModel::parent(const QModelIndex& index) const
{
    const auto* item = index.isValid() ? DataFieldsAndRpcModelPrivate::itemOf(index) : nullptr;
    // Top-level nodes report an invalid parent, because the root is never exposed as an index.
    if (!item || !item->parent || item->parent == d->root.get())
        return {};
    const auto* parentItem = item->parent;
    // A node does not store its own row, so the parent's row is searched among the grandparent's
    // children. The cost grows with the number of siblings. The grandparent exists here because
    // the root was ruled out above.
    const auto& siblings = parentItem->parent->children;
    for (std::size_t row = 0; row < siblings.size(); ++row) {
        if (siblings[row].get() == parentItem)
            return createIndex(int(row), DataFieldsAndRpcModelPrivate::FIELD_NAME_COLUMN, parentItem);
    }
    return {};
}

int DataFieldsAndRpcModel::rowCount(const QModelIndex& parent) const
{
    const auto* item = d->itemOrRoot(parent);
    return item ? int(item->children.size()) : 0;
}

int DataFieldsAndRpcModel::columnCount(const QModelIndex&) const
{
    return 1;
}

QVariant DataFieldsAndRpcModel::data(const QModelIndex& index, int role) const
{
    if (!hasIndex(index.row(), index.column(), index.parent()))
        return {};
    const auto* item = DataFieldsAndRpcModelPrivate::itemOf(index);
    if (!item)
        return {};
    const auto& values = item->values.value(index.column());
    // For a node "a" with the children "b" and "c" this gives "abc", without separators, so a
    // filter that matches a child's name also keeps its parents.
    if (role == SearchTextRole)
        return values.value(Qt::DisplayRole).toString() + d->descendentNames(item, index).join(QString());
    return values.value(role);
}

bool DataFieldsAndRpcModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!hasIndex(index.row(), index.column(), index.parent()))
        return false;
    // Setting an equal value counts as success but emits nothing, so listeners of dataChanged see
    // only real changes made through this method.
    if (data(index, role) == value)
        return true;
    // Display texts are the path parts the nodes are found by.
    if (role == Qt::DisplayRole)
        return false;
    auto* item = DataFieldsAndRpcModelPrivate::itemOf(index);
    if (!item)
        return false;
    item->values[index.column()].insert(role, value);
    Q_EMIT dataChanged(index, index, {role});
    return true;
}

Qt::ItemFlags DataFieldsAndRpcModel::flags(const QModelIndex& index) const
{
    if (!hasIndex(index.row(), index.column(), index.parent()))
        return Qt::NoItemFlags;
    return d->isDataEditable(index) ? Qt::ItemIsEnabled | Qt::ItemIsEditable : Qt::ItemIsEnabled;
}

QHash<int, QByteArray> DataFieldsAndRpcModel::roleNames() const
{
    return {
        {Qt::DisplayRole, "display"},        {ValueRole, "value"},
        {TypeRole, "type"},                  {ReadableRole, "readable"},
        {WriteableRole, "writeable"},        {InternalIndexRole, "internalIndex"},
        {FullNameRole, "fullName"},          {ExecutableRole, "executable"},
    };
}

void DataFieldsAndRpcModel::upsertData(const QString& name, const QVariant& value, ValueTypes type,
                                       AccessModes access, unsigned short internalIndex)
{
    if (name.isEmpty())
        return;
    // A node may already exist merely as a folder: after "a/b", upserting "a" fills the roles of
    // that same node and keeps its child.
    QModelIndex index = d->findValueColumnIndex(name);
    if (!index.isValid()) {
        d->createField(name);
        index = d->findValueColumnIndex(name);
    }
    // The roles are written directly instead of through setData, so listeners get one signal,
    // after all five are in place, and never see a new value beside an old type or id.
    auto& values = DataFieldsAndRpcModelPrivate::itemOf(index)->values[index.column()];
    values.insert(ValueRole, value);
    values.insert(TypeRole, int(type));
    values.insert(ReadableRole, access.testFlag(Read));
    values.insert(WriteableRole, access.testFlag(Write));
    values.insert(InternalIndexRole, int(internalIndex));
    Q_EMIT dataChanged(index, index, {ValueRole, TypeRole, ReadableRole, WriteableRole, InternalIndexRole});
}

void DataFieldsAndRpcModel::insertRpcEndpoint(const QString& name, unsigned short id)
{
    // Endpoints have neither a value nor access rights, so the node is not editable. Its id is
    // kept in the same role as a field id, and only ExecutableRole tells the two apart.
    upsertData(name, QVariant(), String, None, id);
    const QModelIndex index = d->findValueColumnIndex(name);
    if (index.isValid())
        setData(index, true, ExecutableRole);
}

void DataFieldsAndRpcModel::clear()
{
    // The old tree is deleted between the two reset calls, where views drop their indexes. The
    // fresh root is in place before that, so lookups always have a root to start from.
    beginResetModel();
    auto old = std::exchange(d->root, std::make_unique<DataFieldsAndRpcModelPrivate::DataFieldItem>());
    old.reset();
    endResetModel();
}

} // namespace orv::devices::orvane::hid::device
