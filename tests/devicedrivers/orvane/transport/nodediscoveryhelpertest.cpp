// Network discovery on loopback: queries reach a node on 127.0.0.1:7311, its
// answers become known hosts, foreign datagrams are dropped and silent nodes
// age out at the third evaluation without an answer.
#include "devicedrivers/orvane/nodediscoveryhelper.h"

#include "logcapture.h"
#include "scopedenv.h"
#include "signalwait.h"

#include <QHostAddress>
#include <QNetworkDatagram>
#include <QSignalSpy>
#include <QUdpSocket>

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
using orv::devices::orvane::HostMap;
using orv::devices::orvane::NodeDiscoveryHelper;
using orv::test::wait_for;
using orv::test::wait_for_count;

// Fixed, not chosen by the system, so two runs of these tests at once on one machine would compete
// for the port.
constexpr quint16 DISCOVERY_PORT = 7311;

// The JSON follows the marker directly, with no separator between them.
QByteArray answer(const QByteArray& json)
{
    return QByteArrayLiteral("ORV DISCO PARTY") + json;
}

// A node on 127.0.0.1:7311 that answers each query with the datagrams it is
// given, optionally from another loopback address.
class ScriptedNode : public QObject
{
public:
    ScriptedNode()
    {
        // The ASSERT macros return from the function and cannot be used in a constructor, so this
        // records a failure and lets the test go on.
        if (!m_socket.bind(QHostAddress::LocalHost, DISCOVERY_PORT))
            ADD_FAILURE() << "cannot bind the discovery port: " << m_socket.errorString().toStdString();
        // The socket lives in the test's thread, so queries are answered only while that thread
        // runs its event loop, as it does during the waits.
        connect(&m_socket, &QUdpSocket::readyRead, this, [this] { answerQueries(); });
    }

    // Datagrams sent back for every later query.
    QList<QByteArray> answers;
    // When set, the answers come from a socket bound to this address.
    QHostAddress answerFrom;
    int queries = 0;

private:
    void answerQueries()
    {
        // Reads until nothing is left, because one readyRead may stand for several datagrams and
        // is not repeated while some are still unread.
        while (m_socket.hasPendingDatagrams()) {
            const QNetworkDatagram query = m_socket.receiveDatagram();
            if (query.data() != "ORV DISCO QUERY")
                continue;
            // Counted before any answer is sent, so a node whose answer list is empty still shows
            // that it was asked.
            ++queries;
            QUdpSocket other;
            // Port 0 lets the system pick a free one. If the address cannot be bound, the answers
            // go out from the main socket after all.
            const bool fromOther = !answerFrom.isNull() && other.bind(answerFrom, 0);
            QUdpSocket& sender = fromOther ? other : m_socket;
            for (const QByteArray& payload : answers)
                sender.writeDatagram(payload, query.senderAddress(), quint16(query.senderPort()));
        }
    }

    QUdpSocket m_socket;
};

class NodeDiscoveryTest : public ::testing::Test
{
protected:
    NodeDiscoveryTest()
    {
        helper.setDiscoveryTimeout(50ms);
    }

    // One scan and its evaluation.
    HostMap scanAndEvaluate()
    {
        // The spy keeps every evaluation of the test, so the wait is for one more than there were
        // before this scan.
        const auto before = evaluations.size();
        helper.rescan();
        EXPECT_TRUE(wait_for_count(evaluations, before + 1));
        // A wait that times out only records a failure, so the list may still be empty here, and
        // last() must not be called on an empty list.
        return evaluations.isEmpty() ? HostMap{}
                                     : evaluations.last().at(0).value<HostMap>();
    }

    // Members are built in this order: the targets are set and the node is listening before the
    // helper exists, and the spies come last because they attach to it.
    orv::test::ScopedEnv targets{"ORV_DISCOVERY_TARGETS", std::string("127.0.0.1")};
    ScriptedNode node;
    NodeDiscoveryHelper helper;
    QSignalSpy evaluations{&helper, &NodeDiscoveryHelper::knownHostsChanged};
    QSignalSpy discovered{&helper, &NodeDiscoveryHelper::discoveredMachine};
};

