// The reader family of a device: by the prefix of its driver identifier, and
// for the 96-well absorbance reader by its parts-alignment feature.
#include "device/typeddevicemodel.h"
#include "fakedevice.h"

#include <QMetaEnum>

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace typed_device_model_test {
namespace {

using device::TypedDeviceModel;
using DeviceType = TypedDeviceModel::DeviceType;
using orv::devices::Device;
using orv::test::FakeDevice;

enum class PartsAligned { Absent, Offered, DescriptorOnly, Withdrawn };

std::optional<DeviceType> type_of(const char* driver, PartsAligned parts = PartsAligned::Absent)
{
    FakeDevice device(orv::test::fakeInfo(QStringLiteral("ORV-0001"), QStringLiteral("Reader"),
                                          QString::fromLatin1(driver)));
    switch (parts) {
    case PartsAligned::Absent: break;
    case PartsAligned::Offered: device.addFeature(Device::DF_PartsAligned); break;
    case PartsAligned::DescriptorOnly: device.setDescriptor(Device::DF_PartsAligned, false); break;
    case PartsAligned::Withdrawn:
        device.addFeature(Device::DF_PartsAligned);
        device.removeFeature(Device::DF_PartsAligned);
        break;
    }
    return TypedDeviceModel::device_type(device);
}

TEST(TypedDeviceModelTest, TypeByDriverPrefix)
{
    struct Case
    {
        const char* driver;
        PartsAligned parts;
        std::optional<DeviceType> type;
    };
    const std::vector<Case> cases{
        {"com.orvane.pimrose", PartsAligned::Absent, DeviceType::Pimrose},
        {"com.orvane.pimrose.network", PartsAligned::Offered, DeviceType::Pimrose},
        {"com.orvane.kelvant", PartsAligned::Absent, DeviceType::Kelvant},
        {"com.orvane.kelvant", PartsAligned::Offered, DeviceType::KelvantAuto},
        // Any valid descriptor counts, whatever its value.
        {"com.orvane.kelvant.hid", PartsAligned::DescriptorOnly, DeviceType::KelvantAuto},
        {"com.orvane.kelvant", PartsAligned::Withdrawn, DeviceType::Kelvant},
        {"com.orvane.fendrix", PartsAligned::Absent, DeviceType::Fendrix},
        {"com.orvane.fendrix", PartsAligned::Offered, DeviceType::Fendrix},
        {"com.orvane.nubrel", PartsAligned::Absent, std::nullopt},
        {"com.orvane.brenlo", PartsAligned::Offered, std::nullopt},
        {"com.orvane.fake", PartsAligned::Absent, std::nullopt},
        // The prefix is case-sensitive and must start the identifier.
        {"com.orvane.Pimrose", PartsAligned::Absent, std::nullopt},
        {"x.com.orvane.pimrose", PartsAligned::Absent, std::nullopt},
        {"", PartsAligned::Absent, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.driver);
        EXPECT_EQ(type_of(c.driver, c.parts), c.type);
    }
}

TEST(TypedDeviceModelTest, TypesAreKnownToTheMetaObjectSystem)
{
    const QMetaEnum meta = QMetaEnum::fromType<DeviceType>();
    ASSERT_TRUE(meta.isValid());
    EXPECT_EQ(meta.keyToValue("Pimrose"), 0);
    EXPECT_EQ(meta.keyToValue("Kelvant"), 1);
    EXPECT_EQ(meta.keyToValue("KelvantAuto"), 2);
    EXPECT_EQ(meta.keyToValue("Fendrix"), 3);
}

} // namespace
} // namespace typed_device_model_test
