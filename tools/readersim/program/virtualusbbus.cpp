#include "tools/readersim/program/virtualusbbus.h"

#include "tools/readersim/frame.h"
#include "tools/readersim/program/localsocketserver.h"
#include "tools/readersim/program/simulatedreader.h"
#include "tools/readersim/readersimulator.h"
#include "tools/readersim/wire.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QTimer>
#include <QVariant>

namespace orv::tools::readersim {

namespace detail_virtualusbbus {

constexpr qsizetype OUTPUT_REPORT_SIZE = 65;
// A request line longer than this is no request.
constexpr qsizetype MAX_REQUEST_LINE = 1024;
// How long after accepting a reboot request the reader leaves the bus, so
// that the host handles the acknowledgement first, as with a real reader.
constexpr std::chrono::milliseconds LEAVE_DELAY{100};

QByteArray encoded(const QString& text)
{
    return text.toUtf8().toPercentEncoding();
}

QString decoded(const QByteArray& word)
{
    return QString::fromUtf8(QByteArray::fromPercentEncoding(word));
}

} // namespace detail_virtualusbbus

struct VirtualUsbBus::Connection
{
    bool open = false; // the connection is an open device
    SimulatedReader::FrameReceiver receiver;
};

VirtualUsbBus::VirtualUsbBus(SimulatedReader& reader, QObject* parent)
    : QObject(parent)
    , m_reader(reader)
{
    Q_ASSERT(reader.hasLastingState());
    // A USB reader restarts into its bootloader on request.
    ReaderSimulator& simulator = *m_reader.currentSimulator();
    auto reports = simulator.supportedReports();
    if (!reports.contains(wire::Reboot)) {
        reports.append(wire::Reboot);
        simulator.setSupportedReports(reports);
    }
}

VirtualUsbBus::~VirtualUsbBus() = default;

bool VirtualUsbBus::listen(const QString& path)
{
    m_server = listenAtSocketPath(path, m_error, [this](QLocalSocket* socket) { serve(socket); });
    return m_server != nullptr;
}

QString VirtualUsbBus::errorString() const
{
    return m_error;
}

void VirtualUsbBus::setRebootPause(std::chrono::milliseconds pause)
{
    m_rebootPause = pause;
}

bool VirtualUsbBus::isAttached() const
{
    return m_attached;
}

void VirtualUsbBus::unplug()
{
    m_attached = false;
    if (!m_server)
        return;
    // Every open device of the reader goes away with it.
    for (QLocalSocket* socket : m_server->findChildren<QLocalSocket*>()) {
        if (socket->property("orvVirtualUsbDevice").toBool())
            socket->disconnectFromServer();
    }
}

void VirtualUsbBus::plugIn()
{
    m_attached = true;
}

void VirtualUsbBus::setBootloaderIds(bool own)
{
    m_bootloaderIds = own;
}

// A reader that accepted a reboot request is as good as gone: it still
// answers on its open device until it leaves the bus, but a search for it
// (the host's reconnection after the reboot) never meets the program that is
// shutting down.
bool VirtualUsbBus::isListed() const
{
    return m_attached && !m_leaving;
}

bool VirtualUsbBus::inBootloader() const
{
    return m_reader.currentSimulator()->mode() == ReaderMode::Bootloader;
}

quint16 VirtualUsbBus::vendorId() const
{
    return inBootloader() && m_bootloaderIds ? BOOTLOADER_VID : FIRMWARE_VID;
}

quint16 VirtualUsbBus::productId() const
{
    return inBootloader() && m_bootloaderIds ? BOOTLOADER_PID : FIRMWARE_PID;
}

QString VirtualUsbBus::serial() const
{
    return inBootloader() ? QString::fromLatin1(BOOTLOADER_SERIAL) : m_reader.identity().serial;
}

QByteArray VirtualUsbBus::devicePath() const
{
    const QByteArray base = "virtual-usb/" + m_reader.identity().serial.toUtf8();
    return inBootloader() ? base + "-boot" : base;
}

QByteArray VirtualUsbBus::enumerationLine() const
{
    namespace detail = detail_virtualusbbus;
    return "device " + devicePath().toPercentEncoding() + ' ' + QByteArray::number(vendorId()) + ' '
        + QByteArray::number(productId()) + ' ' + detail::encoded(serial()) + ' '
        + detail::encoded(QStringLiteral("Orvane GmbH")) + ' ' + detail::encoded(QStringLiteral("Pimrose")) + '\n';
}

bool VirtualUsbBus::matchesIds(quint16 vendor, quint16 product, const QString& serialNumber) const
{
    return vendor == vendorId() && product == productId() && serialNumber == serial();
}

void VirtualUsbBus::serve(QLocalSocket* socket)
{
    auto connection = std::make_shared<Connection>();
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QLocalSocket::disconnected, this, [this, connection] {
        if (connection->open)
            Q_EMIT deviceClosed();
        connection->open = false;
        connection->receiver = {};
    });
    connect(socket, &QLocalSocket::readyRead, this, [this, socket, connection] {
        if (connection->open)
            receiveReports(socket, connection);
        else
            handleRequest(socket, connection);
    });
}

