/*
 * Gives the application under test a simulated reader and an HTTPS update service, both on this
 * machine. The work is split in two: the constructor makes the temporary folder, picks a port and
 * sets the environment variables, and start() later brings up the services at those same places.
 * The first problem met is kept as text in m_error, and one from the constructor makes start()
 * refuse. A reader runs either on the network or in the USB thread, and command() hides which.
 * stop() takes everything down, while the variables last as long as the object.
 */
#include "scenarioservices.h"

#include "firmwareindex.h"
#include "httpsserver.h"
#include "localhostcertificate.h"
#include "scopedenv.h"
#include "tools/readersim/package/firmwarepackage.h"
#include "tools/readersim/program/controlserver.h"
#include "tools/readersim/readersimulator.h"
#include "usbreaderthread.h"

#include <QFile>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace screenshots {
namespace {

using orv::tools::readersim::ControlServer;
using orv::tools::readersim::SimulatedReader;

// Where the index sends the catalogue for the package, below "/device-updates/".
const QString package_file = QStringLiteral("pimrose/firmware.zip");

// A TCP port of 127.0.0.1 that is free now. The service listens on it only
// once the application runs, but the application reads the service's origin
// at its start-up; in the test's own network namespace nobody takes it.
quint16 free_loopback_port()
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return 0;
    // The port stays 0 in the zeroed address, which asks the kernel to choose a free one;
    // getsockname() then tells which it chose.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    // Stays 0 when either call fails, and the caller takes 0 for "no port".
    quint16 port = 0;
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0
        && ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    ::close(fd);
    return port;
}

