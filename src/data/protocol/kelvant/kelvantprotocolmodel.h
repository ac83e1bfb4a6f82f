#pragma once

#include "data/protocol/kelvant/kelvantprotocol.h"
#include "data/protocol/protocollistmodel.h"
#include "foundation/data/datamodel.h"

#include <QObject>

namespace data::protocol::kelvant {
// The row store of the list, by the name through which qt_metacast finds it.
using KelvantProtocolDataModel = orv::foundation::data::DataModel<KelvantProtocol>;
}
Q_DECLARE_INTERFACE(data::protocol::kelvant::KelvantProtocolDataModel, "orv::foundation::data::DataModel<KelvantProtocol>")

namespace data::protocol::kelvant {

// Every stored Kelvant protocol as one row: the row store owns the protocols,
// the list shows them through the protocol roles and turns their change
// signals into the signals of their rows.
class KelvantProtocolModel : public ProtocolList<KelvantProtocol>
{
    Q_OBJECT
    Q_INTERFACES(data::protocol::kelvant::KelvantProtocolDataModel)

public:
    KelvantProtocolModel();
    ~KelvantProtocolModel() override;

    // New default protocols at `row` (0..row count); a negative count is refused.
    Q_INVOKABLE bool insertRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    // Refused (false) unless 1 <= count and the rows lie inside the list.
    Q_INVOKABLE bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
};

} // namespace data::protocol::kelvant
