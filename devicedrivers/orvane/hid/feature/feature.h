#pragma once

#include "devicedrivers/orvane/hid/feature/lifetimeguard.h"
#include "devicedrivers/orvane/hid/report/report.h"
#include "devicedrivers/orvane/hid/report/reporthandler.h"
#include "devices/device.h"

#include <QString>
#include <QVariant>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace orv::devices::orvane::hid::device {
class DeviceHandler;
}

namespace orv::devices::orvane::hid::report::request {
class RequestReport;
}

namespace orv::devices::orvane::hid::feature {

class FeatureHandler;

// Completion of one feature execution: whether it succeeded and its result.
// Moved along the steps of an execution, never copied, called at most once.
using FeatureCallback = std::optional<std::function<void(bool ok, const QVariant& result)>>;

// Base of every device feature (measurement, calibration, sensors, firmware
// information and update, ...). A feature publishes its availability,
// descriptor and intermediate values through its handler and ends every
// execution that trigger() started with exactly one finishFeatureExecution().
class Feature
{
public:
    using DataFieldValue = std::variant<uint32_t, float, bool, std::string, std::vector<uint8_t>>;

    Feature(orv::devices::Device& device, FeatureHandler& handler);
    virtual ~Feature();
    Feature(const Feature&) = delete;
    Feature& operator=(const Feature&) = delete;

    // The feature's constant type, by which the handler finds it.
    virtual orv::devices::Device::DeviceFeature type() const = 0;
    // Starts one execution; `callback`, when present, gets its outcome after
    // the handler's executed signal.
    virtual void trigger(FeatureCallback&& callback) = 0;

    bool available() const;
    bool currentlyExecuting() const;

    report::ReportHandler<report::request::RequestReport>& reportHandler() const;
    device::DeviceHandler& deviceHandler() const;
    orv::devices::Device& device() const;
    FeatureHandler& featureHandler() const;

    static void callIfValid(const FeatureCallback& callback, bool ok, const QVariant& value);

protected:
    // Wraps a listener or completion so that it does nothing once this
    // feature is gone: reports and their listeners outlive the features when
    // a device is torn down (its connection closes after the features go).
    template <typename F>
    auto guarded(F&& function) const
    {
        return m_guard.guarded(std::forward<F>(function));
    }

    // Keeps `supported` equal to whether report R is supported, from R's
    // registration on, and calls `changed` after each update.
    template <typename R>
    void followSupport(bool& supported, std::function<void()> changed)
    {
        reportHandler().template callWhenAvailable<R>(guarded([this, &supported, changed](R& report) {
            supported = report.supported();
            changed();
            report.addSupportedChangedCallback(guarded([&supported, changed](bool now) {
                supported = now;
                changed();
            }));
        }));
    }

    // Emits only when the value changes.
    void setFeatureAvailable(bool available);
    void setDescriptorValue(const QVariant& value);
    void setTransientValue(const QVariant& value);
    // Reports the end to the handler (executed signal), then calls `callback`
    // with (code == Ok, value).
    void finishFeatureExecution(const QVariant& value, report::Report::ReturnCode code,
                                const FeatureCallback& callback);
    void emitErrorOccured(int error, QString additionalText);
    void emitActionRequired(QString action, std::function<void(bool)>&& callback);
    // Starts another feature under the same rules as the device does.
    void executeImpl(orv::devices::Device::DeviceFeature feature, FeatureCallback&& callback);
    // Writes one device data field the reader lists; the write is not observed.
    void setDataField(uint16_t id, DataFieldValue value);

private:
    orv::devices::Device& m_device;
    FeatureHandler& m_handler;
    bool m_available = false;
    LifetimeGuard m_guard;
};

} // namespace orv::devices::orvane::hid::feature
