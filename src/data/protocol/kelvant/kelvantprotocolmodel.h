#pragma once

#include "data/protocol/kelvant/kelvantprotocol.h"
#include "data/protocol/protocollistmodel.h"
#include "foundation/data/datamodel.h"

#include <QModelIndex>
#include <QObject>
#include <QVariant>

#include <memory>

namespace data::protocol::kelvant {

// The row store of the list, by the name through which qt_metacast finds it.
using KelvantProtocolDataModel = orv::foundation::data::DataModel<KelvantProtocol>;

} // namespace data::protocol::kelvant

Q_DECLARE_INTERFACE(data::protocol::kelvant::KelvantProtocolDataModel, "orv::foundation::data::DataModel<KelvantProtocol>")

namespace data::protocol {
namespace detail {
template <typename Model, typename Protocol>
struct ProtocolListPrivate;
}

namespace kelvant {

// Every stored Kelvant protocol as one row: the row store owns the protocols,
// the list shows them through the protocol roles and turns their change
// signals into the signals of their rows.
class KelvantProtocolModel : public ProtocolListModel, public KelvantProtocolDataModel
{
    Q_OBJECT
    Q_INTERFACES(data::protocol::kelvant::KelvantProtocolDataModel)

public:
    KelvantProtocolModel();
    ~KelvantProtocolModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    // New default protocols at `row` (0..row count); a negative count is refused.
    Q_INVOKABLE bool insertRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    // Refused (false) unless 1 <= count and the rows lie inside the list.
    Q_INVOKABLE bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;

    void data_rows_adding_begins(int first, int last) override;
    void data_rows_added(int first, int last) override;
    void data_row_changed(int row) override;
    void data_rows_removing_begins(int first, int last) override;
    void data_rows_removed(int first, int last) override;

private:
    std::unique_ptr<data::protocol::detail::ProtocolListPrivate<KelvantProtocolModel, KelvantProtocol>> d;
};

} // namespace kelvant
} // namespace data::protocol
