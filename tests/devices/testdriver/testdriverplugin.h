#pragma once

#include "tests/devices/testdriver/testdriver.h"
#include "tests/devices/testdriver/testdrivercontrol.h"

#include "devices/deviceplugin.h"

#include <QObject>

#include <memory>

namespace orv::test {

// The root object of the test driver plug-in: a device plug-in that registers
// the test driver, scriptable through TestDriverControl.
class TestDriverPlugin : public QObject, public orv::devices::DevicePlugin, public TestDriverControl
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "com.orvane.DevicePlugin" FILE "testdriver.json")
    Q_INTERFACES(orv::devices::DevicePlugin orv::test::TestDriverControl)

public:
    void registerDrivers() override;

    void setAvailableDevices(const QList<orv::devices::DeviceInfo>& devices) override;
    void setCreationRefused(bool refused) override;
    int registrationCount() const override;
    int availableDevicesCalls() const override;

private:
    std::shared_ptr<TestDriverState> m_state = std::make_shared<TestDriverState>();
};

} // namespace orv::test
