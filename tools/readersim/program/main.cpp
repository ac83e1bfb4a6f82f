// orv-reader-sim: one simulated Pimrose reader on 127.0.0.1, found by the
// application through its normal network discovery.
#include "tools/readersim/loopback/loopbackreader.h"
#include "tools/readersim/program/quitsignals.h"
#include "tools/readersim/program/simulatedreader.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>
#include <optional>

namespace {

using orv::tools::readersim::LoopbackReader;
using orv::tools::readersim::QuitSignals;
using orv::tools::readersim::SimulatedReader;

struct Options
{
    SimulatedReader::Identity identity;
    bool quiet = false;
};

void printError(const QString& text)
{
    QTextStream(stderr) << QCoreApplication::applicationName() << ": " << text << Qt::endl;
}

// The options, or none after an error has been printed.
std::optional<Options> parseOptions(const QCoreApplication& app)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Starts one simulated Pimrose reader on 127.0.0.1: it answers network discovery queries and "
        "serves the report protocol over TCP, with a fresh reader behind every connection."));
    parser.addHelpOption();
    const QCommandLineOption serial(QStringLiteral("serial"), QStringLiteral("The reader's serial number."),
                                    QStringLiteral("serial"), QStringLiteral("ORV12345"));
    const QCommandLineOption id(QStringLiteral("id"),
                                QStringLiteral("The node id of the discovery answer (default: from the serial)."),
                                QStringLiteral("id"));
    const QCommandLineOption port(QStringLiteral("discovery-port"),
                                  QStringLiteral("The UDP port that discovery queries arrive at."),
                                  QStringLiteral("port"),
                                  QString::number(LoopbackReader::DEFAULT_DISCOVERY_PORT));
    const QCommandLineOption quiet(QStringLiteral("quiet"),
                                   QStringLiteral("Print only the start line and errors."));
    parser.addOptions({serial, id, port, quiet});
    parser.process(app); // prints and exits with 1 on unknown options

    Options options;
    options.identity.serial = parser.value(serial).trimmed();
    options.identity.id = parser.value(id).trimmed();
    options.quiet = parser.isSet(quiet);
    bool ok = false;
    const uint portNumber = parser.value(port).toUInt(&ok);
    if (!ok || portNumber == 0 || portNumber > 65535) {
        printError(QStringLiteral("--discovery-port needs a number from 1 to 65535, not \"%1\"")
                       .arg(parser.value(port)));
        return std::nullopt;
    }
    options.identity.discoveryPort = static_cast<quint16>(portNumber);
    if (options.identity.serial.isEmpty()) {
        printError(QStringLiteral("--serial must not be empty"));
        return std::nullopt;
    }
    if (!parser.positionalArguments().isEmpty()) {
        printError(QStringLiteral("unexpected argument \"%1\"").arg(parser.positionalArguments().first()));
        return std::nullopt;
    }
    return options;
}

// What a person watching the simulator wants to see: hosts coming and going.
void reportSessions(SimulatedReader& reader)
{
    LoopbackReader& loopback = reader.loopback();
    QObject::connect(&loopback, &LoopbackReader::connectionOpened, &reader, [&loopback] {
        printError(QStringLiteral("host connected (%1 open)").arg(loopback.connectionCount()));
    });
    QObject::connect(&loopback, &LoopbackReader::connectionClosed, &reader, [&loopback] {
        printError(QStringLiteral("host disconnected (%1 open)").arg(loopback.connectionCount()));
    });
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("orv-reader-sim"));
    // Installed before the sockets exist, so an early request to quit still
    // ends the program cleanly.
    QuitSignals quitSignals;

    const std::optional<Options> options = parseOptions(app);
    if (!options)
        return 1;

    SimulatedReader reader(options->identity);
    if (!reader.start()) {
        printError(reader.errorString());
        return 1;
    }
    if (!options->quiet)
        reportSessions(reader);

    QObject::connect(&quitSignals, &QuitSignals::quitRequested, &app, [&reader, quiet = options->quiet](int) {
        reader.stop();
        if (!quiet)
            printError(QStringLiteral("stopped"));
        QCoreApplication::quit();
    });

    QTextStream(stdout) << "Simulated Pimrose reader " << options->identity.serial << " on 127.0.0.1:"
                        << reader.tcpPort() << Qt::endl;
    return app.exec();
}
