#pragma once

#include "devicedrivers/orvane/hid/report/awaitingreplyqueue.h"
#include "devicedrivers/orvane/hid/report/protocolhandler.h"
#include "devicedrivers/orvane/hid/report/request/datafields.h"
#include "tools/readersim/readersimulator.h"
#include "tools/readersim/wire.h"

#include "logcapture.h"
#include "signalwait.h"
#include "commonreports.h"
#include "simulatorpump.h"

#include <gtest/gtest.h>

#include <QMetaEnum>

#include <any>
#include <memory>
#include <optional>

namespace orv::test::orvane {

using namespace std::chrono_literals;
using namespace devices::orvane::hid;
using namespace devices::orvane::hid::report;
namespace sim = tools::readersim;
using ReturnCode = Report::ReturnCode;

// What a completion callback received.
struct Outcome
{
    int calls = 0;
    std::optional<ReturnCode> code;
    std::any result;
    quint32 requestId = 0;
};

inline Report::Callback recordInto(const std::shared_ptr<Outcome>& outcome)
{
    return Report::CompletionCallback([outcome](ReturnCode code, const std::any& result, quint32 requestId) {
        ++outcome->calls;
        outcome->code = code;
        outcome->result = result;
        outcome->requestId = requestId;
    });
}

// Stands in for the status report class: settles status requests with the
// reply frame.
class TestStatusReport : public request::RequestReport
{
public:
    static constexpr const char* INTERFACE = "Status";

    explicit TestStatusReport(ProtocolHandler& handler)
        : RequestReport(handler, {REP_STATUS_IN})
    {
    }

    ProcessingResult processIncomingReply(const hid_report_t& frame) override
    {
        ProcessingResult result;
        if (frame.report_id != REP_STATUS_IN)
            return result;
        result.replyId = awaitingReplyQueue().replyIdForRequestInfoId(frame, AwaitingReplyQueue::AckStatus::Acknowledged);
        result.state = ProcessingResult::Finished;
        result.result = frame;
        return result;
    }
};

// A protocol handler set up like the HID device sets it up (host requester,
// protocol generation 1, data fields registered), pumped against a simulated
// reader, with time-outs shortened so the suite stays fast.
class HandlerTest : public ::testing::Test
{
protected:
    // Long enough for an answer on a loaded machine, short enough for tests
    // that let requests time out.
    static constexpr std::chrono::milliseconds AnswerTimeout = 400ms;

    void SetUp() override { create(); }

    // Reports a test puts in place of the common ones, registered first.
    virtual void registerModelReports() {}

    void create(bool allowUninitializedCommunication = false)
    {
        pump.reset();
        dataFields.reset();
        handler = std::make_unique<ProtocolHandler>(std::make_unique<ProtocolHandler::RequestReportHandler>(),
                                                    std::make_unique<ProtocolHandler::ResponseReportHandler>(),
                                                    ProtocolHandler::RequesterPc, SupportedApiVersion::Version1,
                                                    allowUninitializedCommunication);
        registerModelReports();
        registerCommonReports(*handler);
        dataFields = registeredReport<request::DataFields>(*handler);
        handler->requestHandler().registerReport<TestStatusReport>(*handler);
        pump = std::make_unique<SimulatorPump>(*handler, simulator);
        setTimeouts(AnswerTimeout, AnswerTimeout);
    }

    // Every report id gets the same acknowledgement and data time-out.
    void setTimeouts(std::chrono::milliseconds ack, std::chrono::milliseconds data)
    {
        const QMetaEnum ids = QMetaEnum::fromType<report_id>();
        for (int i = 0; i < ids.keyCount(); ++i) {
            handler->setAckTimeout(quint16(ids.value(i)), ack);
            handler->setDataTimeout(quint16(ids.value(i)), data);
        }
    }

    // Runs the initialisation and returns what `done` received.
    int initialize()
    {
        std::optional<int> result;
        handler->initialize([&](int code) { result = code; });
        EXPECT_TRUE(wait_for([&] { return result.has_value(); }));
        return result.value_or(-1);
    }

    std::shared_ptr<Outcome> send(hid_report_t frame, QList<quint16> expected)
    {
        auto outcome = std::make_shared<Outcome>();
        handler->sendReport(frame, std::move(expected), recordInto(outcome));
        return outcome;
    }

    std::shared_ptr<Outcome> requestStatus() { return send(makeReport(REP_STATUS_IN), {REP_STATUS_IN}); }

    static bool settled(const std::shared_ptr<Outcome>& outcome)
    {
        return wait_for([&] { return outcome->calls > 0; });
    }

    // Frames of one report id the simulator received.
    std::size_t received(quint16 reportId) const { return simulator.receivedFrames(reportId).size(); }

    sim::ReaderSimulator simulator;
    std::unique_ptr<ProtocolHandler> handler;
    std::shared_ptr<request::DataFields> dataFields;
    std::unique_ptr<SimulatorPump> pump;
};

} // namespace orv::test::orvane
