/*
 * Publishes the temperature from the Environment report and refreshes it on request. The
 * constructor hooks onto that report once it is registered, so availability follows the report's
 * support and the descriptor follows its temperature notifications. trigger() requests the report
 * again and ends the execution from the request's completion.
 */
#include "devicedrivers/orvane/hid/feature/ambienttemperature.h"

#include "devicedrivers/orvane/hid/feature/featurehandler.h"
#include "devicedrivers/orvane/hid/report/request/environment.h"
#include "devicedrivers/orvane/logcategories.h"

#include <QDebug>

namespace orv::devices::orvane::hid::feature {

using report::Report;
using report::request::Environment;

AmbientTemperature::AmbientTemperature(orv::devices::Device& device, FeatureHandler& handler)
    : Feature(device, handler)
{
    reportHandler().callWhenAvailable<Environment>(guarded([this](Environment& environment) {
        environment.addSupportedChangedCallback(guarded([this, &environment](bool supported) {
            setFeatureAvailable(supported);
            // One reading at once, so the descriptor is there from the start.
            if (supported)
                environment.request();
        }));
        environment.addTemperatureChangedCallback(
            guarded([this](float temperature) { setDescriptorValue(QVariant::fromValue(temperature)); }));
    }));
}

AmbientTemperature::~AmbientTemperature() = default;

orv::devices::Device::DeviceFeature AmbientTemperature::type() const
{
    return orv::devices::Device::DF_AmbientTemperature;
}

void AmbientTemperature::trigger(FeatureCallback&& callback)
{
    reportHandler().report<Environment>().request(Report::CompletionCallback(
        guarded([this, callback = std::move(callback)](Report::ReturnCode code, const std::any& result, quint32) {
            // A failed request ends with an empty value and its own code, while the descriptor
            // keeps the last reading.
            if (code != Report::ReturnCode::Ok) {
                finishFeatureExecution(QVariant(), code, callback);
                return;
            }
            // The pointer form of any_cast gives null instead of throwing when the result holds
            // another type, so that case can still end the execution, as a ReportError.
            const auto* values = std::any_cast<Environment::EnvValues>(&result);
            if (!values) {
                qCCritical(LogCHidDevice) << "Result of the Environment.request() could not be cast to EnvValues.";
                finishFeatureExecution(QVariant(), Report::ReturnCode::ReportError, callback);
                return;
            }
            const QVariant value = QVariant::fromValue(values->temperature);
            // The descriptor goes out before the execution ends, so the new temperature is
            // published ahead of the executed signal.
            setDescriptorValue(value);
            finishFeatureExecution(value, Report::ReturnCode::Ok, callback);
        })));
}

} // namespace orv::devices::orvane::hid::feature
