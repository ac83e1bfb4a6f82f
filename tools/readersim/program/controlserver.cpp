/*
 * Turns text lines from local-socket clients into calls on the current ReaderSimulator and sends
 * the results back as text. listen() hands each accepted socket to serve(), which passes complete
 * lines to execute(). Cuvette, queue and status live in the simulator, so clients connected at the
 * same time act on the same reader. send() is the matching client and recognises the end of an
 * answer by its empty line, so serve() and send() have to change together.
 */
#include "tools/readersim/program/controlserver.h"

#include "tools/readersim/datafield.h"
#include "tools/readersim/program/localsocketserver.h"
#include "tools/readersim/program/simulatedreader.h"
#include "tools/readersim/readersimulator.h"

#include <QLocalServer>
#include <QLocalSocket>

#include <cmath>
#include <optional>
#include <vector>

namespace orv::tools::readersim {

namespace detail_controlserver {

// How long the client waits for the server to connect and to answer.
constexpr int CLIENT_TIMEOUT_MS = 5000;

QString yesNo(bool value)
{
    return value ? QStringLiteral("yes") : QStringLiteral("no");
}

// isErrorAnswer() looks for this prefix, so an answer that reports success must not begin with
// "error".
QStringList refused(const QString& text)
{
    return {QStringLiteral("error: %1").arg(text)};
}

// One measurement's readings per optical density: a transient and a final one.
std::optional<std::vector<std::vector<PmrReading>>> readingSets(const QStringList& values)
{
    // The sets are returned once all values have passed, so one bad value discards the whole
    // command: "queue 0.5 abc" queues nothing, while "queue 0.5 1.2" gives two sets of two
    // readings.
    std::vector<std::vector<PmrReading>> sets;
    for (const QString& value : values) {
        bool ok = false;
        const double od = value.toDouble(&ok);
        if (!ok || !std::isfinite(od) || od < 0.0 || od > 10.0)
            return std::nullopt;
        sets.push_back({ReaderSimulator::readingOfOd(od, false), ReaderSimulator::readingOfOd(od, true)});
    }
    return sets;
}

QStringList stateLines(ReaderSimulator& simulator)
{
    const StatusValues status = simulator.status();
    return {
        QStringLiteral("program: %1")
            .arg(simulator.mode() == ReaderMode::Firmware ? QStringLiteral("firmware") : QStringLiteral("bootloader")),
        QStringLiteral("boots: %1").arg(simulator.boots()),
        QStringLiteral("firmware version: %1").arg(simulator.info().versions.sys),
        QStringLiteral("cuvette: %1").arg(simulator.cuvetteInserted() ? QStringLiteral("inserted")
                                                                       : QStringLiteral("empty")),
        QStringLiteral("auto mode: %1").arg(yesNo(simulator.autoMode())),
        QStringLiteral("calibrated: %1").arg(yesNo(status.initialized)),
        QStringLiteral("status error: %1").arg(status.error),
        QStringLiteral("queued measurements: %1").arg(simulator.queuedPmrReadingSets()),
    };
}

} // namespace detail_controlserver

ControlServer::ControlServer(SimulatedReader& reader, QObject* parent)
    : QObject(parent)
    , m_reader(reader)
{
}

ControlServer::~ControlServer() = default;

bool ControlServer::listen(const QString& path)
{
    // The callback captures this, which is sound because m_server belongs to this object and goes
    // with it.
    m_server = listenAtSocketPath(path, m_error, [this](QLocalSocket* socket) { serve(socket); });
    return m_server != nullptr;
}

QString ControlServer::errorString() const
{
    return m_error;
}

QString ControlServer::path() const
{
    // Empty until listen() has succeeded.
    return m_server ? m_server->fullServerName() : QString();
}

void ControlServer::serve(QLocalSocket* socket)
{
    // Frees each socket when its client leaves; otherwise they would pile up as children of the
    // server until it is destroyed.
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QLocalSocket::readyRead, socket, [this, socket] {
        // One readyRead can bring several commands or part of one. Complete lines are answered in
        // order, and an unfinished line stays in the socket's buffer until the rest arrives.
        while (socket->canReadLine()) {
            const QString line = QString::fromUtf8(socket->readLine()).trimmed();
            for (const QString& answer : execute(line))
                socket->write(answer.toUtf8() + '\n');
            // Closes the answer for send(). An empty line inside an answer would end it early on
            // the client's side.
            socket->write("\n");
        }
        // A line without its end that is already longer than any command.
        if (socket->bytesAvailable() > 4096) {
            // This text carries its closing empty line as well, so the client gets a complete
            // answer. disconnectFromServer() lets pending output drain before it closes.
            socket->write("error: command line too long\n\n");
            socket->disconnectFromServer();
        }
    });
}

