/*
 * Works out the family of each listed device and offers it as one extra role over the device list.
 * Nothing is cached: data() calls device_type() at each read, so a change of family only has to be
 * announced. For this, the devices present at construction and those inserted later get a
 * featuresChanged handler, which finds the device's row and emits dataChanged for TypeRole. A
 * CompatibleDeviceModel on top of this model answers that signal by searching for its first
 * compatible row again.
 */
#include "device/typeddevicemodel.h"

#include "data/protocol/deviceprotocoltype.h"
#include "devices/device.h"
#include "foundation/device/devicemodel.h"
#include "foundation/logging/logger.h"
#include "logcategories.h"

#include <QString>

namespace device {

namespace detail {

struct TypedDeviceModelPrivate
{
    TypedDeviceModel* q;

    orv::devices::Device* device_at(int row) const
    {
        return q->data(q->index(row, 0), TypedDeviceModel::device_role).value<orv::devices::Device*>();
    }

    // Source "device" role, without the proxy's own checks.
    orv::devices::Device* source_device(const QModelIndex& proxy_index) const
    {
        const QModelIndex source_index = q->mapToSource(proxy_index);
        if (!source_index.isValid() || !q->sourceModel())
            return nullptr;
        return q->sourceModel()->data(source_index, TypedDeviceModel::device_role).value<orv::devices::Device*>();
    }

    void watch_rows(int first, int last)
    {
        // Both ends are included; an empty model gives 0 to -1, and the loop does not run.
        for (int row = first; row <= last; ++row)
            watch_row(row);
    }

    void watch_row(int row)
    {
        orv::devices::Device* device = source_device(q->index(row, 0));
        if (!device) {
            orv::foundation::logging::detail::logger(log_c_app())
                ->error("There is no device in row {} the model", row);
            return;
        }
        // The connection ends with the device or with the model, whichever goes first, so the
        // handler never runs with a dangling pointer to either.
        QObject::connect(device, &orv::devices::Device::featuresChanged, q,
                         [this, device](orv::devices::Device::DeviceFeature feature) {
                             on_features_changed(device, feature);
                         });
    }

    // Only a newly offered parts alignment changes a device's family.
    void on_features_changed(orv::devices::Device* device, orv::devices::Device::DeviceFeature feature)
    {
        if (feature != orv::devices::Device::DF_PartsAligned || !device->hasFeature(feature))
            return;
        // The row is searched for at signal time, since rows shift: a device watched at row 2 is
        // at row 1 once row 0 has been removed.
        for (int row = 0; row < q->rowCount(); ++row) {
            if (source_device(q->index(row, 0)) == device) {
                const QModelIndex changed = q->index(row, 0);
                emit q->dataChanged(changed, changed, {TypedDeviceModel::TypeRole});
                return;
            }
        }
        // Removing a row does not disconnect its device, so a device that lives on after leaving
        // the list can end up here.
        orv::foundation::logging::detail::logger(log_c_app())->warn("Device was not found");
    }
};

} // namespace detail

TypedDeviceModel::TypedDeviceModel(orv::foundation::device::DeviceModel* source)
    : d(std::make_unique<detail::TypedDeviceModelPrivate>(detail::TypedDeviceModelPrivate{this}))
{
    setSourceModel(source);
    // Rows that the source already holds send no rowsInserted to the handler connected below, so
    // they are watched here.
    if (source)
        d->watch_rows(0, rowCount() - 1);
    connect(this, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex& parent, int first, int last) {
                // Devices are top-level rows; insertions below another row are ignored.
                if (!parent.isValid())
                    d->watch_rows(first, last);
            });
}

TypedDeviceModel::~TypedDeviceModel() = default;

std::optional<TypedDeviceModel::DeviceType> TypedDeviceModel::device_type(const orv::devices::Device& device)
{
    using orv::devices::Device;
    using ProtocolType = orv::foundation::data::common::v1::Type;
    const auto protocol_type = ::data::protocol::device_protocol_type(device);
    if (!protocol_type)
        return std::nullopt;
    // The cases without a family leave the switch and give none. Having no default label lets a
    // compiler that checks switches point out an enumerator added later.
    switch (*protocol_type) {
    case ProtocolType::Pimrose: return DeviceType::Pimrose;
    case ProtocolType::Kelvant: {
        // Either sign is enough: a device that holds a valid descriptor but does not offer the
        // feature at the moment still counts as KelvantAuto.
        const bool aligns_parts =
            device.hasFeature(Device::DF_PartsAligned) || device.descriptor(Device::DF_PartsAligned).isValid();
        return aligns_parts ? DeviceType::KelvantAuto : DeviceType::Kelvant;
    }
    case ProtocolType::Fendrix: return DeviceType::Fendrix;
    case ProtocolType::Brenlo:
    case ProtocolType::Sorvik:
    case ProtocolType::Undecided: break;
    }
    return std::nullopt;
}

QVariant TypedDeviceModel::data(const QModelIndex& index, int role) const
{
    orv::devices::Device* device = d->source_device(index);
    if (!device) {
        orv::foundation::logging::detail::logger(log_c_app())->warn("Backing device model returned a nullptr");
        return {};
    }
    if (role == TypeRole) {
        const auto type = device_type(*device);
        // A device without a known family gives an invalid QVariant, which readers such as
        // CompatibleDeviceModel test with isValid().
        return type ? QVariant::fromValue(*type) : QVariant();
    }
    return QIdentityProxyModel::data(index, role);
}

QHash<int, QByteArray> TypedDeviceModel::roleNames() const
{
    auto names = QIdentityProxyModel::roleNames();
    names.insert(TypeRole, "type");
    return names;
}

QModelIndex TypedDeviceModel::index(int row, int column, const QModelIndex& parent) const
{
    return QIdentityProxyModel::index(row, column, parent);
}

} // namespace device
