#include "data/protocol/pimrose/pimroseprotocolmodel.h"

#include "data/documentlistmodelimpl.h"
#include "data/protocol/protocollistmodelprivate.h"

template class data::DocumentListModel<data::protocol::ProtocolListModel, data::protocol::pimrose::PimroseProtocol,
                                       data::protocol::detail::ProtocolListPrivate>;

namespace data::protocol::pimrose {

PimroseProtocolModel::PimroseProtocolModel() = default;

PimroseProtocolModel::~PimroseProtocolModel() = default;

bool PimroseProtocolModel::insertRows(int row, int count, const QModelIndex& /*parent*/)
{
    return list_private().insert_rows(row, count);
}

bool PimroseProtocolModel::removeRows(int row, int count, const QModelIndex& parent)
{
    return ProtocolList<PimroseProtocol>::removeRows(row, count, parent);
}

} // namespace data::protocol::pimrose
