#pragma once

#include <QMetaObject>

#include <vector>

namespace orv::foundation::util {

// Signal connections that belong together and end together: clear() and the
// destructor disconnect every one of them, in the order they were added. A
// connection that is already gone (sender or receiver destroyed, or
// disconnected elsewhere) is passed over.
class ConnectionBundle
{
public:
    ConnectionBundle() = default;
    ~ConnectionBundle();
    ConnectionBundle(const ConnectionBundle&) = delete;
    ConnectionBundle& operator=(const ConnectionBundle&) = delete;

    void add(QMetaObject::Connection&& connection);
    // Disconnects all held connections and empties the bundle, which can be
    // filled again.
    void clear();

private:
    std::vector<QMetaObject::Connection> m_connections;
};

} // namespace orv::foundation::util
