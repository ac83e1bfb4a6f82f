/*
 * Turns the device infos of each poll into list rows and relays the devices' own signals to the
 * views. update_devices matches an info to a row by location, reopens the device if it is closed,
 * and creates the unknown ones through the broker. add_row pairs a new device with its firmware
 * updater, subscribes to its signals and queues its opening. A later signal goes through announce,
 * which finds the row and names the changed role, and data then reads the value from the device
 * itself, so rows hold no copies that could go stale.
 */
#include "foundation/device/devicemodel.h"

#include "foundation/device/firmwareupdatecache.h"
#include "foundation/device/firmwareupdater.h"
#include "foundation/logging/logger.h"
#include "foundation/util/connectionbundle.h"

#include "devices/device.h"
#include "devices/devicebroker.h"
#include "devices/devicesenums.h"

#include <algorithm>
#include <utility>

namespace orv::foundation::device {

using orv::devices::Device;
using orv::devices::DeviceInfo;

namespace {

auto log()
{
    return logging::detail::logger(log_c_foundation());
}

// The role a change of a feature's descriptor or availability touches; 0 for
// features the model does not show.
int role_of_feature(Device::DeviceFeature feature)
{
    // The real roles start at Qt::UserRole + 1, so 0 cannot clash with one and the caller can test
    // the result as a condition.
    switch (feature) {
    case Device::DF_AmbientTemperature:
        return DeviceModel::TemperatureRole;
    case Device::DF_Calibration:
        return DeviceModel::InitializedRole;
    case Device::DF_PlateDetection:
        return DeviceModel::OccupiedRole;
    case Device::DF_FirmwareInfo:
        return DeviceModel::FirmwareRole;
    case Device::DF_FirmwareUpdate:
        return DeviceModel::CorruptedFirmwareRole;
    case Device::DF_ReferenceNumber:
        return DeviceModel::RefNoRole;
    case Device::DF_PartsAligned:
        return DeviceModel::PartsAlignedRole;
    default:
        return 0;
    }
}

// Accepts the descriptor either as a SlotStatus or as anything that converts to an integer. For
// example 0 gives Empty, 1 gives Occupied, and 2 or -1 gives Unknown. A value that does not
// convert is treated as 0.
DeviceModel::OccupiedValue occupied_value(const QVariant& descriptor)
{
    int status = 0;
    if (descriptor.metaType() == QMetaType::fromType<orv::devices::SlotStatus>()) {
        status = int(descriptor.value<orv::devices::SlotStatus>());
    } else {
        bool ok = false;
        status = descriptor.toInt(&ok);
        if (!ok)
            status = 0;
    }
    switch (status) {
    case 0:
        return DeviceModel::OccupiedValue::Empty;
    case 1:
        return DeviceModel::OccupiedValue::Occupied;
    default:
        return DeviceModel::OccupiedValue::Unknown;
    }
}

// Keeps "the device has no such feature" apart from "the feature reads false": the first gives an
// invalid QVariant, the second a QVariant holding false.
QVariant feature_bool(const Device& device, Device::DeviceFeature feature)
{
    if (!device.hasFeature(feature))
        return {};
    return device.descriptor(feature).toBool();
}

} // namespace

namespace detail {

class DeviceModelPrivate
{
public:
    // The updater is released before its device.
    using Row = std::pair<std::shared_ptr<Device>, std::shared_ptr<FirmwareUpdater>>;

    DeviceModelPrivate(DeviceModel* owner, const QString& accepted_prefix, const QUrl& update_service_url)
        : q(owner), serial_prefix(accepted_prefix), cache(update_service_url)
    {
    }

    bool any_update_running() const;
    int row_of(const Device* device) const;
    int row_at_location(const QString& location) const;
    void add_row(std::shared_ptr<Device> device);
    void announce(const Device* device, int role);
    QVariant serial(const Device& device) const;
    int similar_open_devices(const Device& device) const;