// A package for the simulated reader (its reference number and revision)
// whose image names `version`, as `orv-reader-sim --write-firmware-package`
// writes it; empty when it could not be written.
QByteArray reader_package(std::uint32_t version, const QString& path, QString& error)
{
    // The package is written to a file and read back, since the update service serves it from
    // memory as bytes.
    const auto package =
        orv::tools::readersim::readerPackage(orv::tools::readersim::simulatedReaderPackage(version));
    if (!package.write(path.toStdString())) {
        error = QStringLiteral("the firmware package could not be written: ")
            + QString::fromStdString(package.errorString());
        return {};
    }
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

ScenarioServices::ScenarioServices(const Scenario& scenario)
    : m_scenario(scenario)
{
    // The socket, the certificate and the package all lie in this folder, so without it nothing
    // else is prepared and no variable is set.
    if (!m_folder.isValid()) {
        m_error = QStringLiteral("no temporary folder for the scenario's services");
        return;
    }
    // Only the USB road needs a variable; start() reads the socket's path back from it, so both
    // sides use the same one.
    if (scenario.reader && scenario.readerRoad == ReaderRoad::VirtualUsb)
        setVariable("ORV_VIRTUAL_HID_SOCKET", m_folder.filePath(QStringLiteral("reader.usb")));
    if (scenario.updateService && !prepareUpdateService())
        return;
}

ScenarioServices::~ScenarioServices()
{
    // Also covers a program that ended without aboutToQuit. Stopping twice does nothing more, and
    // the variables are set back only afterwards, when the members go.
    stop();
}

void ScenarioServices::setVariable(const char* name, const QString& value)
{
    // Each entry holds its variable until this object is destroyed, not just until stop().
    m_variables.push_back(std::make_unique<orv::test::ScopedEnv>(name, value.toStdString()));
}

// The certificate and the origin exist before the start-up: the catalogue
// reads the certificate file when it is made.
bool ScenarioServices::prepareUpdateService()
{
    const auto certificate = orv::test::makeLocalhostCertificate(m_folder.path());
    if (!certificate) {
        m_error = QStringLiteral("openssl could not make the update service's certificate");
        return false;
    }
    m_servicePort = free_loopback_port();
    if (m_servicePort == 0) {
        m_error = QStringLiteral("no free port on 127.0.0.1 for the update service");
        return false;
    }
    setVariable("ORV_FIRMWARE_UPDATE_URL", QStringLiteral("https://localhost:%1").arg(m_servicePort));
    setVariable("ORV_FIRMWARE_UPDATE_CA", certificate->certificatePath);
    return true;
}

// Brings up the reader first, then the update service. A failure leaves what already runs in
// place, for stop() to take down; if only the update service fails, the reader is still there.
bool ScenarioServices::start()
{
    if (!m_error.isEmpty())
        return false;
    if (m_scenario.reader && m_scenario.readerRoad == ReaderRoad::VirtualUsb) {
        m_usbReader = std::make_unique<UsbReaderThread>();
        if (!m_usbReader->start(*m_scenario.reader, qEnvironmentVariable("ORV_VIRTUAL_HID_SOCKET"))) {
            m_error = QStringLiteral("the reader did not go onto the virtual USB bus: ") + m_usbReader->errorString();
            return false;
        }
    } else if (m_scenario.reader) {
        m_networkReader = std::make_unique<SimulatedReader>(*m_scenario.reader);
        m_networkReader->setLastingState(true);
        if (!m_networkReader->start()) {
            m_error = m_networkReader->errorString();
            return false;
        }
        // Made only once the reader has started, and it works on that reader by reference, so it
        // must go first. Commands reach it through direct calls of execute().
        m_networkControl = std::make_unique<ControlServer>(*m_networkReader);
    }
    // A scenario without an update service counts as started.
    return !m_scenario.updateService || startUpdateService();
}

bool ScenarioServices::startUpdateService()
{
    // The same file the application was pointed to before its start-up, so the server presents the
    // certificate the application knows.
    const QString certificate = qEnvironmentVariable("ORV_FIRMWARE_UPDATE_CA");
    auto identity = orv::updateservice::HttpsServer::readIdentity(
        certificate, m_folder.filePath(QStringLiteral("localhost-key.pem")), m_error);
    if (!identity)
        return false;
    // The one version number goes into both the package's image and the index below: with version
    // 5, the index offers "5" and the download holds 5.
    const QByteArray package = reader_package(m_scenario.updateService->version,
                                              m_folder.filePath(QStringLiteral("firmware.zip")), m_error);
    if (package.isEmpty())
        return false;
    m_service = std::make_unique<orv::updateservice::HttpsServer>(std::move(*identity), m_servicePort);
    // A constructor cannot return a failure, so ready() tells whether the server listens. The port
    // was released after it was picked, so listening can still fail.
    if (!m_service->ready()) {
        m_error = QStringLiteral("the update service cannot listen on 127.0.0.1:%1: %2")
                      .arg(m_servicePort)
                      .arg(m_service->errorString());
        return false;
    }
    m_service->route(orv::updateservice::firmwareIndexPath(),
                     orv::updateservice::firmwareIndexDocument(QString::number(m_scenario.updateService->version),
                                                      package_file, m_scenario.updateService->releaseNote));
    // Built from the same constant as the index entry, so the path the index leads to,
    // "/device-updates/pimrose/firmware.zip", is the one served.
    m_service->route(QStringLiteral("/device-updates/") + package_file, package);
    return true;
}

void ScenarioServices::stop()
{
    // The control goes before the network reader it refers to. Resetting an empty pointer does
    // nothing, so this also works after a partial start or a second time; afterwards hasReader()
    // is false.
    m_service.reset();
    m_networkControl.reset();
    m_networkReader.reset();
    m_usbReader.reset();
}

QString ScenarioServices::errorString() const
{
    return m_error;
}

bool ScenarioServices::hasReader() const
{
    // start() creates at most one of the two, depending on the scenario's road.
    return m_networkReader != nullptr || m_usbReader != nullptr;
}

orv::tools::readersim::ReaderSimulator* ScenarioServices::networkSimulator() const
{
    return m_networkReader ? m_networkReader->currentSimulator() : nullptr;
}

// Passes the line to whichever reader runs. Without one, the reason comes back as an answer line,
// so callers handle a list of lines in every case.
QStringList ScenarioServices::command(const QString& line)
{
    if (m_usbReader)
        return m_usbReader->command(line);
    if (m_networkControl)
        return m_networkControl->execute(line);
    return {QStringLiteral("error: the scenario has no simulated reader")};
}

} // namespace screenshots
