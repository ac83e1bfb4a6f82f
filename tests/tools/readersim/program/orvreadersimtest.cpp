// The orv-reader-sim program: its start line, the discovery answer, a reader
// answering frames on every TCP connection, a clean end on SIGINT/SIGTERM,
// exit code 1 with a message for bad options and a busy port, the firmware
// package it writes for itself, and its end with the test program that started it.
#include "tools/readersim/frame.h"
#include "tools/readersim/wire.h"

#include "childprocess.h"
#include "signalwait.h"
#include "timeouts.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkDatagram>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QUdpSocket>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

namespace sim = orv::tools::readersim;
namespace wire = orv::tools::readersim::wire;
using orv::test::program_timeout;
using orv::test::wait_for;

// A UDP port that was free a moment ago, so no test waits for the fixed
// discovery port that other tests lock.
quint16 freeUdpPort()
{
    // Port 0 asks the system for a free port. The probe releases it when the function returns, so
    // nothing holds it until the simulator binds it. A failed bind gives 0, which the program
    // refuses as an option.
    QUdpSocket probe;
    return probe.bind(QHostAddress::LocalHost, 0) ? probe.localPort() : 0;
}

// Holds one child process, which a test may start several times as long as the run before has
// ended. start() launches it, waitForStartLine() collects its standard output and finds the TCP
// port, and waitForEnd() waits for the exit. `output` grows from run to run unless the test clears
// it.
class ReaderSimProgram : public ::testing::Test
{
protected:
    ~ReaderSimProgram() override
    {
        // A test that stops at a failed assertion, or does not end the program itself, leaves it
        // running. Waiting after the kill makes sure that it is gone before the next test.
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished();
        }
    }

    void start(const QStringList& arguments)
    {
        process.setProgram(QStringLiteral(ORV_READER_SIM_PATH));
        process.setArguments(arguments);
        orv::test::end_child_with_test(process);
        process.start();
        // A failure here leaves start() but not the calling test, which goes on to its own checks
        // of the port or the end.
        ASSERT_TRUE(process.waitForStarted(static_cast<int>(program_timeout.count())));
    }

    // The TCP port of the start line, or 0 when it did not come.
    quint16 waitForStartLine(const QString& serial)
    {
        const QRegularExpression line(
            QStringLiteral("^Simulated Pimrose reader %1 on 127\\.0\\.0\\.1:(\\d+)\\n")
                .arg(QRegularExpression::escape(serial)));
        QRegularExpressionMatch match;
        wait_for([&] {
            // Output can come in pieces, so each pass adds to what is there and searches the whole
            // text again.
            output += process.readAllStandardOutput();
            match = line.match(QString::fromUtf8(output));
            return match.hasMatch() || process.state() == QProcess::NotRunning;
        }, program_timeout);
        return match.hasMatch() ? static_cast<quint16>(match.captured(1).toUInt()) : 0;
    }

    bool waitForEnd()
    {
        return wait_for([&] { return process.state() == QProcess::NotRunning; }, program_timeout);
    }

    QProcess process;
    QByteArray output;
};

// Each failure gives an empty object, whose values read as "" and 0, so the caller's comparisons
// fail without a check of their own.
QJsonObject queryDiscovery(quint16 port)
{
    QUdpSocket socket;
    if (!socket.bind(QHostAddress::LocalHost, 0))
        return {};
    socket.writeDatagram(QByteArrayLiteral("ORV DISCO QUERY"), QHostAddress::LocalHost, port);
    if (!wait_for([&] { return socket.hasPendingDatagrams(); }))
        return {};
    const QByteArray answer = socket.receiveDatagram().data();
    // The answer is this prefix of 15 characters followed directly by the JSON object, hence
    // mid(15) below.
    if (!answer.startsWith("ORV DISCO PARTY"))
        return {};
    return QJsonDocument::fromJson(answer.mid(15)).object();
}

// Reads data field `id` over a fresh connection and returns the value bytes
// of the reader's answer (empty when none came).
QByteArray readField(quint16 tcpPort, std::uint16_t id)
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, tcpPort);
    if (!socket.waitForConnected(static_cast<int>(orv::test::signal_timeout.count())))
        return {};
    sim::Frame request(wire::DataRead);
    request.setU16(2, id);
    request.setRequestInfo(wire::RequesterHost | (1 << 7) | 1);
    socket.write(request.toByteArray());

    QByteArray received;
    QByteArray value;
    wait_for([&] {
        received += socket.readAll();
        // One read may bring several frames or part of one; an incomplete rest stays in `received`
        // for the next pass.
        while (received.size() >= 64) {
            const sim::Frame frame = sim::Frame::fromBytes(received.left(64));
            received.remove(0, 64);
            // Acknowledgements and answers for other fields are skipped. The value is taken as a
            // block of fixed length from offset 5, so callers compare its beginning and not the
            // whole.
            if (frame.reportId() == wire::DataRead && frame.u16(2) == id)
                value = frame.bytes(5, wire::FieldValueBytes);
        }
        return !value.isEmpty();
    });
    return value;
}

