#include "fakedevice.h"

#include "devices/errorcodes.h"
#include "devices/valuerecords.h"

#include "logcapture.h"

#include <QSignalSpy>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

using orv::devices::Device;
using orv::devices::DeviceInfo;
using orv::test::FakeDevice;
using orv::test::fakeInfo;

class DeviceTest : public ::testing::Test
{
protected:
    FakeDevice device{fakeInfo()};
};

TEST_F(DeviceTest, NewDeviceIsClosedIdleWithoutErrorOrFeatures)
{
    EXPECT_FALSE(device.isOpen());
    EXPECT_FALSE(device.isBusy());
    EXPECT_EQ(device.errorCode(), 0);
    EXPECT_EQ(device.errorTrId(), "liborvdevices-NO_DEVICE_ERROR");
    EXPECT_TRUE(device.errorAdditionalInfoTrId().isEmpty());
    EXPECT_TRUE(device.availableFeatures().isEmpty());
    EXPECT_EQ(device.name(), "Pimrose");
    EXPECT_EQ(device.serial(), "ORV-0001");
    EXPECT_EQ(device.location(), "usb-1");
    EXPECT_EQ(device.driver(), "com.orvane.fake");
}

TEST_F(DeviceTest, ReadingAnUnknownFeatureCreatesNoEntry)
{
    EXPECT_FALSE(device.hasFeature(Device::DF_Calibration));
    EXPECT_FALSE(device.descriptor(Device::DF_Calibration).isValid());
    EXPECT_FALSE(device.configuration(Device::DF_Calibration).isValid());

    // Removing a never-mentioned feature creates an unavailable entry silently.
    QSignalSpy features(&device, &Device::featuresChanged);
    device.removeFeature(Device::DF_Calibration);
    EXPECT_EQ(features.size(), 0);
    EXPECT_FALSE(device.hasFeature(Device::DF_Calibration));
}

TEST_F(DeviceTest, FeaturesComeAndGoKeepingDescriptorAndConfiguration)
{
    QSignalSpy features(&device, &Device::featuresChanged);
    device.addFeature(Device::DF_AbsorbanceMeasurement);
    device.setDescriptor(Device::DF_AbsorbanceMeasurement, QVariant::fromValue(QList<int>{450}));
    device.setConfiguration(Device::DF_AbsorbanceMeasurement, QVariant::fromValue(QList<int>{450}));
    device.addFeature(Device::DF_AbsorbanceMeasurement); // already available: silent
    ASSERT_EQ(features.size(), 1);

    device.removeFeature(Device::DF_AbsorbanceMeasurement);
    EXPECT_FALSE(device.hasFeature(Device::DF_AbsorbanceMeasurement));
    device.addFeature(Device::DF_AbsorbanceMeasurement);
    EXPECT_EQ(features.size(), 3);
    EXPECT_EQ(device.descriptor(Device::DF_AbsorbanceMeasurement).value<QList<int>>(), QList<int>{450});
    EXPECT_EQ(device.configuration(Device::DF_AbsorbanceMeasurement).value<QList<int>>(), QList<int>{450});
}

TEST_F(DeviceTest, AvailableFeaturesAreInAscendingOrder)
{
    device.addFeature({Device::DF_FirmwareUpdate, Device::DF_AbsorbanceMeasurement, Device::DF_Calibration});
    EXPECT_EQ(device.availableFeatures(), (QList<int>{2, 5, 8}));
    EXPECT_EQ(device.property("availableFeatures").value<QList<int>>(), (QList<int>{2, 5, 8}));

    QSignalSpy features(&device, &Device::featuresChanged);
    device.removeAllFeatures();
    EXPECT_TRUE(device.availableFeatures().isEmpty());
    ASSERT_EQ(features.size(), 3);
    EXPECT_EQ(features.at(0).at(0).value<Device::DeviceFeature>(), Device::DF_AbsorbanceMeasurement);
    EXPECT_EQ(features.at(2).at(0).value<Device::DeviceFeature>(), Device::DF_FirmwareUpdate);
}

