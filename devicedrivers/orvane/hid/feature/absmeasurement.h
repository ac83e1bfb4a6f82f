#pragma once

#include "devicedrivers/orvane/hid/feature/feature.h"
#include "devicedrivers/orvane/hid/report/request/pmrtriggermeasurement.h"

#include <optional>

namespace orv::devices::orvane::hid::feature {

// The absorbance readout (DF_AbsorbanceMeasurement). Publishes the offered
// wavelengths as its descriptor, is available while the trigger report is
// supported and the reader offers wavelengths, checks the configured pair and
// the calibration state before measuring, and hands intermediate readings on
// as transient values. A final reading the reader took by itself ends as an
// execution the device started.
class AbsMeasurement : public Feature
{
public:
    // The wavelength pair of one measurement in nanometres; a reference of 0
    // or less means none.
    struct Wavelengths
    {
        int signal = 0;
        int reference = 0;

        bool operator==(const Wavelengths&) const = default;
    };

    AbsMeasurement(orv::devices::Device& device, FeatureHandler& handler);
    ~AbsMeasurement() override;

    orv::devices::Device::DeviceFeature type() const override;
    void trigger(FeatureCallback&& callback) override;

    // The configured pair when the reader offers it, else empty (logged).
    static std::optional<Wavelengths> configuredWavelengths(const orv::devices::Device& device);
    static bool isRapidMode(const orv::devices::Device& device);
    static bool isAutoMode(const orv::devices::Device& device);

    void setFeatureAvailability();

private:
    void finishMeasurement(report::Report::ReturnCode code, const std::any& result, const FeatureCallback& callback);
    void onReading(const report::request::PmrTriggerMeasurement::PmrMeasuremetResult& reading, bool final);
    // Whether a final reading the reader sent by itself only repeats the last
    // result: the same counts, with no cuvette put in and no new measurement
    // begun since.
    bool repeatsLastResult(const report::request::PmrTriggerMeasurement::PmrMeasuremetResult& reading) const;
    // Writes the configured auto mode to the reader, or, while the reader has
    // not listed its fields yet, as soon as it lists the auto-mode field.
    void writeAutoMode();

    bool m_triggerSupported = false;
    bool m_wavelengthsKnown = false;
    bool m_autoModeAwaitsField = false;
    // The last final reading that became a result, and whether a cuvette went
    // in or a new measurement began since.
    std::optional<report::request::PmrTriggerMeasurement::PmrMeasuremetResult> m_lastResult;
    bool m_newMeasurementSinceResult = false;
    bool m_slotOccupied = false;
};

} // namespace orv::devices::orvane::hid::feature
