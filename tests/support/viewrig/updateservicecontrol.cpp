#include "updateservicecontrol.h"

#include "firmwareindex.h"
#include "httpsserver.h"
#include "simulatedhidreader.h"
#include "simulatorcontrol.h"

#include "foundation/device/firmwareupdatecache.h"
#include "tools/readersim/package/firmwarepackage.h"
#include "tools/readersim/readersimulator.h"
#include "tools/readersim/wire.h"

#include <QFile>
#include <QtGlobal>

namespace orv::test {

namespace update_service_control_detail {

QByteArray read_file(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace update_service_control_detail

UpdateServiceControl::UpdateServiceControl(SimulatorControl& simulator, QObject* parent)
    : QObject(parent)
    , m_simulator(simulator)
    , m_server(std::make_unique<updateservice::HttpsServer>())
{
    m_port = m_server->serverPort();
    if (m_server->ready())
        offer(offered_version, QStringLiteral("Steadier readings and a faster start."));
}

UpdateServiceControl::~UpdateServiceControl() = default;

QUrl UpdateServiceControl::origin() const
{
    return m_port != 0 ? m_server->origin() : QUrl();
}

void UpdateServiceControl::set_catalogue(foundation::device::FirmwareUpdateCache* catalogue)
{
    m_catalogue = catalogue;
}

bool UpdateServiceControl::running() const
{
    return m_server->isListening();
}

bool UpdateServiceControl::offer(int version, const QString& releaseNote, const QString& referenceNumber)
{
    namespace detail = update_service_control_detail;
    namespace readersim = tools::readersim;
    // Made for what the rig's simulated readers report, unless another
    // reference number is asked for.
    auto reader = readersim::simulatedReaderPackage(std::uint32_t(version));
    if (!referenceNumber.isEmpty())
        reader.referenceNumber = referenceNumber.toStdString();
    // A file of its own per offer: the catalogue keeps a package it fetched
    // while the index names the same file and version.
    const QString file = QStringLiteral("pimrose/fw-%1-%2.zip").arg(version).arg(++m_packages);
    const QString path = m_folder.filePath(QStringLiteral("package-%1.zip").arg(m_packages));
    const auto package = readersim::readerPackage(reader);
    if (!package.write(path.toStdString())) {
        qWarning().noquote() << "updateService: the package could not be written:"
                             << QString::fromStdString(package.errorString());
        return false;
    }
    m_server->route(QStringLiteral("/device-updates/") + file, detail::read_file(path));
    m_server->route(updateservice::firmwareIndexPath(), updateservice::firmwareIndexDocument(QString::number(version), file, releaseNote));
    return true;
}

void UpdateServiceControl::stop()
{
    if (!m_server->isListening())
        return;
    m_server->close();
    emit running_changed();
}

bool UpdateServiceControl::start()
{
    if (m_server->isListening())
        return true;
    if (m_port == 0 || !m_server->listen(QHostAddress::LocalHost, m_port)) {
        qWarning().noquote() << "updateService: cannot listen again on port" << m_port;
        return false;
    }
    emit running_changed();
    return true;
}

void UpdateServiceControl::fetchCatalogue()
{
    if (m_catalogue)
        m_catalogue->refresh_infos();
}

bool UpdateServiceControl::makeUpdatable(const QString& serial)
{
    auto* hid = m_simulator.hid_reader(serial);
    if (!hid)
        return false;
    auto* reader = &hid->simulator();
    // Its bootloader comes back under the reader's own USB identity, where
    // the driver looks for it after the reboot request.
    hid->setRebootEntry(hid->device()->entry());
    auto reports = reader->supportedReports();
    if (!reports.contains(tools::readersim::wire::Reboot))
        reports << tools::readersim::wire::Reboot;
    reader->setSupportedReports(reports);
    // Back from a reboot, the reader says at once that it has booted.
    reader->setBootDoneFromStatusReply(1);
    return true;
}

} // namespace orv::test
