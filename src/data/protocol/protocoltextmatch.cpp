/*
 * Unpacks a list's "protocol" value to the common base class and tests a protocol's texts against
 * a search filter; neither function keeps state.
 */
#include "data/protocol/protocoltextmatch.h"

#include "data/protocol/fendrix/fendrixprotocol.h"
#include "data/protocol/kelvant/kelvantprotocol.h"
#include "data/protocol/pimrose/pimroseprotocol.h"
#include "foundation/data/protocol/baseprotocol.h"

#include <QUrl>

namespace data::protocol {

BaseProtocol* protocol_in_list_value(const QVariant& value)
{
    if (auto* single = qvariant_cast<pimrose::PimroseProtocol*>(value))
        return single;
    if (auto* absorbance = qvariant_cast<kelvant::KelvantProtocol*>(value))
        return absorbance;
    return qvariant_cast<fendrix::FendrixProtocol*>(value);
}

bool protocol_matches_text(const orv::foundation::data::protocol::v1::BaseProtocol& protocol, const QString& name,
                           const QString& filter)
{
    if (filter.isEmpty())
        return true;
    // One matching text is enough, and part of it will do: the filter "kit" finds a description
    // "Test KIT 5". The name comes from the caller, since a list may show a translated one for an
    // unnamed protocol.
    const auto has = [&filter](const QString& text) { return text.contains(filter, Qt::CaseInsensitive); };
    return has(name) || has(protocol.q_description()) || has(protocol.q_supplier())
        || has(protocol.q_manual_link().toString());
}

} // namespace data::protocol
