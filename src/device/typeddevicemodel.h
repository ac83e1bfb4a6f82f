#pragma once

#include <QIdentityProxyModel>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

namespace orv::devices {
class Device;
}
namespace orv::foundation::device {
class DeviceModel;
}

namespace device {

namespace detail {
struct TypedDeviceModelPrivate;
}

// The device list with the reader family of every device ("type"), kept
// current when a 96-well absorbance reader starts aligning its plate itself.
// Every other role, the rows and their order are the source's.
class TypedDeviceModel : public QIdentityProxyModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    enum class DeviceType {
        Pimrose = 0,     // single-sample absorbance reader
        Kelvant = 1,     // 96-well absorbance reader, manual plate handling
        KelvantAuto = 2, // 96-well absorbance reader with automatic plate handling
        Fendrix = 3,     // 96-well fluorescence reader
    };
    Q_ENUM(DeviceType)

    enum Role {
        TypeRole = Qt::UserRole + 1001,
    };
    Q_ENUM(Role)

    // The device list's role holding the row's device.
    static constexpr int device_role = Qt::UserRole + 1;

    // Without a QObject parent: each owner holds its model by value.
    explicit TypedDeviceModel(orv::foundation::device::DeviceModel* source);
    ~TypedDeviceModel() override;

    // The family by the (case-sensitive) prefix of the device's driver
    // identifier; none for any other driver. A 96-well absorbance reader
    // handles its plate itself when it offers the parts-alignment feature or
    // holds a descriptor of it.
    static std::optional<DeviceType> device_type(const orv::devices::Device& device);

    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;

private:
    friend struct detail::TypedDeviceModelPrivate;
    std::unique_ptr<detail::TypedDeviceModelPrivate> d;
};

} // namespace device
