#pragma once

#include <QString>
#include <QVariant>

namespace orv::foundation::data::protocol::v1 {
class BaseProtocol;
}

namespace data::protocol {

class BaseProtocol;

// A protocol list's "protocol" value as a protocol of one of the device
// models (single-sample, 96-well absorbance, 96-well fluorescence); null for
// any other value.
BaseProtocol* protocol_in_list_value(const QVariant& value);

// Whether `filter` occurs, ignoring letter case, in the protocol's listed name,
// description, supplier or manual link (its URL text). An empty filter occurs
// in every text. The protocol lists use it for their text filter.
bool protocol_matches_text(const orv::foundation::data::protocol::v1::BaseProtocol& protocol, const QString& name,
                           const QString& filter);

} // namespace data::protocol
