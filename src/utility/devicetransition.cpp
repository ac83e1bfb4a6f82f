/*
 * Matches device events against a kind, an optional feature and an optional predicate, and passes
 * the value of a matching event to an action. The shorter constructors end in the first one, with
 * DF_None or an empty predicate for what they leave open. The state machine asks eventTest first
 * and calls onTransition when it takes the transition.
 */
#include "utility/devicetransition.h"

namespace utility {

using orv::devices::Device;

DeviceTransition::DeviceTransition(Device::DeviceFeature feature, DeviceTransitionEvent::Type type,
                                   Predicate&& predicate, Action&& action)
    : m_feature(feature)
    , m_type(type)
    , m_predicate(std::move(predicate))
    , m_action(std::move(action))
{
}

// The predicate holds its own copy of the value, so the caller's need not outlive the constructor.
DeviceTransition::DeviceTransition(Device::DeviceFeature feature, DeviceTransitionEvent::Type type,
                                   const QVariant& value, Action&& action)
    : DeviceTransition(feature, type, Predicate([expected = value](const QVariant& actual) {
                           return expected == actual;
                       }),
                       std::move(action))
{
}

DeviceTransition::DeviceTransition(Device::DeviceFeature feature, DeviceTransitionEvent::Type type,
                                   Action&& action)
    : DeviceTransition(feature, type, Predicate(), std::move(action))
{
}

DeviceTransition::DeviceTransition(DeviceTransitionEvent::Type type, Action&& action)
    : DeviceTransition(Device::DF_None, type, Predicate(), std::move(action))
{
}

DeviceTransition::~DeviceTransition() = default;

bool DeviceTransition::eventTest(QEvent* event)
{
    // Only DeviceTransitionEvents carry these types, so the cast is safe
    // once the type matches.
    if (!event || event->type() != static_cast<QEvent::Type>(m_type))
        return false;
    const auto* deviceEvent = static_cast<const DeviceTransitionEvent*>(event);
    if (m_feature != Device::DF_None && m_feature != deviceEvent->feature())
        return false;
    // Tested last, so the predicate sees only values of the wanted kind and feature; without one,
    // those two decide alone.
    return !m_predicate || m_predicate(deviceEvent->value());
}

void DeviceTransition::onTransition(QEvent* event)
{
    // The cast relies on eventTest having accepted the event's type.
    if (m_action && event)
        m_action(static_cast<const DeviceTransitionEvent*>(event)->value());
}

} // namespace utility
