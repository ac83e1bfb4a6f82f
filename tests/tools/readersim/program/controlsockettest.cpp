// orv-reader-sim driven by a person: commands sent with `--send` to the
// control socket of a running simulator change what the reader reports over
// the protocol, the reader keeps its state from one connection to the next
// without answering the old connection's requests on the new one, and the
// client reports refused commands and a missing simulator by its exit code.
#include "tools/readersim/frame.h"
#include "tools/readersim/wire.h"

#include "childprocess.h"
#include "signalwait.h"
#include "tempdir.h"
#include "timeouts.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QUdpSocket>

#include <gtest/gtest.h>

namespace {

namespace sim = orv::tools::readersim;
namespace wire = orv::tools::readersim::wire;
using orv::test::program_timeout;
using orv::test::wait_for;

// Runs orv-reader-sim as a child process and looks at it from two sides: sendCommand() starts a
// second copy with --send to reach the control socket, and HostConnection exchanges 64-byte frames
// over TCP to see what the reader then reports. The ControlSocket fixture starts the simulator and
// takes the TCP port from its start line. A test that uses the fixture first checks that this port
// is not 0, because a failed start shows up nowhere else.
struct SendResult
{
    // Stays -1 when the client did not finish in time or crashed, so that neither looks like the
    // program's own 0 or 1.
    int exitCode = -1;
    QString out;
    QString err;
};

SendResult sendCommand(const QString& socketPath, const QStringList& command)
{
    QProcess client;
    orv::test::end_child_with_test(client);
    client.start(QStringLiteral(ORV_READER_SIM_PATH), QStringList{"--send", socketPath} + command);
    SendResult result;
    // On a time-out the client still runs; the QProcess destructor kills it when this function
    // returns.
    if (!client.waitForFinished(static_cast<int>(program_timeout.count())))
        return result;
    result.exitCode = client.exitStatus() == QProcess::NormalExit ? client.exitCode() : -1;
    result.out = QString::fromUtf8(client.readAllStandardOutput());
    result.err = QString::fromUtf8(client.readAllStandardError());
    return result;
}

// A host connection that sends requests and collects the reader's frames.
class HostConnection
{
public:
    explicit HostConnection(quint16 port)
    {
        m_socket.connectToHost(QHostAddress::LocalHost, port);
        // A failed connection does not stop the caller: requests then go nowhere and next() gives
        // an empty frame after its wait.
        m_connected = m_socket.waitForConnected(static_cast<int>(orv::test::signal_timeout.count()));
    }

    bool isConnected() const { return m_connected; }

    void request(std::uint16_t reportId, std::uint16_t id)
    {
        sim::Frame frame(reportId);
        // `id` is ORed into the low bits, so it must stay below 128 to leave bit 7 and the
        // requester bits alone; the tests use 1 to 10.
        frame.setRequestInfo(wire::RequesterHost | (1 << 7) | id);
        m_socket.write(frame.toByteArray());
        // Hands the bytes to the system at once. Without it, a close() right after the request
        // would throw away what is still in the write buffer.
        m_socket.flush();
    }

    // The next frame from the reader; an empty frame when none came.
    sim::Frame next()
    {
        // TCP keeps no frame borders, so bytes gather until a whole frame is there. If 100 bytes
        // arrive, 64 become this frame and 36 wait in m_received for the next call.
        wait_for([&] {
            m_received += m_socket.readAll();
            return m_received.size() >= 64;
        });
        if (m_received.size() < 64)
            return {};
        const sim::Frame frame = sim::Frame::fromBytes(m_received.left(64));
        m_received.remove(0, 64);
        return frame;
    }

    // The reader's data reply to `reportId` (acknowledgements skipped).
    sim::Frame reply(std::uint16_t reportId)
    {
        // The limit ends the search when the reader keeps sending other reports. An empty frame,
        // with id 0, is returned at once, so a silent reader costs one wait and not sixteen.
        for (int frames = 0; frames < 16; ++frames) {
            const sim::Frame frame = next();
            if (frame.reportId() == reportId || frame.reportId() == 0)
                return frame;
        }
        return {};
    }

