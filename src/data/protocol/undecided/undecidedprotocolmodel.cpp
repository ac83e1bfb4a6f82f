#include "data/protocol/undecided/undecidedprotocolmodel.h"

#include "data/protocol/protocollistmodelprivate.h"

namespace data::protocol::undecided {

ORV_DEFINE_PROTOCOL_LIST_MEMBERS(UndecidedProtocolModel)

} // namespace data::protocol::undecided
