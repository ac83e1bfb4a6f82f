#pragma once

#include "data/protocol/protocollistmodel.h"
#include "data/protocol/undecided/undecidedprotocol.h"
#include "foundation/data/datamodel.h"

#include <QObject>

ORV_DOCUMENT_ROW_STORE(data::protocol::undecided, UndecidedProtocol)

namespace data::protocol::undecided {

// Every stored Undecided protocol as one row: the row store owns the protocols,
// the list shows them through the protocol roles and turns their change
// signals into the signals of their rows.
class UndecidedProtocolModel : public ProtocolListModel, public UndecidedProtocolDataModel
{
    Q_OBJECT
    Q_INTERFACES(data::protocol::undecided::UndecidedProtocolDataModel)
    ORV_PROTOCOL_LIST_MEMBERS(UndecidedProtocolModel, UndecidedProtocol)
};

} // namespace data::protocol::undecided
