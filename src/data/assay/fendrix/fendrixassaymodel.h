#pragma once

#include "data/assay/assaylistmodel.h"
#include "data/assay/fendrix/fendrixassay.h"
#include "foundation/data/datamodel.h"

#include <QModelIndex>
#include <QObject>
#include <QVariant>

#include <memory>

namespace data::assay::fendrix {

// The row store of the list, by the name through which qt_metacast finds it.
using FendrixAssayDataModel = orv::foundation::data::DataModel<FendrixAssay>;

} // namespace data::assay::fendrix

Q_DECLARE_INTERFACE(data::assay::fendrix::FendrixAssayDataModel, "orv::foundation::data::DataModel<FendrixAssay>")

namespace data::assay {
namespace detail {
template <typename Model, typename Assay>
struct AssayListPrivate;
}

namespace fendrix {

// Every stored Fendrix assay as one row: the row store owns the assays, the
// list shows them through the assay roles and turns their change signals into
// the signals of their rows. Assays enter only through the row store (the
// data manager's add_rows, a readout's emplace_row(0, protocol), an import):
// insertRows keeps Qt's default and inserts nothing.
class FendrixAssayModel : public AssayListModel, public FendrixAssayDataModel
{
    Q_OBJECT
    Q_INTERFACES(data::assay::fendrix::FendrixAssayDataModel)

public:
    FendrixAssayModel();
    ~FendrixAssayModel() override;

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
    std::unique_ptr<data::assay::detail::AssayListPrivate<FendrixAssayModel, FendrixAssay>> d;
};

} // namespace fendrix
} // namespace data::assay
