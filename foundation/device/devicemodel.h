#pragma once

#include "devices/deviceinfo.h"

#include <QAbstractListModel>
#include <QtQmlIntegration>

#include <memory>
#include <vector>

namespace orv::foundation::device {

class FirmwareUpdateCache;

namespace detail {
class DeviceModelPrivate;
}

// Every reader found since the application started, one row each with the
// device object and its firmware updater. Devices admitted by a poll are
// created through the broker, opened, and reopened whenever a poll offers them
// again while closed. Rows are never removed, so a row index names the same
// device for the model's whole life. Owns the firmware catalogue that all
// updaters share.
class DeviceModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    enum class OccupiedValue {
        Empty = 0,
        Occupied = 1,
        Unknown = 2,
    };
    Q_ENUM(OccupiedValue)

    enum Role {
        DeviceRole = Qt::UserRole + 1,
        OpenRole,
        ErrorRole,
        SerialRole,
        NameRole,
        RefNoRole,
        InitializedRole,
        TemperatureRole,
        OccupiedRole,
        UpdaterRole,
        FirmwareRole,
        CorruptedFirmwareRole,
        SimilarOpenDevicesRole,
        DriverNameRole,
        PartsAlignedRole,
        ConnectionIconRole,
    };

    // An empty `serial_prefix` shows every serial number. The catalogue asks
    // the update service at `update_service_url` (see FirmwareUpdateCache).
    explicit DeviceModel(const QString& serial_prefix, const QUrl& update_service_url = QUrl());
    ~DeviceModel() override;

    // Merges the devices admitted by one poll: reopens known ones that are
    // closed and appends rows for new ones. Does nothing while any firmware
    // update runs.
    void update_devices(const std::vector<orv::devices::DeviceInfo>& infos);
    FirmwareUpdateCache& firmware_update_cache();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    friend class detail::DeviceModelPrivate;
    std::unique_ptr<detail::DeviceModelPrivate> d;
};

} // namespace orv::foundation::device
