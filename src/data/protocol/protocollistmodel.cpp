/*
 * Maps the role numbers to the names that delegates use; a role added to the enum stays out of
 * reach of QML until it has an entry here.
 */
#include "data/protocol/protocollistmodel.h"

namespace data::protocol {

ProtocolListModel::~ProtocolListModel() = default;

QHash<int, QByteArray> ProtocolListModel::roleNames() const
{
    return {
        {IdRole, QByteArrayLiteral("id")},
        {ProtocolRole, QByteArrayLiteral("protocol")},
        {LastModifiedRole, QByteArrayLiteral("last_modified")},
        {NameRole, QByteArrayLiteral("name")},
        {StarredRole, QByteArrayLiteral("starred")},
        {ErrorRole, QByteArrayLiteral("error")},
        {TypeRole, QByteArrayLiteral("type")},
    };
}

} // namespace data::protocol
