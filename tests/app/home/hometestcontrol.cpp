/*
 * Gives QML tests file access by URL, with a temporary folder that QTemporaryDir deletes along
 * with this object, and two ways to change how a simulated reader behaves. The file methods work
 * on the local path of the URL they get. The reader methods look the simulator up by serial number
 * on each call and return false after a warning if there is none.
 */
#include "hometestcontrol.h"

#include "simulatorcontrol.h"

#include "tools/readersim/readersimulator.h"
#include "tools/readersim/wire.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <chrono>
#include <vector>

namespace readersim = orv::tools::readersim;

HomeTestControl::HomeTestControl(orv::test::SimulatorControl& simulator, QObject* parent)
    : QObject(parent)
    , m_simulator(simulator)
{
}

QUrl HomeTestControl::folderUrl() const
{
    return QUrl::fromLocalFile(m_folder.path());
}

QUrl HomeTestControl::fileUrl(const QString& name) const
{
    return QUrl::fromLocalFile(QDir(m_folder.path()).filePath(name));
}

bool HomeTestControl::exists(const QUrl& url) const
{
    return QFileInfo(url.toLocalFile()).isFile();
}

QString HomeTestControl::text(const QUrl& url) const
{
    QFile file(url.toLocalFile());
    // A file that cannot be opened reads the same as an empty one.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

bool HomeTestControl::writeFile(const QUrl& url, const QString& text) const
{
    QFile file(url.toLocalFile());
    // Empty text writes 0 bytes, which counts as success; a failed write gives -1.
    return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) >= 0;
}

bool HomeTestControl::calibrationInitializes(const QString& serial)
{
    readersim::ReaderSimulator* simulator = m_simulator.simulator(serial);
    if (!simulator) {
        qWarning().noquote() << "homeTest: no reader with the serial number" << serial;
        return false;
    }
    simulator->setReplyScript(readersim::wire::AbsTrigger, [simulator](const readersim::Frame& request) {
        const bool calibration = request.u8(6) != 0;
        if (!calibration)
            return std::vector<readersim::Frame>{};
        // The simulator's own state changes before the reply is built, so that its status and the
        // reply agree.
        auto status = simulator->status();
        status.initialized = true;
        simulator->setStatus(status);
        // The status reply as the reader sends it.
        readersim::Frame reply(readersim::wire::Status);
        // The 32-bit uptime at offset 5 fills bytes 5 to 8, so the next flag goes to byte 9.
        reply.setU8(2, 1);
        reply.setU8(3, status.occupied);
        reply.setU8(4, status.error);
        reply.setU32(5, status.uptime);
        reply.setU8(9, status.measuring ? 1 : 0);
        reply.setU8(10, status.bootCompleted ? 1 : 0);
        return std::vector<readersim::Frame>{reply};
    });
    return true;
}

bool HomeTestControl::setDataDelay(const QString& serial, int milliseconds)
{
    readersim::ReaderSimulator* simulator = m_simulator.simulator(serial);
    if (!simulator) {
        qWarning().noquote() << "homeTest: no reader with the serial number" << serial;
        return false;
    }
    simulator->setDataDelay(std::chrono::milliseconds(milliseconds));
    return true;
}
