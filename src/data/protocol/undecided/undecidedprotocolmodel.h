#pragma once

#include "data/protocol/protocollistmodel.h"
#include "data/protocol/undecided/undecidedprotocol.h"
#include "foundation/data/datamodel.h"

#include <QObject>

namespace data::protocol::undecided {
// The row store of the list, by the name through which qt_metacast finds it.
using UndecidedProtocolDataModel = orv::foundation::data::DataModel<UndecidedProtocol>;
}
Q_DECLARE_INTERFACE(data::protocol::undecided::UndecidedProtocolDataModel, "orv::foundation::data::DataModel<UndecidedProtocol>")

namespace data::protocol::undecided {

// Every stored Undecided protocol as one row: the row store owns the protocols,
// the list shows them through the protocol roles and turns their change
// signals into the signals of their rows.
class UndecidedProtocolModel : public ProtocolList<UndecidedProtocol>
{
    Q_OBJECT
    Q_INTERFACES(data::protocol::undecided::UndecidedProtocolDataModel)

public:
    UndecidedProtocolModel();
    ~UndecidedProtocolModel() override;

    // New default protocols at `row` (0..row count); a negative count is refused.
    Q_INVOKABLE bool insertRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    // Refused (false) unless 1 <= count and the rows lie inside the list.
    Q_INVOKABLE bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
};

} // namespace data::protocol::undecided
