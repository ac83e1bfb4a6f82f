#include "simulatorpump.h"

#include "devicedrivers/orvane/hid/report/awaitingreplyqueue.h"
#include "devicedrivers/orvane/hid/report/protocolhandler.h"
#include "tools/readersim/readersimulator.h"

#include <algorithm>

namespace orv::test::orvane {

using namespace std::chrono_literals;
using devices::orvane::hid::hid_report_t;
using devices::orvane::hid::REPORT_SIZE;

namespace {

// The device handler never waits longer than this between time-out checks.
constexpr std::chrono::milliseconds LONGEST_TIMEOUT_WAIT = 1000ms;

} // namespace

SimulatorPump::SimulatorPump(devices::orvane::hid::report::ProtocolHandler& handler,
                             tools::readersim::ReaderSimulator& simulator, QObject* parent)
    : QObject(parent)
    , m_handler(handler)
    , m_simulator(simulator)
{
    m_processTimer.setSingleShot(true);
    m_processTimer.setInterval(1ms);
    m_processTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_processTimer, &QTimer::timeout, this, &SimulatorPump::processReports);
    m_timeoutTimer.setSingleShot(true);
    m_timeoutTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_timeoutTimer, &QTimer::timeout, this, &SimulatorPump::requestProcessReports);
    connect(&m_simulator, &tools::readersim::ReaderSimulator::outputAvailable, this,
            &SimulatorPump::requestProcessReports);

    m_handler.registerErrorCallback([this](int code, const std::string& message) {
        m_errors.append(code);
        m_errorMessages.append(message);
        Q_EMIT errorRaised(code);
    });
    m_handler.registerBusyCallback([this](bool busy) {
        if (busy == m_busy)
            return;
        m_busy = busy;
        Q_EMIT busyChanged(busy);
    });
    m_handler.registerSendQueueNewEntryCallback([this] { processOutgoingReports(); });
    m_handler.registerProcessingRequestedCallback([this] { m_handler.processReports(); });
}

SimulatorPump::~SimulatorPump()
{
    m_handler.registerErrorCallback({});
    m_handler.registerBusyCallback({});
    m_handler.registerSendQueueNewEntryCallback({});
    m_handler.registerProcessingRequestedCallback({});
}

void SimulatorPump::requestProcessReports()
{
    if (!m_processTimer.isActive())
        m_processTimer.start();
}

void SimulatorPump::processReports()
{
    m_processTimer.stop();
    processIncomingReports();
    processOutgoingReports();
    m_handler.checkForTimeouts();
    armTimeout();
}

void SimulatorPump::processIncomingReports()
{
    while (m_simulator.hasOutput()) {
        m_timeoutTimer.stop();
        const auto frame = m_simulator.takeOutput();
        m_handler.addToRecieveQueue(
            hid_report_t::fromBytes(std::span<const quint8, REPORT_SIZE>(frame.raw().data(), REPORT_SIZE)));
    }
}

void SimulatorPump::processOutgoingReports()
{
    while (!m_handler.sendQueueEmpty()) {
        const hid_report_t frame = m_handler.takeFromSendQueue();
        const auto bytes = frame.bytes();
        m_simulator.write(tools::readersim::Frame::fromBytes(bytes.data(), bytes.size()));
        ++m_framesWritten;
        armTimeout();
    }
}

void SimulatorPump::armTimeout()
{
    if (m_handler.awaitingReplyQueue().empty())
        return;
    if (const auto next = m_handler.nextReportTimeout())
        m_timeoutTimer.start(std::min(*next, LONGEST_TIMEOUT_WAIT));
}

} // namespace orv::test::orvane
