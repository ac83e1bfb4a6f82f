#pragma once

#include "devicedrivers/orvane/hid/report/request/requestreport.h"

namespace orv::devices::orvane::hid::report::request {

// Asks the reader to abandon its work on one report id (REP_ABORT_REPORT_OUT).
class AbortReport : public RequestReport
{
public:
    static constexpr const char* INTERFACE = "request:AbortReport";

    explicit AbortReport(ProtocolHandler& protocolHandler);

    // The acknowledgement settles the request.
    void abort(quint16 reportId, Callback callback = {});

    ProcessingResult processIncomingReply(const hid_report_t& frame) override;
};

} // namespace orv::devices::orvane::hid::report::request
