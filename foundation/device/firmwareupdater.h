#pragma once

#include <QAbstractListModel>
#include <QObject>
#include <QString>
#include <QtQmlIntegration>

#include <memory>

namespace orv::devices {
class Device;
}

namespace orv::foundation::device {

class FirmwareUpdateCache;

namespace detail {
class FirmwareUpdaterPrivate;
}

// Brings one reader to the firmware that the update service offers: compares
// the device's firmware with the catalogue, refreshes the catalogue on check(),
// downloads the package and runs DF_FirmwareUpdate on the device on execute().
// Views follow it through its status, error, version texts and step model.
class FirmwareUpdater : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool newVersionAvailable READ new_version_available NOTIFY new_version_available_changed FINAL)
    Q_PROPERTY(Status status READ status NOTIFY status_changed FINAL)
    Q_PROPERTY(QString versionNo READ version_no NOTIFY version_no_changed FINAL)
    Q_PROPERTY(QString releaseNote READ release_note NOTIFY release_note_changed FINAL)
    Q_PROPERTY(UpdateError error READ error NOTIFY error_changed FINAL)
    Q_PROPERTY(QAbstractListModel* stepsModel READ steps_model_ptr CONSTANT FINAL)
    Q_PROPERTY(bool needsUniqueDevice READ need_unique_device CONSTANT FINAL)

public:
    enum UpdateError {
        NoError = 0,
        Network = 1,       // the package download failed at the network
        Storage = 2,       // storing the downloaded package failed
        Unsupported = 3,   // the catalogue has no package for this device
        DeviceNotOpen = 4, // the update was asked for while the device was closed
        UpdateFailed = 5,  // the device reported that the update failed
        NoFirmwareForDevice = 6, // the package holds no firmware for this device; nothing was written
    };
    Q_ENUM(UpdateError)

    enum class Status {
        Idle = 0,
        CheckInProgress = 1,
        CheckDone = 2,
        CheckError = 3,
        UpdateInProgress = 4,
        Success = 5,
        Error = 6,
    };
    Q_ENUM(Status)

    // Both arguments outlive the updater.
    FirmwareUpdater(FirmwareUpdateCache& cache, orv::devices::Device& device);
    ~FirmwareUpdater() override;

    bool new_version_available() const;
    Status status() const;
    QString version_no() const;
    QString release_note() const;
    UpdateError error() const;
    QAbstractListModel* steps_model_ptr() const;
    // Whether the device must be the only connected reader of its kind while
    // it updates, as its location says.
    bool need_unique_device() const;

public slots:
    void check();
    void execute();
    void acknowledge();

signals:
    void new_version_available_changed();
    void status_changed();
    void version_no_changed();
    void release_note_changed();
    void error_changed();

private:
    friend class detail::FirmwareUpdaterPrivate;
    std::unique_ptr<detail::FirmwareUpdaterPrivate> d;
};

// The firmware version text of a DF_FirmwareInfo descriptor: a text as it is,
// an integer in decimal, anything else empty.
QString firmware_version_text(const QVariant& descriptor);

} // namespace orv::foundation::device
