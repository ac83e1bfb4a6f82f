#include "devices/deviceinfo.h"

#include <QDebug>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using orv::devices::DeviceInfo;

DeviceInfo makeInfo(int interface, const char* driver, const char* location, const char* manufacturer,
                const char* name, const char* serial)
{
    return DeviceInfo(static_cast<DeviceInfo::Interface>(interface), QString::fromUtf8(driver),
                      QString::fromUtf8(location), QString::fromUtf8(manufacturer), QString::fromUtf8(name),
                      QString::fromUtf8(serial));
}

struct OrderCase
{
    const char* name;
    DeviceInfo lower;
    DeviceInfo higher;
};

// Names the case in test output.
void PrintTo(const OrderCase& value, std::ostream* out)
{
    *out << value.name;
}

class DeviceInfoOrderTest : public ::testing::TestWithParam<OrderCase>
{
};

TEST_P(DeviceInfoOrderTest, OrdersFieldByFieldInDeclaredOrder)
{
    const auto& [name, lower, higher] = GetParam();
    EXPECT_TRUE(lower < higher);
    EXPECT_FALSE(higher < lower);
    EXPECT_FALSE(lower == higher);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, DeviceInfoOrderTest,
    ::testing::Values(
        // The interface decides before every text.
        OrderCase{"Interface", makeInfo(2, "z", "z", "z", "z", "z"), makeInfo(3, "a", "a", "a", "a", "a")},
        OrderCase{"Driver", makeInfo(3, "a", "z", "z", "z", "z"), makeInfo(3, "b", "a", "a", "a", "a")},
        OrderCase{"Location", makeInfo(3, "a", "a", "z", "z", "z"), makeInfo(3, "a", "b", "a", "a", "a")},
        OrderCase{"Manufacturer", makeInfo(3, "a", "a", "a", "z", "z"), makeInfo(3, "a", "a", "b", "a", "a")},
        OrderCase{"Name", makeInfo(3, "a", "a", "a", "a", "z"), makeInfo(3, "a", "a", "a", "b", "a")},
        // Case-sensitive by code unit: upper case orders first.
        OrderCase{"SerialCase", makeInfo(3, "a", "a", "a", "a", "ORV1"), makeInfo(3, "a", "a", "a", "a", "orv1")}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(DeviceInfoTest, EqualRecordsAreNotOrdered)
{
    const auto a = makeInfo(3, "com.orvane.pimrose", "usb", "Orvane", "Pimrose", "ORV1");
    const auto b = a;
    EXPECT_TRUE(a == b);
    EXPECT_FALSE(a < b);
    EXPECT_FALSE(b < a);
}

TEST(DeviceInfoTest, SortsDevicesByInterfaceThenDriverAndLocation)
{
    QList<DeviceInfo> devices = {makeInfo(4, "b", "host:1", "", "", ""), makeInfo(3, "b", "usb-2", "", "", ""),
                                 makeInfo(3, "a", "usb-9", "", "", ""), makeInfo(3, "b", "usb-1", "", "", "")};
    std::sort(devices.begin(), devices.end());
    QStringList locations;
    for (const auto& device : devices)
        locations.append(device.location());
    EXPECT_EQ(locations, (QStringList{"usb-9", "usb-1", "usb-2", "host:1"}));
}

TEST(DeviceInfoTest, DebugOutputNamesTheDeviceAndItsInterface)
{
    struct Case
    {
        int interface;
        QString expected;
    };
    const Case cases[] = {
        {3, R"("Orvane" "Pimrose" @ "usb-1" [ USB HID ])"},
        {4, R"("Orvane" "Pimrose" @ "usb-1" [ Network ])"},
        {0, R"("Orvane" "Pimrose" @ "usb-1" [ Unknown Interface ])"},
        {7, R"("Orvane" "Pimrose" @ "usb-1" [  ])"},
    };
    for (const auto& [interface, expected] : cases) {
        QString text;
        QDebug(&text) << makeInfo(interface, "d", "usb-1", "Orvane", "Pimrose", "S");
        EXPECT_EQ(text.trimmed(), expected) << interface;
    }
}

} // namespace
