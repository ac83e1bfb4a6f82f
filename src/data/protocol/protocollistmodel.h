#pragma once

#include "data/documentlistmodel.h"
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

namespace data::protocol {

namespace detail {
template <typename Model, typename Protocol>
struct ProtocolListPrivate;
}

// The protocol list over `Protocol`: the shape every device model's list
// shares, under that list's own Q_OBJECT class.
template <typename Protocol>
using ProtocolList = DocumentListModel<ProtocolListModel, Protocol, detail::ProtocolListPrivate>;

} // namespace data::protocol
