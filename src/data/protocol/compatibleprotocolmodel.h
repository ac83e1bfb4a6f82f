#pragma once

#include <QIdentityProxyModel>
#include <QModelIndex>
#include <QVariant>

#include <memory>

namespace orv::devices {
class Device;
}
namespace orv::foundation::data {
class DataManagerRegistry;
}

namespace data::protocol {

namespace detail {
struct CompatibleProtocolModelPrivate;
}

// The stored protocols of the current device's model, taken from the list of
// the registry's manager for that model. Its "error" role also tells whether
// a protocol cannot run on the device. Without a device, or with one of no
// known model, the last list stays.
class CompatibleProtocolModel : public QIdentityProxyModel
{
    Q_OBJECT

public:
    explicit CompatibleProtocolModel(std::shared_ptr<orv::foundation::data::DataManagerRegistry> registry,
                                     QObject* parent = nullptr);
    ~CompatibleProtocolModel() override;

    // Keeps the device (also an empty one), shows the protocols of its model
    // and announces the "error" role of every row again.
    void set_device(std::shared_ptr<orv::devices::Device> device);
    // Announces the "error" role of every row, for a device whose offer changed.
    void check_compatibility();

    // A row without a Pimrose, Kelvant or Fendrix protocol is logged and has
    // no value for any role.
    QVariant data(const QModelIndex& index, int role) const override;

private:
    std::unique_ptr<detail::CompatibleProtocolModelPrivate> d;
};

} // namespace data::protocol
