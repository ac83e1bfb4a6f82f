#pragma once

// A device handler over the USB adapter and a simulated reader on the fake HID
// back end, with the reconnection pauses shortened so a reboot takes
// milliseconds, and the boot reboot report registered as the HID device does.

#include "commonreports.h"
#include "simulatedhidreader.h"

#include "devicedrivers/orvane/hid/device/devicehandler.h"
#include "devicedrivers/orvane/hid/report/protocolhandler.h"
#include "devicedrivers/orvane/hid/report/request/bootloaderreboot.h"
#include "devicedrivers/orvane/hidsearch.h"
#include "devicedrivers/orvane/hidserialadapter.h"
#include "devicedrivers/orvane/pimrosedriver.h"
#include "tools/readersim/readersimulator.h"

#include "logcapture.h"
#include "signalwait.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <optional>

namespace orv::test::orvane {

using namespace std::chrono_literals;
using devices::DeviceInfo;
using devices::orvane::hid::device::DeviceHandler;
using devices::orvane::hid::report::ProtocolHandler;
using devices::orvane::hid::report::Report;
using devices::orvane::hid::report::request::BootloaderReboot;
using ReturnCode = Report::ReturnCode;

// What the reboot's completion callback received.
struct RebootOutcome
{
    int calls = 0;
    std::optional<ReturnCode> code;
    std::any result;

    std::optional<BootloaderReboot::ReconnectResult> reconnectResult() const
    {
        if (const auto* value = std::any_cast<BootloaderReboot::ReconnectResult>(&result))
            return *value;
        return std::nullopt;
    }
};

class ReconnectTest : public ::testing::Test
{
protected:
    // Scaled-down pauses: the order and the ratios of the real ones, in
    // milliseconds, with room for a loaded machine between the steps.
    static DeviceHandler::ReconnectTimings fastTimings()
    {
        DeviceHandler::ReconnectTimings t;
        t.startPause = 60ms;
        t.poll = 10ms;
        t.alternativeAfter = 150ms;
        t.deadline = 500ms;
        t.foundPause = 20ms;
        t.reopenRetry = 20ms;
        t.initializeDelay = 20ms;
        return t;
    }

    ReconnectTest()
    {
        addReboot(reader.simulator());
        reader.setRebootPause(30ms);
        // Back under its own ids, whichever program it runs then.
        reader.setRebootEntry(SimulatedHidReader::entry("/dev/hidraw-1", "PMR-0001"));
    }

    ~ReconnectTest() override { handler.reset(); }

    static void addReboot(tools::readersim::ReaderSimulator& simulator)
    {
        auto supported = simulator.supportedReports();
        supported.append(SimulatedHidReader::REBOOT_REPORT);
        simulator.setSupportedReports(supported);
    }

    // The reader's identity as the driver lists it, alternative search
    // included.
    DeviceInfo listedReader(const QString& serial) const
    {
        const auto found = devices::orvane::PimroseDriver::availableUsbDevices();
        for (const auto& info : found) {
            if (info.serial() == serial)
                return info;
        }
        ADD_FAILURE() << "reader " << serial.toStdString() << " not listed";
        return {};
    }

    // Creates the handler over an adapter for `info` and opens it.
    void createHandler(const DeviceInfo& info, bool open = true)
    {
        auto protocol = std::make_unique<ProtocolHandler>(std::make_unique<ProtocolHandler::RequestReportHandler>(),
                                                          std::make_unique<ProtocolHandler::ResponseReportHandler>(),
                                                          ProtocolHandler::RequesterPc,
                                                          devices::orvane::hid::report::SupportedApiVersion::Version1,
                                                          false);
        protocolHandler = protocol.get();
        registerCommonReports(*protocol);
        rebootReport = registeredReport<BootloaderReboot>(*protocol);
        // A network identity has no path: the adapter then opens the
        // fixture's reader all the same.
        const QString path = QJsonDocument::fromJson(info.location().toUtf8()).object().value("path").toString();
        auto* adapter = new devices::orvane::HidSerialAdapter();
        adapter->setUsbDevice(path.isEmpty() ? QStringLiteral("/dev/hidraw-1") : path);
        handler = std::make_unique<DeviceHandler>(adapter, info, std::move(protocol));
        handler->setReconnectTimings(fastTimings());
        errors = std::make_unique<QSignalSpy>(handler.get(), &DeviceHandler::errorChanged);
        identities = std::make_unique<QSignalSpy>(handler.get(), &DeviceHandler::currentDeviceInfoChanged);
        if (!open)
            return;
        ASSERT_TRUE(handler->open());
        ASSERT_TRUE(wait_for([&] { return protocolHandler->initialized(); }));
    }

    std::shared_ptr<RebootOutcome> reboot()
    {
        auto outcome = std::make_shared<RebootOutcome>();
        rebootReport->reboot(Report::CompletionCallback([outcome](ReturnCode code, const std::any& result, quint32) {
            ++outcome->calls;
            outcome->code = code;
            outcome->result = result;
        }));
        return outcome;
    }

    static bool settled(const std::shared_ptr<RebootOutcome>& outcome)
    {
        return wait_for([&] { return outcome->calls > 0; });
    }

    // The error codes errorChanged carried, in order.
    QList<int> errorCodes() const
    {
        QList<int> codes;
        for (const auto& args : *errors)
            codes.append(args.at(0).toInt());
        return codes;
    }

    int qtLines(QtMsgType type, const std::string& text) const { return logs.qt_count(type, text); }

    LogCapture logs;
    ScopedFakeHidBackend fake;
    SimulatedHidReader reader{*fake, SimulatedHidReader::entry("/dev/hidraw-1", "PMR-0001")};
    std::unique_ptr<DeviceHandler> handler;
    ProtocolHandler* protocolHandler = nullptr;
    std::shared_ptr<BootloaderReboot> rebootReport;
    std::unique_ptr<QSignalSpy> errors;
    std::unique_ptr<QSignalSpy> identities;
};

} // namespace orv::test::orvane