TEST_F(DeviceTest, DescriptorIsAnnouncedOnlyWhenItChanges)
{
    QSignalSpy descriptors(&device, &Device::descriptorChanged);
    device.setDescriptor(Device::DF_AmbientTemperature, 21.5f);
    device.setDescriptor(Device::DF_AmbientTemperature, 21.5f);
    EXPECT_EQ(descriptors.size(), 1);
    device.setDescriptor(Device::DF_AmbientTemperature, 22.0f);
    EXPECT_EQ(descriptors.size(), 2);
}

TEST_F(DeviceTest, EqualConfigurationIsStoredAnnouncedAndValidatedAgain)
{
    device.addFeature(Device::DF_AbsorbanceMeasurement);
    device.setDescriptor(Device::DF_AbsorbanceMeasurement, QVariant::fromValue(QList<int>{450}));
    QSignalSpy configurations(&device, &Device::configurationChanged);
    QSignalSpy errors(&device, &Device::errorChanged);

    const auto invalid = QVariant::fromValue(QList<int>{405});
    device.setConfiguration(Device::DF_AbsorbanceMeasurement, invalid);
    device.clearFeatureErrors();
    device.setConfiguration(Device::DF_AbsorbanceMeasurement, invalid);

    EXPECT_EQ(configurations.size(), 2);
    EXPECT_EQ(errors.size(), 3); // raised, cleared, raised again
    EXPECT_EQ(device.errorCode(), orv::devices::ERROR_DEVICE_INVALID_CONFIGURATION);
}

struct ValidationCase
{
    const char* name;
    QVariant configuration;
    bool valid;
};

// Names the case in test output.
void PrintTo(const ValidationCase& value, std::ostream* out)
{
    *out << value.name;
}

class AbsorbanceValidationTest : public ::testing::TestWithParam<ValidationCase>
{
};

orv::devices::AbsorbanceMeasurement_config absorbance(QList<int> wavelengths)
{
    orv::devices::AbsorbanceMeasurement_config config;
    config.setWavelengths(std::move(wavelengths));
    return config;
}

TEST_P(AbsorbanceValidationTest, ChecksSelectedAgainstOfferedWavelengths)
{
    FakeDevice device(fakeInfo());
    device.addFeature(Device::DF_AbsorbanceMeasurement);
    device.setDescriptor(Device::DF_AbsorbanceMeasurement, QVariant::fromValue(QList<int>{450, 560, 620}));

    const auto& param = GetParam();
    EXPECT_EQ(device.validateConfiguration(Device::DF_AbsorbanceMeasurement, param.configuration),
              param.valid);
    EXPECT_EQ(device.errorCode(), param.valid ? 0 : orv::devices::ERROR_DEVICE_INVALID_CONFIGURATION);
}

