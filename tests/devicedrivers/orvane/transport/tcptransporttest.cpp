// The TCP transport of network readers against the loopback reader: found
// through discovery, connected in open(), frames both ways, lost connections
// reported once per connection, unsent frames dropped on close, and opening
// again reconnecting.
#include "devicedrivers/orvane/nodediscoveryhelper.h"
#include "devicedrivers/orvane/tcptransport.h"
#include "tools/readersim/loopback/loopbackreader.h"

#include "scopedenv.h"
#include "signalwait.h"

#include <QSignalSpy>
#include <QTcpServer>

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
using orv::devices::orvane::NodeDiscoveryHelper;
using orv::devices::orvane::TcpTransport;
using orv::tools::readersim::LoopbackReader;
using orv::test::wait_for;
using orv::test::wait_for_count;

// Frames in these tests are 64 bytes of one repeated character, so a comparison shows which frame
// arrived and in what order.
QByteArray filledFrame(char fill)
{
    return QByteArray(64, fill);
}

// A loopback reader that records the frames it receives and echoes them.
class EchoReaderTest : public ::testing::Test
{
protected:
    EchoReaderTest()
        : reader([this](LoopbackReader::FrameSender send) {
            return [this, send](const QByteArray& received) {
                // Recorded before the echo goes out, so a test that has seen the echo can compare
                // `frames` without a further wait.
                frames.append(received);
                send(received);
            };
        })
    {
        reader.setIdentity("sim-1", "PMR-SIM-1");
        // A constructor cannot use ASSERT_*, which returns from the function, so a failed start is
        // recorded as a non-fatal failure and the test body still runs.
        if (!reader.start())
            ADD_FAILURE() << reader.errorString().toStdString();
    }

    // Declared before `reader`, whose receiver appends here: the list has to be constructed first
    // and destroyed last.
    QList<QByteArray> frames;
    LoopbackReader reader;
};

TEST_F(EchoReaderTest, ReaderFoundByDiscoveryExchangesFramesOverTcp)
{
    orv::test::ScopedEnv targets{"ORV_DISCOVERY_TARGETS", std::string("127.0.0.1")};
    NodeDiscoveryHelper helper;
    // Attached before rescan(), so that no signal can slip by between the two.
    QSignalSpy discovered(&helper, &NodeDiscoveryHelper::discoveredMachine);
    helper.rescan();
    ASSERT_TRUE(wait_for_count(discovered));
    // Keyed by the first argument of setIdentity(); the second comes back as the serial. An absent
    // entry would give an empty object, and the checks below would fail on empty strings and port
    // 0.
    const QJsonObject node = helper.knownHosts().value("sim-1");
    EXPECT_EQ(node.value("service").toString(), "device:com.orvane.pimrose");
    EXPECT_EQ(node.value("serial").toString(), "PMR-SIM-1");
    EXPECT_EQ(node.value("port").toInt(), reader.tcpPort());

    const auto endpoint = TcpTransport::parseLocation(
        QStringLiteral("%1:%2").arg(node.value("address").toString()).arg(node.value("port").toInt()));
    ASSERT_TRUE(endpoint.has_value());
    TcpTransport transport(endpoint->host, endpoint->port);
    QSignalSpy connected(&transport, &TcpTransport::connected);
    ASSERT_TRUE(transport.open(QIODevice::ReadWrite));
    // Written before the connection is made: sent once it is.
    EXPECT_EQ(transport.write(filledFrame('a')), 64);
    // One frame in two writes, 30 + 34 = 64 bytes. Frames are cut from the byte stream and not per
    // write(), so the reader must record two entries and not three.
    EXPECT_EQ(transport.write(filledFrame('b').left(30)), 30);
    EXPECT_EQ(transport.write(filledFrame('b').mid(30)), 34);

    // Two echoed frames of 64 bytes. TCP may deliver them in pieces, so the wait is for the total.
    ASSERT_TRUE(wait_for([&] { return transport.bytesAvailable() >= 128; }));
    EXPECT_EQ(connected.size(), 1);
    EXPECT_EQ(transport.read(128), filledFrame('a') + filledFrame('b'));
    EXPECT_EQ(frames, (QList<QByteArray>{filledFrame('a'), filledFrame('b')}));
}

TEST_F(EchoReaderTest, DroppedConnectionIsReportedOnceAndOpeningAgainReconnects)
{
    TcpTransport transport("127.0.0.1", reader.tcpPort());
    QSignalSpy lost(&transport, &TcpTransport::connectionLost);
    QSignalSpy closing(&transport, &QIODevice::aboutToClose);
    ASSERT_TRUE(transport.open(QIODevice::ReadWrite));
    // open() returns before the reader has accepted the connection; without this wait
    // dropConnections() could find nothing to drop.
    ASSERT_TRUE(wait_for([&] { return reader.connectionCount() == 1; }));

    reader.dropConnections();

    ASSERT_TRUE(wait_for_count(lost));
    EXPECT_FALSE(transport.isOpen());
    EXPECT_EQ(closing.size(), 1);
    EXPECT_FALSE(lost.first().at(0).toString().isEmpty());
    // Gives a second report time to arrive; a count read at once could miss it.
    orv::test::settle_quietly();
    EXPECT_EQ(lost.size(), 1);

    // The same object on the same port: a loss must leave the transport fit to be opened again.
    ASSERT_TRUE(transport.open(QIODevice::ReadWrite));
    transport.write(filledFrame('c'));
    ASSERT_TRUE(wait_for([&] { return transport.bytesAvailable() >= 64; }));
    EXPECT_EQ(transport.read(64), filledFrame('c'));
    // The dropped connection no longer counts, so the new one brings the count back to 1.
    EXPECT_EQ(reader.connectionCount(), 1);

    // The new connection reports its own loss.
    reader.dropConnections();
    // The spy still holds the first loss, hence 2 in total.
    EXPECT_TRUE(wait_for_count(lost, 2));
}

