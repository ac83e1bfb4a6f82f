#include "devicedrivers/orvane/hid/report/request/devicediagnosticreport.h"

#include "devicedrivers/orvane/hid/payloads.h"
#include "devicedrivers/orvane/hid/report/awaitingreplyqueue.h"
#include "devicedrivers/orvane/hid/report/protocolhandler.h"

namespace orv::devices::orvane::hid::report::request {

namespace {
constexpr int ANALYSIS_TIMEOUT_S = 120;
}

DeviceDiagnosticReport::DeviceDiagnosticReport(ProtocolHandler& protocolHandler)
    : RequestReport(protocolHandler, {REP_TRIGGER_DIAGNOSTIC_ANALYSIS_OUT, REP_DIAGNOSTIC_ANALYSIS_IN})
{
    setDataTimeout(REP_DIAGNOSTIC_ANALYSIS_IN, ANALYSIS_TIMEOUT_S);
}

void DeviceDiagnosticReport::trigger(diagnostic_analysis_mode mode, Callback callback)
{
    trigger_diagnostic_analysis_out_t payload;
    payload.mode = mode;
    protocolHandler().sendReport(makeReport(REP_TRIGGER_DIAGNOSTIC_ANALYSIS_OUT, payload), {REP_DIAGNOSTIC_ANALYSIS_IN},
                                 std::move(callback));
}

RequestReport::ProcessingResult DeviceDiagnosticReport::processIncomingReply(const hid_report_t& frame)
{
    ProcessingResult result;
    if (frame.report_id != REP_DIAGNOSTIC_ANALYSIS_IN)
        return result;
    result.replyId = awaitingReplyQueue().replyIdForRequestInfoId(frame, AwaitingReplyQueue::AckStatus::Acknowledged);
    const auto reply = payloadOf<diagnostic_analysis_in_t>(frame);
    result.result = Result{reply.error_code, reply.file_created != 0};
    result.state = ProcessingResult::Finished;
    return result;
}

} // namespace orv::devices::orvane::hid::report::request