    void close()
    {
        // abort() drops the connection immediately, without waiting for pending data, as a host
        // that vanishes would.
        m_socket.abort();
    }

private:
    QTcpSocket m_socket;
    QByteArray m_received;
    bool m_connected = false;
};

class ControlSocket : public orv::test::TempDirTest
{
protected:
    ControlSocket()
    {
        // Port 0 lets the system pick a free port, and closing the probe frees it for the
        // simulator. If the bind fails, the program is given 0, which it refuses, and tcpPort
        // stays 0.
        QUdpSocket probe;
        const quint16 discoveryPort = probe.bind(QHostAddress::LocalHost, 0) ? probe.localPort() : 0;
        probe.close();
        socketPath = temp.file(QStringLiteral("reader.control"));
        process.setProgram(QStringLiteral(ORV_READER_SIM_PATH));
        process.setArguments({"--serial", "CTL-1", "--discovery-port", QString::number(discoveryPort), "--quiet",
                              "--control", socketPath});
        orv::test::end_child_with_test(process);
        process.start();
        // The text after the digits keeps a port that was cut off in mid-number from matching, and
        // shows that the control socket was announced too.
        const QRegularExpression line(QStringLiteral("on 127\\.0\\.0\\.1:(\\d+), commands at "));
        QByteArray output;
        wait_for([&] {
            output += process.readAllStandardOutput();
            const auto match = line.match(QString::fromUtf8(output));
            if (match.hasMatch())
                tcpPort = static_cast<quint16>(match.captured(1).toUInt());
            // A program that ended early stops the wait, so a failed start does not use up the
            // whole time-out.
            return tcpPort != 0 || process.state() == QProcess::NotRunning;
        }, program_timeout);
    }

    ~ControlSocket() override
    {
        // The program gets the chance to end on SIGTERM; it is killed if it does not use it.
        process.terminate();
        if (!process.waitForFinished(static_cast<int>(program_timeout.count())))
            process.kill();
    }

    // The status the reader reports to a new host connection.
    sim::Frame status()
    {
        // Each call opens a connection of its own, so what the tests read here also depends on the
        // reader keeping its state between connections.
        HostConnection host(tcpPort);
        host.request(wire::Status, 1);
        return host.reply(wire::Status);
    }

