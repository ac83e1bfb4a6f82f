#pragma once

#include "data/protocol/pimrose/pimroseprotocol.h"
#include "data/protocol/protocollistmodel.h"
#include "foundation/data/datamodel.h"

#include <QObject>

ORV_DOCUMENT_ROW_STORE(data::protocol::pimrose, PimroseProtocol)

namespace data::protocol::pimrose {

// Every stored Pimrose protocol as one row: the row store owns the protocols,
// the list shows them through the protocol roles and turns their change
// signals into the signals of their rows.
class PimroseProtocolModel : public ProtocolListModel, public PimroseProtocolDataModel
{
    Q_OBJECT
    Q_INTERFACES(data::protocol::pimrose::PimroseProtocolDataModel)
    ORV_PROTOCOL_LIST_MEMBERS(PimroseProtocolModel, PimroseProtocol)
};

} // namespace data::protocol::pimrose
