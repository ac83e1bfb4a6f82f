/*
 * Ties the generic protocol list to UndecidedProtocol and forwards row insertion and removal to
 * the shared list code.
 */
#include "data/protocol/undecided/undecidedprotocolmodel.h"

#include "data/documentlistmodelimpl.h"
#include "data/protocol/protocollistmodelprivate.h"

// This explicit instantiation emits the list's member code for this protocol type here.
template class data::DocumentListModel<data::protocol::ProtocolListModel, data::protocol::undecided::UndecidedProtocol,
                                       data::protocol::detail::ProtocolListPrivate>;

namespace data::protocol::undecided {

UndecidedProtocolModel::UndecidedProtocolModel() = default;

UndecidedProtocolModel::~UndecidedProtocolModel() = default;

bool UndecidedProtocolModel::insertRows(int row, int count, const QModelIndex& /*parent*/)
{
    return list_private().insert_rows(row, count);
}

bool UndecidedProtocolModel::removeRows(int row, int count, const QModelIndex& parent)
{
    // The qualified call picks the base version; an unqualified one would call this method again
    // without end.
    return ProtocolList<UndecidedProtocol>::removeRows(row, count, parent);
}

} // namespace data::protocol::undecided
