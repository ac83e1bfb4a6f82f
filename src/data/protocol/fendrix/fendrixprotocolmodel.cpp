/*
 * Provides the compiled parts of the Fendrix protocol list, whose row changes are left to the
 * shared list code.
 */
#include "data/protocol/fendrix/fendrixprotocolmodel.h"

#include "data/documentlistmodelimpl.h"
#include "data/protocol/protocollistmodelprivate.h"

template class data::DocumentListModel<data::protocol::ProtocolListModel, data::protocol::fendrix::FendrixProtocol,
                                       data::protocol::detail::ProtocolListPrivate>;

namespace data::protocol::fendrix {

FendrixProtocolModel::FendrixProtocolModel() = default;

FendrixProtocolModel::~FendrixProtocolModel() = default;

bool FendrixProtocolModel::insertRows(int row, int count, const QModelIndex& /*parent*/)
{
    // The parent is ignored, so rows are always added to the one flat list.
    return list_private().insert_rows(row, count);
}

bool FendrixProtocolModel::removeRows(int row, int count, const QModelIndex& parent)
{
    // Only forwards; the override lets Q_INVOKABLE expose the call on this class.
    return ProtocolList<FendrixProtocol>::removeRows(row, count, parent);
}

} // namespace data::protocol::fendrix
