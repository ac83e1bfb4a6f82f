/*
 * Tests the temperature, slot and orientation features against a simulated reader whose values,
 * faults and supported reports the tests change. Opening the reader makes the features available,
 * and a run requests fresh values that come back both as the callback's result and as a
 * descriptor. The fixture keeps the latest availability and descriptor per feature in two maps,
 * which the tests poll because the signals arrive while they wait. Initializing the protocol again
 * after changing the supported reports switches the features off or on. The conversions from raw
 * values are also checked directly, without a reader.
 */
#include "featurefixture.h"

#include "devicedrivers/orvane/hid/feature/ambienttemperature.h"
#include "devicedrivers/orvane/hid/feature/orientation.h"
#include "devicedrivers/orvane/hid/feature/platedetecton.h"
#include "devicedrivers/orvane/hid/report/request/environment.h"
#include "devicedrivers/orvane/hid/report/request/status.h"
#include "devices/devicesenums.h"
#include "tools/readersim/fault.h"
#include "tools/readersim/wire.h"

namespace orv::test::orvane {
namespace {

using devices::SlotStatus;
using devices::Orientation_result;
using devices::orvane::hid::feature::AmbientTemperature;
using devices::orvane::hid::feature::Orientation;
using devices::orvane::hid::feature::PlateDetecton;
using report::request::Environment;
using report::request::Status;

// A reader with the environment and status reports and both sensor features.
class SensorFeaturesTest : public FeatureTest
{
protected:
    void SetUp() override
    {
        FeatureTest::SetUp();
        protocolHandler->requestHandler().registerReport<Status>(*protocolHandler);
        handler->registerFeature<AmbientTemperature>(device);
        handler->registerFeature<PlateDetecton>(device);
        orientation = handler->registerFeature<Orientation>(device);
        // Connected before a test opens the reader, so the changes signalled during opening are
        // recorded too.
        QObject::connect(handler.get(), &FeatureHandler::featureAvailabilityChanged, handler.get(),
                         [this](Device::DeviceFeature feature, bool available) { availability[feature] = available; });
        QObject::connect(handler.get(), &FeatureHandler::descriptorValue, handler.get(),
                         [this](Device::DeviceFeature feature, const QVariant& value) { descriptors[feature] = value; });
    }

    void TearDown() override
    {
        // A feature pointer is kept no longer than its handler.
        orientation.reset();
        FeatureTest::TearDown();
    }

    // Starts a feature and waits for its end. A refused start also calls the callback, so the wait
    // ends in that case as well and the outcome has ok set to false.
    std::shared_ptr<FeatureOutcome> run(Device::DeviceFeature feature)
    {
        auto outcome = std::make_shared<FeatureOutcome>();
        handler->executeImpl(feature, recordFeature(outcome));
        EXPECT_TRUE(wait_for([&] { return outcome->calls > 0; }));
        return outcome;
    }

