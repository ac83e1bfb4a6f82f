// The simulator's in-process transport on its own: what the device handler's
// tests rely on it to do.

#include "tools/readersim/inprocesstransport.h"
#include "tools/readersim/readersimulator.h"
#include "tools/readersim/wire.h"

#include "signalwait.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

namespace orv::test::orvane {
namespace {

namespace sim = tools::readersim;

// The frame serialises to 64 bytes, and the sizes in the tests below rest on that: 20 + 44 for the
// split write, 64 for a full one.
QByteArray statusRequest()
{
    sim::Frame frame(sim::wire::Status);
    frame.setRequestInfo(0x4001);
    return frame.toByteArray();
}

class InProcessTransportTest : public ::testing::Test
{
protected:
    sim::ReaderSimulator simulator;
    // Built on the simulator, so it must be declared after it; members are constructed in this
    // order and destroyed in reverse.
    sim::InProcessTransport transport{simulator};
};

TEST_F(InProcessTransportTest, AnswersArriveFromTheEventLoopInWholeFrames)
{
    ASSERT_TRUE(transport.open(QIODevice::ReadWrite));
    QSignalSpy readyRead(&transport, &QIODevice::readyRead);

    // Written in two pieces: the simulator sees one frame once it is whole.
    const QByteArray request = statusRequest();
    EXPECT_EQ(transport.write(request.left(20)), 20);
    EXPECT_TRUE(simulator.receivedFrames().empty());
    EXPECT_EQ(transport.write(request.mid(20)), 44);
    ASSERT_EQ(simulator.receivedFrames().size(), 1u);
    // The request is already whole here, yet nothing has been signalled: answers wait for the
    // event loop, so a caller is not re-entered from its own write().
    EXPECT_EQ(readyRead.size(), 0);

    // 128 bytes are two 64-byte frames, the acknowledgement and then the status answer.
    ASSERT_TRUE(wait_for([&] { return transport.bytesAvailable() >= 128; }));
    EXPECT_GE(readyRead.size(), 1);
    EXPECT_EQ(transport.bytesAvailable() % 64, 0);
    EXPECT_EQ(sim::Frame::fromBytes(transport.read(64)).reportId(), sim::wire::Ack);
    EXPECT_EQ(sim::Frame::fromBytes(transport.read(64)).reportId(), sim::wire::Status);
}

TEST_F(InProcessTransportTest, ShortWritesOnceOrUntilCleared)
{
    ASSERT_TRUE(transport.open(QIODevice::ReadWrite));
    const QByteArray request = statusRequest();

    // Without the second argument the limit holds for one write: the next one takes all 64 bytes.
    transport.setShortWrite(10);
    EXPECT_EQ(transport.write(request), 10);
    EXPECT_EQ(transport.write(request), 64);

    // With true the limit stays, so both writes take nothing until std::nullopt lifts it.
    transport.setShortWrite(0, true);
    EXPECT_EQ(transport.write(request), 0);
    EXPECT_EQ(transport.write(request), 0);
    transport.setShortWrite(std::nullopt);
    EXPECT_EQ(transport.write(request), 64);
    // The cut frames never reached the reader.
    EXPECT_EQ(simulator.receivedFrames().size(), 2u);
}

TEST_F(InProcessTransportTest, UnplugClosesFromTheReaderSideUntilReplugged)
{
    transport.setRefuseOpen(true);
    EXPECT_FALSE(transport.open(QIODevice::ReadWrite));
    transport.setRefuseOpen(false);
    ASSERT_TRUE(transport.open(QIODevice::ReadWrite));

    QSignalSpy aboutToClose(&transport, &QIODevice::aboutToClose);
    transport.unplug();
    EXPECT_EQ(aboutToClose.size(), 1);
    EXPECT_FALSE(transport.isOpen());
    EXPECT_FALSE(transport.open(QIODevice::ReadWrite));

    transport.replug();
    EXPECT_TRUE(transport.open(QIODevice::ReadWrite));
    // Refused and failed attempts count too: one refused, one successful, one while unplugged, one
    // after replugging.
    EXPECT_EQ(transport.openAttempts(), 4);
}

} // namespace
} // namespace orv::test::orvane
