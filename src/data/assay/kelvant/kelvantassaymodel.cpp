#include "data/assay/kelvant/kelvantassaymodel.h"

#include "data/assay/assaylistmodelprivate.h"

namespace data::assay::kelvant {

KelvantAssayModel::KelvantAssayModel()
    : d(std::make_unique<data::assay::detail::AssayListPrivate<KelvantAssayModel, KelvantAssay>>(this))
{
    d->watch_language();
}

KelvantAssayModel::~KelvantAssayModel() = default;

int KelvantAssayModel::rowCount(const QModelIndex& /*parent*/) const
{
    return static_cast<int>(rows.size());
}

QVariant KelvantAssayModel::data(const QModelIndex& index, int role) const
{
    return d->data(index, role);
}

bool KelvantAssayModel::removeRows(int row, int count, const QModelIndex& /*parent*/)
{
    return d->remove_rows(row, count);
}

void KelvantAssayModel::data_rows_adding_begins(int first, int last)
{
    beginInsertRows(QModelIndex(), first, last);
}

void KelvantAssayModel::data_rows_added(int first, int last)
{
    endInsertRows();
    d->connect_rows(first, last);
}

void KelvantAssayModel::data_row_changed(int row)
{
    d->announce_row_changed(row);
}

void KelvantAssayModel::data_rows_removing_begins(int first, int last)
{
    beginRemoveRows(QModelIndex(), first, last);
}

void KelvantAssayModel::data_rows_removed(int /*first*/, int /*last*/)
{
    endRemoveRows();
}

} // namespace data::assay::kelvant
