#pragma once

#include "devicedrivers/orvane/hid/device/devicehandler.h"
#include "devicedrivers/orvane/hid/feature/feature.h"
#include "devicedrivers/orvane/hid/feature/featurehandler.h"
#include "devicedrivers/orvane/hid/report/protocolhandler.h"
#include "devicedrivers/orvane/hid/report/request/datafields.h"
#include "devices/device.h"
#include "devices/deviceinfo.h"
#include "tools/readersim/inprocesstransport.h"
#include "tools/readersim/readersimulator.h"

#include "commonreports.h"
#include "logcapture.h"
#include "signalwait.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orv::test::orvane {

using namespace std::chrono_literals;
using namespace devices::orvane::hid;
using devices::Device;
using devices::orvane::hid::device::DeviceHandler;
using devices::orvane::hid::feature::Feature;
using devices::orvane::hid::feature::FeatureCallback;
using devices::orvane::hid::feature::FeatureHandler;
using report::ProtocolHandler;
using ReturnCode = report::Report::ReturnCode;
namespace sim = tools::readersim;

inline devices::DeviceInfo simulatedReaderInfo()
{
    return devices::DeviceInfo(devices::DeviceInfo::Simulator, "orvane", "sim:feature", "Orvane", "Simulated reader",
                               "SIM-0001");
}

// A device object that only owns the features under test; the features reach
// it through their handler's signals, which the tests watch directly.
class TestDevice : public Device
{
public:
    TestDevice()
        : Device(simulatedReaderInfo(), nullptr)
    {
    }

    bool open() override { return true; }
    void close() override {}
    void update() override {}
    void reset() override {}

    // Takes the handler's signals as the HID device does: availability,
    // descriptors, errors and actions reach the device object.
    void attach(FeatureHandler& handler)
    {
        QObject::connect(&handler, &FeatureHandler::featureAvailabilityChanged, this,
                         [this](DeviceFeature feature, bool available) {
                             if (available)
                                 addFeature(feature);
                             else
                                 removeFeature(feature);
                         });
        QObject::connect(&handler, &FeatureHandler::descriptorValue, this,
                         [this](DeviceFeature feature, const QVariant& value) { setDescriptor(feature, value); });
        QObject::connect(&handler, &FeatureHandler::errorOccured, this,
                         [this](int error, const QString& text) { setError(error, text); });
        QObject::connect(&handler, &FeatureHandler::actionRequired, this,
                         [this](const QString& action, const std::function<void(bool)>& callback) {
                             actions.push_back(action);
                             pendingAction = callback;
                         });
    }

    // Answers the last action the features asked for.
    void answerAction(bool confirmed)
    {
        auto callback = std::move(pendingAction);
        pendingAction = nullptr;
        if (callback)
            callback(confirmed);
    }

    QStringList actions;
    std::function<void(bool)> pendingAction;

protected:
    void executeImpl(DeviceFeature) override {}
};

// What a feature completion callback received, in order.
struct FeatureOutcome
{
    int calls = 0;
    bool ok = false;
    QVariant result;
};

inline FeatureCallback recordFeature(const std::shared_ptr<FeatureOutcome>& outcome)
{
    return [outcome](bool ok, const QVariant& result) {
        ++outcome->calls;
        outcome->ok = ok;
        outcome->result = result;
    };
}

// A device handler with its protocol handler (data fields registered) over
// the in-process transport to a simulated reader, and the feature handler
// on top, as the HID device builds them.
class FeatureTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto protocol = std::make_unique<ProtocolHandler>(std::make_unique<ProtocolHandler::RequestReportHandler>(),
                                                          std::make_unique<ProtocolHandler::ResponseReportHandler>(),
                                                          ProtocolHandler::RequesterPc,
                                                          report::SupportedApiVersion::Version1, false);
        registerCommonReports(*protocol);
        dataFields = registeredReport<report::request::DataFields>(*protocol);
        protocolHandler = protocol.get();
        deviceHandler = std::make_unique<DeviceHandler>(
            new sim::InProcessTransport(simulator), simulatedReaderInfo(), std::move(protocol));
        handler = std::make_unique<FeatureHandler>(*deviceHandler);
        device.attach(*handler);
    }

    void TearDown() override
    {
        handler.reset();
        deviceHandler.reset();
    }

    // Opens the reader and waits until the data-field table and every
    // readable value in it have been read.
    void openReader()
    {
        ASSERT_TRUE(deviceHandler->open());
        ASSERT_TRUE(wait_for([&] { return dataFields->enumerated() && protocolHandler->initialized(); }));
        ASSERT_TRUE(wait_for([&] { return allValuesRead(); }));
    }

    bool allValuesRead() const
    {
        const auto& fields = dataFields->dataFields();
        return std::all_of(fields.cbegin(), fields.cend(), [](const report::request::DataFields::Field& field) {
            return field.value.has_value() || !(field.access & report::request::DataFields::ACCESS_READABLE);
        });
    }

    sim::ReaderSimulator simulator;
    TestDevice device;
    ProtocolHandler* protocolHandler = nullptr;
    std::shared_ptr<report::request::DataFields> dataFields;
    std::unique_ptr<DeviceHandler> deviceHandler;
    std::unique_ptr<FeatureHandler> handler;
};

} // namespace orv::test::orvane
