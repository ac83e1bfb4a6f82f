#include "foundation/device/firmwareupdatestepmodel.h"

#include "devices/device.h"
#include "devices/valuerecords.h"

#include <optional>

namespace orv::foundation::device {

using orv::devices::Device;
using orv::devices::FirmwareUpdate_transient;

namespace detail {

class FirmwareUpdateStepModelPrivate
{
public:
    explicit FirmwareUpdateStepModelPrivate(FirmwareUpdateStepModel* owner) : q(owner) {}

    void take_transient(Device::DeviceFeature feature, const QVariant& value);
    void announce_row(int row) { q->dataChanged(q->index(row), q->index(row)); }

    FirmwareUpdateStepModel* q;
    QStringList names;
    // The progress of the last step; dropped whenever a new step begins.
    std::optional<FirmwareUpdate_transient::Progress> progress;
};

void FirmwareUpdateStepModelPrivate::take_transient(Device::DeviceFeature feature, const QVariant& value)
{
    if (feature != Device::DF_FirmwareUpdate || !value.canConvert<FirmwareUpdate_transient>())
        return;
    const auto transient = value.value<FirmwareUpdate_transient>();

    const QString name = transient.stepName();
    if (names.isEmpty() || names.last() != name) {
        const int row = int(names.size());
        q->beginInsertRows(QModelIndex(), row, row);
        names.append(name);
        progress.reset();
        q->endInsertRows();
        // The step before the new one now reads as done.
        if (row > 0)
            announce_row(row - 1);
    }
    if (const auto reported = transient.progress()) {
        progress = reported;
        announce_row(int(names.size()) - 1);
    }
}

} // namespace detail

FirmwareUpdateStepModel::FirmwareUpdateStepModel(Device& device)
    : d(std::make_unique<detail::FirmwareUpdateStepModelPrivate>(this))
{
    connect(&device, &Device::transientValue, this,
            [this](Device::DeviceFeature feature, const QVariant& value) { d->take_transient(feature, value); });
}

FirmwareUpdateStepModel::~FirmwareUpdateStepModel() = default;

void FirmwareUpdateStepModel::reset()
{
    beginResetModel();
    d->names.clear();
    d->progress.reset();
    endResetModel();
}

void FirmwareUpdateStepModel::finish_last_step()
{
    if (d->names.isEmpty())
        return;
    d->progress = FirmwareUpdate_transient::Progress{1, 1};
    d->announce_row(int(d->names.size()) - 1);
}

int FirmwareUpdateStepModel::rowCount(const QModelIndex& /*parent*/) const
{
    return int(d->names.size());
}

QVariant FirmwareUpdateStepModel::data(const QModelIndex& index, int role) const
{
    if (index.model() != this || !hasIndex(index.row(), index.column(), index.parent()))
        return {};
    const bool last = index.row() == d->names.size() - 1;
    switch (role) {
    case NameRole:
        return d->names.at(index.row());
    case DoneRole:
        return !last || (d->progress && d->progress->current == d->progress->maximum);
    case CurrentProgressRole:
        return d->progress ? QVariant::fromValue(d->progress->current) : QVariant();
    case MaxProgressRole:
        return d->progress ? QVariant::fromValue(d->progress->maximum) : QVariant(-1);
    default:
        return {};
    }
}

QHash<int, QByteArray> FirmwareUpdateStepModel::roleNames() const
{
    return {{NameRole, "name"},
            {DoneRole, "done"},
            {CurrentProgressRole, "currentProgress"},
            {MaxProgressRole, "maxProgress"}};
}

} // namespace orv::foundation::device
