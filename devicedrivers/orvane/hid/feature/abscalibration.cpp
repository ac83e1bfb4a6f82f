/*
 * Runs a calibration as a chain of asynchronous steps: check the wavelength pair, detect the
 * plate, ask the user if needed, trigger the reader, read the status it answers with. The caller's
 * callback is moved from step to step, and every way out ends in finishFeatureAndCleanup, so that
 * an auto mode switched on for the run is switched off again. Apart from that, the constructor's
 * report callbacks keep the descriptor and the availability up to date.
 */
#include "devicedrivers/orvane/hid/feature/abscalibration.h"

#include "devicedrivers/orvane/actions.h"
#include "devicedrivers/orvane/hid/device/devicehandler.h"
#include "devicedrivers/orvane/hid/feature/featurehandler.h"
#include "devicedrivers/orvane/hid/report/request/abstriggermeasurement.h"
#include "devicedrivers/orvane/hid/report/request/abswavelength.h"
#include "devicedrivers/orvane/hid/report/request/pmrtriggermeasurement.h"
#include "devicedrivers/orvane/hid/report/request/status.h"
#include "devicedrivers/orvane/logcategories.h"
#include "devices/devicesenums.h"
#include "devices/errorcodes.h"

#include <QDebug>

namespace orv::devices::orvane::hid::feature {

using orv::devices::Device;
using orv::devices::SlotStatus;
using report::Report;
using report::request::AbsTriggerMeasurement;
using report::request::AbsWavelength;
using report::request::PmrTriggerMeasurement;
using report::request::Status;

AbsCalibration::AbsCalibration(Device& device, FeatureHandler& handler)
    : Feature(device, handler)
{
    auto& reports = reportHandler();
    followSupport<AbsTriggerMeasurement>(m_triggerSupported, [this] { setFeatureAvailability(); });
    reports.callWhenAvailable<AbsWavelength>(guarded([this](AbsWavelength& wavelengths) {
        wavelengths.addSupportedChangedCallback(guarded([this](bool supported) {
            m_wavelengthsSupported = supported;
            setFeatureAvailability();
        }));
    }));
    reports.callWhenAvailable<Status>(guarded([this](Status& status) {
        status.addSupportedChangedCallback(guarded([this](bool supported) {
            m_statusSupported = supported;
            // A state from before the support went away says nothing now.
            if (!supported)
                m_calibrationStateReceived = false;
            setFeatureAvailability();
        }));
        // The descriptor is set before the availability, so the feature does not become available
        // with a stale state. AbsMeasurement::trigger reads this descriptor and refuses to measure
        // while it is false.
        status.addInitializedReceivedCallback(guarded([this](bool initialized) {
            setDescriptorValue(QVariant(initialized));
            m_calibrationStateReceived = true;
            setFeatureAvailability();
        }));
    }));
}

AbsCalibration::~AbsCalibration() = default;

Device::DeviceFeature AbsCalibration::type() const
{
    return Device::DF_Calibration;
}

void AbsCalibration::setFeatureAvailability()
{
    // What counts is that a calibration state was received, not that it is true: an uncalibrated
    // reader must be able to calibrate.
    setFeatureAvailable(m_triggerSupported && m_wavelengthsSupported && m_statusSupported
                        && m_calibrationStateReceived);
}

bool AbsCalibration::overridesAutoMode() const
{
    // Without the PmrTriggerMeasurement report there is no such mode to override, and with auto
    // mode configured it is already meant to be on; in both cases nothing is written.
    return reportHandler().reportAvailable<PmrTriggerMeasurement>() && !AbsMeasurement::isAutoMode(device());
}

void AbsCalibration::trigger(FeatureCallback&& callback)
{
    // Checked before the reader or the user is involved, so a bad configuration costs no plate
    // detection.
    const auto pair = AbsMeasurement::configuredWavelengths(device());
    if (!pair) {
        emitErrorOccured(orv::devices::ERROR_DEVICE_INVALID_CONFIGURATION, QString());
        finishFeatureAndCleanup(QVariant(), Report::ReturnCode::ReportError, callback);
        return;
    }
    // The reader calibrates only with its own auto mode on.
    if (overridesAutoMode())
        setDataField(DD_PMR_AUTO_MODE, uint32_t(1));

    // The pair is captured by value because this callback can run after trigger() has returned.
    // The lambda is mutable so that the callback can be moved on out of it.
    executeImpl(Device::DF_PlateDetection,
                guarded([this, pair = *pair, callback = std::move(callback)](bool ok, const QVariant& slot) mutable {
                    if (!ok) {
                        finishFeatureAndCleanup(QVariant(), Report::ReturnCode::ReportError, callback);
                        return;
                    }
                    // A successful detection whose value is not a SlotStatus counts as an empty
                    // slot and goes on without a question. Any status other than Empty asks the
                    // user, whose confirmation leads straight to the calibration without a second
                    // detection.
                    const SlotStatus status = slot.canConvert<SlotStatus>() ? slot.value<SlotStatus>()
                                                                            : SlotStatus::Empty;
                    if (status == SlotStatus::Empty) {
                        executeCalibration(pair, std::move(callback));
                        return;
                    }
                    emitActionRequired(QString::fromLatin1(actions::ACTION_ENSURE_EMPTY_SLOT),
                                       guarded([this, pair, callback = std::move(callback)](bool confirmed) mutable {
                                           if (confirmed)
                                               executeCalibration(pair, std::move(callback));
                                           else
                                               finishFeatureAndCleanup(
                                                   QVariant(), Report::ReturnCode::ReportError, callback);
                                       }));
                }));
}

void AbsCalibration::executeCalibration(const AbsMeasurement::Wavelengths& pair, FeatureCallback&& callback)
{
    auto& reports = reportHandler();
    if (!reports.reportAvailable<AbsTriggerMeasurement>()) {
        finishFeatureAndCleanup(QVariant(), Report::ReturnCode::ReportError, callback);
        return;
    }
    // No status request may come between the trigger and its answer.
    auto& handler = deviceHandler();
    // Remembered so that the polling returns to its former state: if it was off before the
    // calibration, it stays off afterwards. Each exit of the completion callback has to restore
    // it.
    const bool polling = handler.continuousStatusEnabled();
    handler.setContinuousStatusEnabled(false);
    reports.report<AbsTriggerMeasurement>().calibrate(static_cast<short>(pair.signal),
        static_cast<short>(pair.reference), 0,
        Report::CompletionCallback(guarded([this, polling, callback = std::move(callback)](
                                               Report::ReturnCode code, const std::any& result, quint32) {
            if (code != Report::ReturnCode::Ok) {
                deviceHandler().setContinuousStatusEnabled(polling);
                finishFeatureAndCleanup(QVariant(), code, callback);
                return;
            }
            // The pointer form of any_cast yields null for an empty or differently typed result,
            // where the reference form would throw.
            const auto* status = std::any_cast<Status::StatusResult>(&result);
            if (!status) {
                qCCritical(LogCHidDevice)
                    << "Result of AbsTriggerMeasurement.calibrate() could not be cast to StatusResult.";
                deviceHandler().setContinuousStatusEnabled(polling);
                finishFeatureAndCleanup(QVariant(), Report::ReturnCode::ReportError, callback);
                return;
            }
            // The state is published even when the reader reports an error. With initialized true
            // and errorCode 3, the descriptor becomes true, and the caller gets true together with
            // ReportError.
            const QVariant calibrated(status->initialized);
            setDescriptorValue(calibrated);
            finishFeatureAndCleanup(calibrated,
                status->errorCode != 0 ? Report::ReturnCode::ReportError : Report::ReturnCode::Ok, callback);
            deviceHandler().setContinuousStatusEnabled(polling);
        })));
}

void AbsCalibration::finishFeatureAndCleanup(const QVariant& value, Report::ReturnCode code,
                                             const FeatureCallback& callback)
{
    // The override applies only while the configuration has auto mode off, so 0 is the configured
    // value, and writing it is also right on paths that end before the 1 was written.
    if (overridesAutoMode())
        setDataField(DD_PMR_AUTO_MODE, uint32_t(0));
    finishFeatureExecution(value, code, callback);
}

} // namespace orv::devices::orvane::hid::feature
