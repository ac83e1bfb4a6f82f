#pragma once

#include "devicedrivers/orvane/nodediscoveryhelper.h"

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QStringList>
#include <QTimer>

#include <chrono>

class QUdpSocket;

namespace orv::devices::orvane {

class NodeDiscoveryHelperPrivate
{
public:
    // The UDP port readers listen on for queries.
    static constexpr quint16 DISCOVERY_PORT = 7311;
    // Answers of a scan are evaluated this long after its last query.
    static constexpr std::chrono::milliseconds DISCOVERY_TIMEOUT{1000};
    // A node is dropped when it misses more evaluations in a row than this.
    static constexpr int MAX_FAILED_SIGHTINGS = 2;
    static constexpr QByteArrayView GREETING = "ORV DISCO QUERY";
    static constexpr QByteArrayView RESPONSE = "ORV DISCO PARTY";
    // Replaces the query targets (comma-separated IPv4 addresses).
    static constexpr auto TARGETS_VARIABLE = "ORV_DISCOVERY_TARGETS";

    explicit NodeDiscoveryHelperPrivate(NodeDiscoveryHelper* q);

    void bind();
    void rescan();
    // The addresses a query goes to.
    QList<QHostAddress> queryTargets() const;
    void processDiscoveryReply();
    void processDatagram(const QByteArray& payload, const QHostAddress& sender);
    void processDiscoveryResults();

    NodeDiscoveryHelper* q;
    QUdpSocket* socket = nullptr; // child of q
    QTimer autoScanTimer;
    QTimer evaluationTimer;
    std::chrono::milliseconds discoveryTimeout = DISCOVERY_TIMEOUT;
    QMap<QString, int> failedSightings;
    QStringList answered;
    HostMap knownHosts;
    QStringList ignored;
};

} // namespace orv::devices::orvane
