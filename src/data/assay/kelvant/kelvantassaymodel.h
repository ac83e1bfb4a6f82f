#pragma once

#include "data/assay/assaylistmodel.h"
#include "data/assay/kelvant/kelvantassay.h"
#include "foundation/data/datamodel.h"

#include <QObject>

namespace data::assay::kelvant {
// The row store of the list, by the name through which qt_metacast finds it.
using KelvantAssayDataModel = orv::foundation::data::DataModel<KelvantAssay>;
}
Q_DECLARE_INTERFACE(data::assay::kelvant::KelvantAssayDataModel, "orv::foundation::data::DataModel<KelvantAssay>")

namespace data::assay::kelvant {

// Every stored Kelvant assay as one row: the row store owns the assays, the
// list shows them through the assay roles and turns their change signals into
// the signals of their rows.
class KelvantAssayModel : public AssayList<KelvantAssay>
{
    Q_OBJECT
    Q_INTERFACES(data::assay::kelvant::KelvantAssayDataModel)

public:
    KelvantAssayModel();
    ~KelvantAssayModel() override;

    // Refused (false) unless 1 <= count and the rows lie inside the list.
    Q_INVOKABLE bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
};

} // namespace data::assay::kelvant
