#include "data/assay/pimrose/pimroseassaymodel.h"

#include "data/documentlistmodelimpl.h"
#include "data/assay/assaylistmodelprivate.h"

template class data::DocumentListModel<data::assay::AssayListModel, data::assay::pimrose::PimroseAssay,
                                       data::assay::detail::AssayListPrivate>;

namespace data::assay::pimrose {

PimroseAssayModel::PimroseAssayModel() = default;

PimroseAssayModel::~PimroseAssayModel() = default;

bool PimroseAssayModel::removeRows(int row, int count, const QModelIndex& parent)
{
    return AssayList<PimroseAssay>::removeRows(row, count, parent);
}

} // namespace data::assay::pimrose
