#include "tests/devices/testdriver/testdriver.h"

#include "tests/devices/testdriver/testdevice.h"

namespace orv::test {

TestDriver::TestDriver(std::shared_ptr<TestDriverState>& state, const char* uri)
    : m_state(state)
    , m_uri(QString::fromLatin1(uri))
{
}

QString TestDriver::uri() const
{
    return m_uri;
}

orv::devices::Device* TestDriver::createDevice(const orv::devices::DeviceInfo& info,
                                               bool /*flag*/) const
{
    if (m_state->creationRefused)
        return nullptr;
    return new TestDevice(info);
}

QList<orv::devices::DeviceInfo> TestDriver::availableDevices()
{
    if (m_uri == QLatin1String(testDriverUri))
        ++m_state->availableDevicesCalls;
    QList<orv::devices::DeviceInfo> devices;
    for (const auto& device : std::as_const(m_state->devices)) {
        if (device.driver() == m_uri)
            devices.append(device);
    }
    return devices;
}

} // namespace orv::test
