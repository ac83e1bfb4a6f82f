#pragma once

#include "data/protocol/kelvant/kelvantprotocol.h"
#include "data/protocol/protocollistmodel.h"
#include "foundation/data/datamodel.h"

#include <QObject>

ORV_DOCUMENT_ROW_STORE(data::protocol::kelvant, KelvantProtocol)

namespace data::protocol::kelvant {

// Every stored Kelvant protocol as one row: the row store owns the protocols,
// the list shows them through the protocol roles and turns their change
// signals into the signals of their rows.
class KelvantProtocolModel : public ProtocolListModel, public KelvantProtocolDataModel
{
    Q_OBJECT
    Q_INTERFACES(data::protocol::kelvant::KelvantProtocolDataModel)
    ORV_PROTOCOL_LIST_MEMBERS(KelvantProtocolModel, KelvantProtocol)
};

} // namespace data::protocol::kelvant
