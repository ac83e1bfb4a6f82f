#pragma once

// A device manager over the test driver plug-in, admitting its single-sample,
// 96-well absorbance and 96-well fluorescence drivers, polling in
// milliseconds so scripted devices are listed and open within a test.
#include "signalwait.h"

#include "devices/devicebroker.h"
#include "foundation/device/devicemanager.h"
#include "tests/devices/testdriver/testdriverloader.h"

#include <QList>

#include <chrono>
#include <memory>

namespace orv::test {

class TestDeviceList
{
public:
    TestDeviceList()
    {
        static const bool loaded = orv::devices::DeviceBroker::loadPlugin(testPluginPath());
        (void)loaded;
        control = testDriverControl();
        if (control) {
            control->setAvailableDevices({});
            control->setCreationRefused(false);
        }
        manager = std::make_shared<orv::foundation::device::DeviceManager>(
            orv::foundation::device::DeviceManager::Configuration{
                2,
                {QString::fromLatin1(testPimroseDriverUri), QString::fromLatin1(testKelvantDriverUri),
                 QString::fromLatin1(testFendrixDriverUri)},
                QStringLiteral("ORV"),
                {}});
        manager->set_poll_interval(std::chrono::milliseconds(1));
    }

    ~TestDeviceList()
    {
        if (control)
            control->setAvailableDevices({});
    }

    static orv::devices::DeviceInfo info(const char* driver, const QString& serial)
    {
        return testDeviceInfo(serial, QStringLiteral("/dev/hidraw-") + serial, true, driver);
    }

    // Offers the devices and polls until the list holds `rows` open devices.
    bool offer(const QList<orv::devices::DeviceInfo>& devices, int rows)
    {
        control->setAvailableDevices(devices);
        manager->start_polling();
        auto* model = manager->device_model();
        return wait_for([&] {
            if (model->rowCount() < rows)
                return false;
            for (int row = 0; row < rows; ++row) {
                if (!model->data(model->index(row), Qt::UserRole + 2).toBool())
                    return false;
            }
            return true;
        });
    }

    orv::devices::Device* device_at(int row) const
    {
        auto* model = manager->device_model();
        return model->data(model->index(row), Qt::UserRole + 1).value<orv::devices::Device*>();
    }

    // The list orders its rows itself: tests find a device by its serial.
    int row_of(const QString& serial) const
    {
        for (int row = 0; row < manager->device_model()->rowCount(); ++row) {
            if (device_at(row)->serial() == serial)
                return row;
        }
        return -1;
    }

    orv::devices::Device* device(const QString& serial) const
    {
        const int row = row_of(serial);
        return row < 0 ? nullptr : device_at(row);
    }
    ScriptableDevice* script(const QString& serial) const { return qobject_cast<ScriptableDevice*>(device(serial)); }

    // Lists the single-sample reader "ORV-1", offering absorbance at
    // `wavelengths`, and the 96-well absorbance reader "ORV-2"; false when
    // they are not listed and open in time.
    bool offer_absorbance_readers(const QList<int>& wavelengths)
    {
        if (!offer({info(testPimroseDriverUri, QStringLiteral("ORV-1")),
                    info(testKelvantDriverUri, QStringLiteral("ORV-2"))},
                   2))
            return false;
        ScriptableDevice* single = script(QStringLiteral("ORV-1"));
        single->setFeatureOffered(orv::devices::Device::DF_AbsorbanceMeasurement, true);
        single->setFeatureDescriptor(orv::devices::Device::DF_AbsorbanceMeasurement, QVariant::fromValue(wavelengths));
        return true;
    }

    TestDriverControl* control = nullptr;
    std::shared_ptr<orv::foundation::device::DeviceManager> manager;
};

} // namespace orv::test