void VirtualUsbBus::handleRequest(QLocalSocket* socket, const std::shared_ptr<Connection>& connection)
{
    namespace detail = detail_virtualusbbus;
    if (!socket->canReadLine()) {
        if (socket->bytesAvailable() > detail::MAX_REQUEST_LINE)
            socket->disconnectFromServer();
        return;
    }
    const QList<QByteArray> words = socket->readLine().trimmed().split(' ');
    const QByteArray request = words.value(0);
    if (request == "enumerate" && words.size() == 1) {
        socket->write((isListed() ? enumerationLine() : QByteArray()) + '\n');
        socket->disconnectFromServer();
        return;
    }
    bool found = false;
    if (isListed() && request == "open-path" && words.size() == 2) {
        found = QByteArray::fromPercentEncoding(words.at(1)) == devicePath();
    } else if (isListed() && request == "open" && words.size() == 4) {
        bool vidOk = false;
        bool pidOk = false;
        const uint vendorId = words.at(1).toUInt(&vidOk);
        const uint productId = words.at(2).toUInt(&pidOk);
        found = vidOk && pidOk && matchesIds(quint16(vendorId), quint16(productId), detail::decoded(words.at(3)));
    }
    if (!found) {
        socket->write("refused\n");
        socket->disconnectFromServer();
        return;
    }
    socket->write("ok\n");
    openDevice(socket, connection);
    // Reports written right behind the request line.
    receiveReports(socket, connection);
}

void VirtualUsbBus::openDevice(QLocalSocket* socket, const std::shared_ptr<Connection>& connection)
{
    connection->open = true;
    QPointer<QLocalSocket> target(socket);
    connection->receiver = m_reader.startSession([this, target](const QByteArray& frame) {
        // A reader off the bus sends nothing; what it had to say is lost.
        if (target && m_attached && target->state() == QLocalSocket::ConnectedState)
            target->write(frame);
    });
    // Marked so that the reader's leaving finds its open devices.
    socket->setProperty("orvVirtualUsbDevice", true);
    Q_EMIT deviceOpened();
}

void VirtualUsbBus::receiveReports(QLocalSocket* socket, const std::shared_ptr<Connection>& connection)
{
    namespace detail = detail_virtualusbbus;
    while (connection->open && socket->bytesAvailable() >= detail::OUTPUT_REPORT_SIZE) {
        const QByteArray report = socket->read(detail::OUTPUT_REPORT_SIZE);
        // Reports sent while the reader is leaving go nowhere.
        if (!m_attached || m_leaving || !connection->receiver)
            continue;
        Q_EMIT reportReceived(report);
        const Frame frame = Frame::fromBytes(report.mid(1));
        ReaderSimulator& simulator = *m_reader.currentSimulator();
        const bool reboots = frame.reportId() == wire::Reboot && simulator.supportedReports().contains(wire::Reboot);
        connection->receiver(report.mid(1));
        if (reboots) {
            m_leaving = true;
            // Queued behind the simulator's own processing of the request, so
            // its acknowledgement is sent before the reader leaves the bus.
            QMetaObject::invokeMethod(this, &VirtualUsbBus::leaveWhenAnswered, Qt::QueuedConnection);
        }
    }
}

void VirtualUsbBus::leaveWhenAnswered()
{
    namespace detail = detail_virtualusbbus;
    if (m_reader.currentSimulator()->pendingRequests() > 0) {
        QMetaObject::invokeMethod(this, &VirtualUsbBus::leaveWhenAnswered, Qt::QueuedConnection);
        return;
    }
    QTimer::singleShot(detail::LEAVE_DELAY, this, [this] {
        unplug();
        Q_EMIT left();
        QTimer::singleShot(m_rebootPause, this, &VirtualUsbBus::comeBack);
    });
}

void VirtualUsbBus::comeBack()
{
    // The reader starts the other program, under that program's ids.
    m_reader.currentSimulator()->reboot();
    m_leaving = false;
    plugIn();
    Q_EMIT attached();
}

} // namespace orv::tools::readersim
