#pragma once

#include "data/assay/assaylistmodel.h"
#include "data/assay/pimrose/pimroseassay.h"
#include "foundation/data/datamodel.h"

#include <QObject>

namespace data::assay::pimrose {
// The row store of the list, by the name through which qt_metacast finds it.
using PimroseAssayDataModel = orv::foundation::data::DataModel<PimroseAssay>;
}
Q_DECLARE_INTERFACE(data::assay::pimrose::PimroseAssayDataModel, "orv::foundation::data::DataModel<PimroseAssay>")

namespace data::assay::pimrose {

// Every stored Pimrose assay as one row: the row store owns the assays, the
// list shows them through the assay roles and turns their change signals into
// the signals of their rows.
class PimroseAssayModel : public AssayList<PimroseAssay>
{
    Q_OBJECT
    Q_INTERFACES(data::assay::pimrose::PimroseAssayDataModel)

public:
    PimroseAssayModel();
    ~PimroseAssayModel() override;

    // Refused (false) unless 1 <= count and the rows lie inside the list.
    Q_INVOKABLE bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
};

} // namespace data::assay::pimrose
