#pragma once

#include "devices/devicedriver.h"

#include <QList>

#include <memory>

namespace orv::test {

// What the plug-in's control interface scripts and the driver reads.
struct TestDriverState
{
    QList<orv::devices::DeviceInfo> devices;
    bool creationRefused = false;
    int registrations = 0;
    int availableDevicesCalls = 0;
};

// A test driver: offers the scripted devices that name its uri and creates
// TestDevices.
class TestDriver : public orv::devices::DeviceDriver
{
public:
    TestDriver(std::shared_ptr<TestDriverState>& state, const char* uri);

    QString uri() const override;
    orv::devices::Device* createDevice(const orv::devices::DeviceInfo& info, bool flag) const override;
    QList<orv::devices::DeviceInfo> availableDevices() override;

private:
    std::shared_ptr<TestDriverState> m_state;
    QString m_uri;
};

} // namespace orv::test
