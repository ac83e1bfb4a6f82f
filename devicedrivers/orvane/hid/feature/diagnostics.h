#pragma once

#include "devicedrivers/orvane/hid/feature/feature.h"

#include <QByteArray>

namespace orv::devices::orvane::hid::feature {

// The reader's diagnostic report (DF_Diagnostics): a CSV dump of every data
// field, the result file of the reader's own diagnostic analysis where it
// offers one, and a section of the device type. The text is the execution's
// result and then the descriptor; progress goes out as [current, maximum].
class Diagnostics : public Feature
{
public:
    using SectionCallback = std::function<void(report::Report::ReturnCode, QByteArray)>;

    Diagnostics(orv::devices::Device& device, FeatureHandler& handler);
    ~Diagnostics() override;

    orv::devices::Device::DeviceFeature type() const override;
    void trigger(FeatureCallback&& callback) override;

    virtual bool isAvailable() const;
    // 5 with the reader's analysis and files, 3 without.
    virtual int maxProgress() const;

protected:
    // The device type's own section; none here.
    virtual void doDeviceSpecificDiagnostics(SectionCallback&& done);

    void setProgress(int progress);
    void incrementProgress();

private:
    void dumpDataFields(FeatureCallback&& callback);
    void appendFieldLines();
    void runDeviceDiagnosticPhaseOrContinue(FeatureCallback&& callback);
    void readDiagnosticFile(FeatureCallback&& callback);
    void runDeviceSpecificPhase(FeatureCallback&& callback);
    void emitReport(report::Report::ReturnCode code, const FeatureCallback& callback);
    bool analysisOffered() const;

    QByteArray m_report;
    int m_progress = 0;
};

} // namespace orv::devices::orvane::hid::feature
