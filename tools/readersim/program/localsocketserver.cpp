/*
 * Opens a user-only local server at a file path, clearing away an old socket there but refusing to
 * touch anything else, and passes each connection to a callback.
 */
#include "tools/readersim/program/localsocketserver.h"

#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>

#include <sys/stat.h>

namespace orv::tools::readersim {

namespace detail_localsocketserver {

bool isSocketFile(const QString& path)
{
    // lstat() does not follow links, so a link to a socket is not taken for one.
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISSOCK(info.st_mode);
}

} // namespace detail_localsocketserver

std::unique_ptr<QLocalServer> listenAtSocketPath(const QString& path, QString& error,
                                                 std::function<void(QLocalSocket*)> serve)
{
    // Links need their own test, because exists() follows them and reports false for a dangling
    // one.
    if (QFileInfo(path).isSymLink() || (QFileInfo::exists(path) && !detail_localsocketserver::isSocketFile(path))) {
        error = QStringLiteral("%1 exists and is not a socket").arg(path);
        return nullptr;
    }
    // A socket left behind by an earlier run that did not end cleanly.
    QLocalServer::removeServer(path);
    auto server = std::make_unique<QLocalServer>();
    // Has to be set before listen() to take effect.
    server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server->listen(path)) {
        error = QStringLiteral("cannot listen at %1: %2").arg(path, server->errorString());
        return nullptr;
    }
    QLocalServer* listening = server.get();
    QObject::connect(listening, &QLocalServer::newConnection, listening, [listening, serve = std::move(serve)] {
        // One signal can stand for several waiting connections, so the queue is drained.
        while (QLocalSocket* socket = listening->nextPendingConnection())
            serve(socket);
    });
    return server;
}

} // namespace orv::tools::readersim
