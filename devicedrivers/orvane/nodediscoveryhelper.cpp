#include "devicedrivers/orvane/nodediscoveryhelper.h"

#include "devicedrivers/orvane/logcategories.h"
#include "devicedrivers/orvane/nodediscoveryhelper_p.h"

#include <QJsonDocument>
#include <QJsonParseError>
#include <QNetworkDatagram>
#include <QNetworkInterface>
#include <QUdpSocket>

namespace orv::devices::orvane {

namespace {

// The stored object as indented JSON, every line break followed by a tab, so
// that it reads as one indented block under its log line.
QString indentedJson(const QJsonObject& object)
{
    QString text = QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Indented)).trimmed();
    text.replace(QLatin1Char('\n'), QStringLiteral("\n\t"));
    return text;
}

} // namespace

NodeDiscoveryHelperPrivate::NodeDiscoveryHelperPrivate(NodeDiscoveryHelper* owner)
    : q(owner)
    , socket(new QUdpSocket(owner))
{
    evaluationTimer.setSingleShot(true);
}

void NodeDiscoveryHelperPrivate::bind()
{
    if (socket->bind(QHostAddress::AnyIPv4, 0, QAbstractSocket::ShareAddress)) {
        qCInfo(LogCNetwork) << "Node discovery server bound to port" << socket->localPort();
    } else {
        qCCritical(LogCNetwork).noquote()
            << "Node discovery server could not bind:" << socket->errorString();
    }
}

QList<QHostAddress> NodeDiscoveryHelperPrivate::queryTargets() const
{
    QList<QHostAddress> targets;
    if (qEnvironmentVariableIsSet(TARGETS_VARIABLE)) {
        const QString listed = qEnvironmentVariable(TARGETS_VARIABLE);
        for (const QString& part : listed.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            const QHostAddress address(part.trimmed());
            if (address.protocol() == QAbstractSocket::IPv4Protocol)
                targets.append(address);
            else
                qCWarning(LogCNetwork).noquote()
                    << "Ignoring discovery target that is no IPv4 address:" << part;
        }
        return targets;
    }
    const auto interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface& interface : interfaces) {
        if (!interface.flags().testFlag(QNetworkInterface::IsUp))
            continue;
        const auto entries = interface.addressEntries();
        for (const QNetworkAddressEntry& entry : entries) {
            if (!entry.broadcast().isNull())
                targets.append(entry.broadcast());
        }
    }
    // A reader or reader simulator on this machine.
    targets.append(QHostAddress(QHostAddress::LocalHost));
    return targets;
}

void NodeDiscoveryHelperPrivate::rescan()
{
    const QByteArray greeting = GREETING.toByteArray();
    for (const QHostAddress& target : queryTargets())
        socket->writeDatagram(greeting, target, DISCOVERY_PORT);
    // A further scan within the time-out postpones the evaluation, so that
    // every scan's answers get their full time.
    evaluationTimer.start(discoveryTimeout);
}

void NodeDiscoveryHelperPrivate::processDiscoveryReply()
{
    // Every pending datagram is taken: the socket signals again only for
    // datagrams that arrive later, so one left behind would be lost.
    while (socket->hasPendingDatagrams()) {
        const QNetworkDatagram datagram = socket->receiveDatagram();
        if (datagram.isValid())
            processDatagram(datagram.data(), datagram.senderAddress());
    }
}

void NodeDiscoveryHelperPrivate::processDatagram(const QByteArray& payload,
                                                 const QHostAddress& sender)
{
    if (!payload.startsWith(RESPONSE))
        return;
    const QString address = sender.toString();
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(payload.mid(RESPONSE.size()), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        qCWarning(LogCNetwork).noquote()
            << "Dropping discovery answer from" << address << "without a JSON object:"
            << (error.error != QJsonParseError::NoError ? error.errorString()
                                                        : QStringLiteral("not an object"));
        return;
    }
    QJsonObject object = document.object();
    const QString id = object.value(QStringLiteral("id")).toString();
    if (ignored.contains(id))
        return;

    const bool isNew = !knownHosts.contains(id);
    object.insert(QStringLiteral("address"), address);
    knownHosts.insert(id, object);
    if (isNew) {
        qCInfo(LogCNetwork).noquote()
            << QStringLiteral("New node %1 found at %2:\n\t%3").arg(id, address, indentedJson(object));
    }
    Q_EMIT q->discoveredMachine(id, object);
    failedSightings.insert(id, 0);
    answered.append(id);
}

void NodeDiscoveryHelperPrivate::processDiscoveryResults()
{
    const QStringList ids = knownHosts.keys();
    for (const QString& id : ids) {
        if (answered.contains(id))
            continue;
        const int failed = ++failedSightings[id];
        if (failed > MAX_FAILED_SIGHTINGS) {
            qCInfo(LogCNetwork).noquote() << "Node vanished:" << id;
            knownHosts.remove(id);
        }
    }
    answered.clear();
    ignored.clear();
    Q_EMIT q->knownHostsChanged(knownHosts);
}

NodeDiscoveryHelper::NodeDiscoveryHelper(QObject* parent)
    : QObject(parent)
    , d(std::make_unique<NodeDiscoveryHelperPrivate>(this))
{
    qRegisterMetaType<HostMap>("orv::devices::orvane::HostMap");
    d->bind();
    connect(d->socket, &QUdpSocket::readyRead, this, [this] { d->processDiscoveryReply(); });
    connect(&d->evaluationTimer, &QTimer::timeout, this, [this] { d->processDiscoveryResults(); });
    connect(&d->autoScanTimer, &QTimer::timeout, this, &NodeDiscoveryHelper::rescan);
}

NodeDiscoveryHelper::~NodeDiscoveryHelper() = default;

HostMap NodeDiscoveryHelper::knownHosts() const
{
    return d->knownHosts;
}

void NodeDiscoveryHelper::forgetNode(const QString& id)
{
    d->knownHosts.remove(id);
    d->ignored.append(id);
}

void NodeDiscoveryHelper::addStaticHost(const QString& host)
{
    d->knownHosts.insert(host, QJsonObject());
    Q_EMIT knownHostsChanged(d->knownHosts);
}

void NodeDiscoveryHelper::setDiscoveryTimeout(std::chrono::milliseconds timeout)
{
    d->discoveryTimeout = timeout;
}

std::chrono::milliseconds NodeDiscoveryHelper::discoveryTimeout() const
{
    return d->discoveryTimeout;
}

void NodeDiscoveryHelper::rescan()
{
    d->rescan();
}

void NodeDiscoveryHelper::setAutoScan(bool enabled, int msecs)
{
    if (!enabled) {
        d->autoScanTimer.stop();
        return;
    }
    rescan();
    d->autoScanTimer.start(msecs);
}

} // namespace orv::devices::orvane
