#pragma once

#include "devices/deviceinfo.h"
#include "devices/orvdevices_global.h"

#include <QFlags>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>

#include <memory>

namespace orv::devices {

namespace detail {
class DevicePrivate;
}

// The one interface through which the system talks to a reader. Drivers
// derive from it and supply the transport-specific work (open, close, update,
// reset, executeImpl); the base holds what every reader shares: identity, open
// and busy state, a feature table with descriptor and configuration per
// feature, the error state and the handshake for actions at the device.
// Everything runs on the thread that owns the device (the main thread).
class ORVDEVICES_EXPORT Device : public QObject, public std::enable_shared_from_this<Device>
{
    Q_OBJECT
    Q_PROPERTY(bool isOpen READ isOpen NOTIFY openChanged)
    Q_PROPERTY(bool isBusy READ isBusy NOTIFY busyChanged)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QString serial READ serial NOTIFY serialChanged)
    Q_PROPERTY(QString location READ location CONSTANT)
    Q_PROPERTY(QString driver READ driver CONSTANT)
    Q_PROPERTY(int errorCode READ errorCode NOTIFY errorChanged)
    Q_PROPERTY(QString errorTrId READ errorTrId NOTIFY errorChanged)
    Q_PROPERTY(QString errorAdditionalInfoTrId READ errorAdditionalInfoTrId NOTIFY errorChanged)
    Q_PROPERTY(QList<int> availableFeatures READ availableFeatures NOTIFY featuresChanged FINAL)

public:
    enum DeviceFeature {
        DF_None = 0,
        DF_AmbientTemperature = 1,
        DF_AbsorbanceMeasurement = 2,
        DF_LuminescenceMeasurement = 3,
        DF_FluorescenceMeasurement = 4,
        DF_Calibration = 5,
        DF_PlateDetection = 6,
        DF_FirmwareInfo = 7,
        DF_FirmwareUpdate = 8,
        DF_ReferenceNumber = 9,
        DF_Orientation = 10,
        DF_PartsAligned = 11,
        DF_LedBarEffect = 12,
        DF_Diagnostics = 13,
    };
    Q_ENUM(DeviceFeature)

    enum class StatusFlag {
        Open = 0x1,
        Busy = 0x2,
    };
    Q_DECLARE_FLAGS(Status, StatusFlag)

    Device(const DeviceInfo& info, QObject* parent);
    ~Device() override;

    bool isOpen() const;
    bool isBusy() const;
    // The name override when set, else the device information's name.
    QString name() const;
    // The serial override when set, else the device information's serial.
    QString serial() const;
    QString location() const;
    QString driver() const;
    DeviceInfo deviceInfo() const;
    // The available features, by ascending feature number.
    QList<int> availableFeatures() const;
    int errorCode() const;
    QString errorTrId() const;
    QString errorAdditionalInfoTrId() const;

    Q_INVOKABLE bool hasFeature(orv::devices::Device::DeviceFeature feature) const;
    Q_INVOKABLE QVariant descriptor(orv::devices::Device::DeviceFeature feature) const;
    Q_INVOKABLE QVariant configuration(orv::devices::Device::DeviceFeature feature) const;
    // Stores the configuration (always), announces it and validates it; an
    // invalid one shows as the device's error.
    Q_INVOKABLE void setConfiguration(orv::devices::Device::DeviceFeature feature,
                                      const QVariant& configuration);
    // The base checks absorbance wavelengths against the offered ones and sets
    // ERROR_DEVICE_INVALID_CONFIGURATION when they do not fit.
    Q_INVOKABLE virtual bool validateConfiguration(orv::devices::Device::DeviceFeature feature,
                                                   const QVariant& configuration);

    void setName(const QString& name);

public slots:
    virtual bool open() = 0;
    virtual void close() = 0;
    virtual void update() = 0;
    virtual void reset() = 0;
    // Runs the feature when the device is open and offers it; otherwise ends at
    // once with executed(feature, false). Clears pending feature errors first.
    void execute(orv::devices::Device::DeviceFeature feature);
    void clearFeatureErrors();
    void confirmAction(int actionId);
    void abortAction(int actionId);

signals:
    void openChanged(bool open);
    void busyChanged(bool isBusy);
    void transientValue(orv::devices::Device::DeviceFeature feature, const QVariant& value);
    void executed(orv::devices::Device::DeviceFeature feature, bool ok,
                  const QVariant& result = QVariant());
    void nameChanged();
    void serialChanged();
    void deviceInfoChanged();
    void descriptorChanged(orv::devices::Device::DeviceFeature feature);
    void configurationChanged(orv::devices::Device::DeviceFeature feature);
    void featuresChanged(orv::devices::Device::DeviceFeature feature);
    void errorChanged();
    void actionRequired(int actionId, const QString& action);
    void actionConfirmed(int actionId);

protected:
    // Driver side: each announces a change only when the value really changes.
    void setSerial(const QString& serial);
    void setOpen(bool open);
    void setBusy(bool busy);
    void setStatus(QFlags<StatusFlag> status);
    void setDeviceInfo(const DeviceInfo& info);
    void addFeature(DeviceFeature feature);
    void addFeature(const QList<DeviceFeature>& features);
    void removeFeature(DeviceFeature feature);
    void removeFeature(const QList<DeviceFeature>& features);
    void removeAllFeatures();
    void setDescriptor(DeviceFeature feature, const QVariant& descriptor);
    // Sets the error code and its additional information (a translation id or
    // plain text); logs a warning for every change to a code other than 0.
    void setError(int errorCode, const QString& additionalInfoTrId);
    // Asks the user to perform `action`; returns the process-wide action id.
    int emitActionRequired(QString&& action);

    virtual void executeImpl(DeviceFeature feature) = 0;
    virtual void confirmActionImpl(int actionId);
    virtual void abortActionImpl(int actionId);

    // The next action id, shared by all devices of the process; starts at 0.
    static int NEXT_ACTION_ID;

private:
    std::unique_ptr<detail::DevicePrivate> d;
};

// The enumerator name of a feature ("DF_Calibration"), for log lines.
ORVDEVICES_EXPORT const char* featureName(Device::DeviceFeature feature);

} // namespace orv::devices

Q_DECLARE_OPERATORS_FOR_FLAGS(orv::devices::Device::Status)
