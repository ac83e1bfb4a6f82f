// orv-reader-sim: one simulated Pimrose reader on 127.0.0.1, found by the
// application through its normal network discovery, or on a virtual USB bus
// that the driver reaches through ORV_VIRTUAL_HID_SOCKET. A control socket
// lets a person drive it; the same program sends the commands, and writes
// firmware update packages that the simulated reader takes.
#include "tools/readersim/loopback/loopbackreader.h"
#include "tools/readersim/program/controlserver.h"
#include "tools/readersim/program/virtualusbbus.h"
#include "tools/readersim/program/quitsignals.h"
#include "tools/readersim/program/simulatedreader.h"
#include "tools/readersim/package/firmwarepackage.h"
#include "tools/readersim/readersimulator.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>

namespace {

using orv::tools::readersim::ControlServer;
using orv::tools::readersim::LoopbackReader;
using orv::tools::readersim::VirtualUsbBus;
using orv::tools::readersim::QuitSignals;
using orv::tools::readersim::SimulatedReader;

// main() picks what to do from the paths that are not empty: sendPath makes it a client,
// packagePath writes a package, usbPath serves the virtual bus, and with none of them the reader
// goes on the network. parseOptions() returns early for the first two and leaves the remaining
// members at their defaults.
struct Options
{
    SimulatedReader::Identity identity;
    bool quiet = false;
    QString controlPath;
    QString usbPath;
    bool bootloaderIds = false;
    // The client: a command for the control socket at sendPath.
    QString sendPath;
    QString command;
    // --write-firmware-package: the file and the version its image names.
    QString packagePath;
    std::uint32_t packageVersion = 0;
};

void printError(const QString& text)
{
    // Session and bus messages go through here too, although they are not errors. That keeps
    // standard output for the start line, a command's answer or the package line, which a script
    // can then read undisturbed.
    QTextStream(stderr) << QCoreApplication::applicationName() << ": " << text << Qt::endl;
}

// A firmware version as the reader reports it: a whole number that fits in
// 32 bits, written in decimal digits only.
std::optional<std::uint32_t> parseFirmwareVersion(const QString& text)
{
    // The largest 32-bit value has ten digits, so the length limit keeps the conversion below far
    // from overflowing 64 bits. The digit test rejects forms such as "+5" that toULongLong() would
    // take. Leading zeros pass while the text stays within ten characters: "0000000007" is 7.
    if (text.isEmpty() || text.size() > 10
        || !std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return std::nullopt;
    const qulonglong value = text.toULongLong();
    // Ten digits can still be too large: 4294967296 passes the test above and is turned away here.
    if (value > 0xFFFFFFFFull)
        return std::nullopt;
    return std::uint32_t(value);
}

// The options, or none after an error has been printed.
std::optional<Options> parseOptions(const QCoreApplication& app)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Starts one simulated Pimrose reader on 127.0.0.1: it answers network discovery queries and "
        "serves the report protocol over TCP; or serves it as a USB device on a virtual bus. The reader keeps "
        "its state across connections and reboots.\n"
        "With --send the program is the client of a running simulator's control socket: it sends the "
        "command given as arguments, prints the answer and exits with 1 when the command was refused."));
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
    const QCommandLineOption control(QStringLiteral("control"),
                                     QStringLiteral("Take commands on a Unix-domain socket at this path."),
                                     QStringLiteral("path"));
    const QCommandLineOption usb(QStringLiteral("usb"),
                                 QStringLiteral("Serve the reader as a USB device on a virtual bus, a Unix-domain "
                                                "socket at this path, instead of on the network."),
                                 QStringLiteral("path"));
    const QCommandLineOption send(QStringLiteral("send"),
                                  QStringLiteral("Send the command given as arguments to the control socket at "
                                                 "this path and print the answer."),
                                  QStringLiteral("path"));
    const QCommandLineOption bootloaderIds(
        QStringLiteral("bootloader-ids"),
        QStringLiteral("With --usb: the bootloader enumerates under its own USB ids (16D0:106A) instead of the "
                       "reader's, so the driver lists it anew rather than following the reboot."));
    const QCommandLineOption writePackage(
        QStringLiteral("write-firmware-package"),
        QStringLiteral("Write a firmware update package for this reader (its reference number and revision) to "
                       "this file and exit. Its image names the version of --firmware-version, which the reader "
                       "reports once it runs the image."),
        QStringLiteral("file"));
    const QCommandLineOption firmwareVersion(
        QStringLiteral("firmware-version"),
        QStringLiteral("With --write-firmware-package: the firmware version the package brings, a whole number "
                       "from 0 to 4294967295."),
        QStringLiteral("version"));
    parser.addOptions({serial, id, port, quiet, control, usb, send, bootloaderIds, writePackage, firmwareVersion});
    parser.addPositionalArgument(QStringLiteral("command"),
                                 QStringLiteral("With --send: the command and its arguments (\"help\" lists them)."),
                                 QStringLiteral("[command...]"));
    // --help also ends the program inside this call.
    parser.process(app); // prints and exits with 1 on unknown options

    Options options;
    // The two differ exactly when one is given without the other.
    if (parser.isSet(writePackage) != parser.isSet(firmwareVersion)) {
        printError(QStringLiteral("--write-firmware-package and --firmware-version go together"));
        return std::nullopt;
    }
    // Package writing is looked at first, so it wins over --send, and the reader's options are not
    // checked in this mode.
    if (parser.isSet(writePackage)) {
        const auto version = parseFirmwareVersion(parser.value(firmwareVersion));
        if (!version) {
            printError(QStringLiteral("--firmware-version needs a whole number from 0 to 4294967295, not \"%1\"")
                           .arg(parser.value(firmwareVersion)));
            return std::nullopt;
        }
        options.packagePath = parser.value(writePackage);
        options.packageVersion = *version;
        // An empty path has to be refused here, because main() reads it as "no package wanted" and
        // would start a reader instead.
        if (options.packagePath.isEmpty()) {
            printError(QStringLiteral("--write-firmware-package needs a file name"));
            return std::nullopt;
        }
        return options;
    }
    if (parser.isSet(send)) {
        options.sendPath = parser.value(send);
        // The shell has already split the command into words. They are joined with single spaces,
        // so the arguments queue 0.5 1.2 travel as the one line "queue 0.5 1.2", which
        // ControlServer::execute() splits again.
        options.command = parser.positionalArguments().join(QLatin1Char(' '));
        if (options.command.isEmpty()) {
            printError(QStringLiteral("--send needs a command; \"help\" lists them"));
            return std::nullopt;
        }
        return options;
    }
    // Options that were not given have empty values, which main() takes as no control socket and
    // no virtual bus.
    options.controlPath = parser.value(control);
    options.usbPath = parser.value(usb);
    options.bootloaderIds = parser.isSet(bootloaderIds);
    options.identity.serial = parser.value(serial).trimmed();
    options.identity.id = parser.value(id).trimmed();
    options.quiet = parser.isSet(quiet);
    bool ok = false;
    const uint portNumber = parser.value(port).toUInt(&ok);
    // The range is checked on the wider type. Narrowed first, 70000 would turn into port 4464 and
    // be accepted. Text that is not a number leaves ok false and is refused with the same message.
    if (!ok || portNumber == 0 || portNumber > 65535) {
        printError(QStringLiteral("--discovery-port needs a number from 1 to 65535, not \"%1\"")
                       .arg(parser.value(port)));
        return std::nullopt;
    }
    options.identity.discoveryPort = static_cast<quint16>(portNumber);
    // Tested after trimming, so a serial made up of spaces is refused too.
    if (options.identity.serial.isEmpty()) {
        printError(QStringLiteral("--serial must not be empty"));
        return std::nullopt;
    }
    // Positional words have a meaning with --send alone, and that case has returned above. This
    // catches a command typed without the option, which would otherwise be dropped silently while
    // a reader starts.
    if (!parser.positionalArguments().isEmpty()) {
        printError(QStringLiteral("unexpected argument \"%1\"").arg(parser.positionalArguments().first()));
        return std::nullopt;
    }
    return options;
}

