#pragma once

#include "data/assay/assaylistmodel.h"
#include "data/assay/kelvant/kelvantassay.h"
#include "foundation/data/datamodel.h"

#include <QObject>

ORV_DOCUMENT_ROW_STORE(data::assay::kelvant, KelvantAssay)

namespace data::assay::kelvant {

// Every stored Kelvant assay as one row: the row store owns the assays, the
// list shows them through the assay roles and turns their change signals into
// the signals of their rows.
class KelvantAssayModel : public AssayListModel, public KelvantAssayDataModel
{
    Q_OBJECT
    Q_INTERFACES(data::assay::kelvant::KelvantAssayDataModel)
    ORV_ASSAY_LIST_MEMBERS(KelvantAssayModel, KelvantAssay)
};

} // namespace data::assay::kelvant
