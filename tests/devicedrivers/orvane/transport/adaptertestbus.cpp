#include "adaptertestbus.h"

#include "devicedrivers/orvane/virtualhid/sockethidbackend.h"
#include "tools/readersim/frame.h"
#include "tools/readersim/program/simulatedreader.h"
#include "tools/readersim/program/virtualusbbus.h"
#include "tools/readersim/readersimulator.h"

#include "devices/handoverreceiver.h"

#include "tempdir.h"

#include <QThread>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <utility>

namespace orv::test::adapterbus {

using orv::devices::orvane::HidDeviceEntry;
using orv::tools::readersim::Frame;
using orv::tools::readersim::VirtualUsbBus;

namespace detail {

constexpr const char* ADAPTER_READER_SERIAL = "PMR-1";

// The reader's side of the virtual bus, made, used and destroyed in the bus
// thread.
struct VirtualUsbReaderSide
{
    VirtualUsbReaderSide()
        : reader({QString::fromLatin1(ADAPTER_READER_SERIAL)})
    {
        reader.setLastingState(true);
        bus = std::make_unique<VirtualUsbBus>(reader);
        // It records what the host writes; only the test makes it answer.
        simulator().setPaused(true);
    }

    orv::tools::readersim::ReaderSimulator& simulator() const { return *reader.currentSimulator(); }
    void send(const QByteArray& frame) const { simulator().pushFrame(Frame::fromBytes(frame)); }

    orv::tools::readersim::SimulatedReader reader;
    std::unique_ptr<VirtualUsbBus> bus;
    bool echo = false;
    std::optional<QByteArray> sendWhenOpened;
};

} // namespace detail

// ---- The fake back end ----

FakeAdapterBus::FakeAdapterBus()
    : m_device(m_fake->plug({"/dev/hidraw-test", 0x0483, 0xAB12, "PMR-1", "Orvane GmbH", "Pimrose"}))
{
}

HidDeviceEntry FakeAdapterBus::entry() const
{
    return m_device->entry();
}

void FakeAdapterBus::answerWithEcho()
{
    m_device->setPeer(FakeHidBackend::echoPeer());
}

void FakeAdapterBus::sendInput(const QByteArray& frame)
{
    m_device->pushInput(frame);
}

void FakeAdapterBus::sendWhenOpened(const QByteArray& frame)
{
    // Waiting in the device, the report is there at the host's first read.
    m_device->pushInput(frame);
}

QList<QByteArray> FakeAdapterBus::written() const
{
    return m_device->written();
}

int FakeAdapterBus::openHandles() const
{
    return m_device->openHandles();
}

void FakeAdapterBus::unplug()
{
    m_fake->unplug(m_device);
}

void FakeAdapterBus::plugBack()
{
    const HidDeviceEntry entry = m_device->entry();
    m_fake->unplug(m_device);
    m_device = m_fake->plug(entry);
}

QString FakeAdapterBus::disconnectedText() const
{
    return QStringLiteral("device disconnected");
}

// ---- The simulator's virtual USB bus ----

class VirtualUsbAdapterBus final : public AdapterTestBus
{
public:
    VirtualUsbAdapterBus()
        : m_context(std::make_unique<QObject>())
        , m_toBus(new orv::devices::HandOverReceiver(m_context.get()))
    {
        m_thread.setObjectName(QStringLiteral("virtual USB bus"));
        m_context->moveToThread(&m_thread);
        m_thread.start();
        const QString socketPath = m_temp.file(QStringLiteral("adapter.bus"));
        runInBusThread([&] {
            auto side = std::make_unique<detail::VirtualUsbReaderSide>();
            if (!side->bus->listen(socketPath)) {
                m_startError = side->bus->errorString().toStdString();
                return;
            }
            m_entry = {side->bus->devicePath(), VirtualUsbBus::FIRMWARE_VID, VirtualUsbBus::FIRMWARE_PID,
                       QString::fromLatin1(detail::ADAPTER_READER_SERIAL), QStringLiteral("Orvane GmbH"),
                       QStringLiteral("Pimrose")};
            serve(*side);
            m_side = std::move(side);
        });
        if (isReady())
            orv::devices::orvane::setHidBackend(
                std::make_shared<orv::devices::orvane::SocketHidBackend>(socketPath));
    }

