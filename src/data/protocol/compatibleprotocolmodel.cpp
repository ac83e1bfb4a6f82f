#include "data/protocol/compatibleprotocolmodel.h"

#include "data/documentdatamanagers.h"
#include "data/protocol/deviceprotocoltype.h"
#include "data/protocol/protocolerror.h"
#include "data/protocol/protocollistmodel.h"
#include "data/protocol/protocoltextmatch.h"
#include "devices/device.h"
#include "foundation/data/datamanagerregistry.h"
#include "foundation/logging/logger.h"
#include "logcategories.h"

#include <QAbstractItemModel>
#include <QList>

#include <utility>

namespace data::protocol {

namespace detail {

struct CompatibleProtocolModelPrivate
{
    // The list model of the registry's first manager of type Manager, or
    // none when no such manager is registered.
    template <typename Manager>
    QAbstractItemModel* list_of() const
    {
        const auto manager = orv::foundation::data::find_data_manager<Manager>(*registry);
        return manager ? manager->model() : nullptr;
    }

    QAbstractItemModel* list_for(orv::foundation::data::common::v1::Type type) const
    {
        using Type = orv::foundation::data::common::v1::Type;
        switch (type) {
        case Type::Pimrose: return list_of<data::PimroseProtocolDataManager>();
        case Type::Kelvant: return list_of<data::KelvantProtocolDataManager>();
        case Type::Fendrix: return list_of<data::FendrixProtocolDataManager>();
        case Type::Brenlo:
        case Type::Sorvik:
        case Type::Undecided: break;
        }
        return nullptr;
    }

    std::shared_ptr<orv::foundation::data::DataManagerRegistry> registry;
    std::shared_ptr<orv::devices::Device> device;
};

} // namespace detail

CompatibleProtocolModel::CompatibleProtocolModel(std::shared_ptr<orv::foundation::data::DataManagerRegistry> registry,
                                                 QObject* parent)
    : QIdentityProxyModel(parent), d(std::make_unique<detail::CompatibleProtocolModelPrivate>())
{
    d->registry = std::move(registry);
}

CompatibleProtocolModel::~CompatibleProtocolModel() = default;

void CompatibleProtocolModel::set_device(std::shared_ptr<orv::devices::Device> device)
{
    d->device = std::move(device);
    if (d->device) {
        if (const auto type = device_protocol_type(*d->device)) {
            QAbstractItemModel* list = d->list_for(*type);
            if (list != sourceModel())
                setSourceModel(list);
        }
    }
    check_compatibility();
}

void CompatibleProtocolModel::check_compatibility()
{
    const int rows = rowCount();
    if (rows > 0)
        emit dataChanged(index(0, 0), index(rows - 1, 0), {ProtocolListModel::ErrorRole});
}

QVariant CompatibleProtocolModel::data(const QModelIndex& index, int role) const
{
    const QModelIndex source_index = mapToSource(index);
    const QAbstractItemModel* source = sourceModel();
    BaseProtocol* protocol =
        source ? protocol_in_list_value(source->data(source_index, ProtocolListModel::ProtocolRole)) : nullptr;
    if (!protocol) {
        orv::foundation::logging::detail::logger(log_c_app())->warn("Backing protocol model returned a nullptr");
        return {};
    }
    if (role != ProtocolListModel::ErrorRole)
        return source->data(source_index, role);
    // Unlike the list itself, a new protocol is checked too: it is about to run.
    return !detect_protocol_errors(*protocol).isEmpty()
        || !detect_protocol_device_errors(*protocol, d->device).isEmpty();
}

} // namespace data::protocol