TEST_F(ReaderSimProgram, AnswersDiscoveryAndFramesUntilAskedToQuit)
{
    for (const int signalNumber : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signalNumber);
        // The pattern is tied to the start of the text, so without this the second run would match
        // the first run's line and return a port that is closed by now.
        output.clear();
        const quint16 discoveryPort = freeUdpPort();
        start({"--serial", "SIM-777", "--id", "bench-7", "--discovery-port", QString::number(discoveryPort),
               "--quiet"});
        const quint16 tcpPort = waitForStartLine("SIM-777");
        ASSERT_NE(tcpPort, 0) << output.toStdString() << process.readAllStandardError().toStdString();

        const QJsonObject answer = queryDiscovery(discoveryPort);
        EXPECT_EQ(answer.value("id").toString(), "bench-7");
        EXPECT_EQ(answer.value("service").toString(), "device:com.orvane.pimrose");
        EXPECT_EQ(answer.value("serial").toString(), "SIM-777");
        // The port in the discovery answer must be the one the start line printed, as a host that
        // finds the reader by discovery connects to it.
        EXPECT_EQ(answer.value("port").toInt(), tcpPort);

        // Every connection meets a reader with the Pimrose fields and this serial.
        EXPECT_TRUE(readField(tcpPort, 0x0003).startsWith("SIM-777"));
        EXPECT_TRUE(readField(tcpPort, 0x0001).startsWith("Pimrose"));

        // The signal is sent directly because QProcess::terminate() can send SIGTERM but not
        // SIGINT.
        ASSERT_EQ(::kill(static_cast<pid_t>(process.processId()), signalNumber), 0);
        ASSERT_TRUE(waitForEnd());
        // A process ended by the signal's default action would count as CrashExit, so this shows
        // that the program handled the signal and quit by itself.
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process.exitCode(), 0);
        EXPECT_TRUE(process.readAllStandardError().isEmpty()); // --quiet
    }
}

TEST_F(ReaderSimProgram, DefaultsDeriveTheNodeIdFromTheSerialAndReportConnections)
{
    const quint16 discoveryPort = freeUdpPort();
    start({"--discovery-port", QString::number(discoveryPort)});
    const quint16 tcpPort = waitForStartLine("ORV12345");
    ASSERT_NE(tcpPort, 0) << output.toStdString();

    const QJsonObject answer = queryDiscovery(discoveryPort);
    EXPECT_EQ(answer.value("serial").toString(), "ORV12345");
    EXPECT_TRUE(answer.value("id").toString().contains("ORV12345"));

    // Without --quiet, hosts coming and going are reported.
    EXPECT_TRUE(readField(tcpPort, 0x0003).startsWith("ORV12345"));
    QByteArray errors;
    // readField() closes its socket when it returns, so both messages are due by now: the count
    // goes to 1 with its connection and back to 0. Standard error is gathered over several passes,
    // as they may arrive apart.
    EXPECT_TRUE(wait_for([&] {
        errors += process.readAllStandardError();
        return errors.contains("host connected (1 open)") && errors.contains("host disconnected (0 open)");
    })) << errors.toStdString();
}

TEST_F(ReaderSimProgram, BusyDiscoveryPortEndsWithExitCodeOne)
{
    // The holder stays bound until the test ends, so the program cannot get this port.
    QUdpSocket holder;
    ASSERT_TRUE(holder.bind(QHostAddress::LocalHost, 0));
    const QString port = QString::number(holder.localPort());

    start({"--discovery-port", port});
    ASSERT_TRUE(waitForEnd());
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 1);
    // No start line may appear, since a caller that waits for it would take the reader as running.
    EXPECT_TRUE(process.readAllStandardOutput().isEmpty());
    const QString error = QString::fromUtf8(process.readAllStandardError());
    EXPECT_TRUE(error.contains(port) && error.contains("could not be bound")) << error.toStdString();
}

