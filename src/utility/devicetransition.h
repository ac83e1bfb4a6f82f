#pragma once

#include "utility/devicetransitionevent.h"

#include <QAbstractTransition>

#include <functional>

namespace utility {

// A state-machine transition that fires on a DeviceTransitionEvent of one
// kind, for one feature (DF_None: any feature) and, optionally, a value that
// passes a predicate; it hands the event's value to its action. Created
// without a source state: the caller adds it to a state.
class DeviceTransition : public QAbstractTransition
{
public:
    using Predicate = std::function<bool(const QVariant&)>;
    using Action = std::function<void(const QVariant&)>;

    DeviceTransition(orv::devices::Device::DeviceFeature feature, DeviceTransitionEvent::Type type,
                     Predicate&& predicate, Action&& action);
    // Fires only for events whose value equals `value`.
    DeviceTransition(orv::devices::Device::DeviceFeature feature, DeviceTransitionEvent::Type type,
                     const QVariant& value, Action&& action);
    DeviceTransition(orv::devices::Device::DeviceFeature feature, DeviceTransitionEvent::Type type,
                     Action&& action);
    // Reacts to events of `type` for every feature.
    DeviceTransition(DeviceTransitionEvent::Type type, Action&& action);
    ~DeviceTransition() override;

protected:
    bool eventTest(QEvent* event) override;
    void onTransition(QEvent* event) override;

private:
    orv::devices::Device::DeviceFeature m_feature;
    DeviceTransitionEvent::Type m_type;
    // Declared before the action, so the action is released first.
    Predicate m_predicate;
    Action m_action;
};

} // namespace utility