    ~VirtualUsbAdapterBus() override
    {
        orv::devices::orvane::setHidBackend(nullptr);
        runInBusThread([this] { m_side.reset(); });
        m_thread.quit();
        m_thread.wait();
    }

    bool isReady() const override { return m_side != nullptr; }
    std::string startError() const override { return m_startError; }
    HidDeviceEntry entry() const override { return m_entry; }

    void answerWithEcho() override
    {
        inBusThread([](detail::VirtualUsbReaderSide& side) { side.echo = true; });
    }

    void sendInput(const QByteArray& frame) override
    {
        inBusThread([&](detail::VirtualUsbReaderSide& side) { side.send(frame); });
    }

    void sendWhenOpened(const QByteArray& frame) override
    {
        // Sent from the bus's open notice, right behind its "ok": the socket
        // back end may receive it together with the answer.
        inBusThread([&](detail::VirtualUsbReaderSide& side) { side.sendWhenOpened = frame; });
    }

    QList<QByteArray> written() const override
    {
        const std::lock_guard lock(m_mutex);
        return m_written;
    }

    int openHandles() const override { return m_openHandles.load(); }

    void unplug() override
    {
        inBusThread([](detail::VirtualUsbReaderSide& side) { side.bus->unplug(); });
    }

    void plugBack() override
    {
        inBusThread([](detail::VirtualUsbReaderSide& side) {
            side.bus->unplug();
            side.bus->plugIn();
            side.echo = false;
            side.sendWhenOpened.reset();
        });
        const std::lock_guard lock(m_mutex);
        m_written.clear();
    }

    // The socket back end's text for a bus that closed the device.
    QString disconnectedText() const override { return QStringLiteral("the virtual USB device is disconnected"); }

private:
    // Records and counts on the bus's notices, and echoes when asked.
    void serve(detail::VirtualUsbReaderSide& side)
    {
        VirtualUsbBus* bus = side.bus.get();
        QObject::connect(bus, &VirtualUsbBus::reportReceived, bus, [this, &side](const QByteArray& report) {
            {
                const std::lock_guard lock(m_mutex);
                m_written.append(report);
            }
            if (side.echo)
                side.send(report.mid(1));
        });
        QObject::connect(bus, &VirtualUsbBus::deviceOpened, bus, [this, &side] {
            ++m_openHandles;
            if (side.sendWhenOpened)
                side.send(*std::exchange(side.sendWhenOpened, std::nullopt));
        });
        QObject::connect(bus, &VirtualUsbBus::deviceClosed, bus, [this] { --m_openHandles; });
    }

    // Runs `function` in the bus thread and waits for it. Handed over and
    // waited for through code that ThreadSanitizer sees, unlike a blocking
    // queued call, whose hand-over lies inside Qt.
    void runInBusThread(const std::function<void()>& function) const
    {
        std::mutex mutex;
        std::condition_variable doneChanged;
        bool done = false;
        m_toBus->post([&] {
            function();
            const std::lock_guard lock(mutex);
            done = true;
            doneChanged.notify_one();
        });
        std::unique_lock lock(mutex);
        doneChanged.wait(lock, [&] { return done; });
    }

    // The same, with the reader's side.
    void inBusThread(const std::function<void(detail::VirtualUsbReaderSide&)>& function) const
    {
        runInBusThread([&] { function(*m_side); });
    }

    TempDir m_temp;
    QThread m_thread;
    std::unique_ptr<QObject> m_context; // lives in the bus thread
    orv::devices::HandOverReceiver* m_toBus; // child of m_context
    std::unique_ptr<detail::VirtualUsbReaderSide> m_side; // used in the bus thread only
    std::string m_startError;
    HidDeviceEntry m_entry;
    mutable std::mutex m_mutex;
    QList<QByteArray> m_written;
    std::atomic<int> m_openHandles{0};
};

std::unique_ptr<AdapterTestBus> makeAdapterTestBus(BackEnd backEnd)
{
    if (backEnd == BackEnd::VirtualUsb)
        return std::make_unique<VirtualUsbAdapterBus>();
    return std::make_unique<FakeAdapterBus>();
}

} // namespace orv::test::adapterbus
