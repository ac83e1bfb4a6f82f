#pragma once

#include "data/protocol/fendrix/fendrixprotocol.h"
#include "data/protocol/protocollistmodel.h"
#include "foundation/data/datamodel.h"

#include <QObject>

ORV_DOCUMENT_ROW_STORE(data::protocol::fendrix, FendrixProtocol)

namespace data::protocol::fendrix {

// Every stored Fendrix protocol as one row: the row store owns the protocols,
// the list shows them through the protocol roles and turns their change
// signals into the signals of their rows.
class FendrixProtocolModel : public ProtocolListModel, public FendrixProtocolDataModel
{
    Q_OBJECT
    Q_INTERFACES(data::protocol::fendrix::FendrixProtocolDataModel)
    ORV_PROTOCOL_LIST_MEMBERS(FendrixProtocolModel, FendrixProtocol)
};

} // namespace data::protocol::fendrix
