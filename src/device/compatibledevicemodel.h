#pragma once

#include "device/typeddevicemodel.h"

#include <QIdentityProxyModel>

#include <functional>
#include <memory>

namespace readout {
class JobManager;
}

namespace device {

namespace detail {
struct CompatibleDeviceModelPrivate;
}

// The device list with whether each device suits its owner's current protocol
// ("compatible") and whether it runs a readout ("busy"), and the first
// suitable row, which the run button selects. Its source is a typed device
// model or a proxy over one.
class CompatibleDeviceModel : public QIdentityProxyModel
{
    Q_OBJECT
    Q_PROPERTY(int firstCompatibleRowIndex READ first_compatible_row_index NOTIFY
                   first_compatible_row_index_changed FINAL)

public:
    enum Role {
        CompatibleRole = Qt::UserRole + 101,
        BusyRole = Qt::UserRole + 102,
    };
    Q_ENUM(Role)

    using CompatibilityFunction = std::function<bool(const orv::devices::Device*, TypedDeviceModel::DeviceType)>;

    CompatibleDeviceModel(QAbstractItemModel* source, std::shared_ptr<readout::JobManager> job_manager,
                          QObject* parent = nullptr);
    ~CompatibleDeviceModel() override;

    void set_compatibility_function(CompatibilityFunction&& function);
    // -1 when no row is compatible.
    int first_compatible_row_index() const;

    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;

signals:
    void first_compatible_row_index_changed(int idx);

private:
    friend struct detail::CompatibleDeviceModelPrivate;
    std::unique_ptr<detail::CompatibleDeviceModelPrivate> d;
};

} // namespace device
