#pragma once

#include <QList>

#include <boost/uuid/uuid.hpp>

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace orv::foundation::data {

// The row store of a document list: one shared pointer per row, row i being
// element i. T is a stored document (derived from common::v1::CommonBase), so
// every item has an identifier by which an incoming document replaces the
// content of the row that holds the same document.
//
// The list model that derives from it turns the five notifications into its
// Qt model signals. Items are never Qt children of the model; whoever else
// holds a shared pointer keeps an item alive after its row is gone.
//
// Row ranges outside the list are never touched: removals of such a range do
// nothing and emit nothing, and an insertion row is clamped into the list.
template <typename T>
class DataModel
{
public:
    using Item = T;
    using ItemPtr = std::shared_ptr<T>;

    // Upsert: every item whose identifier a row held before this call is
    // moved into that row's object (each such row announced changed, in
    // incoming order); the others become new rows, inserted together in
    // their order at `position` (negative: row 0; past the end: appended).
    // The moved-from items stay with the caller.
    virtual void add_rows(std::vector<T>&& items, int position)
    {
        const qsizetype known_rows = rows.size();
        std::vector<ItemPtr> fresh_rows;
        for (T& item : items) {
            const qsizetype row = find_row(item.id(), known_rows);
            if (row >= 0) {
                *rows[row] = std::move(item);
                data_row_changed(static_cast<int>(row));
            } else {
                fresh_rows.push_back(std::make_shared<T>(std::move(item)));
            }
        }
        insert_fresh_rows(std::move(fresh_rows), position);
    }

    // add_rows() over items built in their shared objects already, as a
    // start builds the stored documents (no moved-from copies to destroy):
    // an item whose identifier a row held is moved into that row's object,
    // the others become the new rows themselves.
    void add_shared_rows(std::vector<ItemPtr>&& items, int position)
    {
        const qsizetype known_rows = rows.size();
        std::vector<ItemPtr> fresh_rows;
        for (ItemPtr& item : items) {
            const qsizetype row = find_row(item->id(), known_rows);
            if (row >= 0) {
                *rows[row] = std::move(*item);
                data_row_changed(static_cast<int>(row));
            } else {
                fresh_rows.push_back(std::move(item));
            }
        }
        insert_fresh_rows(std::move(fresh_rows), position);
    }

    // add_rows() with one item.
    virtual void add_row(T&& item, int position)
    {
        std::vector<T> items;
        items.push_back(std::move(item));
        add_rows(std::move(items), position);
    }

    // Removes `count` rows from `row` on; a range that is empty or reaches
    // outside the list does nothing.
    virtual void remove_rows(int row, int count)
    {
        if (row < 0 || count < 1 || row > rows.size() - count)
            return;
        const int last = row + count - 1;
        data_rows_removing_begins(row, last);
        rows.remove(row, count);
        data_rows_removed(row, last);
    }

    // Removes the first row holding the document `id`; none: nothing happens.
    virtual void remove_row(const boost::uuids::uuid& id)
    {
        const qsizetype row = find_row(id, rows.size());
        if (row >= 0)
            remove_rows(static_cast<int>(row), 1);
    }

    // Told by the operations above, in this order around each change.
    virtual void data_rows_adding_begins(int first, int last) = 0;
    virtual void data_rows_added(int first, int last) = 0;
    virtual void data_row_changed(int row) = 0;
    virtual void data_rows_removing_begins(int first, int last) = 0;
    virtual void data_rows_removed(int first, int last) = 0;

    // Inserts a new item made from `arguments` at `row` (clamped into
    // 0..row count) without looking for its identifier; answers the row's
    // shared pointer.
    template <typename... Arguments>
    ItemPtr emplace_row(int row, Arguments&&... arguments)
    {
        // Made before the insertion is announced, so that a constructor that
        // throws leaves the model as it was.
        ItemPtr item = std::make_shared<T>(std::forward<Arguments>(arguments)...);
        const int at = std::clamp(row, 0, static_cast<int>(rows.size()));
        data_rows_adding_begins(at, at);
        rows.insert(at, item);
        data_rows_added(at, at);
        return item;
    }

    // A new item made from the stored record, inserted at `row` as
    // emplace_row() does; answers the row's shared pointer.
    template <typename Record>
        requires std::constructible_from<T, Record&&>
    ItemPtr insert_from_data(int row, Record&& record)
    {
        return emplace_row(row, std::forward<Record>(record));
    }

    // The first row holding the document `id`, or -1.
    int row_of(const boost::uuids::uuid& id) const { return static_cast<int>(find_row(id, rows.size())); }

    // The rows; the data manager and the persistence manager read them directly.
    QList<ItemPtr> rows;

private:
    // The new rows of an upsert, inserted together at `position` (negative:
    // row 0; past the end: appended) between the two announcements.
    void insert_fresh_rows(std::vector<ItemPtr>&& fresh_rows, int position)
    {
        if (fresh_rows.empty())
            return;
        const int first = position < 0 ? 0 : static_cast<int>(std::min<qsizetype>(position, rows.size()));
        const int last = first + static_cast<int>(fresh_rows.size()) - 1;
        data_rows_adding_begins(first, last);
        rows.insert(first, static_cast<qsizetype>(fresh_rows.size()), ItemPtr{});
        std::move(fresh_rows.begin(), fresh_rows.end(), rows.begin() + first);
        data_rows_added(first, last);
    }

protected:
    DataModel() = default;
    DataModel(const DataModel&) = delete;
    DataModel& operator=(const DataModel&) = delete;
    // The list model destroys the store as part of itself; no deletion
    // through this base.
    ~DataModel() = default;

    // The first of the first `limit` rows whose item has the identifier, or -1.
    qsizetype find_row(const boost::uuids::uuid& id, qsizetype limit) const
    {
        const auto end = rows.cbegin() + std::min(limit, rows.size());
        const auto found = std::find_if(rows.cbegin(), end, [&id](const ItemPtr& item) { return item->id() == id; });
        return found == end ? -1 : static_cast<qsizetype>(found - rows.cbegin());
    }
};

} // namespace orv::foundation::data