TEST_F(NodeDiscoveryTest, AnswerBecomesKnownHostWithSenderAddress)
{
    orv::test::LogCapture log;
    node.answers = {answer(R"({"id":"node-1","service":"device:com.orvane.pimrose","port":5000,)"
                           R"("serial":"PMR-9","address":"10.9.9.9","firmware":"2.1"})")};

    const HostMap hosts = scanAndEvaluate();

    ASSERT_EQ(hosts.keys(), QStringList{"node-1"});
    const QJsonObject meta = hosts.value("node-1");
    EXPECT_EQ(meta.value("address").toString(), "127.0.0.1");
    EXPECT_EQ(meta.value("port").toInt(), 5000);
    EXPECT_EQ(meta.value("serial").toString(), "PMR-9");
    EXPECT_EQ(meta.value("firmware").toString(), "2.1"); // other keys are kept
    ASSERT_EQ(discovered.size(), 1);
    EXPECT_EQ(discovered.first().at(0).toString(), "node-1");
    EXPECT_EQ(discovered.first().at(1).toJsonObject(), meta);
    EXPECT_EQ(log.qt_count(QtInfoMsg, "New node node-1 found at 127.0.0.1:\n\t{\n\t    \""), 1);
    EXPECT_EQ(helper.knownHosts(), hosts);
}

TEST_F(NodeDiscoveryTest, SilentNodeVanishesAtTheThirdEvaluation)
{
    orv::test::LogCapture log;
    node.answers = {answer(R"({"id":"node-1"})")};
    // The evaluation that saw the answer leaves the count at zero. The next two without an answer
    // still list the node, and the third drops it.
    ASSERT_TRUE(scanAndEvaluate().contains("node-1"));
    node.answers.clear();

    EXPECT_TRUE(scanAndEvaluate().contains("node-1"));
    EXPECT_TRUE(scanAndEvaluate().contains("node-1"));
    EXPECT_EQ(log.qt_count(QtInfoMsg, "Node vanished:"), 0);
    EXPECT_FALSE(scanAndEvaluate().contains("node-1"));
    EXPECT_EQ(log.qt_count(QtInfoMsg, "Node vanished: node-1"), 1);

    // Each evaluation is announced, changed or not.
    scanAndEvaluate();
    // One evaluation with an answer and four without: the last changed nothing and was announced
    // all the same.
    EXPECT_EQ(evaluations.size(), 5);

    // Back again, it is a new node whose count starts afresh.
    node.answers = {answer(R"({"id":"node-1"})")};
    EXPECT_TRUE(scanAndEvaluate().contains("node-1"));
    EXPECT_EQ(log.qt_count(QtInfoMsg, "New node node-1"), 2);
    node.answers.clear();
    scanAndEvaluate();
    // This is the second silent evaluation since the node came back. Had the earlier misses still
    // counted, it would be gone by now.
    EXPECT_TRUE(scanAndEvaluate().contains("node-1"));
}

TEST_F(NodeDiscoveryTest, ForeignDatagramsAreDropped)
{
    orv::test::LogCapture log;
    // The first three lack the full answer marker, the third by a single letter, and are not among
    // the warnings counted below. The next two carry it, but what follows is no JSON object: two
    // warnings. The last is valid and must still get through after the bad ones.
    node.answers = {
        QByteArrayLiteral("ORV DISCO QUERY"),
        QByteArrayLiteral("HELLO"),
        QByteArrayLiteral("ORV DISCO PART"),
        answer("{not json"),
        answer(R"(["id","node-x"])"),
        answer(R"({"id":"node-2","port":1})"),
    };

    const HostMap hosts = scanAndEvaluate();

    EXPECT_EQ(hosts.keys(), QStringList{"node-2"});
    EXPECT_EQ(discovered.size(), 1);
    EXPECT_EQ(log.qt_count(QtWarningMsg, "Dropping discovery answer from 127.0.0.1"), 2);
}

