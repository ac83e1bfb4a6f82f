/*
 * Carries a feature and its own copy of a value along with the Qt event type, so an event waiting
 * in a queue still has its data on delivery.
 */
#include "utility/devicetransitionevent.h"

namespace utility {

DeviceTransitionEvent::DeviceTransitionEvent(Type type, orv::devices::Device::DeviceFeature feature,
                                             const QVariant& value)
    : QEvent(static_cast<QEvent::Type>(type))
    , m_feature(feature)
    , m_value(value)
{
}

orv::devices::Device::DeviceFeature DeviceTransitionEvent::feature() const
{
    return m_feature;
}

const QVariant& DeviceTransitionEvent::value() const
{
    return m_value;
}

} // namespace utility