    // Holds the last signalled state. Looking up a feature that has not signalled yet gives false,
    // the same as an unavailable one.
    QMap<Device::DeviceFeature, bool> availability;
    QMap<Device::DeviceFeature, QVariant> descriptors;
    QSharedPointer<Orientation> orientation;
    LogCapture logs;
};

TEST_F(SensorFeaturesTest, TemperatureIsReadAsSoonAsTheReaderSupportsIt)
{
    // The raw value is in hundredths, so 2534 becomes 25.34. It is set before opening because the
    // first read happens without a run being started.
    simulator.info().environment.temperature = 2534;
    openReader();
    ASSERT_TRUE(wait_for([&] { return descriptors.contains(Device::DF_AmbientTemperature); }));
    EXPECT_TRUE(availability.value(Device::DF_AmbientTemperature));
    EXPECT_FLOAT_EQ(descriptors.value(Device::DF_AmbientTemperature).value<float>(), 25.34f);

    // A negative raw value must keep its sign: -150 becomes -1.5. The run has to fetch it anew,
    // since the descriptor still holds the earlier reading.
    simulator.info().environment.temperature = -150;
    const auto outcome = run(Device::DF_AmbientTemperature);
    EXPECT_TRUE(outcome->ok);
    // The result must be a float and not a double, because value<float>() would convert either and
    // hide the difference.
    EXPECT_EQ(outcome->result.typeId(), QMetaType::Float);
    EXPECT_FLOAT_EQ(outcome->result.value<float>(), -1.5f);
    EXPECT_FLOAT_EQ(descriptors.value(Device::DF_AmbientTemperature).value<float>(), -1.5f);
}

TEST_F(SensorFeaturesTest, FailedRequestsEndTheExecutionAndKeepTheDescriptor)
{
    openReader();
    // The automatic first read has to be over before the fault is set; otherwise the fault could
    // hit that read and there would be no descriptor to compare with.
    ASSERT_TRUE(wait_for([&] { return descriptors.contains(Device::DF_AmbientTemperature); }));
    const QVariant temperature = descriptors.value(Device::DF_AmbientTemperature);

    simulator.injectFault(sim::Fault::AckFailed, sim::wire::Environment);
    const auto failedTemperature = run(Device::DF_AmbientTemperature);
    EXPECT_FALSE(failedTemperature->ok);
    EXPECT_FALSE(failedTemperature->result.isValid());
    // A failed read leaves the last good temperature in place instead of clearing it.
    EXPECT_EQ(descriptors.value(Device::DF_AmbientTemperature), temperature);

    simulator.injectFault(sim::Fault::AckNoData, sim::wire::Status);
    const auto failedSlot = run(Device::DF_PlateDetection);
    EXPECT_FALSE(failedSlot->ok);
    EXPECT_FALSE(failedSlot->result.isValid());
}

TEST_F(SensorFeaturesTest, SlotByteMapsToTheSlotStatus)
{
    EXPECT_EQ(PlateDetecton::toSlotStatus(SLOT_STATUS_EMPTY), SlotStatus::Empty);
    EXPECT_EQ(PlateDetecton::toSlotStatus(SLOT_STATUS_OCCUPIED), SlotStatus::Occupied);
    EXPECT_EQ(PlateDetecton::toSlotStatus(SLOT_STATUS_UNKNOWN), SlotStatus::Unknown);
    // A raw 3 counts as occupied, unlike the 2 that the next test reads as unknown.
    EXPECT_EQ(PlateDetecton::toSlotStatus(static_cast<slot_status>(3)), SlotStatus::Occupied);
}

TEST_F(SensorFeaturesTest, SlotDetectionReadsTheStatus)
{
    sim::StatusValues status;
    // The value 2 maps to Unknown, so the test shows that the status byte passes through the
    // mapping and is not reduced to a yes or no.
    status.occupied = 2;
    simulator.setStatus(status);
    openReader();
    ASSERT_TRUE(wait_for([&] { return availability.value(Device::DF_PlateDetection); }));

    const auto outcome = run(Device::DF_PlateDetection);
    EXPECT_TRUE(outcome->ok);
    EXPECT_EQ(outcome->result.value<SlotStatus>(), SlotStatus::Unknown);
    EXPECT_EQ(descriptors.value(Device::DF_PlateDetection).value<SlotStatus>(), SlotStatus::Unknown);
}

TEST_F(SensorFeaturesTest, WithdrawnSupportMakesTheFeaturesUnavailable)
{
    openReader();
    // Both features must have been available first. A feature missing from the map also reads as
    // false, so without this wait the later check for unavailability could pass at once.
    ASSERT_TRUE(wait_for([&] {
        return availability.value(Device::DF_AmbientTemperature) && availability.value(Device::DF_PlateDetection)
               && descriptors.contains(Device::DF_AmbientTemperature);
    }));
    const QVariant temperature = descriptors.value(Device::DF_AmbientTemperature);

    auto supported = simulator.supportedReports();
    supported.removeAll(sim::wire::Environment);
    supported.removeAll(sim::wire::Status);
    simulator.setSupportedReports(supported);
    // Changing the simulator's list has no effect on the driver by itself; initializing again
    // makes it ask for the supported reports.
    protocolHandler->initialize();
    ASSERT_TRUE(wait_for([&] {
        return !availability.value(Device::DF_AmbientTemperature) && !availability.value(Device::DF_PlateDetection);
    }));
    // Losing support ends the availability but does not erase the last temperature.
    EXPECT_EQ(descriptors.value(Device::DF_AmbientTemperature), temperature);
}

TEST_F(SensorFeaturesTest, AccelerometerCountsGiveAccelerationsAndTheTopSide)
{
    struct Case
    {
        int z;
        Orientation_result::Side side;
    };
    // The limit is inclusive and symmetric: 500 and -500 decide the side, while 499 and -499 do
    // not.
    for (const auto& c : {Case{499, Orientation_result::Side::Unknown}, Case{500, Orientation_result::Side::Top},
                          Case{-499, Orientation_result::Side::Unknown},
                          Case{-500, Orientation_result::Side::Bottom}}) {
        SCOPED_TRACE(c.z);
        EXPECT_EQ(Orientation::fromCounts(0, 0, c.z).topSide(), c.side);
    }
    // Full scale, 32767 counts, stands for twice the standard gravity: 2 * 9.80665 = 19.6133. The
    // negative limit gives the same value with the sign turned.
    const auto fullScale = Orientation::fromCounts(32767, -32767, 0);
    EXPECT_FLOAT_EQ(fullScale.accelerationX(), 19.6133f);
    EXPECT_FLOAT_EQ(fullScale.accelerationY(), -19.6133f);
    EXPECT_FLOAT_EQ(fullScale.accelerationZ(), 0.0f);
    EXPECT_EQ(fullScale.topSide(), Orientation_result::Side::Unknown) << "x and y never decide the side";
    // At the side limit the acceleration is 500 * 19.6133 / 32767, about 0.2993.
    EXPECT_NEAR(Orientation::fromCounts(0, 0, 500).accelerationZ(), 0.2993f, 1e-4);
}

TEST_F(SensorFeaturesTest, OrientationPollsWhileTheReaderSupportsIt)
{
    // A value of -900 lies beyond the limit of -500, so the run below must report the bottom side.
    simulator.info().environment.accelerationZ = -900;
    openReader();
    ASSERT_TRUE(wait_for([&] { return availability.value(Device::DF_Orientation); }));
    EXPECT_TRUE(orientation->pollTimer().isActive());

    const auto outcome = run(Device::DF_Orientation);
    EXPECT_TRUE(outcome->ok);
    EXPECT_EQ(outcome->result.value<Orientation_result>().topSide(), Orientation_result::Side::Bottom);

    auto supported = simulator.supportedReports();
    supported.removeAll(sim::wire::Environment);
    simulator.setSupportedReports(supported);
    // Set by the completion callback, whatever the code is, so the wait ends when initialization
    // is over and the checks after it see the final state.
    std::optional<int> withdrawn;
    protocolHandler->initialize([&](int code) { withdrawn = code; });
    ASSERT_TRUE(wait_for([&] { return withdrawn.has_value(); }));
    EXPECT_FALSE(availability.value(Device::DF_Orientation));
    // The timer must stop along with the availability, or the feature would go on polling for a
    // report the reader no longer lists.
    EXPECT_FALSE(orientation->pollTimer().isActive());

    std::optional<int> initialized;
    // The append changes the local list itself and then passes it on, which puts the environment
    // report back.
    simulator.setSupportedReports(supported << sim::wire::Environment);
    protocolHandler->initialize([&](int code) { initialized = code; });
    ASSERT_TRUE(wait_for([&] { return initialized.has_value(); }));
    ASSERT_TRUE(wait_for([&] { return availability.value(Device::DF_Orientation); }));
    // Polling must resume by itself when support returns, without the feature being registered
    // again.
    EXPECT_TRUE(orientation->pollTimer().isActive());
}

TEST_F(SensorFeaturesTest, FailedOrientationRequestEndsWithTheFeaturesOwnError)
{
    openReader();
    simulator.injectFault(sim::Fault::AckFailed, sim::wire::Environment);
    const auto outcome = run(Device::DF_Orientation);
    EXPECT_FALSE(outcome->ok);
    // The callback carries just a false flag, so the log is the place to tell which error ended
    // the run: code 6 here, not the 7 that a timeout prints.
    EXPECT_EQ(logs.qt_count(QtInfoMsg, "\n\tFeature: DF_Orientation \n\tReturnCode: 6"), 1);
}

} // namespace
} // namespace orv::test::orvane