TEST_F(NodeDiscoveryTest, LaterAnswerReplacesTheAddress)
{
    node.answers = {answer(R"({"id":"node-1","port":1})")};
    helper.rescan();
    // Waits for the answer only, not for an evaluation, so the node has already been reported with
    // port 1 when the answer changes.
    ASSERT_TRUE(wait_for_count(discovered, 1));

    node.answers = {answer(R"({"id":"node-1","port":2})")};
    // Needs a second loopback address that can be bound. Otherwise the node falls back to its main
    // socket and the address check below fails.
    node.answerFrom = QHostAddress("127.0.0.2");
    const HostMap hosts = scanAndEvaluate();

    ASSERT_EQ(hosts.size(), 1);
    EXPECT_EQ(hosts.value("node-1").value("address").toString(), "127.0.0.2");
    EXPECT_EQ(hosts.value("node-1").value("port").toInt(), 2);
}

TEST_F(NodeDiscoveryTest, ForgottenNodeIsIgnoredUntilTheNextEvaluation)
{
    node.answers = {answer(R"({"id":"node-1"})")};
    ASSERT_TRUE(scanAndEvaluate().contains("node-1"));

    helper.forgetNode("node-1");
    // Forgetting acts at once, without waiting for an evaluation.
    EXPECT_FALSE(helper.knownHosts().contains("node-1"));
    const auto before = discovered.size();
    EXPECT_FALSE(scanAndEvaluate().contains("node-1"));
    // Two queries show that the node was asked again and replied, so it is missing because its
    // answer was ignored, not because it was silent.
    EXPECT_EQ(node.queries, 2);
    EXPECT_EQ(discovered.size(), before);

    // The evaluation in the scan before ended the ignoring, so the same answer makes the node
    // known again.
    EXPECT_TRUE(scanAndEvaluate().contains("node-1"));
}

TEST_F(NodeDiscoveryTest, StaticHostIsListedEmptyAndAgesOut)
{
    helper.addStaticHost("192.0.2.7");
    // Adding the host announces the map at once, before any scan has run.
    ASSERT_EQ(evaluations.size(), 1);
    EXPECT_EQ(evaluations.first().at(0).value<HostMap>().value("192.0.2.7"), QJsonObject());

    EXPECT_TRUE(scanAndEvaluate().contains("192.0.2.7"));
    EXPECT_TRUE(scanAndEvaluate().contains("192.0.2.7"));
    // Nothing ever answers for this host, so it follows the same count as a silent node: listed
    // for two evaluations, gone at the third.
    EXPECT_FALSE(scanAndEvaluate().contains("192.0.2.7"));
}

TEST_F(NodeDiscoveryTest, AutoScanQueriesRepeatedly)
{
    node.answers = {answer(R"({"id":"node-1"})")};
    helper.setAutoScan(true, 20);
    // Three queries without a single rescan() call prove that the scan repeats by itself.
    EXPECT_TRUE(wait_for([&] { return node.queries >= 3; }));
    helper.setAutoScan(false);
    const int queries = node.queries;
    orv::test::settle_quietly();
    EXPECT_LE(node.queries, queries + 1); // at most one query was under way
}

TEST(NodeDiscoveryTargets, InvalidTargetsSendNothing)
{
    // A host name and an IPv6 address: the list is split at the comma, and each entry is refused
    // with its own warning, hence two. The fixture is not used because it would set a valid
    // target.
    orv::test::ScopedEnv targets{"ORV_DISCOVERY_TARGETS", std::string("reader.example, ::1")};
    orv::test::LogCapture log;
    ScriptedNode node;
    NodeDiscoveryHelper helper;

    helper.rescan();
    // There is no event to wait for when nothing should happen, so the test gives a wrongly sent
    // query time to reach the listening node.
    orv::test::settle_quietly();

    EXPECT_EQ(node.queries, 0);
    EXPECT_EQ(log.qt_count(QtWarningMsg, "Ignoring discovery target that is no IPv4 address:"), 2);
}

} // namespace
