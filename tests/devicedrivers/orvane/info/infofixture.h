/*
 * Connects a ProtocolHandler to a simulated reader and gives the tests of the information reports
 * a common way to record results. SetUp registers the reports, starts the pump, initialises the
 * handler and then empties the simulator's frame log, so a test body counts only its own frames. A
 * test passes recordTo() to a report call, waits with settled(), and calls idle() before it claims
 * that something was not sent. Suites built on InfoTest are instantiated with ORV_INFO_TEST_SUITE.
 */
#pragma once

#include "devicedrivers/orvane/hid/report/awaitingreplyqueue.h"
#include "devicedrivers/orvane/hid/report/protocolhandler.h"
#include "devicedrivers/orvane/hid/report/request/datafields.h"
#include "devicedrivers/orvane/hid/report/request/devicediagnosticreport.h"
#include "devicedrivers/orvane/hid/report/request/environment.h"
#include "devicedrivers/orvane/hid/report/request/espstatus.h"
#include "devicedrivers/orvane/hid/report/request/filenotification.h"
#include "devicedrivers/orvane/hid/report/request/files.h"
#include "devicedrivers/orvane/hid/report/request/heartbeat.h"
#include "devicedrivers/orvane/hid/report/request/ledbareffects.h"
#include "devicedrivers/orvane/hid/report/request/pmrstatus.h"
#include "devicedrivers/orvane/hid/report/request/progress.h"
#include "devicedrivers/orvane/hid/report/request/supportedrpcs.h"
#include "devicedrivers/orvane/hid/report/request/versions.h"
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
struct Completion
{
    // Counts every callback, so a test can tell a single completion from a repeated one; code and
    // result keep the values of the latest call only.
    int calls = 0;
    std::optional<ReturnCode> code;
    std::any result;
};

// The callback holds its own share of the record, so a reply that comes after the test body has
// ended still writes to a live object. The third callback argument is not recorded.
inline Report::Callback recordTo(const std::shared_ptr<Completion>& completion)
{
    return Report::CompletionCallback([completion](ReturnCode code, const std::any& result, quint32) {
        ++completion->calls;
        completion->code = code;
        completion->result = result;
    });
}

// A protocol handler with the driver's common reports and the Pimrose
// model's status and LED bar reports, initialised against a simulated reader
// of the API version given as the test parameter (1: replies matched by
// report id alone, 3: replies echo the request-info word).
class InfoTest : public ::testing::TestWithParam<std::uint32_t>
{
protected:
    // Short, so that a missing reply shows quickly. The diagnostic test adds 200 ms to it to get a
    // delay that is sure to exceed it.
    static constexpr std::chrono::milliseconds AnswerTimeout = 400ms;

    void SetUp() override
    {
        // The test parameter goes to the simulator alone; the handler is constructed with Version1
        // in both runs.
        simulator.setApiVersion(GetParam());
        handler = std::make_unique<ProtocolHandler>(std::make_unique<ProtocolHandler::RequestReportHandler>(),
                                                    std::make_unique<ProtocolHandler::ResponseReportHandler>(),
                                                    ProtocolHandler::RequesterPc, SupportedApiVersion::Version1,
                                                    false);
        // Short time-outs first; the reports then set their own longer ones.
        const QMetaEnum ids = QMetaEnum::fromType<report_id>();
        // Walks the enum through Qt's meta-object data, so an id added to report_id gets the short
        // time-outs without a change here.
        for (int i = 0; i < ids.keyCount(); ++i) {
            handler->setAckTimeout(quint16(ids.value(i)), AnswerTimeout);
            handler->setDataTimeout(quint16(ids.value(i)), AnswerTimeout);
        }
        registerCommonReports(*handler);
        auto& registry = handler->requestHandler();
        // These two belong to the Pimrose model and are not among the common reports, so the
        // fixture registers them itself.
        status = registry.registerReport<request::PmrStatus>(*handler);
        ledBar = registry.registerReport<request::LedBarEffects>(*handler);
        // From here on the reports are looked up, not created, so registerCommonReports() has to
        // come first.
        heartbeat = registeredReport<request::Heartbeat>(*handler);
        environment = registeredReport<request::Environment>(*handler);
        espStatus = registeredReport<request::EspStatus>(*handler);
        diagnostic = registeredReport<request::DeviceDiagnosticReport>(*handler);
        progress = registeredReport<request::Progress>(*handler);
        versions = registeredReport<request::Versions>(*handler);
        rpcs = registeredReport<request::SupportedRpcs>(*handler);
        files = registeredReport<request::Files>(*handler);
        notification = registeredReport<request::FileNotification>(*handler);
        // initialize() depends on the reader's answers, so the pump has to exist before that call.
        pump = std::make_unique<SimulatorPump>(*handler, simulator);

        std::optional<int> initialized;
        handler->initialize([&](int code) { initialized = code; });
        ASSERT_TRUE(wait_for([&] { return initialized.has_value(); }));
        ASSERT_EQ(*initialized, 0);
        // Replies may still be outstanding when initialize() reports success. They are awaited
        // before the log is cleared, or frames of the initialisation could slip into a test's
        // counts.
        ASSERT_TRUE(wait_for([&] { return handler->awaitingReplyQueue().empty(); }));
        simulator.clearReceivedFrames();
    }

    static bool settled(const std::shared_ptr<Completion>& completion)
    {
        // Ends with the first callback whatever its code is, so a failed operation counts as
        // settled too and the test has to check the code.
        return wait_for([&] { return completion->calls > 0; });
    }

    // Waits until the handler has nothing left to settle.
    bool idle() const
    {
        // A frame waiting to be sent and one waiting for its reply are tracked in different
        // places, so both have to be empty.
        return wait_for([&] { return handler->awaitingReplyQueue().empty() && handler->sendQueueEmpty(); });
    }

    // Counts frames since the log was last cleared, which is at the end of SetUp unless the test
    // clears it again.
    std::size_t received(quint16 reportId) const { return simulator.receivedFrames(reportId).size(); }

    sim::ReaderSimulator simulator;
    std::unique_ptr<ProtocolHandler> handler;
    std::shared_ptr<request::PmrStatus> status;
    std::shared_ptr<request::Heartbeat> heartbeat;
    std::shared_ptr<request::Environment> environment;
    std::shared_ptr<request::EspStatus> espStatus;
    std::shared_ptr<request::DeviceDiagnosticReport> diagnostic;
    std::shared_ptr<request::LedBarEffects> ledBar;
    std::shared_ptr<request::Progress> progress;
    std::shared_ptr<request::Versions> versions;
    std::shared_ptr<request::SupportedRpcs> rpcs;
    std::shared_ptr<request::Files> files;
    std::shared_ptr<request::FileNotification> notification;
    // Declared last and so destroyed first, while the handler and the simulator it was given still
    // exist.
    std::unique_ptr<SimulatorPump> pump;
};

// Turns the parameter into the end of the test name, Api1 or Api3, so a failure shows at once
// which API version it belongs to.
inline std::string apiName(const ::testing::TestParamInfo<std::uint32_t>& info)
{
    return "Api" + std::to_string(info.param);
}

// Needed once for each suite: a TEST_P body does not run until its suite is instantiated. apiName
// is written without a namespace, so the macro has to be used where orv::test::orvane is in scope.
#define ORV_INFO_TEST_SUITE(Suite) \
    INSTANTIATE_TEST_SUITE_P(ReaderApis, Suite, ::testing::Values(1u, 3u), apiName)

} // namespace orv::test::orvane
