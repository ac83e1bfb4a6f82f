#include "tests/devices/testdriver/testdriver.h"

#include "tests/devices/testdriver/testdevice.h"

namespace orv::test {

TestDriver::TestDriver(std::shared_ptr<TestDriverState>& state)
    : m_state(state)
{
}

QString TestDriver::uri() const
{
    return QString::fromLatin1(testDriverUri);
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
    ++m_state->availableDevicesCalls;
    return m_state->devices;
}

} // namespace orv::test
