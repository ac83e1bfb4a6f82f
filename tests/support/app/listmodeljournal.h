/*
 * Connects itself to a list model on construction and appends one text for each signal the model
 * emits from then on, so a test can compare a whole sequence at once. Inserting two rows at row 3
 * gives "about_to_insert(3,4)" and then "inserted(3,4)".
 */
#pragma once

#include "foundation/data/storableqabstractlistmodel.h"

#include <QAbstractItemModel>
#include <QList>
#include <QModelIndex>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <string>
#include <vector>

namespace orv::test {

// Every row-related signal of a document list as a short text, in order:
// "about_to_insert(f,l)", "inserted(f,l)", "about_to_remove(f,l)",
// "removed(f,l)", "changed(f,l,[roles])" and "storable(row)".
class ListModelJournal
{
public:
    // The connections capture this journal but are bound to the model's lifetime, so the journal
    // must stay alive and in place for as long as the model can emit.
    explicit ListModelJournal(orv::foundation::data::StorableQAbstractListModel& model)
    {
        record_range(model, &QAbstractItemModel::rowsAboutToBeInserted, "about_to_insert");
        record_range(model, &QAbstractItemModel::rowsInserted, "inserted");
        record_range(model, &QAbstractItemModel::rowsAboutToBeRemoved, "about_to_remove");
        record_range(model, &QAbstractItemModel::rowsRemoved, "removed");
        QObject::connect(&model, &QAbstractItemModel::dataChanged, &model,
                         [this](const QModelIndex& from, const QModelIndex& to, const QList<int>& roles) {
                             // An empty role list, which in Qt means that all roles may have
                             // changed, is recorded as "changed(2,2,[])" for row 2.
                             std::vector<int> numbers(roles.begin(), roles.end());
                             entries.push_back(
                                 fmt::format("changed({},{},[{}])", from.row(), to.row(), fmt::join(numbers, ",")));
                         });
        QObject::connect(&model, &orv::foundation::data::StorableQAbstractListModel::storable_data_changed, &model,
                         [this](int row) { entries.push_back(fmt::format("storable({})", row)); });
    }

    // The connections stay, so recording goes on with an empty list.
    void clear() { entries.clear(); }

    std::vector<std::string> entries;

private:
    // The signal type is deduced because Qt's row signals carry a private trailing argument that
    // cannot be named here. The name is kept as a pointer, so it must be a string literal or live
    // as long.
    template <typename Signal>
    void record_range(QAbstractItemModel& model, Signal signal, const char* name)
    {
        QObject::connect(&model, signal, &model, [this, name](const QModelIndex&, int first, int last) {
            entries.push_back(fmt::format("{}({},{})", name, first, last));
        });
    }
};

} // namespace orv::test
