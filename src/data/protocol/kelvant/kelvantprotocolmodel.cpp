/*
 * Binds the shared protocol list code to this protocol type and forwards row changes to it,
 * keeping no state here.
 */
#include "data/protocol/kelvant/kelvantprotocolmodel.h"

#include "data/documentlistmodelimpl.h"
#include "data/protocol/protocollistmodelprivate.h"

template class data::DocumentListModel<data::protocol::ProtocolListModel, data::protocol::kelvant::KelvantProtocol,
                                       data::protocol::detail::ProtocolListPrivate>;

namespace data::protocol::kelvant {

KelvantProtocolModel::KelvantProtocolModel() = default;

KelvantProtocolModel::~KelvantProtocolModel() = default;

// The parent is ignored: rows go into one flat list, and the result is whatever insert_rows
// reports.
bool KelvantProtocolModel::insertRows(int row, int count, const QModelIndex& /*parent*/)
{
    return list_private().insert_rows(row, count);
}

bool KelvantProtocolModel::removeRows(int row, int count, const QModelIndex& parent)
{
    return ProtocolList<KelvantProtocol>::removeRows(row, count, parent);
}

} // namespace data::protocol::kelvant
