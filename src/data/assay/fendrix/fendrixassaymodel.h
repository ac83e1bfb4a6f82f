#pragma once

#include "data/assay/assaylistmodel.h"
#include "data/assay/fendrix/fendrixassay.h"
#include "foundation/data/datamodel.h"

#include <QObject>

namespace data::assay::fendrix {
// The row store of the list, by the name through which qt_metacast finds it.
using FendrixAssayDataModel = orv::foundation::data::DataModel<FendrixAssay>;
}
Q_DECLARE_INTERFACE(data::assay::fendrix::FendrixAssayDataModel, "orv::foundation::data::DataModel<FendrixAssay>")

namespace data::assay::fendrix {

// Every stored Fendrix assay as one row: the row store owns the assays, the
// list shows them through the assay roles and turns their change signals into
// the signals of their rows.
class FendrixAssayModel : public AssayList<FendrixAssay>
{
    Q_OBJECT
    Q_INTERFACES(data::assay::fendrix::FendrixAssayDataModel)

public:
    FendrixAssayModel();
    ~FendrixAssayModel() override;

    // Refused (false) unless 1 <= count and the rows lie inside the list.
    Q_INVOKABLE bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
};

} // namespace data::assay::fendrix
