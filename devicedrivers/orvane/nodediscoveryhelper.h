#pragma once

#include <QJsonObject>
#include <QMap>
#include <QObject>
#include <QString>

#include <chrono>
#include <memory>

namespace orv::devices::orvane {

// Known network nodes by node id: each node's last answer object, with the
// sender's address added under "address".
using HostMap = QMap<QString, QJsonObject>;

class NodeDiscoveryHelperPrivate;

// Finds readers on the local network. A scan sends "ORV DISCO QUERY" to UDP
// port 7311 of every IPv4 broadcast address of the interfaces that are up and
// of 127.0.0.1 (or, when ORV_DISCOVERY_TARGETS is set, of the comma-separated
// IPv4 addresses it lists instead). Readers answer "ORV DISCO PARTY" followed
// by a JSON object; the answers of a scan are evaluated a second after the
// last query, and a node that misses three evaluations in a row is dropped.
class NodeDiscoveryHelper : public QObject
{
    Q_OBJECT
    Q_PROPERTY(orv::devices::orvane::HostMap knownHosts READ knownHosts)

public:
    explicit NodeDiscoveryHelper(QObject* parent = nullptr);
    ~NodeDiscoveryHelper() override;

    HostMap knownHosts() const;
    // Drops the node now and ignores its answers until the next evaluation.
    void forgetNode(const QString& id);
    Q_INVOKABLE void addStaticHost(const QString& host);

    // Time from the last query to the evaluation of a scan's answers; tests
    // shorten it.
    void setDiscoveryTimeout(std::chrono::milliseconds timeout);
    std::chrono::milliseconds discoveryTimeout() const;

public Q_SLOTS:
    void rescan();
    void setAutoScan(bool enabled, int msecs = 5000);

Q_SIGNALS:
    void knownHostsChanged(const orv::devices::orvane::HostMap& hosts);
    void discoveredMachine(const QString& id, const QJsonObject& meta);

private:
    friend class NodeDiscoveryHelperPrivate;
    std::unique_ptr<NodeDiscoveryHelperPrivate> d;
};

} // namespace orv::devices::orvane

Q_DECLARE_METATYPE(orv::devices::orvane::HostMap)