INSTANTIATE_TEST_SUITE_P(
    Selections, AbsorbanceValidationTest,
    ::testing::Values(
        ValidationCase{"NoReference", QVariant::fromValue(QList<int>{450, -1}), true},
        ValidationCase{"SingleWavelength", QVariant::fromValue(QList<int>{450}), true},
        ValidationCase{"OfferedReference", QVariant::fromValue(QList<int>{450, 620}), true},
        ValidationCase{"ZeroReference", QVariant::fromValue(QList<int>{560, 0}), true},
        ValidationCase{"ExtraEntriesIgnored", QVariant::fromValue(QList<int>{450, 620, 999}), true},
        ValidationCase{"RecordValid", QVariant::fromValue(absorbance({560, 450})), true},
        ValidationCase{"VariantList", QVariantList{450, 560}, true},
        ValidationCase{"MeasurementNotOffered", QVariant::fromValue(QList<int>{405, -1}), false},
        ValidationCase{"ReferenceNotOffered", QVariant::fromValue(QList<int>{450, 700}), false},
        ValidationCase{"EmptySelection", QVariant::fromValue(QList<int>{}), false},
        ValidationCase{"DefaultRecord", QVariant::fromValue(absorbance({-1, -1})), false},
        ValidationCase{"OtherType", QVariant(QStringLiteral("450")), false},
        ValidationCase{"NoConfiguration", QVariant(), false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DeviceTest, InvalidWavelengthsGiveTheSelectedAndAvailableText)
{
    device.addFeature(Device::DF_AbsorbanceMeasurement);
    device.setDescriptor(Device::DF_AbsorbanceMeasurement, QVariant::fromValue(QList<int>{450, 560, 620}));
    orv::test::LogCapture log;

    device.setConfiguration(Device::DF_AbsorbanceMeasurement, QVariant::fromValue(QList<int>{405, -1}));

    EXPECT_EQ(device.errorCode(), 0x8007);
    EXPECT_EQ(device.errorTrId(), "liborvdevices-ERROR_DEVICE_INVALID_CONFIGURATION");
    EXPECT_EQ(device.errorAdditionalInfoTrId(),
              "Selected wavelengths: 405, -1\nAvailable wavelengths: 450, 560, 620");
    // The configuration is kept although it is invalid.
    EXPECT_EQ(device.configuration(Device::DF_AbsorbanceMeasurement).value<QList<int>>(),
              (QList<int>{405, -1}));
    EXPECT_EQ(log.qt_count(QtWarningMsg, "orv.devices: Device error: 0x8007"), 1);
}

TEST_F(DeviceTest, ValidationAcceptsAnythingWhileAbsorbanceIsNotAvailable)
{
    device.setDescriptor(Device::DF_AbsorbanceMeasurement, QVariant::fromValue(QList<int>{450}));
    EXPECT_TRUE(device.validateConfiguration(Device::DF_AbsorbanceMeasurement,
                                             QVariant::fromValue(QList<int>{999})));
    device.addFeature(Device::DF_Calibration);
    EXPECT_TRUE(device.validateConfiguration(Device::DF_Calibration, QVariant()));
    EXPECT_EQ(device.errorCode(), 0);
}

TEST_F(DeviceTest, ErrorIsAnnouncedAndLoggedOnlyOnChange)
{
    QSignalSpy errors(&device, &Device::errorChanged);
    orv::test::LogCapture log;

    device.setError(0x8004, QStringLiteral("info-a"));
    device.setError(0x8004, QStringLiteral("info-a"));
    EXPECT_EQ(errors.size(), 1);
    device.setError(0x8004, QStringLiteral("info-b"));
    EXPECT_EQ(errors.size(), 2);
    device.setError(0, QString());
    EXPECT_EQ(errors.size(), 3);

    EXPECT_EQ(log.qt_count(QtWarningMsg, "Device error:"), 2);
    EXPECT_EQ(log.qt_count(QtWarningMsg, "Device error: 0x8004 \n\t \"liborvdevices-ERROR_DEVICE_TIMEOUT\""), 2);
    EXPECT_EQ(device.errorTrId(), "liborvdevices-NO_DEVICE_ERROR");
}

TEST_F(DeviceTest, UnknownErrorCodeShowsTheUnknownErrorId)
{
    device.setError(0x8042, QString());
    EXPECT_EQ(device.errorCode(), 0x8042);
    EXPECT_EQ(device.errorTrId(), "liborvdevices-ERROR_DEVICE_UNKNOWN");
}

struct FeatureErrorCase
{
    int code;
    bool cleared;
};

// Cases are named after their error code, e.g. "Code8007".
std::string featureErrorName(const FeatureErrorCase& c)
{
    return fmt::format("Code{:04X}", c.code);
}

void PrintTo(const FeatureErrorCase& c, std::ostream* os)
{
    *os << featureErrorName(c);
}

class FeatureErrorTest : public ::testing::TestWithParam<FeatureErrorCase>
{
};

TEST_P(FeatureErrorTest, ExecuteAndClearResetOnlyFeatureErrors)
{
    const auto [code, cleared] = GetParam();
    for (bool viaExecute : {true, false}) {
        FakeDevice device(fakeInfo());
        device.setError(code, QStringLiteral("details"));
        if (viaExecute)
            device.execute(Device::DF_Calibration);
        else
            device.clearFeatureErrors();
        EXPECT_EQ(device.errorCode(), cleared ? 0 : code) << std::hex << code;
        EXPECT_EQ(device.errorAdditionalInfoTrId().isEmpty(), cleared);
    }
}

INSTANTIATE_TEST_SUITE_P(Codes, FeatureErrorTest,
                         ::testing::Values(FeatureErrorCase{0x8007, true}, FeatureErrorCase{0x8008, true},
                                           FeatureErrorCase{0x8000, false}, FeatureErrorCase{0x8004, false},
                                           FeatureErrorCase{0x8009, false}),
                         [](const ::testing::TestParamInfo<FeatureErrorCase>& info) {
                             return featureErrorName(info.param);
                         });

struct ExecuteCase
{
    const char* name;
    bool open;
    bool available;
    bool runs;
    const char* warning;
};

// Names the case in test output.
void PrintTo(const ExecuteCase& value, std::ostream* out)
{
    *out << value.name;
}

class ExecuteTest : public ::testing::TestWithParam<ExecuteCase>
{
};

TEST_P(ExecuteTest, RunsOnlyOpenAvailableFeatures)
{
    const auto& param = GetParam();
    FakeDevice device(fakeInfo());
    device.setOpen(param.open);
    if (param.available)
        device.addFeature(Device::DF_PlateDetection);
    QSignalSpy executed(&device, &Device::executed);
    orv::test::LogCapture log;

    device.execute(Device::DF_PlateDetection);

    EXPECT_EQ(log.qt_count(QtInfoMsg, "orv.devices: Feature execution requested: DF_PlateDetection"), 1);
    if (param.runs) {
        EXPECT_EQ(device.executedFeatures, QList<Device::DeviceFeature>{Device::DF_PlateDetection});
        EXPECT_EQ(executed.size(), 0);
        return;
    }
    EXPECT_TRUE(device.executedFeatures.isEmpty());
    // Refused before execute returns, with an empty result.
    ASSERT_EQ(executed.size(), 1);
    EXPECT_EQ(executed.at(0).at(0).value<Device::DeviceFeature>(), Device::DF_PlateDetection);
    EXPECT_FALSE(executed.at(0).at(1).toBool());
    EXPECT_FALSE(executed.at(0).at(2).isValid());
    EXPECT_EQ(log.qt_count(QtWarningMsg, std::string("orv.devices.driver: ") + param.warning), 1);
}

INSTANTIATE_TEST_SUITE_P(
    States, ExecuteTest,
    ::testing::Values(ExecuteCase{"OpenAvailable", true, true, true, ""},
                      ExecuteCase{"ClosedUnavailable", false, false, false, "Device is not open."},
                      ExecuteCase{"ClosedAvailable", false, true, false, "Device is not open."},
                      ExecuteCase{"NotOffered", true, false, false, "Feature not available: DF_PlateDetection"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DeviceTest, ExecuteOnAClosedDeviceStillClearsAPendingConfigurationError)
{
    device.setError(0x8007, QStringLiteral("Selected wavelengths: 405"));
    QSignalSpy executed(&device, &Device::executed);
    device.execute(Device::DF_AbsorbanceMeasurement);
    EXPECT_EQ(device.errorCode(), 0);
    EXPECT_EQ(executed.size(), 1);
}

TEST_F(DeviceTest, ActionIdsAreConsecutiveAcrossDevices)
{
    FakeDevice other(fakeInfo(QStringLiteral("ORV-0002")));
    QSignalSpy required(&device, &Device::actionRequired);

    const int first = device.emitActionRequired(QStringLiteral("action-insert-plate"));
    const int second = other.emitActionRequired(QStringLiteral("action-remove-plate"));
    const int third = device.emitActionRequired(QStringLiteral("action-close-lid"));

    EXPECT_GE(first, 0);
    EXPECT_EQ(second, first + 1);
    EXPECT_EQ(third, first + 2);
    ASSERT_EQ(required.size(), 2);
    EXPECT_EQ(required.at(0).at(0).toInt(), first);
    EXPECT_EQ(required.at(0).at(1).toString(), "action-insert-plate");
}

TEST_F(DeviceTest, ConfirmAndAbortReachTheDriverWithoutCheckingIds)
{
    QSignalSpy confirmed(&device, &Device::actionConfirmed);
    orv::test::LogCapture log;

    device.confirmAction(42);
    ASSERT_EQ(confirmed.size(), 1);
    EXPECT_EQ(confirmed.at(0).at(0).toInt(), 42);
    // The fake driver does not handle confirmations: the base warns.
    EXPECT_EQ(log.qt_count(QtWarningMsg, "Action confirmed, but not handled: 42"), 1);

    device.abortAction(7);
    EXPECT_EQ(confirmed.size(), 1);
    EXPECT_EQ(device.abortedActions, QList<int>{7});
}

TEST_F(DeviceTest, OverridesHideTheDeviceInformation)
{
    QSignalSpy names(&device, &Device::nameChanged);
    device.setName(QStringLiteral("Bench reader"));
    device.setName(QStringLiteral("Bench reader"));
    EXPECT_EQ(names.size(), 1);
    EXPECT_EQ(device.name(), "Bench reader");
    device.setName(QString());
    EXPECT_EQ(device.name(), "Pimrose");

    device.setSerial(QStringLiteral("ORV-9"));
    EXPECT_EQ(device.serial(), "ORV-9");
}

TEST_F(DeviceTest, NewDeviceInfoAnnouncesOnlyTheTextsWithoutOverride)
{
    device.setName(QStringLiteral("Bench reader"));
    QSignalSpy infos(&device, &Device::deviceInfoChanged);
    QSignalSpy names(&device, &Device::nameChanged);
    QSignalSpy serials(&device, &Device::serialChanged);

    device.setDeviceInfo(fakeInfo());
    EXPECT_EQ(infos.size(), 0);

    device.setDeviceInfo(fakeInfo(QStringLiteral("ORV-0002"), QStringLiteral("Kelvant")));
    EXPECT_EQ(infos.size(), 1);
    EXPECT_EQ(serials.size(), 1);
    EXPECT_EQ(names.size(), 0);
    EXPECT_EQ(device.serial(), "ORV-0002");
    EXPECT_EQ(device.name(), "Bench reader");
}

TEST_F(DeviceTest, StatusSetsOpenBeforeBusyAndOnlyOnChange)
{
    QList<QString> order;
    QObject::connect(&device, &Device::openChanged, [&](bool open) { order.append(QStringLiteral("open %1").arg(open)); });
    QObject::connect(&device, &Device::busyChanged, [&](bool busy) { order.append(QStringLiteral("busy %1").arg(busy)); });

    device.setStatus(Device::StatusFlag::Open | Device::StatusFlag::Busy);
    device.setStatus(Device::StatusFlag::Open | Device::StatusFlag::Busy);
    device.setStatus(Device::StatusFlag::Open);

    EXPECT_EQ(order, (QList<QString>{"open 1", "busy 1", "busy 0"}));
    EXPECT_TRUE(device.isOpen());
    EXPECT_FALSE(device.isBusy());
}

TEST_F(DeviceTest, SharedOwnerCanTakeFurtherReferences)
{
    auto shared = std::make_shared<FakeDevice>(fakeInfo());
    std::shared_ptr<Device> again = shared->shared_from_this();
    EXPECT_EQ(again.get(), shared.get());
    EXPECT_EQ(shared.use_count(), 2);
}

TEST_F(DeviceTest, FeaturesAreVisibleThroughTheMetaObject)
{
    const QMetaEnum features = QMetaEnum::fromType<Device::DeviceFeature>();
    EXPECT_EQ(features.keyCount(), 14);
    EXPECT_STREQ(features.valueToKey(Device::DF_Diagnostics), "DF_Diagnostics");
    device.addFeature(Device::DF_Calibration);
    bool result = false;
    ASSERT_TRUE(QMetaObject::invokeMethod(&device, "hasFeature", Q_RETURN_ARG(bool, result),
                                          Q_ARG(orv::devices::Device::DeviceFeature, Device::DF_Calibration)));
    EXPECT_TRUE(result);
}

} // namespace
