#include "data/protocol/fendrix/fendrixprotocolmodel.h"

#include "data/protocol/protocollistmodelprivate.h"

namespace data::protocol::fendrix {

ORV_DEFINE_PROTOCOL_LIST_MEMBERS(FendrixProtocolModel)

} // namespace data::protocol::fendrix
