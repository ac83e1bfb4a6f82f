#pragma once

// What the document lists (protocols and assays of every device model) do
// alike over their row store: the range test of a removal, the test of an
// index, the names announced again after a change of language, and the
// document's own signals turned into the signals of the row that holds it.

#include "foundation/data/common/commonbase.h"
#include "utility/languagechange.h"

#include <QModelIndex>
#include <QObject>

#include <boost/uuid/uuid.hpp>

namespace data::detail {

// Whether the index names an existing row and column of the list.
template <typename Model>
bool list_holds_index(const Model& list, const QModelIndex& index)
{
    const QModelIndex parent = index.model() ? index.parent() : QModelIndex();
    return list.hasIndex(index.row(), index.column(), parent);
}

// Removes rows through the row store; a range that is empty or reaches past
// the last row removes nothing and answers false.
template <typename Model>
bool remove_list_rows(Model& list, int row, int count)
{
    const int rows = list.rowCount();
    if (row < 0 || row >= rows || count < 1 || count > rows - row)
        return false;
    list.remove_rows(row, count);
    return true;
}

// Empty names are shown in the language of the moment: after a burst of
// language changes every row's name is announced again.
template <typename Model>
void announce_names_on_language_change(Model* list, int name_role)
{
    utility::on_language_change(list, [list, name_role] {
        const int count = list->rowCount();
        if (count > 0)
            emit list->dataChanged(list->index(0), list->index(count - 1), {name_role});
    });
}

// Tells the list what the document changed, for the row that holds the
// document's id at the time (nothing while no row holds it): its stored data
// as storable_data_changed(row), its name and its modification time as
// dataChanged of those roles. Answers the function that announces a role of
// that row, for the list's further signals; the list is the context of every
// connection.
template <typename Model, typename Document>
auto forward_document_signals(Model* list, Document& document, int name_role, int date_role)
{
    using Common = orv::foundation::data::common::v1::CommonBase;
    const boost::uuids::uuid id = document.id();
    const auto announce = [list, id](int role) {
        const int row = list->row_of(id);
        if (row >= 0)
            emit list->dataChanged(list->index(row), list->index(row), {role});
    };
    QObject::connect(&document, &Common::storable_data_changed, list, [list, id] {
        const int row = list->row_of(id);
        if (row >= 0)
            emit list->storable_data_changed(row);
    });
    QObject::connect(&document, &Common::name_changed, list, [announce, name_role] { announce(name_role); });
    QObject::connect(&document, &Common::last_modified_changed, list, [announce, date_role] { announce(date_role); });
    return announce;
}

} // namespace data::detail
