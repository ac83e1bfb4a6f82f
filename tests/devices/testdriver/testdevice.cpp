#include "tests/devices/testdriver/testdevice.h"

#include "devices/errorcodes.h"
#include "devices/valuerecords.h"

#include <QFile>
#include <QTimer>

namespace orv::test {

using orv::devices::FirmwareUpdate_config;
using orv::devices::FirmwareUpdate_transient;
using Progress = FirmwareUpdate_transient::Progress;

namespace {

// The update's error numbers for a configuration that is not a
// FirmwareUpdate_config and for a package file that cannot be read.
constexpr int errorNoConfiguration = 1;
constexpr int errorPackageUnreadable = 2;

// Progress counters of the transfer steps: the repeated 0 % and 1 % reports
// exercise the rule that only a changed whole percentage is reported.
const QList<quint32> transferCounters = {0, 1, 2, 3, 4, 100, 200, 300, 400};
constexpr quint32 transferMaximum = 400;

} // namespace

TestDevice::TestDevice(const orv::devices::DeviceInfo& info)
    : Device(info, nullptr)
{
}

TestDevice::~TestDevice() = default;

bool TestDevice::open()
{
    ++m_openCount;
    if (!m_openSucceeds) {
        setError(orv::devices::ERROR_DEVICE_CANT_OPEN, QStringLiteral("test-device-open-refused"));
        return false;
    }
    setError(orv::devices::NO_DEVICE_ERROR, QString());
    setOpen(true);
    announceFeatures();
    return true;
}

void TestDevice::close()
{
    m_steps.clear();
    if (m_running != DF_None)
        finish(m_running, false, QVariant());
    setStatus({});
}

void TestDevice::update()
{
}

void TestDevice::reset()
{
}

void TestDevice::setOpenSucceeds(bool succeeds)
{
    m_openSucceeds = succeeds;
}

int TestDevice::openCount() const
{
    return m_openCount;
}

void TestDevice::simulateDisconnect()
{
    close();
    setError(orv::devices::ERROR_DEVICE_DISCONNECTED, QString());
}

void TestDevice::setFirmwareVersion(const QVariant& version)
{
    m_firmwareVersion = version;
    if (isOpen())
        setDescriptor(DF_FirmwareInfo, version);
}

void TestDevice::setFirmwareVersionAfterUpdate(const QVariant& version)
{
    m_firmwareVersionAfterUpdate = version;
}

void TestDevice::setFirmwareUpdateError(int errorNumber)
{
    m_firmwareUpdateError = errorNumber;
}

void TestDevice::setPlateStatus(orv::devices::SlotStatus status)
{
    m_plateStatus = status;
}

void TestDevice::setCalibrationSucceeds(bool succeeds)
{
    m_calibrationSucceeds = succeeds;
}

void TestDevice::setHoldExecutions(bool hold)
{
    m_hold = hold;
}

void TestDevice::setFeatureOffered(DeviceFeature feature, bool offered)
{
    if (offered)
        addFeature(feature);
    else
        removeFeature(feature);
}

void TestDevice::setFeatureDescriptor(DeviceFeature feature, const QVariant& descriptor)
{
    setDescriptor(feature, descriptor);
}

void TestDevice::releaseExecutions()
{
    m_hold = false;
    if (m_held) {
        m_held = false;
        schedule({});
    }
}

int TestDevice::executionCount(DeviceFeature feature) const
{
    return m_executions.value(feature);
}

void TestDevice::announceFeatures()
{
    setDescriptor(DF_AmbientTemperature, 21.5f);
    setDescriptor(DF_PlateDetection, QVariant::fromValue(m_plateStatus));
    setDescriptor(DF_FirmwareInfo, m_firmwareVersion);
    setDescriptor(DF_FirmwareUpdate, false);
    setDescriptor(DF_ReferenceNumber, QStringLiteral("REF-0001"));
    if (!descriptor(DF_Calibration).isValid())
        setDescriptor(DF_Calibration, false);
    addFeature({DF_AmbientTemperature, DF_Calibration, DF_PlateDetection, DF_FirmwareInfo,
                DF_FirmwareUpdate, DF_ReferenceNumber});
}

void TestDevice::executeImpl(DeviceFeature feature)
{
    ++m_executions[feature];
    m_running = feature;
    if (feature == DF_FirmwareUpdate)
        planFirmwareUpdate();
    else
        schedule([this, feature] { runFeature(feature); });
}

void TestDevice::runFeature(DeviceFeature feature)
{
    switch (feature) {
    case DF_FirmwareInfo:
        finish(feature, true, m_firmwareVersion);
        return;
    case DF_PlateDetection: {
        const QVariant status = QVariant::fromValue(m_plateStatus);
        setDescriptor(DF_PlateDetection, status);
        finish(feature, true, status);
        return;
    }
    case DF_Calibration:
        setDescriptor(DF_Calibration, m_calibrationSucceeds);
        finish(feature, m_calibrationSucceeds, m_calibrationSucceeds);
        return;
    default:
        finish(feature, true, descriptor(feature));
        return;
    }
}

void TestDevice::planFirmwareUpdate()
{
    m_lastStep = -1;
    m_lastPercent = -1;
    const QVariant configuration = this->configuration(DF_FirmwareUpdate);
    if (configuration.metaType() != QMetaType::fromType<FirmwareUpdate_config>()) {
        schedule([this] { finish(DF_FirmwareUpdate, false, errorNoConfiguration); });
        return;
    }
    QFile package(std::get<0>(configuration.value<FirmwareUpdate_config>()).toLocalFile());
    if (!package.open(QIODevice::ReadOnly)) {
        schedule([this] { finish(DF_FirmwareUpdate, false, errorPackageUnreadable); });
        return;
    }

    schedule([this] { setBusy(true); reportStep(0, std::nullopt); });
    for (quint32 current : transferCounters)
        schedule([this, current] { reportStep(1, Progress{current, transferMaximum}); });
    if (m_firmwareUpdateError != 0) {
        const int error = m_firmwareUpdateError;
        schedule([this, error] { setBusy(false); finish(DF_FirmwareUpdate, false, error); });
        return;
    }
    schedule([this] { reportStep(2, std::nullopt); });
    for (quint32 current : transferCounters)
        schedule([this, current] { reportStep(3, Progress{current, transferMaximum}); });
    schedule([this] { reportStep(4, std::nullopt); });
    schedule([this] {
        setBusy(false);
        if (m_firmwareVersionAfterUpdate.isValid()) {
            m_firmwareVersion = m_firmwareVersionAfterUpdate;
            setDescriptor(DF_FirmwareInfo, m_firmwareVersion);
        }
        finish(DF_FirmwareUpdate, true, 0);
    });
}

void TestDevice::reportStep(int step, std::optional<Progress> progress)
{
    const int percent =
        progress ? (progress->maximum == 0 ? 0 : int(progress->current * 100 / progress->maximum))
                 : -1;
    if (step == m_lastStep && percent == m_lastPercent)
        return;
    m_lastStep = step;
    m_lastPercent = percent;

    FirmwareUpdate_transient transient;
    const QByteArray id = firmwareUpdateStepIds.value(step).toUtf8();
    transient.setStepName(id.isEmpty() ? QString() : qtTrId(id.constData()));
    transient.setProgress(progress);
    emit transientValue(DF_FirmwareUpdate, QVariant::fromValue(transient));
}

void TestDevice::finish(DeviceFeature feature, bool ok, const QVariant& result)
{
    if (m_running != feature)
        return;
    m_running = DF_None;
    m_steps.clear();
    emit executed(feature, ok, result);
}

void TestDevice::schedule(Step step)
{
    if (step)
        m_steps.push_back(std::move(step));
    if (m_stepQueued || m_held || m_steps.empty())
        return;
    m_stepQueued = true;
    QTimer::singleShot(0, this, &TestDevice::runNextStep);
}

void TestDevice::runNextStep()
{
    m_stepQueued = false;
    if (m_steps.empty())
        return;
    Step step = std::move(m_steps.front());
    m_steps.pop_front();
    step();
    // Held executions stop after their first report until released.
    if (m_hold && !m_steps.empty()) {
        m_held = true;
        return;
    }
    schedule({});
}

} // namespace orv::test
