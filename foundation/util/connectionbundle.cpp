#include "foundation/util/connectionbundle.h"

#include <QObject>

#include <utility>

namespace orv::foundation::util {

ConnectionBundle::~ConnectionBundle()
{
    clear();
}

void ConnectionBundle::add(QMetaObject::Connection&& connection)
{
    m_connections.push_back(std::move(connection));
}

void ConnectionBundle::clear()
{
    // Emptied first, so a handle is never disconnected twice.
    auto connections = std::exchange(m_connections, {});
    for (const auto& connection : connections)
        QObject::disconnect(connection);
}

} // namespace orv::foundation::util