// What a person watching the simulator wants to see: hosts coming and going.
void reportSessions(SimulatedReader& reader)
{
    // The lambdas hold a reference to the loopback reader, which is also the sender, so they
    // cannot run after it is gone. The number of open connections is read when the signal arrives.
    LoopbackReader& loopback = reader.loopback();
    QObject::connect(&loopback, &LoopbackReader::connectionOpened, &reader, [&loopback] {
        printError(QStringLiteral("host connected (%1 open)").arg(loopback.connectionCount()));
    });
    QObject::connect(&loopback, &LoopbackReader::connectionClosed, &reader, [&loopback] {
        printError(QStringLiteral("host disconnected (%1 open)").arg(loopback.connectionCount()));
    });
}

void reportBus(VirtualUsbBus& bus)
{
    QObject::connect(&bus, &VirtualUsbBus::deviceOpened, &bus, [] { printError(QStringLiteral("host opened the reader")); });
    QObject::connect(&bus, &VirtualUsbBus::deviceClosed, &bus, [] { printError(QStringLiteral("host closed the reader")); });
    QObject::connect(&bus, &VirtualUsbBus::left, &bus, [] { printError(QStringLiteral("rebooting: off the bus")); });
    // The path is asked for at each attach instead of being captured once, so the message names
    // the one the bus gives at that moment.
    QObject::connect(&bus, &VirtualUsbBus::attached, &bus, [&bus] {
        printError(QStringLiteral("back on the bus as %1").arg(QString::fromUtf8(bus.devicePath())));
    });
}

