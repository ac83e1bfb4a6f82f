/*
 * Compiles the shared document list for Kelvant assays and forwards row removal to it.
 */
#include "data/assay/kelvant/kelvantassaymodel.h"

#include "data/documentlistmodelimpl.h"
#include "data/assay/assaylistmodelprivate.h"

template class data::DocumentListModel<data::assay::AssayListModel, data::assay::kelvant::KelvantAssay,
                                       data::assay::detail::AssayListPrivate>;

namespace data::assay::kelvant {

KelvantAssayModel::KelvantAssayModel() = default;

KelvantAssayModel::~KelvantAssayModel() = default;

bool KelvantAssayModel::removeRows(int row, int count, const QModelIndex& parent)
{
    // The qualified name calls the base version directly; an unqualified call would come back to
    // this override without end.
    return AssayList<KelvantAssay>::removeRows(row, count, parent);
}

} // namespace data::assay::kelvant
