// orv-update-service: a firmware update service for tests on 127.0.0.1. It
// serves "/device-updates/info.json" naming one package for the Pimrose
// family, with its version and release note, and that package, over HTTPS
// with the certificate and key given as PEM files. Its first output line is
// its origin; SIGINT and SIGTERM end it.
#include "firmwareindex.h"
#include "httpsserver.h"

#include "tools/readersim/program/quitsignals.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

#include <optional>

namespace {

using orv::updateservice::HttpsServer;
using orv::tools::readersim::QuitSignals;

// Where the index sends the catalogue for the package, below "/device-updates/".
const QString PackageFile = QStringLiteral("pimrose/firmware.zip");

// Filled by parseOptions() once its checks have passed, so the paths and the version are not empty
// in main(). The release note may be empty, and port 0 asks for a free port.
struct Options
{
    QString certificatePath;
    QString keyPath;
    QString packagePath;
    QString version;
    QString releaseNote;
    quint16 port = 0;
};

// Goes to stderr because callers read the origin from the first line of stdout. The prefix is the
// application name, so main() sets that name before it parses.
void printError(const QString& text)
{
    QTextStream(stderr) << QCoreApplication::applicationName() << ": " << text << Qt::endl;
}

// The options, or none after an error has been printed.
std::optional<Options> parseOptions(const QCoreApplication& app)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Serves a firmware update service for tests on 127.0.0.1 over HTTPS: \"/device-updates/info.json\" "
        "names one package for the Pimrose family, with its version and release note, and the package is "
        "served below \"/device-updates/\". The first output line is the service's origin. The catalogue of "
        "the application trusts the certificate when ORV_FIRMWARE_UPDATE_CA names it (or the certificate "
        "authority that signed it)."));
    parser.addHelpOption();
    const QCommandLineOption certificate(QStringLiteral("certificate"),
                                         QStringLiteral("The service's certificate (for \"localhost\"), a PEM file."),
                                         QStringLiteral("file"));
    const QCommandLineOption key(QStringLiteral("key"),
                                 QStringLiteral("The certificate's private key, an unencrypted PEM file."),
                                 QStringLiteral("file"));
    const QCommandLineOption package(QStringLiteral("package"),
                                     QStringLiteral("The firmware update package to offer."), QStringLiteral("file"));
    const QCommandLineOption version(QStringLiteral("firmware-version"),
                                     QStringLiteral("The version the index names for the package."),
                                     QStringLiteral("version"));
    const QCommandLineOption note(QStringLiteral("release-note"),
                                  QStringLiteral("The release note the index names for the package."),
                                  QStringLiteral("text"));
    const QCommandLineOption port(QStringLiteral("port"),
                                  QStringLiteral("The TCP port on 127.0.0.1 (default: a free one)."),
                                  QStringLiteral("port"), QStringLiteral("0"));
    parser.addOptions({certificate, key, package, version, note, port});
    parser.process(app); // prints and exits with 1 on unknown options

    // Gathers the absent options first, so that one run reports them together: with just --key and
    // --package given, the message names --certificate and --firmware-version. The release note
    // may be left out, and the port has a default.
    QStringList missing;
    for (const auto& [option, what] :
         {std::pair{&certificate, "--certificate FILE (the service's PEM certificate)"},
          std::pair{&key, "--key FILE (the certificate's PEM private key)"},
          std::pair{&package, "--package FILE (the firmware update package)"},
          std::pair{&version, "--firmware-version VERSION (the package's version)"}}) {
        // value() is empty for an option that was not given, and also for one given an empty text
        // such as "--key=", so both count as missing.
        if (parser.value(*option).isEmpty())
            missing.append(QString::fromLatin1(what));
    }
    if (!missing.isEmpty()) {
        printError(QStringLiteral("missing %1").arg(missing.join(QStringLiteral(", "))));
        return std::nullopt;
    }
    if (!parser.positionalArguments().isEmpty()) {
        printError(QStringLiteral("unexpected argument \"%1\"").arg(parser.positionalArguments().first()));
        return std::nullopt;
    }
    Options options;
    options.certificatePath = parser.value(certificate);
    options.keyPath = parser.value(key);
    options.packagePath = parser.value(package);
    options.version = parser.value(version);
    options.releaseNote = parser.value(note);
    bool ok = false;
    // The range is checked on the wide number before it is narrowed: 70000 parses, but as a
    // quint16 it would silently become 4464. Text such as "-1" or "http" already fails in
    // toUInt(). Without --port the default "0" passes.
    const uint portNumber = parser.value(port).toUInt(&ok);
    if (!ok || portNumber > 65535) {
        printError(QStringLiteral("--port needs a number from 0 to 65535, not \"%1\"").arg(parser.value(port)));
        return std::nullopt;
    }
    options.port = quint16(portNumber);
    return options;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("orv-update-service"));
    QuitSignals quitSignals;

    const std::optional<Options> options = parseOptions(app);
    if (!options)
        return 1;
    QString error;
    // On failure the result is empty and the reason is in error. On success the identity is moved
    // into the server below, so it must not be used after that.
    auto identity = HttpsServer::readIdentity(options->certificatePath, options->keyPath, error);
    if (!identity) {
        printError(error);
        return 1;
    }
    // Opened before the server is created, so an unreadable package ends the program with 1 before
    // a port is taken.
    QFile packageFile(options->packagePath);
    if (!packageFile.open(QIODevice::ReadOnly)) {
        printError(QStringLiteral("cannot read the package %1: %2").arg(options->packagePath, packageFile.errorString()));
        return 1;
    }

    HttpsServer server(std::move(*identity), options->port);
    if (!server.ready()) {
        printError(QStringLiteral("cannot listen on 127.0.0.1:%1: %2").arg(options->port).arg(server.errorString()));
        return 1;
    }
    // The index and the route below share PackageFile, so the package is served where the index
    // points, at "/device-updates/pimrose/firmware.zip". The package is read into memory once;
    // replacing the file on disk has no effect until a restart.
    server.route(orv::updateservice::firmwareIndexPath(),
                 orv::updateservice::firmwareIndexDocument(options->version, PackageFile, options->releaseNote));
    server.route(QStringLiteral("/device-updates/") + PackageFile, packageFile.readAll());

    // The lambda holds the server by reference, which works because the server lives in main()
    // until after exec() has returned. It closes the server first, then ends the event loop.
    QObject::connect(&quitSignals, &QuitSignals::quitRequested, &app, [&server] {
        server.close();
        QCoreApplication::quit();
    });

    QTextStream out(stdout);
    const QString origin = server.origin().toString();
    // Printed after both routes are set, so a test that waits for this line can request them.
    // Qt::endl flushes; without it a test reading through a pipe could wait on buffered text.
    out << origin << Qt::endl;
    out << "Serving " << origin << "/device-updates/info.json with version " << options->version << " of "
        << options->packagePath << Qt::endl;
    return app.exec();
}
