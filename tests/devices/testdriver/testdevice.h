#pragma once

#include "tests/devices/testdriver/testdrivercontrol.h"

#include "devices/device.h"

#include <QHash>
#include <QList>

#include <deque>
#include <functional>

namespace orv::test {

// A reader of the test driver: opens at once, offers the features described
// at ScriptableDevice and ends every execution on the event loop. It runs
// one execution at a time, as the callers in the tests use it.
class TestDevice : public orv::devices::Device, public ScriptableDevice
{
    Q_OBJECT
    Q_INTERFACES(orv::test::ScriptableDevice)

public:
    explicit TestDevice(const orv::devices::DeviceInfo& info);
    ~TestDevice() override;

    bool open() override;
    void close() override;
    void update() override;
    void reset() override;

    void setOpenSucceeds(bool succeeds) override;
    int openCount() const override;
    void simulateDisconnect() override;
    void setFirmwareVersion(const QVariant& version) override;
    void setFirmwareVersionAfterUpdate(const QVariant& version) override;
    void setFirmwareUpdateError(int errorNumber) override;
    void setPlateStatus(orv::devices::SlotStatus status) override;
    void setCalibrationSucceeds(bool succeeds) override;
    void setHoldExecutions(bool hold) override;
    void releaseExecutions() override;
    int executionCount(DeviceFeature feature) const override;
    void setFeatureOffered(DeviceFeature feature, bool offered) override;
    void setFeatureDescriptor(DeviceFeature feature, const QVariant& descriptor) override;

protected:
    void executeImpl(DeviceFeature feature) override;

private:
    using Step = std::function<void()>;

    void announceFeatures();
    void runFeature(DeviceFeature feature);
    void planFirmwareUpdate();
    void reportStep(int step, std::optional<orv::devices::FirmwareUpdate_transient::Progress> progress);
    // Ends the running execution once; later calls for it do nothing.
    void finish(DeviceFeature feature, bool ok, const QVariant& result);
    void schedule(Step step);
    void runNextStep();

    bool m_openSucceeds = true;
    int m_openCount = 0;
    QVariant m_firmwareVersion = QStringLiteral("1.0.0");
    QVariant m_firmwareVersionAfterUpdate;
    int m_firmwareUpdateError = 0;
    orv::devices::SlotStatus m_plateStatus = orv::devices::SlotStatus::Empty;
    bool m_calibrationSucceeds = true;
    bool m_hold = false;
    bool m_held = false;
    bool m_stepQueued = false;
    std::deque<Step> m_steps;
    QHash<int, int> m_executions;
    // The firmware update's last report, for dropping repeated percentages.
    int m_lastStep = -1;
    int m_lastPercent = -1;
    // The execution under way, if any (DF_None when idle).
    DeviceFeature m_running = DF_None;
};

} // namespace orv::test
