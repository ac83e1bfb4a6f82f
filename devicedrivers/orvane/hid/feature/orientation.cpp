#include "devicedrivers/orvane/hid/feature/orientation.h"

#include "devicedrivers/orvane/hid/feature/featurehandler.h"
#include "devicedrivers/orvane/hid/report/request/environment.h"
#include "devicedrivers/orvane/logcategories.h"

#include <QDebug>

namespace orv::devices::orvane::hid::feature {

using orv::devices::Device;
using orv::devices::Orientation_result;
using report::Report;
using report::request::Environment;

namespace {

float acceleration(int counts)
{
    const float fraction = float(counts) / Orientation::FULL_SCALE_COUNTS;
    return (fraction + fraction) * Orientation::STANDARD_GRAVITY;
}

} // namespace

Orientation::Orientation(Device& device, FeatureHandler& handler)
    : Feature(device, handler)
{
    m_timer.setInterval(POLL_INTERVAL);
    reportHandler().callWhenAvailable<Environment>(guarded([this](Environment& environment) {
        environment.addSupportedChangedCallback(guarded([this](bool supported) {
            setFeatureAvailable(supported);
            if (!supported) {
                m_timer.stop();
                return;
            }
            // One poll connection however often the support comes back; the
            // report may go before the feature when the device is torn down.
            std::weak_ptr<report::request::RequestReport> report =
                reportHandler().reportByName(QString::fromLatin1(Environment::INTERFACE));
            QObject::disconnect(&m_timer, nullptr, nullptr, nullptr);
            QObject::connect(&m_timer, &QTimer::timeout, &featureHandler(), [report] {
                if (const auto alive = report.lock())
                    static_cast<Environment&>(*alive).request();
            });
            m_timer.start();
        }));
        environment.addAccelerationChangedCallback(guarded(
            [this](int x, int y, int z) { setDescriptorValue(QVariant::fromValue(fromCounts(x, y, z))); }));
    }));
}

Orientation::~Orientation() = default;

Device::DeviceFeature Orientation::type() const
{
    return Device::DF_Orientation;
}

Orientation_result Orientation::fromCounts(int x, int y, int z)
{
    Orientation_result result(acceleration(x), acceleration(y), acceleration(z), Orientation_result::Side::Unknown);
    if (z >= SIDE_THRESHOLD)
        result.setTopSide(Orientation_result::Side::Top);
    else if (z <= -SIDE_THRESHOLD)
        result.setTopSide(Orientation_result::Side::Bottom);
    return result;
}

void Orientation::trigger(FeatureCallback&& callback)
{
    reportHandler().report<Environment>().request(Report::CompletionCallback(
        guarded([this, callback = std::move(callback)](Report::ReturnCode code, const std::any& result, quint32) {
            // Any failure of the request counts as the feature's own.
            if (code != Report::ReturnCode::Ok) {
                finishFeatureExecution(QVariant(), Report::ReturnCode::ReportError, callback);
                return;
            }
            const auto* values = std::any_cast<Environment::EnvValues>(&result);
            if (!values) {
                qCCritical(LogCHidDevice) << "Could not parse result of LumMeasurment report.";
                finishFeatureExecution(QVariant(), Report::ReturnCode::ReportError, callback);
                return;
            }
            const QVariant value = QVariant::fromValue(fromCounts(values->acceleration_x, values->acceleration_y, values->acceleration_z));
            setDescriptorValue(value);
            finishFeatureExecution(value, Report::ReturnCode::Ok, callback);
        })));
}

} // namespace orv::devices::orvane::hid::feature
