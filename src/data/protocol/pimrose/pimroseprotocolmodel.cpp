#include "data/protocol/pimrose/pimroseprotocolmodel.h"

#include "data/protocol/protocollistmodelprivate.h"

namespace data::protocol::pimrose {

ORV_DEFINE_PROTOCOL_LIST_MEMBERS(PimroseProtocolModel)

} // namespace data::protocol::pimrose
