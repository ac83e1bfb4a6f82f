#pragma once

#include "data/protocol/fendrix/fendrixprotocol.h"
#include "data/protocol/protocollistmodel.h"
#include "foundation/data/datamodel.h"

#include <QObject>

namespace data::protocol::fendrix {
// The row store of the list, by the name through which qt_metacast finds it.
using FendrixProtocolDataModel = orv::foundation::data::DataModel<FendrixProtocol>;
}
Q_DECLARE_INTERFACE(data::protocol::fendrix::FendrixProtocolDataModel, "orv::foundation::data::DataModel<FendrixProtocol>")

namespace data::protocol::fendrix {

// Every stored Fendrix protocol as one row: the row store owns the protocols,
// the list shows them through the protocol roles and turns their change
// signals into the signals of their rows.
class FendrixProtocolModel : public ProtocolList<FendrixProtocol>
{
    Q_OBJECT
    Q_INTERFACES(data::protocol::fendrix::FendrixProtocolDataModel)

public:
    FendrixProtocolModel();
    ~FendrixProtocolModel() override;

    // New default protocols at `row` (0..row count); a negative count is refused.
    Q_INVOKABLE bool insertRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    // Refused (false) unless 1 <= count and the rows lie inside the list.
    Q_INVOKABLE bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
};

} // namespace data::protocol::fendrix
