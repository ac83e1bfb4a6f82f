#pragma once

#include <QAbstractListModel>

#include <memory>

namespace orv::devices {
class Device;
}

namespace orv::foundation::device {

namespace detail {
class FirmwareUpdateStepModelPrivate;
}

// The steps of the firmware update running on one device, for the views: one
// row per step the driver reported (as DF_FirmwareUpdate transient values),
// with its name, whether it is done and the progress of the step under way.
class FirmwareUpdateStepModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Role {
        NameRole = Qt::UserRole + 1,
        DoneRole,
        CurrentProgressRole,
        MaxProgressRole,
    };

    // Listens to the device's transient values; the device outlives the model.
    explicit FirmwareUpdateStepModel(orv::devices::Device& device);
    ~FirmwareUpdateStepModel() override;

    // Removes every step, announced as one model reset.
    void reset();
    // Makes the last step read as done (progress 1 of 1); nothing without rows.
    void finish_last_step();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    friend class detail::FirmwareUpdateStepModelPrivate;
    std::unique_ptr<detail::FirmwareUpdateStepModelPrivate> d;
};

} // namespace orv::foundation::device
