/*
 * Sends the abort request with the target report id as its payload. The list of expected replies
 * is empty, so no data report is awaited after the acknowledgement.
 */
#include "devicedrivers/orvane/hid/report/request/abortreport.h"

#include "devicedrivers/orvane/hid/payloads.h"
#include "devicedrivers/orvane/hid/report/protocolhandler.h"

namespace orv::devices::orvane::hid::report::request {

AbortReport::AbortReport(ProtocolHandler& protocolHandler)
    : RequestReport(protocolHandler, {REP_ABORT_REPORT_OUT})
{
}

void AbortReport::abort(quint16 reportId, Callback callback)
{
    abort_report_out_t payload;
    payload.id = reportId;
    protocolHandler().sendReport(makeReport(REP_ABORT_REPORT_OUT, payload), {}, std::move(callback));
}

RequestReport::ProcessingResult AbortReport::processIncomingReply(const hid_report_t&)
{
    // A default result, since no reply carries data for this request.
    return {};
}

} // namespace orv::devices::orvane::hid::report::request
