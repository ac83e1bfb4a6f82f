/*
 * Instantiates the document list template for Fendrix assays in this one source file and hands row
 * removal on to the AssayList base, adding no check of its own.
 */
#include "data/assay/fendrix/fendrixassaymodel.h"

#include "data/documentlistmodelimpl.h"
#include "data/assay/assaylistmodelprivate.h"

template class data::DocumentListModel<data::assay::AssayListModel, data::assay::fendrix::FendrixAssay,
                                       data::assay::detail::AssayListPrivate>;

namespace data::assay::fendrix {

FendrixAssayModel::FendrixAssayModel() = default;

FendrixAssayModel::~FendrixAssayModel() = default;

bool FendrixAssayModel::removeRows(int row, int count, const QModelIndex& parent)
{
    return AssayList<FendrixAssay>::removeRows(row, count, parent);
}

} // namespace data::assay::fendrix