    // Destroyed in reverse order: every device connection is cut first, then
    // the catalogue and the prefix go, then the rows from the last to the first.
    DeviceModel* q;
    // The standard does not fix the order in which a vector destroys its elements. Popping from
    // the back does, so the device found last is released first.
    struct Rows : std::vector<Row>
    {
        ~Rows()
        {
            while (!empty())
                pop_back();
        }
    } rows;
    QString serial_prefix;
    FirmwareUpdateCache cache;
    util::ConnectionBundle connections;
};

bool DeviceModelPrivate::any_update_running() const
{
    // Each row gets its updater when it is added, so the pointer needs no null test.
    return std::any_of(rows.begin(), rows.end(), [](const Row& row) {
        return row.second->status() == FirmwareUpdater::Status::UpdateInProgress;
    });
}

int DeviceModelPrivate::row_of(const Device* device) const
{
    for (std::size_t row = 0; row < rows.size(); ++row) {
        if (rows[row].first.get() == device)
            return int(row);
    }
    return -1;
}

int DeviceModelPrivate::row_at_location(const QString& location) const
{
    for (std::size_t row = 0; row < rows.size(); ++row) {
        if (rows[row].first->location() == location)
            return int(row);
    }
    return -1;
}

// Grows the row count at once, so it must run between beginInsertRows and endInsertRows. The
// handlers hold the bare device pointer; that is sound because a row keeps its device until
// destruction, when the connections are cut before the rows go.
void DeviceModelPrivate::add_row(std::shared_ptr<Device> device)
{
    Device* raw = device.get();
    rows.emplace_back(device, std::make_shared<FirmwareUpdater>(cache, *raw));

    const auto watch = [this, raw](auto signal, int role) {
        connections.add(QObject::connect(raw, signal, q, [this, raw, role] { announce(raw, role); }));
    };
    watch(&Device::nameChanged, DeviceModel::NameRole);
    watch(&Device::serialChanged, DeviceModel::SerialRole);
    watch(&Device::openChanged, DeviceModel::OpenRole);
    watch(&Device::errorChanged, DeviceModel::ErrorRole);
    // Both signals carry the feature concerned, so the role is worked out when the signal arrives.
    // Features without a role end there and cause no repaint.
    for (auto signal : {&Device::descriptorChanged, &Device::featuresChanged}) {
        connections.add(QObject::connect(raw, signal, q, [this, raw](Device::DeviceFeature feature) {
            if (const int role = role_of_feature(feature))
                announce(raw, role);
        }));
    }

    // Listed closed first; opened once the event loop runs, after the poll.
    QMetaObject::invokeMethod(q, [device = std::move(device)] { device->open(); }, Qt::QueuedConnection);
}

// The row is looked up at the time of the signal, and a device that is not in the list is ignored.
// Naming the single role lets views refresh just that value.
void DeviceModelPrivate::announce(const Device* device, int role)
{
    const int row = row_of(device);
    if (row < 0)
        return;
    const QModelIndex index = q->index(row);
    emit q->dataChanged(index, index, {role});
}

// The comparison ignores case: with the prefix "AB", the serial "ab12" is shown, while "XY12" is
// logged and gives an invalid QVariant. The device object itself keeps its real serial.
QVariant DeviceModelPrivate::serial(const Device& device) const
{
    const QString serial = device.serial();
    if (serial_prefix.isEmpty() || serial.startsWith(serial_prefix, Qt::CaseInsensitive))
        return serial;
    log()->debug("Device S/N is '{}' but reporting as empty, because it doesn't start with the expected prefix '{}'",
                 serial, serial_prefix);
    return {};
}

// Counts the open devices that share this one's driver id, leaving out the device itself.
int DeviceModelPrivate::similar_open_devices(const Device& device) const
{
    const QString driver = device.deviceInfo().driver();
    const auto open = std::count_if(rows.begin(), rows.end(), [&driver](const Row& row) {
        return row.first->isOpen() && row.first->deviceInfo().driver() == driver;
    });
    // The count includes this device only if it is open. With three open devices of the driver, an
    // open one gets 3 - 1 = 2, and a closed one gets 3.
    return int(open) - (device.isOpen() ? 1 : 0);
}

} // namespace detail

DeviceModel::DeviceModel(const QString& serial_prefix, const QUrl& update_service_url)
    : d(std::make_unique<detail::DeviceModelPrivate>(this, serial_prefix, update_service_url))
{
}

DeviceModel::~DeviceModel() = default;

void DeviceModel::update_devices(const std::vector<DeviceInfo>& infos)
{
    // A reader restarting into its new firmware must not be disturbed.
    if (d->any_update_running())
        return;

    std::vector<DeviceInfo> fresh;
    for (const DeviceInfo& info : infos) {
        // The location alone identifies a known device; its name and serial are not compared. A
        // closed device is opened again on each poll that offers it, so a failed opening is
        // retried at the polling rate.
        if (const int row = d->row_at_location(info.location()); row >= 0) {
            Device& device = *d->rows[std::size_t(row)].first;
            if (!device.isOpen())
                device.open();
            continue;
        }
        // This search decides nothing but the log text. A device that reappears elsewhere with the
        // same interface, name and serial still gets a second row, and the old row stays.
        const bool moved = std::any_of(d->rows.begin(), d->rows.end(), [&info](const auto& row) {
            const DeviceInfo known = row.first->deviceInfo();
            return known.interface() == info.interface() && known.name() == info.name()
                && known.serial() == info.serial();
        });
        if (moved) {
            log()->info("Device was found at a different location.");
            log()->info("Creating a new entry for now.");
        }
        fresh.push_back(info);
    }

    // Devices are created before the insertion is announced, because the broker may return null
    // for some and beginInsertRows needs the exact count. The shared pointers take ownership
    // straight away.
    std::vector<std::shared_ptr<Device>> created;
    for (const DeviceInfo& info : fresh) {
        if (Device* device = orv::devices::DeviceBroker::createDevice(info, false))
            created.emplace_back(device);
    }
    if (created.empty())
        return;

    // The last index is inclusive: with 2 rows present and 3 devices created, rows 2 to 4 are
    // announced. An empty batch has already returned, so the range cannot be inverted.
    const int first = rowCount();
    beginInsertRows(QModelIndex(), first, first + int(created.size()) - 1);
    for (auto& device : created)
        d->add_row(std::move(device));
    endInsertRows();
}

FirmwareUpdateCache& DeviceModel::firmware_update_cache()
{
    return d->cache;
}

int DeviceModel::rowCount(const QModelIndex& /*parent*/) const
{
    return int(d->rows.size());
}

QVariant DeviceModel::data(const QModelIndex& index, int role) const
{
    // Rejects indexes of other models and rows out of range before the row is used to index the
    // vector, which does no bounds check.
    if (index.model() != this || !hasIndex(index.row(), index.column(), index.parent()))
        return {};
    const auto& [device, updater] = d->rows[std::size_t(index.row())];
    switch (role) {
    case DeviceRole:
        return QVariant::fromValue(device.get());
    case OpenRole:
        return device->isOpen();
    case ErrorRole:
        return device->errorCode();
    case SerialRole:
        return d->serial(*device);
    case NameRole:
        return device->name();
    case RefNoRole:
        return device->descriptor(Device::DF_ReferenceNumber).toString();
    case InitializedRole:
        return feature_bool(*device, Device::DF_Calibration);
    case TemperatureRole: {
        bool ok = false;
        // A missing or non-numeric reading gives an invalid QVariant, so a delegate can tell it
        // from a real 0 degrees.
        const float temperature = device->descriptor(Device::DF_AmbientTemperature).toFloat(&ok);
        return ok ? QVariant(temperature) : QVariant();
    }
    case OccupiedRole:
        return QVariant::fromValue(occupied_value(device->descriptor(Device::DF_PlateDetection)));
    case UpdaterRole:
        return QVariant::fromValue(updater.get());
    case FirmwareRole: {
        const QString version = firmware_version_text(device->descriptor(Device::DF_FirmwareInfo));
        return version.isEmpty() ? QVariant() : QVariant(version);
    }
    case CorruptedFirmwareRole:
        return device->descriptor(Device::DF_FirmwareUpdate).toBool();
    case SimilarOpenDevicesRole:
        return d->similar_open_devices(*device);
    case DriverNameRole:
        return device->deviceInfo().driver();
    case PartsAlignedRole:
        return feature_bool(*device, Device::DF_PartsAligned);
    case ConnectionIconRole:
        return device->deviceInfo().interface() == DeviceInfo::Network ? QStringLiteral("wifi-high")
                                                                       : QStringLiteral("usb");
    default:
        return {};
    }
}

QHash<int, QByteArray> DeviceModel::roleNames() const
{
    // QML delegates bind to these strings, so renaming one breaks them without any compile error.
    return {
        {Qt::DisplayRole, "display"},
        {DeviceRole, "device"},
        {OpenRole, "open"},
        {ErrorRole, "error"},
        {SerialRole, "serial"},
        {NameRole, "name"},
        {RefNoRole, "refNo"},
        {InitializedRole, "initialized"},
        {TemperatureRole, "temperature"},
        {OccupiedRole, "occupied"},
        {UpdaterRole, "updater"},
        {FirmwareRole, "firmware"},
        {CorruptedFirmwareRole, "corruptedFirmware"},
        {SimilarOpenDevicesRole, "similarOpenDevices"},
        {DriverNameRole, "driverName"},
        {PartsAlignedRole, "partsAligned"},
        {ConnectionIconRole, "connectionIcon"},
    };
}

} // namespace orv::foundation::device
