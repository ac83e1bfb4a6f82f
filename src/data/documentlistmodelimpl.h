/*
 * Translates the row store's notifications into Qt's model protocol: the notices before and after
 * an insertion or removal become the begin and end calls that views rely on. Reading, removal on
 * request, row changes and the language watch go to the private part, which is built with a
 * pointer to the list.
 */
#pragma once

// The members of DocumentListModel, for the source file of each list, which
// instantiates its own (with the private part's definition included before).

#include "data/documentlistmodel.h"

namespace data {

template <typename ListBase, typename Document, template <typename, typename> class Private>
DocumentListModel<ListBase, Document, Private>::DocumentListModel() : d(std::make_unique<ListPrivate>(this))
{
    // d is not yet set while make_unique runs the private part's constructor, so the watch starts
    // here, once the list can reach its private part.
    d->watch_language();
}

// Defaulted here and not in the class, because unique_ptr needs the complete ListPrivate to delete
// it.
template <typename ListBase, typename Document, template <typename, typename> class Private>
DocumentListModel<ListBase, Document, Private>::~DocumentListModel() = default;

template <typename ListBase, typename Document, template <typename, typename> class Private>
int DocumentListModel<ListBase, Document, Private>::rowCount(const QModelIndex& /*parent*/) const
{
    // The parent is ignored. The rows belong to a base that depends on a template parameter, so
    // without this-> the name would not be found.
    return static_cast<int>(this->rows.size());
}

template <typename ListBase, typename Document, template <typename, typename> class Private>
QVariant DocumentListModel<ListBase, Document, Private>::data(const QModelIndex& index, int role) const
{
    return d->data(index, role);
}

template <typename ListBase, typename Document, template <typename, typename> class Private>
bool DocumentListModel<ListBase, Document, Private>::removeRows(int row, int count, const QModelIndex& /*parent*/)
{
    return d->remove_rows(row, count);
}

template <typename ListBase, typename Document, template <typename, typename> class Private>
void DocumentListModel<ListBase, Document, Private>::data_rows_adding_begins(int first, int last)
{
    // Both ends are inclusive: two rows added at 3 arrive as 3 and 4.
    this->beginInsertRows(QModelIndex(), first, last);
}

template <typename ListBase, typename Document, template <typename, typename> class Private>
void DocumentListModel<ListBase, Document, Private>::data_rows_added(int first, int last)
{
    // The insertion is closed before the new rows are connected, so a signal they forward reaches
    // views that already know the rows.
    this->endInsertRows();
    d->connect_rows(first, last);
}

template <typename ListBase, typename Document, template <typename, typename> class Private>
void DocumentListModel<ListBase, Document, Private>::data_row_changed(int row)
{
    d->announce_row_changed(row);
}

template <typename ListBase, typename Document, template <typename, typename> class Private>
void DocumentListModel<ListBase, Document, Private>::data_rows_removing_begins(int first, int last)
{
    this->beginRemoveRows(QModelIndex(), first, last);
}

template <typename ListBase, typename Document, template <typename, typename> class Private>
void DocumentListModel<ListBase, Document, Private>::data_rows_removed(int /*first*/, int /*last*/)
{
    // beginRemoveRows has already taken the range, so it is not needed again.
    this->endRemoveRows();
}

} // namespace data
