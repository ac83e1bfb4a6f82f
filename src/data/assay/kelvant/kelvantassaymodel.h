#pragma once

#include "data/assay/assaylistmodel.h"
#include "data/assay/kelvant/kelvantassay.h"
#include "foundation/data/datamodel.h"

#include <QModelIndex>
#include <QObject>
#include <QVariant>

#include <memory>

namespace data::assay::kelvant {

// The row store of the list, by the name through which qt_metacast finds it.
using KelvantAssayDataModel = orv::foundation::data::DataModel<KelvantAssay>;

} // namespace data::assay::kelvant

Q_DECLARE_INTERFACE(data::assay::kelvant::KelvantAssayDataModel, "orv::foundation::data::DataModel<KelvantAssay>")

namespace data::assay {
namespace detail {
template <typename Model, typename Assay>
struct AssayListPrivate;
}

namespace kelvant {

// Every stored Kelvant assay as one row: the row store owns the assays, the
// list shows them through the assay roles and turns their change signals into
// the signals of their rows. Assays enter only through the row store (the
// data manager's add_rows, a readout's emplace_row(0, protocol), an import):
// insertRows keeps Qt's default and inserts nothing.
class KelvantAssayModel : public AssayListModel, public KelvantAssayDataModel
{
    Q_OBJECT
    Q_INTERFACES(data::assay::kelvant::KelvantAssayDataModel)

public:
    KelvantAssayModel();
    ~KelvantAssayModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    // Refused (false) unless 1 <= count and the rows lie inside the list.
    Q_INVOKABLE bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;

    void data_rows_adding_begins(int first, int last) override;
    void data_rows_added(int first, int last) override;
    void data_row_changed(int row) override;
    void data_rows_removing_begins(int first, int last) override;
    void data_rows_removed(int first, int last) override;

private:
    std::unique_ptr<data::assay::detail::AssayListPrivate<KelvantAssayModel, KelvantAssay>> d;
};

} // namespace kelvant
} // namespace data::assay
