#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QNetworkDatagram>
#include <QUdpSocket>

#include <gtest/gtest.h>

namespace orv::test::orvane {

// Network readers as the driver's discovery sees them: a socket on
// 127.0.0.1:7311 that counts the queries and answers each with the given
// JSON objects, one datagram per reader.
class DiscoveryNode : public QObject
{
public:
    static constexpr quint16 DISCOVERY_PORT = 7311;

    explicit DiscoveryNode(QList<QByteArray> answers = {})
        : m_answers(std::move(answers))
    {
        if (!m_socket.bind(QHostAddress::LocalHost, DISCOVERY_PORT))
            ADD_FAILURE() << "cannot bind the discovery port: " << m_socket.errorString().toStdString();
        connect(&m_socket, &QUdpSocket::readyRead, this, [this] { answerQueries(); });
    }

    int queries() const { return m_queries; }

private:
    void answerQueries()
    {
        while (m_socket.hasPendingDatagrams()) {
            const QNetworkDatagram query = m_socket.receiveDatagram();
            if (query.data() != QByteArrayLiteral("ORV DISCO QUERY"))
                continue;
            ++m_queries;
            for (const QByteArray& json : std::as_const(m_answers)) {
                m_socket.writeDatagram(QByteArrayLiteral("ORV DISCO PARTY") + json, query.senderAddress(),
                                       quint16(query.senderPort()));
            }
        }
    }

    QUdpSocket m_socket;
    QList<QByteArray> m_answers;
    int m_queries = 0;
};

} // namespace orv::test::orvane
