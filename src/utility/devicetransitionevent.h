#pragma once

#include "devices/device.h"

#include <QEvent>
#include <QVariant>

namespace utility {

// A device event posted to a readout state machine: the kind of event (also
// its Qt event type), the feature it concerns and a value (descriptor,
// result or transient value).
class DeviceTransitionEvent : public QEvent
{
public:
    // Used directly as Qt event types, above QEvent::User.
    enum Type {
        DescriptorChanged = 1001,  // (feature, new descriptor)
        ExecutionSucceeded = 1002, // (feature, result)
        ExecutionFailed = 1003,    // (feature, result); (DF_None, empty) on an error change
        TransientValue = 1004,     // (feature, intermediate value)
    };

    DeviceTransitionEvent(Type type, orv::devices::Device::DeviceFeature feature, const QVariant& value);

    orv::devices::Device::DeviceFeature feature() const;
    const QVariant& value() const;

private:
    orv::devices::Device::DeviceFeature m_feature;
    QVariant m_value;
};

} // namespace utility
