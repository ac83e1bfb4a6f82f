#pragma once

// The test-only scripting interfaces of the test driver plug-in. Tests reach
// the plug-in's root object through QPluginLoader and cast it to
// TestDriverControl; each device the driver creates casts to ScriptableDevice.
// Both casts go through the interface identifiers below, so the tests never
// link the plug-in's code.

#include "devices/device.h"
#include "devices/deviceinfo.h"
#include "devices/valuerecords.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QVariant>
#include <QtPlugin>

namespace orv::test {

// The driver identifier of the test driver.
inline constexpr char testDriverUri[] = "com.orvane.test";
// A second driver of the plug-in whose identifier begins like the single-sample
// reader's ("com.orvane.pimrose"), so its USB readers belong to that firmware
// family. Each driver offers the scripted devices that name it.
inline constexpr char testPimroseDriverUri[] = "com.orvane.pimrose.test";
// Drivers whose identifiers begin like the 96-well absorbance and the 96-well
// fluorescence readers', so their devices belong to those reader families.
inline constexpr char testKelvantDriverUri[] = "com.orvane.kelvant.test";
inline constexpr char testFendrixDriverUri[] = "com.orvane.fendrix.test";
// The plug-in's resource id: its catalogues lie in ":/orv/devices/com.orvane.test".
inline constexpr char testDriverResourceId[] = "com.orvane.test";
// The file name stem of the plug-in in the "devicedrivers" folder.
inline constexpr char testDriverFileStem[] = "orvdevices_testdriver";

// The location text of a USB HID reader, as the reader driver writes it.
inline QString usbLocation(const QString& path, bool uniqueForReconnect, int vid = 0x2e8a,
                           int pid = 0x1042)
{
    const QJsonObject object{{QStringLiteral("path"), path},
                             {QStringLiteral("vid"), vid},
                             {QStringLiteral("pid"), pid},
                             {QStringLiteral("uniqueForReconnect"), uniqueForReconnect}};
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

// A USB reader record of the test driver (or of another driver of the plug-in).
inline orv::devices::DeviceInfo testDeviceInfo(const QString& serial, const QString& path,
                                               bool uniqueForReconnect = true,
                                               const char* driverUri = testDriverUri)
{
    return orv::devices::DeviceInfo(orv::devices::DeviceInfo::UsbHid,
                                    QString::fromLatin1(driverUri),
                                    usbLocation(path, uniqueForReconnect),
                                    QStringLiteral("Orvane"), QStringLiteral("Pimrose"), serial);
}

// Scripts the driver: which devices it offers and whether it creates them.
class TestDriverControl
{
public:
    virtual ~TestDriverControl() = default;

    virtual void setAvailableDevices(const QList<orv::devices::DeviceInfo>& devices) = 0;
    // While refused, the driver's createDevice returns null.
    virtual void setCreationRefused(bool refused) = 0;
    // How often the broker called registerDrivers() on the plug-in.
    virtual int registrationCount() const = 0;
    // How often the driver was asked for its available devices.
    virtual int availableDevicesCalls() const = 0;
};

// The firmware-update step identifiers the test devices report, in order.
// Steps 1 and 3 report progress; the others do not.
inline const QStringList firmwareUpdateStepIds = {
    QStringLiteral("device-update-step-preperation"),
    QStringLiteral("device-update-step-data-transfer"),
    QStringLiteral("device-update-step-further-preperation"),
    QStringLiteral("device-update-step-data-transfer"),
    QStringLiteral("device-update-step-init-device"),
};

// Scripts one device of the test driver. A new device opens successfully and
// then offers DF_AmbientTemperature (21.5), DF_Calibration (false until
// calibrated), DF_PlateDetection (SlotStatus::Empty), DF_FirmwareInfo
// ("1.0.0"), DF_FirmwareUpdate (false: not corrupted) and DF_ReferenceNumber
// ("REF-0001"). Executions end asynchronously, on the event loop:
// - DF_FirmwareInfo ends with the firmware version as result;
// - DF_PlateDetection updates its descriptor to the scripted slot status;
// - DF_Calibration sets its descriptor true (or fails when scripted so);
// - DF_FirmwareUpdate reads its FirmwareUpdate_config, reports the steps of
//   firmwareUpdateStepIds as FirmwareUpdate_transient values (translated
//   names, progress only when the whole percentage changes) and ends with
//   exactly one executed(DF_FirmwareUpdate, ok, result): (true, 0) on success,
//   else (false, error number); a package file that cannot be read fails
//   with error 2 before any step.
class ScriptableDevice
{
public:
    virtual ~ScriptableDevice() = default;

    // The result of the next open() calls; a failing open sets ERROR_DEVICE_CANT_OPEN.
    virtual void setOpenSucceeds(bool succeeds) = 0;
    virtual int openCount() const = 0;
    // Closes the device as a lost connection does (error ERROR_DEVICE_DISCONNECTED).
    virtual void simulateDisconnect() = 0;

    // The descriptor of DF_FirmwareInfo, now and after a successful update.
    virtual void setFirmwareVersion(const QVariant& version) = 0;
    virtual void setFirmwareVersionAfterUpdate(const QVariant& version) = 0;
    // 0 lets the update succeed; any other number makes it fail after step 1.
    virtual void setFirmwareUpdateError(int errorNumber) = 0;
    virtual void setPlateStatus(orv::devices::SlotStatus status) = 0;
    virtual void setCalibrationSucceeds(bool succeeds) = 0;

    // While held, an execution stops after its first report (the first step
    // of an update) until releaseExecutions().
    virtual void setHoldExecutions(bool hold) = 0;
    virtual void releaseExecutions() = 0;
    // How often executeImpl ran for `feature`.
    virtual int executionCount(orv::devices::Device::DeviceFeature feature) const = 0;

    // Offers or withdraws a feature (featuresChanged as the device announces
    // it) and sets a feature's descriptor (descriptorChanged): parts
    // alignment, absorbance wavelengths, fluorescence filter sets.
    virtual void setFeatureOffered(orv::devices::Device::DeviceFeature feature, bool offered) = 0;
    virtual void setFeatureDescriptor(orv::devices::Device::DeviceFeature feature, const QVariant& descriptor) = 0;
};

} // namespace orv::test

Q_DECLARE_INTERFACE(orv::test::TestDriverControl, "com.orvane.test.TestDriverControl/1.0")
Q_DECLARE_INTERFACE(orv::test::ScriptableDevice, "com.orvane.test.ScriptableDevice/1.0")
