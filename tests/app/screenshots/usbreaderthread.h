#pragma once

// The simulated reader on the virtual USB bus, as `orv-reader-sim --usb PATH`
// serves it, inside the scenario's own process: the reader, its bus and its
// command set live in a thread of their own, because the driver's socket back
// end waits for the bus's answers on the application's thread. The
// application reaches the bus through ORV_VIRTUAL_HID_SOCKET.
#include "tools/readersim/program/simulatedreader.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QThread>

#include <functional>
#include <memory>

namespace screenshots {

class UsbReaderThread
{
public:
    UsbReaderThread();
    ~UsbReaderThread();

    UsbReaderThread(const UsbReaderThread&) = delete;
    UsbReaderThread& operator=(const UsbReaderThread&) = delete;

    // Starts the thread and the reader with `identity` on the bus at
    // `socketPath`; on failure returns false with the reason in errorString().
    bool start(const orv::tools::readersim::SimulatedReader::Identity& identity, const QString& socketPath);
    QString errorString() const;

    // The answer of the reader's control command `line` ("insert", "queue 0.42",
    // "state"; see ControlServer), given in the reader's thread.
    QStringList command(const QString& line);

private:
    struct Side;
    // Runs `function` in the reader's thread and waits for it.
    void run(const std::function<void()>& function);

    QThread m_thread;
    std::unique_ptr<QObject> m_context; // lives in the reader's thread
    std::unique_ptr<Side> m_side;       // made, used and destroyed there
    QString m_error;
};

} // namespace screenshots
