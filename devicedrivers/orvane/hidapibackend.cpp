#include "devicedrivers/orvane/hidapibackend.h"

#include <hidapi/hidapi.h>

#include <mutex>
#include <string>

namespace orv::devices::orvane {

namespace {

// hidapi keeps process-wide state without a lock of its own: hid_init(),
// which hid_enumerate(), hid_open() and hid_open_path() call first, frees and
// replaces one global error text, and on some platforms opening and closing
// share the library's device manager. Every call that may reach that state
// holds this lock; reads and writes on an open device touch only that device
// and run without it.
std::mutex& libraryLock()
{
    static std::mutex lock;
    return lock;
}

QString wideText(const wchar_t* text)
{
    return text ? QString::fromWCharArray(text) : QString();
}

// hid_error() of a device describes its last failure; the library keeps
// ownership of the text.
QString lastError(hid_device* device)
{
    const QString text = wideText(hid_error(device));
    return text.isEmpty() ? QStringLiteral("unknown HID error") : text;
}

class HidapiHandle final : public HidHandle
{
public:
    explicit HidapiHandle(hid_device* device)
        : m_device(device)
    {
    }
    ~HidapiHandle() override
    {
        const std::lock_guard lock(libraryLock());
        hid_close(m_device);
    }
    HidapiHandle(const HidapiHandle&) = delete;
    HidapiHandle& operator=(const HidapiHandle&) = delete;

    HidReadResult read(std::span<std::uint8_t> buffer, std::chrono::milliseconds timeout) override
    {
        const int n = hid_read_timeout(m_device, buffer.data(), buffer.size(),
                                       static_cast<int>(timeout.count()));
        if (n < 0)
            return HidReadResult::failed(lastError(m_device));
        if (n == 0)
            return HidReadResult::timedOut();
        return HidReadResult::data(n);
    }

    QString write(std::span<const std::uint8_t> report) override
    {
        if (hid_write(m_device, report.data(), report.size()) < 0)
            return lastError(m_device);
        return {};
    }

private:
    hid_device* m_device;
};

} // namespace

HidapiBackend::HidapiBackend()
{
    const std::lock_guard lock(libraryLock());
    hid_init();
}

HidapiBackend::~HidapiBackend()
{
    const std::lock_guard lock(libraryLock());
    hid_exit();
}

std::vector<HidDeviceEntry> HidapiBackend::enumerate(quint16 vendorId, quint16 productId)
{
    std::vector<HidDeviceEntry> entries;
    const std::lock_guard lock(libraryLock());
    hid_device_info* list = hid_enumerate(vendorId, productId);
    for (const hid_device_info* info = list; info; info = info->next) {
        entries.push_back({QByteArray(info->path ? info->path : ""), info->vendor_id,
                           info->product_id, wideText(info->serial_number),
                           wideText(info->manufacturer_string), wideText(info->product_string)});
    }
    hid_free_enumeration(list);
    return entries;
}

std::unique_ptr<HidHandle> HidapiBackend::openPath(const QByteArray& path)
{
    hid_device* device = nullptr;
    {
        const std::lock_guard lock(libraryLock());
        device = hid_open_path(path.constData());
    }
    return device ? std::make_unique<HidapiHandle>(device) : nullptr;
}

std::unique_ptr<HidHandle> HidapiBackend::open(quint16 vendorId, quint16 productId,
                                               const QString& serialNumber)
{
    const std::wstring serial = serialNumber.toStdWString();
    hid_device* device = nullptr;
    {
        const std::lock_guard lock(libraryLock());
        device = hid_open(vendorId, productId, serial.c_str());
    }
    return device ? std::make_unique<HidapiHandle>(device) : nullptr;
}

} // namespace orv::devices::orvane
