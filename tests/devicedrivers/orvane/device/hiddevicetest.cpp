// What every HID device does whatever its model: name and serial number from
// the reader's data fields, failures of the transport as device errors,
// reset, the user-action handshake and the relays from the feature handler.
#include "devicefixture.h"

#include "devicedrivers/orvane/hid/feature/featurehandler.h"
#include "devicedrivers/orvane/hid/report/request/datafields.h"

#include "logcapture.h"

#include <QSignalSpy>

#include <any>
#include <optional>

namespace orv::test::orvane {
namespace {

using namespace devices::orvane::hid;
using ReturnCode = report::Report::ReturnCode;

// Compared with errorCode(), which reads 0 while the device has no error.
constexpr int ERROR_DEVICE_CANT_OPEN = 0x8002;
constexpr int ERROR_DEVICE_CANT_WRITE = 0x8005;
constexpr int ERROR_DEVICE_DISCONNECTED = 0x8009;

// One text in the reader's serial-number field and the serial the device must make of it. The name
// becomes the suffix of the test's name, so it must be unique and hold only letters, digits and
// underscores.
struct SerialCase
{
    const char* name;
    QByteArray text;
    QString serial;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// SerialCase. A failing case is then shown by its name instead of its raw bytes.
void PrintTo(const SerialCase& c, std::ostream* os)
{
    *os << c.name;
}


class SerialNumberText : public PimroseDeviceTest, public ::testing::WithParamInterface<SerialCase>
{
};

TEST_P(SerialNumberText, becomesTheSerial)
{
    // Set before opening, so the first read of the field already gives this text.
    simulator.setDataField(sim::pimrose::SerialNumber, sim::DataField::text("Device/Serial number", GetParam().text));
    openAndInitialize();
    // The serial comes with the answer to a field read, so it is waited for instead of compared
    // once.
    EXPECT_TRUE(wait_for([&] { return device->serial() == GetParam().serial; }))
        << device->serial().toStdString();
}

// In "embedded" the serial starts after the marker "SN: " and ends before the next space, which
// leaves X12_3. Without a marker the whole text counts. "padded" gives its length, 6 characters
// and 3 NULs, because a QByteArray made from a bare literal would end at the first NUL and lose
// the padding under test.
INSTANTIATE_TEST_SUITE_P(
    Texts, SerialNumberText,
    ::testing::Values(SerialCase{"embedded", "ABC SN: X12_3 rest", QStringLiteral("X12_3")},
                      SerialCase{"plain", "X12", QStringLiteral("X12")},
                      // Nothing follows the marker: the text is kept as it is.
                      SerialCase{"markerOnly", "SN: ", QStringLiteral("SN: ")},
                      // Readers pad their texts with NUL bytes.
                      SerialCase{"padded", QByteArray("SN: P7\0\0\0", 9), QStringLiteral("P7")}),
    [](const ::testing::TestParamInfo<SerialCase>& info) { return std::string(info.param.name); });

TEST_F(PimroseDeviceTest, nameEndsAtTheFirstNul)
{
    // The length 11 is 6 characters, the NUL and 4 more. Without it the array would end at
    // "Reader" and the cut would not be tested.
    simulator.setDataField(sim::pimrose::DeviceName, sim::DataField::text("Device/Name", QByteArray("Reader\0junk", 11)));
    ASSERT_TRUE(device->open());
    EXPECT_TRUE(wait_for([&] { return device->name() == QStringLiteral("Reader"); })) << device->name().toStdString();
}

TEST_F(PimroseDeviceTest, nameOfAnotherTypeIsIgnored)
{
    // An integer where the device expects a text: 42 must not turn up as the name.
    simulator.setDataField(sim::pimrose::DeviceName, sim::DataField::integer("Device/Name", 42));
    openAndInitializeBySerial();
    EXPECT_EQ(device->name(), QStringLiteral("USB product"));
}

TEST_F(PimroseDeviceTest, refusingTransportLeavesTheDeviceClosed)
{
    transport->setRefuseOpen(true);
    // Connected before the attempt, so the count below covers each change of the error since then.
    QSignalSpy errorSpy(device.get(), &Device::errorChanged);

    EXPECT_FALSE(device->open());
    EXPECT_FALSE(device->isOpen());
    EXPECT_FALSE(device->isBusy());
    EXPECT_EQ(device->errorCode(), ERROR_DEVICE_CANT_OPEN);
    EXPECT_EQ(errorSpy.size(), 1);
    // Gives a frame sent late the time to turn up before the check that nothing arrived.
    settle_quietly();
    EXPECT_TRUE(simulator.receivedFrames().empty());

    // Opening again once the transport opens clears the error.
    transport->setRefuseOpen(false);
    EXPECT_TRUE(device->open());
    EXPECT_EQ(device->errorCode(), 0);
    EXPECT_TRUE(device->isOpen());
}

TEST_F(PimroseDeviceTest, lostTransportDisconnectsTheDevice)
{
    openAndInitialize();
    transport->unplug();
    EXPECT_TRUE(wait_for([&] { return device->errorCode() == ERROR_DEVICE_DISCONNECTED; }));
    EXPECT_FALSE(device->isOpen());
    EXPECT_FALSE(device->isBusy());
}

TEST_F(PimroseDeviceTest, lostTransportEndsTheStatusPolling)
{
    openAndInitialize();
    // The next status request is due a while from now when the reader goes.
    handler().setStatusInterval(200ms);
    // Off and on again, so the polling starts over under the new interval and a request is pending
    // when the reader goes.
    handler().setContinuousStatusEnabled(false);
    handler().setContinuousStatusEnabled(true);
    LogCapture log;
    transport->unplug();
    // The wait for a stray warning begins once the loss is known. Its 600 ms are three intervals
    // of 200 ms, so a request left over would have come due by then. When all is well, the test
    // uses up this whole time.
    ASSERT_TRUE(wait_for([&] { return device->errorCode() == ERROR_DEVICE_DISCONNECTED; }));
    // A request still due would ask the closed device for its status and be
    // refused as a report the device does not list.
    EXPECT_FALSE(wait_for([&] { return log.qt_count(QtWarningMsg, "REP_STATUS_IN") > 0; }, 600ms));
}

TEST_F(PimroseDeviceTest, shortWriteIsAWriteError)
{
    openAndInitialize();
    transport->setShortWrite(10, true);
    // Gives the device something to write, so the short write does not depend on when the periodic
    // traffic is next due.
    device->update();
    EXPECT_TRUE(wait_for([&] { return device->errorCode() == ERROR_DEVICE_CANT_WRITE; }));
    EXPECT_FALSE(device->isOpen());
}

TEST_F(PimroseDeviceTest, closeAndOpenAgain)
{
    openAndInitialize();
    device->close();
    EXPECT_FALSE(device->isOpen());
    // Follows the close directly, with no wait for the closed session to wind down.
    ASSERT_TRUE(device->open());
    EXPECT_TRUE(device->isOpen());
    EXPECT_EQ(device->errorCode(), 0);
}

// ---- User actions ----

struct Reply
{
    // Counted, so that a second answer to the same action shows up.
    int calls = 0;
    // Empty until the callback runs, which keeps "not answered" apart from "refused".
    std::optional<bool> confirmed;
};

class PimroseDeviceActions : public PimroseDeviceTest
{
protected:
    // Asks for an action the way a feature does; returns the device's id.
    int requestAction(const QString& action, Reply& reply)
    {
        // A spy of its own for each call, so it sees just the signal of this request.
        QSignalSpy spy(device.get(), &Device::actionRequired);
        // The callback keeps a reference to the reply, so the reply must live as long as the
        // action can still be settled.
        device->featureHandler().emitActionRequired(action, [&reply](bool confirmed) {
            ++reply.calls;
            reply.confirmed = confirmed;
        });
        EXPECT_EQ(spy.size(), 1);
        // An ASSERT cannot be used in a function that returns a value. Returning here keeps
        // first() from being called on an empty list.
        if (spy.isEmpty())
            return -1;
        EXPECT_EQ(spy.first().at(1).toString(), action);
        return spy.first().at(0).toInt();
    }
};

TEST_F(PimroseDeviceActions, confirmAndAbortReachTheFeature)
{
    Reply first;
    Reply second;
    const int confirmId = requestAction(QStringLiteral("insert-cuvette"), first);
    const int abortId = requestAction(QStringLiteral("remove-cuvette"), second);
    // With equal ids, the confirm and the abort below would aim at the same action.
    ASSERT_NE(confirmId, abortId);

    QSignalSpy confirmedSpy(device.get(), &Device::actionConfirmed);
    device->confirmAction(confirmId);
    device->abortAction(abortId);
    EXPECT_EQ(first.calls, 1);
    EXPECT_EQ(first.confirmed, true);
    EXPECT_EQ(second.calls, 1);
    // An empty optional does not equal false, so this holds only if the callback ran and was given
    // false.
    EXPECT_EQ(second.confirmed, false);
    // Two actions were settled but one signal came: aborting does not count as confirming.
    EXPECT_EQ(confirmedSpy.size(), 1);

    // Settled actions and unknown ids change nothing.
    device->confirmAction(confirmId);
    device->abortAction(abortId);
    device->confirmAction(abortId + 1000);
    EXPECT_EQ(first.calls, 1);
    EXPECT_EQ(second.calls, 1);
}

TEST_F(PimroseDeviceActions, resetRefusesPendingActionsAndRequests)
{
    openAndInitialize();
    Reply first;
    Reply second;
    const int firstId = requestAction(QStringLiteral("a"), first);
    const int secondId = requestAction(QStringLiteral("b"), second);

    // A request the reader holds on to.
    simulator.setPaused(true);
    std::optional<ReturnCode> requestCode;
    device->requestHandler().report<report::request::DataFields>().readDataFieldValue(
        sim::pimrose::ReferenceNumber,
        [&](ReturnCode code, const std::any&, quint32) { requestCode = code; });
    // The reset must meet a request that has already reached the reader, not one still waiting to
    // be sent.
    ASSERT_TRUE(wait_for([&] { return simulator.pendingRequests() > 0; }));

    device->reset();

    // Checked without waiting: the callbacks of pending actions must run before reset() returns.
    EXPECT_EQ(first.calls, 1);
    EXPECT_EQ(first.confirmed, false);
    EXPECT_EQ(second.calls, 1);
    EXPECT_EQ(second.confirmed, false);
    // The cancelled request may report later than the actions, so its code is waited for.
    ASSERT_TRUE(wait_for([&] { return requestCode.has_value(); }));
    EXPECT_EQ(*requestCode, ReturnCode::Cancelled);

    // The reset has settled both ids, so a late answer from the user must not call the features
    // again.
    device->confirmAction(firstId);
    device->abortAction(secondId);
    EXPECT_EQ(first.calls, 1);
    EXPECT_EQ(second.calls, 1);
    simulator.setPaused(false);
}

// ---- Relays from the feature handler ----

TEST_F(PimroseDeviceTest, featureAvailabilityBecomesTheDevicesFeatures)
{
    LogCapture logs;
    QSignalSpy spy(device.get(), &Device::featuresChanged);
    auto& features = device->featureHandler();

    // This feature is not among those the model registers, so adding it is a real change.
    features.setFeatureAvailable(Device::DF_LedBarEffect, true);
    EXPECT_TRUE(device->hasFeature(Device::DF_LedBarEffect));
    features.setFeatureAvailable(Device::DF_LedBarEffect, false);
    EXPECT_FALSE(device->hasFeature(Device::DF_LedBarEffect));
    EXPECT_EQ(spy.size(), 2);
    EXPECT_EQ(logs.qt_count(QtDebugMsg, "Feature DF_LedBarEffect added."), 1);
    EXPECT_EQ(logs.qt_count(QtDebugMsg, "Feature DF_LedBarEffect removed."), 1);
}

TEST_F(PimroseDeviceTest, identityFoundAfterARebootBecomesTheDevicesRecord)
{
    // Path and serial number are new, as when a reader comes back under another identity.
    const DeviceInfo found(DeviceInfo::UsbHid, QStringLiteral("com.orvane.pimrose"), QStringLiteral("{\"path\":\"b\"}"),
                           QStringLiteral("Orvane GmbH"), QStringLiteral("Pimrose"), QStringLiteral("NEW-SERIAL"));
    QSignalSpy spy(device.get(), &Device::deviceInfoChanged);
    // Emitted by hand, so the relay is tested without a reboot.
    Q_EMIT handler().currentDeviceInfoChanged(found);
    EXPECT_EQ(spy.size(), 1);
    EXPECT_EQ(device->deviceInfo(), found);
    // The new record also replaces the serial the device reports, not just the one inside
    // deviceInfo().
    EXPECT_EQ(device->serial(), QStringLiteral("NEW-SERIAL"));
}

TEST_F(PimroseDeviceTest, featureResultsAreTheDevicesSignals)
{
    auto& features = device->featureHandler();
    QSignalSpy transientSpy(device.get(), &Device::transientValue);
    QSignalSpy executedSpy(device.get(), &Device::executed);
    QSignalSpy descriptorSpy(device.get(), &Device::descriptorChanged);

    // A descriptor value is kept and can be read back from the device, while the transient value
    // below is checked only through its signal.
    features.setDescriptorValue(Device::DF_AmbientTemperature, QVariant(21.5));
    EXPECT_EQ(device->descriptor(Device::DF_AmbientTemperature), QVariant(21.5));
    EXPECT_EQ(descriptorSpy.size(), 1);

    features.setTransientValue(Device::DF_AbsorbanceMeasurement, QVariant(0.25));
    // Must be an ASSERT, since first() on an empty list is undefined.
    ASSERT_EQ(transientSpy.size(), 1);
    EXPECT_EQ(transientSpy.first().at(0).value<Device::DeviceFeature>(), Device::DF_AbsorbanceMeasurement);
    EXPECT_EQ(transientSpy.first().at(1).value<QVariant>(), QVariant(0.25));

    // The arguments are the feature, whether it succeeded and its result. The checks below read
    // the last two by position.
    Q_EMIT features.executed(Device::DF_AbsorbanceMeasurement, true, QVariant(1.0));
    ASSERT_EQ(executedSpy.size(), 1);
    EXPECT_TRUE(executedSpy.first().at(1).toBool());
    EXPECT_EQ(executedSpy.first().at(2).value<QVariant>(), QVariant(1.0));
}

TEST_F(PimroseDeviceTest, featureErrorsBecomeTheDevicesError)
{
    // The device need not be open. Code and text id must arrive unchanged and at once.
    device->featureHandler().emitErrorOccured(0x8001, QStringLiteral("com.orvane-Pimrose-HARDWARE_ERROR"));
    EXPECT_EQ(device->errorCode(), 0x8001);
    EXPECT_EQ(device->errorAdditionalInfoTrId(), QStringLiteral("com.orvane-Pimrose-HARDWARE_ERROR"));
}

} // namespace
} // namespace orv::test::orvane
