#include "data/protocol/kelvant/kelvantprotocolmodel.h"

#include "data/protocol/protocollistmodelprivate.h"

namespace data::protocol::kelvant {

ORV_DEFINE_PROTOCOL_LIST_MEMBERS(KelvantProtocolModel)

} // namespace data::protocol::kelvant
