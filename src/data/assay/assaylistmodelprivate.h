#pragma once

// What the assay list of every device model does, written once over the
// list's class and its assay class. Each list keeps one of these as its
// private part and passes its Qt model operations and the row store's
// notifications on to it.

#include "data/assay/assaylistmodel.h"
#include "data/documentlistrows.h"

#include <QList>
#include <QModelIndex>
#include <QString>
#include <QVariant>

#include <algorithm>

namespace data::assay::detail {

template <typename Model, typename Assay>
struct AssayListPrivate
{
    explicit AssayListPrivate(Model* owner) : model(owner) {}

    void watch_language() { data::detail::announce_names_on_language_change(model, AssayListModel::NameRole); }

    QVariant data(const QModelIndex& index, int role) const
    {
        if (!data::detail::list_holds_index(*model, index))
            return {};
        const auto& assay = model->rows.at(index.row());
        switch (role) {
        case AssayListModel::IdRole: return assay->q_id();
        case AssayListModel::AssayRole: return QVariant::fromValue(assay.get());
        case AssayListModel::LastModifiedRole: return assay->q_last_modified();
        case AssayListModel::NameRole: {
            const QString name = assay->q_name();
            return name.isEmpty() ? qtTrId("untitled-result-name") : name;
        }
        case AssayListModel::TypeRole: return QVariant::fromValue(assay->type());
        default: return {};
        }
    }

    bool remove_rows(int row, int count) { return data::detail::remove_list_rows(*model, row, count); }

    // The assays of the new rows report their changes for the row that
    // holds them at the time, found by their id.
    void connect_rows(int first, int last)
    {
        for (int row = first; row <= last; ++row)
            data::detail::forward_document_signals(model, *model->rows.at(row), AssayListModel::NameRole,
                                                   AssayListModel::LastModifiedRole);
    }

    // An upsert replaced the row's content: every role may have changed.
    // The role numbers go out in ascending order, whatever order the role
    // table's hash yields them in, so that listeners see the same list in
    // every run.
    void announce_row_changed(int row)
    {
        QList<int> roles = model->roleNames().keys();
        std::sort(roles.begin(), roles.end());
        emit model->dataChanged(model->index(row), model->index(row), roles);
    }

    Model* model;
};

} // namespace data::assay::detail
