/*
 * Checks how the reader's data fields become the values of the reference number and firmware
 * features, and where each looks when its first source is missing. Some tests pass hand-made
 * fields straight to toDescriptorValue() and need no open reader. The others prepare the
 * simulator, register a feature, open the reader and wait for signals, which the fixture gathers
 * by feature or in order of arrival. The simulator has to be prepared before opening, since the
 * first descriptor comes from what the reader offers then.
 */
#include "featurefixture.h"

#include "devicedrivers/orvane/hid/feature/firmwareinfo.h"
#include "devicedrivers/orvane/hid/feature/referencenumber.h"
#include "devicedrivers/orvane/hid/report/request/versions.h"
#include "tools/readersim/fault.h"
#include "tools/readersim/wire.h"

namespace orv::test::orvane {
namespace {

using devices::orvane::hid::feature::FirmwareInfo;
using devices::orvane::hid::feature::ReferenceNumber;
using report::request::DataFields;
using report::request::Versions;

// Builds a field as if a reader had listed it. The type and the value are set independently, so a
// test can also pair a type with a value that does not fit it. The name matters too, as the
// warnings checked below quote it. An empty optional stands for a field whose value is not there.
DataFields::Field field(qint32 type, std::optional<DataFields::Value> value)
{
    DataFields::Field f;
    f.name = "test/field";
    f.type = type;
    f.wireType = quint8(type);
    f.value = std::move(value);
    return f;
}

// The features' signals in one list, in the order they came.
class DataFieldFeatureTest : public FeatureTest
{
protected:
    // Only the connections are made here; each test registers its features and opens the reader
    // itself, after it has set the simulator's fields. The handler is both sender and context of
    // the connections, so they end with it when a test destroys it.
    void SetUp() override
    {
        FeatureTest::SetUp();
        QObject::connect(handler.get(), &FeatureHandler::featureAvailabilityChanged, handler.get(),
                         [this](Device::DeviceFeature feature, bool available) {
                             availability[feature] = available;
                         });
        QObject::connect(handler.get(), &FeatureHandler::descriptorValue, handler.get(),
                         [this](Device::DeviceFeature feature, const QVariant& value) {
                             descriptors[feature] = value;
                         });
        QObject::connect(handler.get(), &FeatureHandler::executed, handler.get(),
                         [this](Device::DeviceFeature feature, bool ok, const QVariant& result) {
                             executed.push_back({feature, ok, result});
                         });
    }

    // One executed signal with its arguments.
    struct Executed
    {
        Device::DeviceFeature feature;
        bool ok;
        QVariant result;
    };

    // The count is the total since the test began, not the number of new executions. A test that
    // runs a feature a second time has to wait for 2.
    bool waitForExecuted(std::size_t count = 1)
    {
        return wait_for([&] { return executed.size() >= count; });
    }

