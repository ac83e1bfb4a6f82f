#pragma once

#include "data/assay/assaylistmodel.h"
#include "data/assay/fendrix/fendrixassay.h"
#include "foundation/data/datamodel.h"

#include <QObject>

ORV_DOCUMENT_ROW_STORE(data::assay::fendrix, FendrixAssay)

namespace data::assay::fendrix {

// Every stored Fendrix assay as one row: the row store owns the assays, the
// list shows them through the assay roles and turns their change signals into
// the signals of their rows.
class FendrixAssayModel : public AssayListModel, public FendrixAssayDataModel
{
    Q_OBJECT
    Q_INTERFACES(data::assay::fendrix::FendrixAssayDataModel)
    ORV_ASSAY_LIST_MEMBERS(FendrixAssayModel, FendrixAssay)
};

} // namespace data::assay::fendrix
