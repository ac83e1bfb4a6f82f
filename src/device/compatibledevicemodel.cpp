/*
 * Adds two computed roles to a device list, compatibility and a running job, and keeps the number
 * of the first compatible row. Both roles are worked out from the row's device at each read; only
 * the row number is stored. Resets, inserted or removed rows, data changes of the source and a new
 * compatibility function on a filled list queue a pass over the rows through the event loop, which
 * stores and signals the row if it differs. Until that pass runs, first_compatible_row_index()
 * gives the previous answer.
 */
#include "device/compatibledevicemodel.h"

#include "devices/device.h"
#include "foundation/logging/logger.h"
#include "logcategories.h"
#include "readout/jobmanager.h"

#include <QMetaObject>

namespace device {

namespace detail {

struct CompatibleDeviceModelPrivate
{
    CompatibleDeviceModel* q;
    std::shared_ptr<readout::JobManager> job_manager;
    int first_compatible_row = -1;
    CompatibleDeviceModel::CompatibilityFunction compatibility;

    // Asks the source model directly, because data() calls this first and going through q->data()
    // would recurse. Null for an index that maps to no source row and for a row whose role holds
    // no device.
    orv::devices::Device* source_device(const QModelIndex& proxy_index) const
    {
        const QModelIndex source_index = q->mapToSource(proxy_index);
        if (!source_index.isValid() || !q->sourceModel())
            return nullptr;
        return q->sourceModel()->data(source_index, TypedDeviceModel::device_role).value<orv::devices::Device*>();
    }

    bool is_compatible(const QModelIndex& index, const orv::devices::Device* device) const
    {
        // Without a function no row counts as compatible, so the first compatible row stays -1.
        if (!compatibility)
            return false;
        // The base class's data() skips the second device lookup that q->data() would make. A row
        // without a type is put to the function as Pimrose.
        const QVariant type = q->QIdentityProxyModel::data(index, TypedDeviceModel::TypeRole);
        return compatibility(device, type.isValid() ? type.value<TypedDeviceModel::DeviceType>()
                                                    : TypedDeviceModel::DeviceType::Pimrose);
    }

    // Several triggers before the event loop runs give several updates; each
    // finds the same answer, so only the first one signals.
    void queue_first_compatible_update()
    {
        // With q as the context object, a pass still queued when the model is destroyed is dropped
        // with it.
        QMetaObject::invokeMethod(q, [this] { update_first_compatible_row(); }, Qt::QueuedConnection);
    }

    void update_first_compatible_row()
    {
        int result = -1;
        for (int row = 0; row < q->rowCount(); ++row) {
            if (q->data(q->index(row, 0), CompatibleDeviceModel::CompatibleRole).toBool()) {
                result = row;
                break;
            }
        }
        // With compatible rows 2 and 4 the result is 2; if row 4 stops being compatible it is
        // still 2, and nothing is signalled.
        if (result == first_compatible_row)
            return;
        // Stored before the signals, so a handler that reads the row back gets the new one.
        first_compatible_row = result;
        announce_all_rows(CompatibleDeviceModel::CompatibleRole);
        emit q->first_compatible_row_index_changed(result);
    }

    void announce_all_rows(int role)
    {
        // With no rows the last index would be row -1, which is invalid.
        if (q->rowCount() == 0)
            return;
        emit q->dataChanged(q->index(0, 0), q->index(q->rowCount() - 1, 0), {role});
    }

    void connect_triggers(QAbstractItemModel* source)
    {
        const auto queue = [this] { queue_first_compatible_update(); };
        QObject::connect(q, &QAbstractItemModel::modelReset, q, queue);
        QObject::connect(q, &QAbstractItemModel::rowsInserted, q, queue);
        QObject::connect(q, &QAbstractItemModel::rowsRemoved, q, queue);
        // Listens to the source and not to q, whose own dataChanged comes from announce_all_rows()
        // and would queue a further pass.
        if (source)
            QObject::connect(source, &QAbstractItemModel::dataChanged, q, queue);
        if (job_manager)
            QObject::connect(job_manager.get(), &readout::JobManager::has_job_changed, q,
                             [this] { announce_all_rows(CompatibleDeviceModel::BusyRole); });
    }
};

} // namespace detail

CompatibleDeviceModel::CompatibleDeviceModel(QAbstractItemModel* source,
                                             std::shared_ptr<readout::JobManager> job_manager, QObject* parent)
    : QIdentityProxyModel(parent)
    , d(std::make_unique<detail::CompatibleDeviceModelPrivate>(
          detail::CompatibleDeviceModelPrivate{this, std::move(job_manager), -1, {}}))
{
    // The reset that this causes is not heard, as the triggers are connected afterwards. Nothing
    // is lost: there is no compatibility function yet, so -1 is the right answer.
    setSourceModel(source);
    d->connect_triggers(source);
}

CompatibleDeviceModel::~CompatibleDeviceModel() = default;

void CompatibleDeviceModel::set_compatibility_function(CompatibilityFunction&& function)
{
    d->compatibility = std::move(function);
    // An empty list needs no pass now; rows inserted later queue one.
    if (rowCount() == 0)
        return;
    emit dataChanged(index(0, 0), index(rowCount() - 1, std::max(0, columnCount() - 1)), {CompatibleRole});
    d->queue_first_compatible_update();
}

int CompatibleDeviceModel::first_compatible_row_index() const
{
    return d->first_compatible_row;
}

QVariant CompatibleDeviceModel::data(const QModelIndex& index, int role) const
{
    orv::devices::Device* device = d->source_device(index);
    if (!device) {
        orv::foundation::logging::detail::logger(log_c_app())->warn("Backing device model returned a nullptr");
        return {};
    }
    switch (role) {
    case BusyRole: return d->job_manager && d->job_manager->has_job(*device);
    case CompatibleRole: return d->is_compatible(index, device);
    // The two roles above have numbers of their own, so the device and type roles of the source
    // pass through here unchanged.
    default: return QIdentityProxyModel::data(index, role);
    }
}

QHash<int, QByteArray> CompatibleDeviceModel::roleNames() const
{
    auto names = QIdentityProxyModel::roleNames();
    names.insert(CompatibleRole, "compatible");
    names.insert(BusyRole, "busy");
    return names;
}

QModelIndex CompatibleDeviceModel::index(int row, int column, const QModelIndex& parent) const
{
    return QIdentityProxyModel::index(row, column, parent);
}

} // namespace device
