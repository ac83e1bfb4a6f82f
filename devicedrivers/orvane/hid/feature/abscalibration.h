#pragma once

#include "devicedrivers/orvane/hid/feature/absmeasurement.h"
#include "devicedrivers/orvane/hid/feature/feature.h"

namespace orv::devices::orvane::hid::feature {

// The absorbance calibration (DF_Calibration). Its descriptor is whether the
// reader is calibrated, as every status report says. An execution checks the
// configured wavelength pair, makes sure the measuring slot is empty (asking
// the user when it is not), calibrates the pair and reports the calibrated
// state the reader answers with.
class AbsCalibration : public Feature
{
public:
    AbsCalibration(orv::devices::Device& device, FeatureHandler& handler);
    ~AbsCalibration() override;

    orv::devices::Device::DeviceFeature type() const override;
    void trigger(FeatureCallback&& callback) override;

    void setFeatureAvailability();

private:
    void executeCalibration(const AbsMeasurement::Wavelengths& pair, FeatureCallback&& callback);
    // Undoes the auto-mode override, then ends the execution.
    void finishFeatureAndCleanup(const QVariant& value, report::Report::ReturnCode code,
                                 const FeatureCallback& callback);
    // A single-sample reader whose own auto mode is off for this calibration.
    bool overridesAutoMode() const;

    bool m_wavelengthsSupported = false;
    bool m_triggerSupported = false;
    bool m_statusSupported = false;
    bool m_calibrationStateReceived = false;
};

} // namespace orv::devices::orvane::hid::feature