// Shown for "help" and after an unknown command. A branch added to execute() needs its line here.
QStringList ControlServer::usage()
{
    return {
        QStringLiteral("insert               put a cuvette into the slot"),
        QStringLiteral("remove               take the cuvette out"),
        QStringLiteral("queue OD [OD...]     queue the next measurements' readings, one optical density each"),
        QStringLiteral("error CODE           raise status error CODE (1 to 255)"),
        QStringLiteral("clear-error          clear the status error"),
        QStringLiteral("lose-calibration     the reader reports itself not calibrated"),
        QStringLiteral("state                show the reader's state"),
        QStringLiteral("help                 list the commands"),
    };
}

QStringList ControlServer::execute(const QString& line)
{
    namespace detail = detail_controlserver;
    const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // Looked up anew for each command instead of being stored, and null while no reader is
    // running. "help" is answered before that check because it needs no reader.
    ReaderSimulator* simulator = m_reader.currentSimulator();
    const QString command = words.value(0);
    const QStringList arguments = words.mid(1);
    // Each branch also checks the number of arguments. A known word with the wrong number, such as
    // "insert now" or a bare "error", falls through to the unknown-command answer with the usage
    // text.
    if (command == QLatin1String("help") && arguments.isEmpty())
        return usage();
    if (!simulator)
        return detail::refused(QStringLiteral("no reader is running"));

    // The commands below change one field of this copy and write the whole back, so raising an
    // error leaves the calibration flag as it was read.
    StatusValues status = simulator->status();
    if (command == QLatin1String("insert") && arguments.isEmpty()) {
        if (simulator->cuvetteInserted())
            return detail::refused(QStringLiteral("a cuvette is already in the slot"));
        simulator->insertCuvette();
        return {QStringLiteral("ok: cuvette inserted")};
    }
    if (command == QLatin1String("remove") && arguments.isEmpty()) {
        if (!simulator->cuvetteInserted())
            return detail::refused(QStringLiteral("the slot is empty"));
        simulator->removeCuvette();
        return {QStringLiteral("ok: cuvette removed")};
    }
    if (command == QLatin1String("queue") && !arguments.isEmpty()) {
        const auto sets = detail::readingSets(arguments);
        if (!sets)
            return detail::refused(QStringLiteral("queue takes optical densities from 0 to 10"));
        for (const auto& set : *sets)
            simulator->queuePmrReadings(set);
        // The number comes from the simulator's queue and not from the arguments, so it includes
        // sets that were already waiting.
        return {QStringLiteral("ok: %1 measurements queued").arg(simulator->queuedPmrReadingSets())};
    }
    if (command == QLatin1String("error") && arguments.size() == 1) {
        bool ok = false;
        const uint code = arguments.first().toUInt(&ok);
        // Checked before the narrowing cast: 256 would become 0, which is the value that clears
        // the error.
        if (!ok || code == 0 || code > 255)
            return detail::refused(QStringLiteral("error takes a code from 1 to 255"));
        status.error = static_cast<std::uint8_t>(code);
        simulator->setStatus(status);
        return {QStringLiteral("ok: status error %1").arg(code)};
    }
    if (command == QLatin1String("clear-error") && arguments.isEmpty()) {
        status.error = 0;
        simulator->setStatus(status);
        return {QStringLiteral("ok: status error cleared")};
    }
    if (command == QLatin1String("lose-calibration") && arguments.isEmpty()) {
        // No command here sets this flag back to true.
        status.initialized = false;
        simulator->setStatus(status);
        return {QStringLiteral("ok: calibration lost")};
    }
    if (command == QLatin1String("state") && arguments.isEmpty())
        return detail::stateLines(*simulator);

    // The error line has to come first, since isErrorAnswer() looks no further than the first
    // line.
    QStringList answer = detail::refused(QStringLiteral("unknown command \"%1\"").arg(line));
    answer.append(QStringLiteral("usage:"));
    answer.append(usage());
    return answer;
}

// Blocks on the socket's waitFor functions, so it works without a running event loop.
QStringList ControlServer::send(const QString& path, const QString& command)
{
    namespace detail = detail_controlserver;
    QLocalSocket socket;
    socket.connectToServer(path);
    if (!socket.waitForConnected(detail::CLIENT_TIMEOUT_MS))
        return detail::refused(QStringLiteral("no simulated reader at %1: %2").arg(path, socket.errorString()));
    socket.write(command.toUtf8() + '\n');
    QStringList answer;
    while (true) {
        while (socket.canReadLine()) {
            // Takes off just the newline. What is empty after that is the end of the answer.
            const QString line = QString::fromUtf8(socket.readLine()).chopped(1);
            if (line.isEmpty())
                return answer;
            answer.append(line);
        }
        // The timeout starts again with each wait, so it limits the silence between pieces and not
        // the length of the whole exchange.
        if (!socket.waitForReadyRead(detail::CLIENT_TIMEOUT_MS)) {
            answer.append(QStringLiteral("error: the simulated reader did not answer: %1").arg(socket.errorString()));
            return answer;
        }
    }
}

bool isErrorAnswer(const QStringList& answer)
{
    // An answer without any lines counts as refused, which also keeps first() from being called on
    // an empty list.
    return answer.isEmpty() || answer.first().startsWith(QLatin1String("error"));
}

} // namespace orv::tools::readersim
