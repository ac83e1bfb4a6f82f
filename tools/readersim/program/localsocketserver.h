#pragma once

#include <QString>

#include <functional>
#include <memory>

class QLocalServer;
class QLocalSocket;

namespace orv::tools::readersim {

// A local server listening at the file `path`, reachable by this user only.
// An old socket file at the path is replaced; any other file is left alone.
// Each connection that arrives goes to `serve`; the socket is the server's
// child. The socket file goes when the server does. Null on failure, with the
// reason in `error`.
std::unique_ptr<QLocalServer> listenAtSocketPath(const QString& path, QString& error,
                                                 std::function<void(QLocalSocket*)> serve);

} // namespace orv::tools::readersim