TEST_F(ReaderSimProgram, BadOptionsEndWithExitCodeOneAndAMessage)
{
    // Each row pairs the arguments with a text that the message must contain. 0 and 70000 lie
    // outside the port range, and 4294967296 is one more than 32 bits can hold. The two firmware
    // options need each other, so either one given alone is answered with the name of the missing
    // one.
    const std::vector<std::pair<QStringList, QString>> cases = {
        {{"--discovery-port", "0"}, "--discovery-port"},
        {{"--discovery-port", "70000"}, "--discovery-port"},
        {{"--discovery-port", "port"}, "--discovery-port"},
        {{"--serial", " "}, "--serial"},
        {{"--no-such-option"}, "no-such-option"},
        {{"extra"}, "extra"},
        {{"--write-firmware-package", "update.zip"}, "--firmware-version"},
        {{"--firmware-version", "7"}, "--write-firmware-package"},
        {{"--write-firmware-package", "update.zip", "--firmware-version", "7a"}, "--firmware-version"},
        {{"--write-firmware-package", "update.zip", "--firmware-version", "4294967296"}, "--firmware-version"},
        {{"--write-firmware-package", "update.zip", "--firmware-version", ""}, "--firmware-version"},
        {{"--write-firmware-package", "/no-such-folder/update.zip", "--firmware-version", "7"}, "cannot create"},
    };
    for (const auto& [arguments, mentioned] : cases) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        start(arguments);
        // The next round starts the same QProcess again, which needs this run to be over.
        ASSERT_TRUE(waitForEnd());
        EXPECT_EQ(process.exitCode(), 1);
        EXPECT_TRUE(process.readAllStandardOutput().isEmpty());
        EXPECT_TRUE(process.readAllStandardError().contains(mentioned.toUtf8()));
    }
}

TEST_F(ReaderSimProgram, WritesAFirmwarePackageAndEnds)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("reader.zip"));
    // 4294967295 is the largest 32-bit number and must be accepted, the counterpart of the refused
    // 4294967296 above.
    start({"--write-firmware-package", path, "--firmware-version", "4294967295"});
    ASSERT_TRUE(waitForEnd());
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    const QString line = QString::fromUtf8(process.readAllStandardOutput());
    EXPECT_TRUE(line.contains(path) && line.contains("version 4294967295") && line.contains("PMR-100-200"))
        << line.toStdString();
    QFile package(path);
    ASSERT_TRUE(package.open(QIODevice::ReadOnly));
    EXPECT_TRUE(package.read(4).startsWith("PK")); // a ZIP archive; the driver's tests read it
}

// Whether the process `pid` still runs (a zombie has ended).
bool processRuns(qint64 pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    // Without a stat file there is no such process any more, and reading the line fails.
    std::string fields;
    if (!std::getline(stat, fields))
        return false;
    // The state letter follows the program name in brackets. For "4711 (reader) Z 1" the search
    // finds position 12, the letter stands at 14, and "Z" means ended. A line without that pattern
    // counts as running.
    const auto state = fields.find(") ");
    return state == std::string::npos || fields.compare(state + 2, 1, "Z") != 0;
}

// A simulator never outlives the test program that started it, however that
// program ends: here it aborts right after the start.
TEST_F(ReaderSimProgram, EndsWithTheTestProgramThatStartedIt)
{
    // The "fast" style forks and runs the statement right there, so the child writes to the same
    // folder. The "threadsafe" style would run the test anew in the child, with another temporary
    // folder.
    GTEST_FLAG_SET(death_test_style, "fast");
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // The process id travels through a file, because variables changed in the forked child do not
    // reach this process.
    const std::string pidFile = folder.filePath(QStringLiteral("simulator.pid")).toStdString();
    // abort() skips the destructors, so the fixture's kill does not run in the child. What ends
    // the simulator must be the set-up made by end_child_with_test() in start().
    EXPECT_DEATH(
        {
            start({"--serial", "SIM-DIES", "--discovery-port", QString::number(freeUdpPort()), "--quiet"});
            // Up and quiet, so that no write to the closed output ends it.
            if (waitForStartLine("SIM-DIES") != 0)
                std::ofstream(pidFile) << process.processId() << std::endl;
            std::abort();
        },
        "");
    qint64 pid = 0;
    std::ifstream(pidFile) >> pid;
    // The id stays 0 when the simulator did not come up. Going on would be harmful, as kill() with
    // 0 signals the test's own process group.
    ASSERT_GT(pid, 0);
    const bool ended = wait_for([pid] { return !processRuns(pid); }, program_timeout);
    EXPECT_TRUE(ended);
    // A simulator that outlived its parent fails the test but is still removed, so that it does
    // not linger on the machine.
    if (!ended)
        ::kill(static_cast<pid_t>(pid), SIGKILL);
}

} // namespace