// The client side of --send: the answer on standard output, or the error on
// standard error; 1 for a refused command or no simulator.
int sendCommand(const QString& path, const QString& command)
{
    // The outcome is settled before anything is printed, so the whole answer goes to one stream. A
    // refused command with its usage text leaves standard output empty, and the exit code of 1
    // tells a script the same.
    const QStringList answer = ControlServer::send(path, command);
    const bool failed = orv::tools::readersim::isErrorAnswer(answer);
    QTextStream stream(failed ? stderr : stdout);
    for (const QString& line : answer)
        stream << line << Qt::endl;
    return failed ? 1 : 0;
}

// --write-firmware-package: a package for the reader this program simulates,
// whose one image names `version`.
int writeFirmwarePackage(const QString& path, std::uint32_t version)
{
    // The description is kept beside the package because the closing message takes the reference
    // number from it.
    const auto description = orv::tools::readersim::simulatedReaderPackage(version);
    const auto package = orv::tools::readersim::readerPackage(description);
    // The success line is printed after write() has reported success, so its presence means that a
    // package was written.
    if (!package.write(path.toStdString())) {
        printError(QString::fromStdString(package.errorString()));
        return 1;
    }
    QTextStream(stdout) << "Firmware package " << path << " with version " << version << " for "
                        << QString::fromStdString(description.referenceNumber) << Qt::endl;
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    // The application object comes first, since the command-line parser, the sockets and the event
    // loop depend on it.
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("orv-reader-sim"));
    // Installed before the sockets exist, so an early request to quit still
    // ends the program cleanly.
    QuitSignals quitSignals;

    const std::optional<Options> options = parseOptions(app);
    // parseOptions() has already printed the reason, so nothing more is said here.
    if (!options)
        return 1;
    // The client and the package writer return before a reader exists. They open no listening
    // socket and can run beside a simulator that is already up.
    if (!options->sendPath.isEmpty())
        return sendCommand(options->sendPath, options->command);
    if (!options->packagePath.isEmpty())
        return writeFirmwarePackage(options->packagePath, options->packageVersion);

    // Declared before the bus and the control server, which are both built on it. Locals are
    // destroyed in reverse order, so the control server's reference to the reader stays valid for
    // its whole life.
    SimulatedReader reader(options->identity);
    reader.setLastingState(true);
    std::unique_ptr<VirtualUsbBus> bus;
    if (!options->usbPath.isEmpty()) {
        bus = std::make_unique<VirtualUsbBus>(reader);
        // Chosen before listen(), so the setting is in place by the time a host can connect.
        bus->setBootloaderIds(options->bootloaderIds);
        if (!bus->listen(options->usbPath)) {
            printError(bus->errorString());
            return 1;
        }
        if (!options->quiet)
            reportBus(*bus);
    } else {
        // Called for the network alone. With --usb the bus takes its place, and no TCP port is
        // opened or printed.
        if (!reader.start()) {
            printError(reader.errorString());
            return 1;
        }
        if (!options->quiet)
            reportSessions(reader);
    }
    ControlServer control(reader);
    // The control server object exists in either case, but it listens just when a path was given.
    // A failure here ends the program even though the reader is already up, so a simulator asked
    // for a control socket does not run on without one.
    if (!options->controlPath.isEmpty() && !control.listen(options->controlPath)) {
        printError(control.errorString());
        return 1;
    }

    // The reader is stopped while the event loop is still running, and quit() then makes exec()
    // return. main() can so leave normally and destroy its locals, which removes the control
    // socket's file. The signal number passed in is not used. quiet is copied into the lambda,
    // while the reader is held by reference and outlives the loop.
    QObject::connect(&quitSignals, &QuitSignals::quitRequested, &app, [&reader, quiet = options->quiet](int) {
        reader.stop();
        if (!quiet)
            printError(QStringLiteral("stopped"));
        QCoreApplication::quit();
    });

    // Printed once everything asked for is listening, so a script may wait for this line and
    // connect straight away. --quiet does not suppress it.
    QTextStream out(stdout);
    out << "Simulated Pimrose reader " << options->identity.serial;
    if (bus)
        out << " on the virtual USB bus " << options->usbPath;
    else
        out << " on 127.0.0.1:" << reader.tcpPort();
    if (!options->controlPath.isEmpty())
        out << ", commands at " << options->controlPath;
    // endl flushes the stream. Without that, a program reading through a pipe might not see the
    // line while exec() runs.
    out << Qt::endl;
    return app.exec();
}