TEST_F(EchoReaderTest, FramesNotSentAtCloseAreDropped)
{
    TcpTransport transport("127.0.0.1", reader.tcpPort());
    QSignalSpy lost(&transport, &TcpTransport::connectionLost);
    ASSERT_TRUE(transport.open(QIODevice::ReadWrite));
    transport.write(filledFrame('x')); // still connecting: held back
    EXPECT_EQ(transport.bytesToWrite(), 64);

    transport.close();
    EXPECT_EQ(transport.bytesToWrite(), 0);
    ASSERT_TRUE(transport.open(QIODevice::ReadWrite));
    transport.write(filledFrame('y'));

    // The echo of 'y' also settles the fate of 'x': a frame kept across close() would have gone
    // out first and be recorded as {x, y}.
    ASSERT_TRUE(wait_for([&] { return transport.bytesAvailable() >= 64; }));
    EXPECT_EQ(frames, QList<QByteArray>{filledFrame('y')});
    EXPECT_EQ(lost.size(), 0); // closing on purpose is no loss
}

TEST(TcpTransport, RefusedConnectionIsReportedOnce)
{
    // A port that was free a moment ago: nothing listens there now.
    quint16 port = 0;
    {
        // Port 0 lets the system choose a free port. The probe stops listening when the scope
        // ends, so the connection below is refused.
        QTcpServer probe;
        ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
        port = probe.serverPort();
    }
    TcpTransport transport("127.0.0.1", port);
    QSignalSpy lost(&transport, &TcpTransport::connectionLost);
    // Succeeds although nobody listens: open() only begins connecting, and the refusal follows as
    // connectionLost().
    ASSERT_TRUE(transport.open(QIODevice::ReadWrite));
    transport.write(filledFrame('z'));

    ASSERT_TRUE(wait_for_count(lost));
    EXPECT_FALSE(transport.isOpen());
    EXPECT_EQ(transport.bytesToWrite(), 0);
    EXPECT_EQ(transport.errorString(), lost.first().at(0).toString());
    orv::test::settle_quietly();
    EXPECT_EQ(lost.size(), 1);
}

TEST(TcpTransport, LocationsParseIntoHostAndPort)
{
    struct Case
    {
        const char* location;
        std::optional<std::pair<QString, quint16>> expected;
    };
    // In these cases the number of colons decides whether a location parses: exactly one gives an
    // endpoint. A port that is missing, not a number or above 65535, such as 70000, still parses
    // but becomes 0.
    const std::vector<Case> cases = {
        {"127.0.0.1:7000", std::pair{QString("127.0.0.1"), quint16(7000)}},
        {"reader.local:80", std::pair{QString("reader.local"), quint16(80)}},
        {"127.0.0.1:", std::pair{QString("127.0.0.1"), quint16(0)}},
        {"127.0.0.1:70000", std::pair{QString("127.0.0.1"), quint16(0)}},
        {"127.0.0.1:port", std::pair{QString("127.0.0.1"), quint16(0)}},
        {"127.0.0.1", std::nullopt},
        {"", std::nullopt},
        {"::1:7000", std::nullopt},
        {"a:1:2", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.location);
        const auto endpoint = TcpTransport::parseLocation(QString::fromLatin1(c.location));
        // Has to be fatal: the checks below dereference `expected`, which holds a value only if
        // both sides agree.
        ASSERT_EQ(endpoint.has_value(), c.expected.has_value());
        if (endpoint) {
            EXPECT_EQ(endpoint->host, c.expected->first);
            EXPECT_EQ(endpoint->port, c.expected->second);
        }
    }
}

TEST(LoopbackReader, SecondReaderOnTheSameDiscoveryPortFailsToStart)
{
    // No client connects in this test, so an empty receiver is enough.
    LoopbackReader first([](LoopbackReader::FrameSender) { return LoopbackReader::FrameReceiver(); });
    ASSERT_TRUE(first.start()) << first.errorString().toStdString();
    LoopbackReader second([](LoopbackReader::FrameSender) { return LoopbackReader::FrameReceiver(); });

    EXPECT_FALSE(second.start());
    // `first` is still alive and holds the port, which the message has to name.
    EXPECT_TRUE(second.errorString().contains("7311"));
    EXPECT_EQ(second.tcpPort(), 0);
}

} // namespace
