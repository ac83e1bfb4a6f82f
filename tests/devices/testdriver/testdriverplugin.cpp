#include "tests/devices/testdriver/testdriverplugin.h"

#include "devices/devicebroker.h"

namespace orv::test {

void TestDriverPlugin::registerDrivers()
{
    ++m_state->registrations;
    const char* firstUri = testDriverUri;
    const char* secondUri = testPimroseDriverUri;
    orv::devices::DeviceBroker::registerDriver<TestDriver>(m_state, firstUri);
    orv::devices::DeviceBroker::registerDriver<TestDriver>(m_state, secondUri);
    const char* kelvantUri = testKelvantDriverUri;
    const char* fendrixUri = testFendrixDriverUri;
    orv::devices::DeviceBroker::registerDriver<TestDriver>(m_state, kelvantUri);
    orv::devices::DeviceBroker::registerDriver<TestDriver>(m_state, fendrixUri);
}

void TestDriverPlugin::setAvailableDevices(const QList<orv::devices::DeviceInfo>& devices)
{
    m_state->devices = devices;
}

void TestDriverPlugin::setCreationRefused(bool refused)
{
    m_state->creationRefused = refused;
}

int TestDriverPlugin::registrationCount() const
{
    return m_state->registrations;
}

int TestDriverPlugin::availableDevicesCalls() const
{
    return m_state->availableDevicesCalls;
}

} // namespace orv::test
