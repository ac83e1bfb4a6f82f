/*
 * Keeps a simulated reader, its bus and its command set in one thread and hands work to them as
 * blocking calls. Callers wait until each function has run, so the results and the error text
 * written there can be read afterwards without a lock. start() comes before command(), which
 * otherwise answers with an error line.
 */
#include "usbreaderthread.h"

#include "tools/readersim/program/controlserver.h"
#include "tools/readersim/program/virtualusbbus.h"

namespace screenshots {

using orv::tools::readersim::ControlServer;
using orv::tools::readersim::SimulatedReader;
using orv::tools::readersim::VirtualUsbBus;

// The reader with a lasting state, its bus and its commands.
struct UsbReaderThread::Side
{
    explicit Side(const SimulatedReader::Identity& identity)
        : reader(identity)
    {
        reader.setLastingState(true);
        bus = std::make_unique<VirtualUsbBus>(reader);
        control = std::make_unique<ControlServer>(reader);
    }

    // Declared first and so destroyed last: the bus and the control server are built on this
    // reader.
    SimulatedReader reader;
    std::unique_ptr<VirtualUsbBus> bus;
    std::unique_ptr<ControlServer> control;
};

UsbReaderThread::UsbReaderThread()
    : m_context(std::make_unique<QObject>())
{
    m_thread.setObjectName(QStringLiteral("virtual USB bus"));
    // Functions invoked on this object run in the thread it belongs to, once that thread's event
    // loop runs.
    m_context->moveToThread(&m_thread);
}

UsbReaderThread::~UsbReaderThread()
{
    // Without a running event loop the blocking call below would never return.
    if (!m_thread.isRunning())
        return;
    // Has to precede quit(), while the thread can still run the function that destroys its
    // objects.
    run([this] { m_side.reset(); });
    m_thread.quit();
    m_thread.wait();
}

bool UsbReaderThread::start(const SimulatedReader::Identity& identity, const QString& socketPath)
{
    m_thread.start();
    run([&] {
        auto side = std::make_unique<Side>(identity);
        // On failure the local side is destroyed here, in the reader's thread, and m_side stays
        // null.
        if (!side->bus->listen(socketPath)) {
            m_error = side->bus->errorString();
            return;
        }
        m_side = std::move(side);
    });
    return m_side != nullptr;
}

QString UsbReaderThread::errorString() const
{
    return m_error;
}

QStringList UsbReaderThread::command(const QString& line)
{
    if (!m_side)
        return {QStringLiteral("error: the reader on the virtual USB bus did not start")};
    QStringList answer;
    run([&] { answer = m_side->control->execute(line); });
    return answer;
}

void UsbReaderThread::run(const std::function<void()>& function)
{
    // Must not be called from the reader's thread itself, since a blocking queued call to one's
    // own thread deadlocks.
    QMetaObject::invokeMethod(m_context.get(), function, Qt::BlockingQueuedConnection);
}

} // namespace screenshots
