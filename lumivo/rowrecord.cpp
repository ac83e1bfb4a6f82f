/*
 * Keeps a copy of one row, chosen by `index`, from an item model or an array. Setting the model or
 * the index, and change signals of an item model, all lead to refresh(), which reads the row anew
 * and notifies only when it differs from the stored copy. An array sends no signals, so its row is
 * read again only when the model or the index is set.
 */
#include "lumivo/rowrecord.h"

#include <QAbstractItemModel>
#include <QJSValue>
#include <QPointer>
#include <QVariantList>
#include <QVariantMap>

namespace orv::lumivo {
namespace detail {

struct RowRecordPrivate
{
    QVariant model;
    // Set only when `model` holds an item model; turns null by itself when that model is deleted.
    QPointer<QAbstractItemModel> item_model;
    QList<QMetaObject::Connection> connections;
    int index = -1;
    QVariant record;
};

// Objects are the same only when they are one object; other values when
// they are of one type and equal.
bool row_record_values_equal(const QVariant& a, const QVariant& b)
{
    // Checked first because QVariant's own comparison converts between number types: an int 1 and
    // a double 1.0 count as different here.
    if (a.metaType() != b.metaType())
        return false;
    if (a.metaType().flags().testFlag(QMetaType::PointerToQObject))
        return a.value<QObject*>() == b.value<QObject*>();
    return a == b;
}

bool row_records_equal(const QVariant& a, const QVariant& b)
{
    // Two missing rows are equal; a missing row differs from each existing one, even an empty map.
    if (!a.isValid() || !b.isValid())
        return a.isValid() == b.isValid();
    if (a.metaType().id() != QMetaType::QVariantMap || b.metaType().id() != QMetaType::QVariantMap)
        return row_record_values_equal(a, b);
    const QVariantMap left = a.toMap();
    const QVariantMap right = b.toMap();
    if (left.size() != right.size())
        return false;
    // With equal sizes and unique keys, finding each left key on the right is enough to show that
    // the key sets match.
    for (auto it = left.cbegin(); it != left.cend(); ++it) {
        const auto other = right.constFind(it.key());
        if (other == right.cend() || !row_record_values_equal(it.value(), other.value()))
            return false;
    }
    return true;
}

QVariant item_model_row(const QAbstractItemModel& model, int row)
{
    // An invalid variant stands for "no such row", as with the default index -1.
    if (row < 0 || row >= model.rowCount())
        return {};
    // Only column 0 of the top level is read; the record maps each role name to its data there.
    const QModelIndex index = model.index(row, 0);
    QVariantMap record;
    const auto roles = model.roleNames();
    for (auto it = roles.cbegin(); it != roles.cend(); ++it)
        record.insert(QString::fromUtf8(it.value()), model.data(index, it.key()));
    return record;
}

// An array handed over from QML arrives as a JavaScript value or a list.
QVariant array_row(const QVariant& model, int row)
{
    // Stays empty for values that are not lists, a text among them, so the range check below then
    // gives no record.
    QVariantList list;
    if (model.metaType() == QMetaType::fromType<QJSValue>())
        list = model.value<QJSValue>().toVariant().toList();
    else if (model.canConvert<QVariantList>() && model.metaType().id() != QMetaType::QString)
        list = model.toList();
    if (row < 0 || row >= list.size())
        return {};
    return list.at(row);
}

} // namespace detail

RowRecord::RowRecord(QObject* parent)
    : QObject(parent)
    , d(std::make_unique<detail::RowRecordPrivate>())
{
}

RowRecord::~RowRecord() = default;

QVariant RowRecord::model() const
{
    return d->model;
}

void RowRecord::set_model(const QVariant& model)
{
    d->model = model;
    QObject* object = model.value<QObject*>();
    auto* item_model = qobject_cast<QAbstractItemModel*>(object);
    // Setting the same item model again keeps its connections; only a different one needs new
    // ones.
    if (item_model != d->item_model) {
        d->item_model = item_model;
        connect_item_model();
    }
    // Handlers of this signal still see the earlier record, as refresh() runs afterwards.
    emit model_changed();
    refresh();
}

int RowRecord::index() const
{
    return d->index;
}

void RowRecord::set_index(int index)
{
    if (d->index == index)
        return;
    // The index is not checked against the model: 3 with two rows gives no record, but is kept and
    // finds its row once enough rows are inserted.
    d->index = index;
    emit index_changed();
    refresh();
}

QVariant RowRecord::record() const
{
    return d->record;
}

void RowRecord::connect_item_model()
{
    // Without this the former model would go on triggering refreshes.
    for (const auto& connection : std::as_const(d->connections))
        disconnect(connection);
    d->connections.clear();
    QAbstractItemModel* model = d->item_model;
    if (!model)
        return;
    // These signals can put another row at the same index, so they refresh without a check:
    // removing row 1 moves the former row 5 to index 4.
    const auto again = [this] { refresh(); };
    d->connections = {
        connect(model, &QAbstractItemModel::dataChanged, this,
                [this](const QModelIndex& top_left, const QModelIndex& bottom_right) {
                    // For index 4 a change of rows 2 to 5 counts, one of rows 6 to 9 does not.
                    if (d->index >= top_left.row() && d->index <= bottom_right.row())
                        refresh();
                }),
        connect(model, &QAbstractItemModel::rowsInserted, this, again),
        connect(model, &QAbstractItemModel::rowsRemoved, this, again),
        connect(model, &QAbstractItemModel::rowsMoved, this, again),
        connect(model, &QAbstractItemModel::modelReset, this, again),
        connect(model, &QAbstractItemModel::layoutChanged, this, again),
        connect(model, &QObject::destroyed, this, again),
    };
}

void RowRecord::refresh()
{
    // Stays invalid for an object that is not an item model.
    QVariant record;
    if (d->item_model)
        record = detail::item_model_row(*d->item_model, d->index);
    else if (!d->model.value<QObject*>())
        record = detail::array_row(d->model, d->index);
    if (detail::row_records_equal(record, d->record))
        return;
    // Stored before the signal, so that handlers read the new record.
    d->record = record;
    emit record_changed();
}

} // namespace orv::lumivo