    QProcess process;
    QString socketPath;
    quint16 tcpPort = 0;
};

TEST_F(ControlSocket, EachCommandChangesWhatTheReaderReports)
{
    ASSERT_NE(tcpPort, 0);
    struct Case
    {
        QStringList command;
        QString answer;
        int statusOffset; // the status byte the command changes
        int reported;
    };
    // The order matters, as all cases act on one running reader: clear-error needs the error
    // before it, remove needs the insert, and the `state` check after the loop expects the sum of
    // them.
    const std::vector<Case> cases = {
        {{"insert"}, "ok: cuvette inserted", 3, 1},
        {{"error", "7"}, "ok: status error 7", 4, 7},
        {{"clear-error"}, "ok: status error cleared", 4, 0},
        {{"lose-calibration"}, "ok: calibration lost", 2, 0},
        {{"remove"}, "ok: cuvette removed", 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command.join(' ').toStdString());
        const SendResult sent = sendCommand(socketPath, c.command);
        EXPECT_EQ(sent.exitCode, 0) << sent.err.toStdString();
        EXPECT_EQ(sent.out.trimmed(), c.answer);
        const sim::Frame reported = status();
        // Comes before the byte check, because the empty frame of a time-out would say nothing
        // about the reader's status.
        ASSERT_EQ(reported.reportId(), wire::Status);
        EXPECT_EQ(reported.u8(c.statusOffset), c.reported);
    }
    const SendResult state = sendCommand(socketPath, {"state"});
    EXPECT_EQ(state.exitCode, 0);
    for (const char* line : {"program: firmware", "cuvette: empty", "calibrated: no", "status error: 0"})
        EXPECT_TRUE(state.out.contains(QLatin1String(line))) << line << "\n" << state.out.toStdString();
}

TEST_F(ControlSocket, QueuedReadingsAreTheNextMeasurements)
{
    ASSERT_NE(tcpPort, 0);
    const SendResult queued = sendCommand(socketPath, {"queue", "0.25", "1.5"});
    EXPECT_EQ(queued.exitCode, 0) << queued.err.toStdString();
    // Two values on one command line make two measurements, not one measurement with two readings.
    EXPECT_EQ(queued.out.trimmed(), "ok: 2 measurements queued");
    EXPECT_TRUE(sendCommand(socketPath, {"state"}).out.contains("queued measurements: 2"));

    // One command lacks its value, one has a word for a number, and 0 and 300 lie outside the
    // accepted error codes; the status report has one byte for the code.
    for (const QStringList& refused : {QStringList{"queue"}, QStringList{"queue", "dark"}, QStringList{"error", "0"},
                                       QStringList{"error", "300"}}) {
        SCOPED_TRACE(refused.join(' ').toStdString());
        const SendResult result = sendCommand(socketPath, refused);
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_TRUE(result.err.startsWith("error")) << result.err.toStdString();
    }
    // The refused queue commands neither added to the two queued measurements nor cleared them.
    EXPECT_TRUE(sendCommand(socketPath, {"state"}).out.contains("queued measurements: 2"));
}

TEST_F(ControlSocket, StateSurvivesReconnectionWithoutStaleReplies)
{
    ASSERT_NE(tcpPort, 0);
    ASSERT_EQ(sendCommand(socketPath, {"insert"}).exitCode, 0);
    {
        // A host that asks and leaves before it reads the answer.
        HostConnection first(tcpPort);
        ASSERT_TRUE(first.isConnected());
        // Several requests make it likely that replies are still under way when the connection
        // drops.
        for (std::uint16_t id = 1; id <= 8; ++id)
            first.request(wire::ApiVersion, id);
        first.close();
    }
    HostConnection second(tcpPort);
    ASSERT_TRUE(second.isConnected());
    second.request(wire::Status, 9);

    // The first frame the new host sees answers its own request.
    const sim::Frame ack = second.next();
    // The acknowledgement names the report it answers at offset 2. A leftover from the first host
    // would name ApiVersion here.
    EXPECT_EQ(ack.reportId(), wire::Ack);
    EXPECT_EQ(ack.u16(2), wire::Status);
    const sim::Frame reported = second.reply(wire::Status);
    ASSERT_EQ(reported.reportId(), wire::Status);
    EXPECT_EQ(reported.u8(3), 1); // the cuvette is still in the slot
    // Nothing of the old connection's requests arrives later either.
    orv::test::settle_quietly();
    // A new request gives the loop a known end: a stale frame sent during the pause would stand in
    // the stream before this reply.
    second.request(wire::Status, 10);
    for (int frames = 0; frames < 16; ++frames) {
        const sim::Frame frame = second.next();
        ASSERT_NE(frame.reportId(), 0);
        EXPECT_NE(frame.reportId(), wire::ApiVersion);
        EXPECT_FALSE(frame.reportId() == wire::Ack && frame.u16(2) == wire::ApiVersion);
        if (frame.reportId() == wire::Status)
            break;
    }
}

TEST_F(ControlSocket, UnknownCommandGetsTheUsage)
{
    ASSERT_NE(tcpPort, 0);
    // The error quotes the whole command, arguments included, and the usage goes to standard
    // error. A requested `help` prints to standard output and exits with 0.
    const SendResult result = sendCommand(socketPath, {"shake", "well"});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_TRUE(result.err.startsWith("error: unknown command \"shake well\"")) << result.err.toStdString();
    EXPECT_TRUE(result.err.contains("usage:"));
    EXPECT_TRUE(result.err.contains("lose-calibration"));

    const SendResult help = sendCommand(socketPath, {"help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.contains("queue OD"));
}

TEST(ControlClient, SendWithoutListeningSocketFails)
{
    orv::test::TempDir temp;
    // Nothing listens at this path, so the client must give up by itself: a hang would show as -1,
    // not 1.
    const SendResult result = sendCommand(temp.file(QStringLiteral("nobody.control")), {"state"});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_TRUE(result.err.contains("no simulated reader")) << result.err.toStdString();
    EXPECT_TRUE(result.out.isEmpty());
}

} // namespace
