#pragma once

#include "devicedrivers/orvane/hid/feature/feature.h"
#include "devices/valuerecords.h"

#include <QTimer>

namespace orv::devices::orvane::hid::feature {

// Which side of the reader faces up (DF_Orientation), from the accelerometer
// counts of the Environment report. While the report is supported the
// feature asks for a reading every second.
class Orientation : public Feature
{
public:
    // Full scale ±32767 counts is ±2 g.
    static constexpr float FULL_SCALE_COUNTS = 32767.0f;
    static constexpr float STANDARD_GRAVITY = 9.80665f;
    // Raw z counts beyond this decide the side; closer to 0 leaves it open.
    static constexpr int SIDE_THRESHOLD = 500;
    static constexpr std::chrono::milliseconds POLL_INTERVAL{1000};

    Orientation(orv::devices::Device& device, FeatureHandler& handler);
    ~Orientation() override;

    orv::devices::Device::DeviceFeature type() const override;
    void trigger(FeatureCallback&& callback) override;

    // The converted accelerations in m/s² and the side the raw z count gives.
    static orv::devices::Orientation_result fromCounts(int x, int y, int z);
    const QTimer& pollTimer() const { return m_timer; }

private:
    QTimer m_timer;
};

} // namespace orv::devices::orvane::hid::feature
