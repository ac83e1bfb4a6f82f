#pragma once

#include <QList>
#include <QObject>
#include <QTimer>

#include <chrono>
#include <string>

namespace orv::devices::orvane::hid::report {
class ProtocolHandler;
}
namespace orv::tools::readersim {
class ReaderSimulator;
}

namespace orv::test::orvane {

// Drives a protocol handler against the reader simulator the way the device
// handler drives it against a transport: frames the handler queues are written
// to the simulator as soon as they are queued, frames the simulator sends are
// fed in by a processing pass coalesced through a 1 ms timer, and a time-out
// timer runs a pass at the handler's next report time-out (at least every
// 1000 ms while replies are awaited).
class SimulatorPump : public QObject
{
    Q_OBJECT

public:
    SimulatorPump(devices::orvane::hid::report::ProtocolHandler& handler, tools::readersim::ReaderSimulator& simulator,
                  QObject* parent = nullptr);
    ~SimulatorPump() override;

    // Error codes the handler raised, in order.
    const QList<int>& errors() const { return m_errors; }
    // The texts that came with them.
    const QList<std::string>& errorMessages() const { return m_errorMessages; }
    bool busy() const { return m_busy; }
    // Frames written to the simulator so far.
    int framesWritten() const { return m_framesWritten; }

    void requestProcessReports();
    void processReports();

Q_SIGNALS:
    void errorRaised(int code);
    void busyChanged(bool busy);

private:
    void processIncomingReports();
    void processOutgoingReports();
    void armTimeout();

    devices::orvane::hid::report::ProtocolHandler& m_handler;
    tools::readersim::ReaderSimulator& m_simulator;
    QTimer m_processTimer;
    QTimer m_timeoutTimer;
    QList<int> m_errors;
    QList<std::string> m_errorMessages;
    bool m_busy = false;
    int m_framesWritten = 0;
};

} // namespace orv::test::orvane
