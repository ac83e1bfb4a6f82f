#pragma once

#include "devicedrivers/orvane/hid/report/request/requestreport.h"

#include <chrono>

namespace orv::devices::orvane::hid::report::request {

// Starts the reader's self-analysis (REP_TRIGGER_DIAGNOSTIC_ANALYSIS_OUT)
// and receives its outcome (REP_DIAGNOSTIC_ANALYSIS_IN), which may take up to
// two minutes.
class DeviceDiagnosticReport : public RequestReport
{
public:
    static constexpr const char* INTERFACE = "DeviceDiagnosticReport";

    struct Result
    {
        quint8 error_code = 0;
        bool file_created = false;   // the outcome is in the diagnostic file
    };

    explicit DeviceDiagnosticReport(ProtocolHandler& protocolHandler);

    // The completion value is a Result.
    void trigger(diagnostic_analysis_mode mode, Callback callback = {});

    ProcessingResult processIncomingReply(const hid_report_t& frame) override;
};

} // namespace orv::devices::orvane::hid::report::request
