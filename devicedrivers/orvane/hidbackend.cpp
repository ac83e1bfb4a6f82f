#include "devicedrivers/orvane/hidbackend.h"

#include "devicedrivers/orvane/hidapibackend.h"

#include <mutex>

namespace orv::devices::orvane {

namespace {

struct BackendSlot
{
    std::mutex mutex;
    std::shared_ptr<HidBackend> installed;
    std::shared_ptr<HidBackend> hidapi;
};

BackendSlot& slot()
{
    static BackendSlot instance;
    return instance;
}

} // namespace

std::shared_ptr<HidBackend> hidBackend()
{
    auto& s = slot();
    const std::lock_guard lock(s.mutex);
    if (s.installed)
        return s.installed;
    // Created on first use only, so a process that never touches USB (or
    // tests with a fake back end) never initialises the HID library.
    if (!s.hidapi)
        s.hidapi = std::make_shared<HidapiBackend>();
    return s.hidapi;
}

void setHidBackend(std::shared_ptr<HidBackend> backend)
{
    auto& s = slot();
    const std::lock_guard lock(s.mutex);
    s.installed = std::move(backend);
}

} // namespace orv::devices::orvane
