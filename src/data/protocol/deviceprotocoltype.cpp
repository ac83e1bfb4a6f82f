/*
 * Tells a device's protocol type by comparing the start of its driver identifier with one prefix
 * after another.
 */
#include "data/protocol/deviceprotocoltype.h"

#include "devices/device.h"
#include "devices/deviceinfo.h"

#include <QString>

namespace data::protocol {

std::optional<orv::foundation::data::common::v1::Type> device_protocol_type(const orv::devices::Device& device)
{
    using Type = orv::foundation::data::common::v1::Type;
    const QString driver = device.deviceInfo().driver();
    // Only the start counts, so "com.orvane.pimrose.v2" is Pimrose too; an empty driver matches no
    // prefix and gives none.
    if (driver.startsWith(QStringLiteral("com.orvane.pimrose")))
        return Type::Pimrose;
    if (driver.startsWith(QStringLiteral("com.orvane.kelvant")))
        return Type::Kelvant;
    if (driver.startsWith(QStringLiteral("com.orvane.fendrix")))
        return Type::Fendrix;
    return std::nullopt;
}

} // namespace data::protocol
