#pragma once

#include "data/documentlistmembers.h"
#include "foundation/data/storableqabstractlistmodel.h"

#include <QByteArray>
#include <QHash>

namespace data::protocol {

// The base of the protocol list of each device model: it fixes the roles
// through which every protocol list is read. The lists give rowCount() and
// data(). No meta-object of its own: the views see the concrete lists.
class ProtocolListModel : public orv::foundation::data::StorableQAbstractListModel
{
public:
    enum Role {
        IdRole = 257,           // "id": the protocol's QUuid
        ProtocolRole = 258,     // "protocol": the protocol object, as the list's protocol class
        LastModifiedRole = 259, // "last_modified": QDateTime
        NameRole = 260,         // "name": the name, or the translated untitled name
        StarredRole = 261,      // "starred"
        ErrorRole = 262,        // "error": a protocol that is not new has a configuration error
        TypeRole = 263,         // "type": the device model (CommonBase::Type)
    };

    using orv::foundation::data::StorableQAbstractListModel::StorableQAbstractListModel;
    ~ProtocolListModel() override;

    QHash<int, QByteArray> roleNames() const override;
};

} // namespace data::protocol

namespace data::protocol::detail {
template <typename Model, typename Protocol>
struct ProtocolListPrivate;
}

// The members of the protocol list `Model` over `Protocol`, written as the
// last thing in its class; the bodies are ORV_DEFINE_PROTOCOL_LIST_MEMBERS.
#define ORV_PROTOCOL_LIST_MEMBERS(Model, Protocol)                                                                     \
    using ListPrivate = data::protocol::detail::ProtocolListPrivate<Model, Protocol>;                                  \
                                                                                                                       \
public:                                                                                                                \
    /* New default protocols at `row` (0..row count); a negative count is refused. */                                  \
    Q_INVOKABLE bool insertRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;               \
    ORV_DOCUMENT_LIST_MEMBERS(Model)
