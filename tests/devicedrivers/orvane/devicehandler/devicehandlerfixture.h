#pragma once

#include "devicedrivers/orvane/hid/device/devicehandler.h"
#include "devicedrivers/orvane/hid/enums.h"
#include "devicedrivers/orvane/hid/report/protocolhandler.h"
#include "devicedrivers/orvane/hid/report/request/bootloaderreboot.h"
#include "devicedrivers/orvane/hid/report/request/datafields.h"
#include "devicedrivers/orvane/hid/report/request/heartbeat.h"
#include "devicedrivers/orvane/hid/report/request/pmrstatus.h"
#include "devices/deviceinfo.h"
#include "tools/readersim/inprocesstransport.h"
#include "tools/readersim/readersimulator.h"
#include "tools/readersim/wire.h"

#include "commonreports.h"
#include "logcapture.h"
#include "signalwait.h"

#include <gtest/gtest.h>

#include <QMetaEnum>
#include <QSignalSpy>

#include <memory>

namespace orv::test::orvane {

using namespace std::chrono_literals;
using namespace devices::orvane::hid;
using devices::orvane::hid::device::DeviceHandler;
using report::ProtocolHandler;
namespace sim = tools::readersim;

// A device handler set up as the HID device sets it up (host requester,
// protocol generation 1, the data-field, heartbeat, Pimrose status and reboot
// reports registered), over the simulator's in-process transport, with every
// interval shortened so the suite stays fast.
class DeviceHandlerTest : public ::testing::Test
{
protected:
    // Long enough for an answer on a loaded machine, short enough for tests
    // that let requests time out.
    static constexpr std::chrono::milliseconds AnswerTimeout = 400ms;
    static constexpr std::chrono::milliseconds Interval = 20ms;

    void SetUp() override { create(); }

    void TearDown() override { handler.reset(); }

    void create(bool allowUninitializedCommunication = false)
    {
        handler.reset();
        auto protocol = std::make_unique<ProtocolHandler>(std::make_unique<ProtocolHandler::RequestReportHandler>(),
                                                          std::make_unique<ProtocolHandler::ResponseReportHandler>(),
                                                          ProtocolHandler::RequesterPc, report::SupportedApiVersion::Version1,
                                                          allowUninitializedCommunication);
        registerCommonReports(*protocol);
        protocol->requestHandler().registerReport(std::make_shared<report::request::PmrStatus>(*protocol),
                                                  QString::fromLatin1(report::request::Status::INTERFACE));
        dataFields = registeredReport<report::request::DataFields>(*protocol);
        reboot = registeredReport<report::request::BootloaderReboot>(*protocol);
        protocolHandler = protocol.get();
        setTimeouts(AnswerTimeout, AnswerTimeout);

        transport = new sim::InProcessTransport(simulator);
        handler = std::make_unique<DeviceHandler>(transport, info(), std::move(protocol));
        handler->setHeartbeatInterval(Interval);
        handler->setStatusInterval(Interval);
        handler->setMaximumTimeoutWait(50ms);
        errors = std::make_unique<QSignalSpy>(handler.get(), &DeviceHandler::errorChanged);
        opened = std::make_unique<QSignalSpy>(handler.get(), &DeviceHandler::openChanged);
    }

    static devices::DeviceInfo info()
    {
        return devices::DeviceInfo(devices::DeviceInfo::Simulator, QStringLiteral("com.orvane"),
                                   QStringLiteral("in-process"), QStringLiteral("Orvane"),
                                   QStringLiteral("Pimrose"), QStringLiteral("SIM-0001"));
    }

    // Every report id gets the same acknowledgement and data time-out.
    void setTimeouts(std::chrono::milliseconds ack, std::chrono::milliseconds data)
    {
        const QMetaEnum ids = QMetaEnum::fromType<report_id>();
        for (int i = 0; i < ids.keyCount(); ++i) {
            protocolHandler->setAckTimeout(quint16(ids.value(i)), ack);
            protocolHandler->setDataTimeout(quint16(ids.value(i)), data);
        }
    }

    // Opens the handler and waits until the protocol start-up is through.
    void openAndInitialize()
    {
        ASSERT_TRUE(handler->open());
        ASSERT_TRUE(wait_for([&] { return protocolHandler->initialized(); }));
    }

    std::size_t received(quint16 reportId) const { return simulator.receivedFrames(reportId).size(); }

    // Waits until the simulator has received `count` frames of `reportId`.
    bool receivedAtLeast(quint16 reportId, std::size_t count) const
    {
        return wait_for([&] { return received(reportId) >= count; });
    }

    // The error codes the handler emitted, in order.
    QList<int> errorCodes() const
    {
        QList<int> codes;
        for (const auto& arguments : *errors)
            codes.append(arguments.at(0).toInt());
        return codes;
    }

    sim::ReaderSimulator simulator;
    // Owned by the handler.
    sim::InProcessTransport* transport = nullptr;
    ProtocolHandler* protocolHandler = nullptr;
    std::shared_ptr<report::request::DataFields> dataFields;
    std::shared_ptr<report::request::BootloaderReboot> reboot;
    std::unique_ptr<DeviceHandler> handler;
    std::unique_ptr<QSignalSpy> errors;
    std::unique_ptr<QSignalSpy> opened;
};

} // namespace orv::test::orvane