    // The two maps keep just the latest signal of each feature. A feature that never signalled
    // reads as false through value(), the same as one reported unavailable.
    QMap<Device::DeviceFeature, bool> availability;
    QMap<Device::DeviceFeature, QVariant> descriptors;
    std::vector<Executed> executed;
    LogCapture logs;
};

TEST_F(DataFieldFeatureTest, FieldValuesConvertByTheirDeclaredType)
{
    auto info = handler->registerFeature<FirmwareInfo>(device);
    struct Case
    {
        const char* name;
        DataFields::Field input;
        QVariant expected;
    };
    // The declared type picks the conversion: 2 gives text, 0 bytes, 1 an integer, 4 a float and 3
    // a boolean. The bytes 0x0a and 0xff become the four characters "0aff", in a byte array and
    // not a string. A field without a value gives an invalid variant whatever its type.
    const std::vector<Case> cases = {
        {"text", field(2, std::string("1.4.2")), QVariant(QStringLiteral("1.4.2"))},
        {"bytes as lower-case hex", field(0, std::vector<quint8>{0x0a, 0xff}), QVariant(QByteArray("0aff"))},
        {"integer", field(1, quint32(42)), QVariant::fromValue(42u)},
        {"float", field(4, 1.5f), QVariant::fromValue(1.5f)},
        {"boolean", field(3, true), QVariant(true)},
        {"no value", field(2, std::nullopt), QVariant()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QVariant value = info->toDescriptorValue(c.input);
        // The type is compared as well, because QVariant can find numbers of different types
        // equal: a signed 42 would pass for the unsigned one expected.
        EXPECT_EQ(value.typeId(), c.expected.typeId());
        EXPECT_EQ(value, c.expected);
    }
}

TEST_F(DataFieldFeatureTest, ValueNotFittingTextOrBytesIsEmptyWithAWarning)
{
    auto info = handler->registerFeature<FirmwareInfo>(device);
    // An integer declared as text and a text declared as bytes are not converted. Each gives an
    // invalid variant and a single warning that names the field.
    EXPECT_FALSE(info->toDescriptorValue(field(2, quint32(7))).isValid());
    EXPECT_FALSE(info->toDescriptorValue(field(0, std::string("ab"))).isValid());
    EXPECT_EQ(logs.qt_count(QtWarningMsg, "Datafield: test/field has a value that is not of type String"), 1);
    EXPECT_EQ(logs.qt_count(QtWarningMsg, "Datafield: test/field has a value that is not of type Bytes"), 1);
}

TEST_F(DataFieldFeatureTest, ReferenceNumberIsTheTextAfterTheMarker)
{
    auto reference = handler->registerFeature<ReferenceNumber>(device);
    struct Case
    {
        const char* text;
        const char* expected;
    };
    // White space after the marker is skipped, line breaks included, and the number then runs to
    // the end of its line, so "REF:\n\n   B77\nC" gives "B77". Text without the marker is kept
    // whole, and so is a bare "REF:" with nothing behind it. The skipping leaves at least one
    // character, which is why a marker followed by spaces alone gives a single space.
    const std::vector<Case> cases = {
        {"REF:   A12", "A12"},
        {"Lot 7 REF: XR KTV 416 rev\nnext line", "XR KTV 416 rev"},
        {"REF:\n\n   B77\nC", "B77"},
        {"XR KTV 417", "XR KTV 417"},
        {"REF:", "REF:"},
        {"REF:   ", " "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(reference->toDescriptorValue(field(2, std::string(c.text))), QVariant(QString::fromUtf8(c.expected)));
    }
    // The marker is looked for in text only; an integer field passes through unchanged.
    EXPECT_EQ(reference->toDescriptorValue(field(1, quint32(5))), QVariant::fromValue(5u));
}

TEST_F(DataFieldFeatureTest, ReferenceNumberFollowsTheReaderAndItsClearedList)
{
    simulator.setDataField(DD_REF_NUMBER, sim::DataField::text("reference number", "REF: XR KTV 416"));
    handler->registerFeature<ReferenceNumber>(device);
    openReader();
    ASSERT_TRUE(wait_for([&] { return descriptors.contains(Device::DF_ReferenceNumber); }));
    EXPECT_TRUE(availability.value(Device::DF_ReferenceNumber));
    EXPECT_EQ(descriptors.value(Device::DF_ReferenceNumber), QVariant(QStringLiteral("XR KTV 416")));

    // Clearing the protocol state also forgets the listed fields, and the feature has to withdraw
    // with them.
    protocolHandler->clearState();
    ASSERT_TRUE(wait_for([&] { return !availability.value(Device::DF_ReferenceNumber); }));

    // The serial number alone makes it available again.
    simulator.removeDataField(DD_REF_NUMBER);
    // Emptied so that the final check sees only descriptors sent after the field was removed.
    descriptors.clear();
    protocolHandler->initialize();
    ASSERT_TRUE(wait_for([&] { return availability.value(Device::DF_ReferenceNumber); }));
    // A missing descriptor proves something only once every field has been listed and read;
    // checked earlier, it might just be late.
    ASSERT_TRUE(wait_for([&] { return dataFields->enumerated() && allValuesRead(); }));
    EXPECT_FALSE(descriptors.contains(Device::DF_ReferenceNumber));
}

TEST_F(DataFieldFeatureTest, ReferenceNumberFallsBackToTheSerialNumber)
{
    // The serial number holds a marker too, so the expected text shows that the fallback value
    // goes through the same conversion.
    simulator.setDataField(DD_SERIAL_NO, sim::DataField::text("serial number", "SN 1234 REF: XR KTV 416"));
    handler->registerFeature<ReferenceNumber>(device);
    openReader();
    simulator.clearReceivedFrames();

    // Makes one read fail, which sends the execution on to the serial number instead of ending it.
    simulator.injectFault(sim::Fault::AckFailed, sim::wire::DataRead);
    handler->execute(Device::DF_ReferenceNumber);
    ASSERT_TRUE(waitForExecuted());
    EXPECT_TRUE(executed.front().ok);
    EXPECT_EQ(executed.front().result, QVariant(QStringLiteral("XR KTV 416")));
    // The device handler reads the queue depth on its own; only the two
    // identity fields matter here.
    std::vector<quint16> reads;
    for (const auto& frame : simulator.receivedFrames(sim::wire::DataRead)) {
        if (frame.u16(2) != DD_QUEUE_DEPTH)
            reads.push_back(frame.u16(2));
    }
    // The order shows that the serial number is read second, after its own field has failed.
    EXPECT_EQ(reads, (std::vector<quint16>{DD_REF_NUMBER, DD_SERIAL_NO}));

    // When both reads fail, the second code ends the execution.
    simulator.injectFault(sim::Fault::AckNoData, sim::wire::DataRead, 2);
    handler->execute(Device::DF_ReferenceNumber);
    ASSERT_TRUE(waitForExecuted(2));
    EXPECT_FALSE(executed.back().ok);
    EXPECT_FALSE(executed.back().result.isValid());
}

TEST_F(DataFieldFeatureTest, FirmwareInfoComesFromVersionsWhereTheReaderHasThem)
{
    // The two sources differ in type, a number in the versions and text in the data field, so the
    // value received tells which one was used.
    simulator.info().versions.sys = 70300;
    simulator.setDataField(DD_FIRMWARE_VERSION, sim::DataField::text("firmware", "7.3.0"));
    handler->registerFeature<FirmwareInfo>(device);
    openReader();
    ASSERT_TRUE(wait_for([&] { return descriptors.contains(Device::DF_FirmwareInfo); }));
    EXPECT_TRUE(availability.value(Device::DF_FirmwareInfo));
    EXPECT_EQ(descriptors.value(Device::DF_FirmwareInfo), QVariant::fromValue(70300u));

    // The data field does not count on such a reader.
    dataFields->readDataFieldValue(DD_FIRMWARE_VERSION);
    simulator.info().versions.sys = 70400;
    // Running the feature asks the reader again: 70400 appears as the result and also replaces the
    // 70300 in the descriptor.
    handler->execute(Device::DF_FirmwareInfo);
    ASSERT_TRUE(waitForExecuted());
    EXPECT_TRUE(executed.front().ok);
    EXPECT_EQ(executed.front().result, QVariant::fromValue(70400u));
    EXPECT_EQ(descriptors.value(Device::DF_FirmwareInfo), QVariant::fromValue(70400u));
}

TEST_F(DataFieldFeatureTest, FirmwareInfoFallsBackToTheDataFieldWithoutVersions)
{
    // The list is a copy, so removing the report takes effect only when it is handed back, and
    // that happens before the reader opens.
    auto supported = simulator.supportedReports();
    supported.removeAll(sim::wire::Versions);
    simulator.setSupportedReports(supported);
    simulator.setDataField(DD_FIRMWARE_VERSION, sim::DataField::text("firmware", "7.3.0"));
    handler->registerFeature<FirmwareInfo>(device);
    openReader();
    ASSERT_TRUE(wait_for([&] { return descriptors.contains(Device::DF_FirmwareInfo); }));
    EXPECT_TRUE(availability.value(Device::DF_FirmwareInfo));
    EXPECT_EQ(descriptors.value(Device::DF_FirmwareInfo), QVariant(QStringLiteral("7.3.0")));

    simulator.setDataField(DD_FIRMWARE_VERSION, sim::DataField::text("firmware", "7.4.0"));
    handler->execute(Device::DF_FirmwareInfo);
    ASSERT_TRUE(waitForExecuted());
    EXPECT_EQ(executed.front().result, QVariant(QStringLiteral("7.4.0")));
    // No frames were cleared in this test, so the count includes the opening: a reader that does
    // not support the versions report is never asked for it.
    EXPECT_EQ(simulator.receivedFrames(sim::wire::Versions).size(), 0u);
}

TEST_F(DataFieldFeatureTest, ReportsOutlivingTheirFeaturesNoLongerCallThem)
{
    handler->registerFeature<ReferenceNumber>(device);
    handler->registerFeature<FirmwareInfo>(device);
    openReader();
    // Waits until a listener has really been called, so the reports are in use when the features
    // go away.
    ASSERT_TRUE(wait_for([&] { return availability.value(Device::DF_ReferenceNumber); }));

    // A device tears its features down before its connection closes; the
    // reports still hold the features' listeners then.
    handler.reset();
    // Clearing the state and listing the fields again are what would notify the features. With the
    // handler gone, a listener still called would reach a destroyed object.
    protocolHandler->clearState();
    dataFields->readDataFieldIds();
    deviceHandler.reset();
    // There is no value to compare; the test passes by getting here without a crash.
    SUCCEED();
}

} // namespace
} // namespace orv::test::orvane
