#pragma once

// One reader on a HID back end, as the serial adapter's tests drive it: on
// the fake back end, or as the simulator's reader on its virtual USB bus,
// reached through the socket back end. Each installs its back end for its
// life and restores hidapi when it goes.

#include "fakehidbackend.h"

#include "devicedrivers/orvane/hidbackend.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

namespace orv::test::adapterbus {

enum class BackEnd { Fake, VirtualUsb };

// Names the back end in the test runner's messages.
inline void PrintTo(BackEnd backEnd, std::ostream* out)
{
    *out << (backEnd == BackEnd::Fake ? "the fake back end" : "the virtual USB bus");
}

class AdapterTestBus
{
public:
    virtual ~AdapterTestBus() = default;

    // Whether the reader is on its bus; the reason when not.
    virtual bool isReady() const { return true; }
    virtual std::string startError() const { return {}; }

    // How the reader is listed.
    virtual orv::devices::orvane::HidDeviceEntry entry() const = 0;
    // From now on the reader answers each output report with its 64-byte frame.
    virtual void answerWithEcho() = 0;
    // The reader sends this input report to the device open on it.
    virtual void sendInput(const QByteArray& frame) = 0;
    // The reader sends this input report as soon as a host opens it, before
    // the host reads anything.
    virtual void sendWhenOpened(const QByteArray& frame) = 0;
    // Every output report that reached the reader, in order.
    virtual QList<QByteArray> written() const = 0;
    // Devices open on the reader now.
    virtual int openHandles() const = 0;
    // The reader leaves the bus: it is no longer listed or opened, and the
    // reads of its open devices fail.
    virtual void unplug() = 0;
    // The reader is plugged in anew: on the bus, nothing pending, no echo.
    virtual void plugBack() = 0;
    // The text of a failed read of a device whose reader left the bus.
    virtual QString disconnectedText() const = 0;
};

// The fake back end, or orv-reader-sim's virtual USB bus served from a thread
// of this process (the adapter's blocking opens need it answered while the
// test's thread waits), its socket in a temporary folder. The bus's reader is
// paused: it records what the host writes and answers only as the test asks.
std::unique_ptr<AdapterTestBus> makeAdapterTestBus(BackEnd backEnd);

// The fake back end with one device, which the test may also make fail.
class FakeAdapterBus final : public AdapterTestBus
{
public:
    FakeAdapterBus();

    FakeHidBackend& fake() const { return *m_fake; }
    // The device plugged in last.
    FakeHidDevice& device() const { return *m_device; }

    orv::devices::orvane::HidDeviceEntry entry() const override;
    void answerWithEcho() override;
    void sendInput(const QByteArray& frame) override;
    void sendWhenOpened(const QByteArray& frame) override;
    QList<QByteArray> written() const override;
    int openHandles() const override;
    void unplug() override;
    void plugBack() override;
    QString disconnectedText() const override;

private:
    ScopedFakeHidBackend m_fake;
    std::shared_ptr<FakeHidDevice> m_device;
};

} // namespace orv::test::adapterbus
