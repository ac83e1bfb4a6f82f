#pragma once

#include "data/assay/assaylistmodel.h"
#include "data/assay/pimrose/pimroseassay.h"
#include "foundation/data/datamodel.h"

#include <QObject>

ORV_DOCUMENT_ROW_STORE(data::assay::pimrose, PimroseAssay)

namespace data::assay::pimrose {

// Every stored Pimrose assay as one row: the row store owns the assays, the
// list shows them through the assay roles and turns their change signals into
// the signals of their rows.
class PimroseAssayModel : public AssayListModel, public PimroseAssayDataModel
{
    Q_OBJECT
    Q_INTERFACES(data::assay::pimrose::PimroseAssayDataModel)
    ORV_ASSAY_LIST_MEMBERS(PimroseAssayModel, PimroseAssay)
};

} // namespace data::assay::pimrose
