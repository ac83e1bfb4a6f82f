#pragma once

#include <QObject>

#include <memory>

class QSocketNotifier;

namespace orv::tools::readersim {

// Turns SIGINT and SIGTERM into a Qt signal, so the program leaves its event
// loop and closes its sockets instead of dying mid-frame. The handler only
// writes the signal number to a socket pair; the event loop reads it.
class QuitSignals : public QObject
{
    Q_OBJECT

public:
    explicit QuitSignals(QObject* parent = nullptr);
    ~QuitSignals() override;

Q_SIGNALS:
    void quitRequested(int signalNumber);

private:
    void readRequests();

    std::unique_ptr<QSocketNotifier> m_notifier;
};

} // namespace orv::tools::readersim
