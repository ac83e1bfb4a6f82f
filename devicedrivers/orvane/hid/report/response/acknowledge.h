#pragma once

#include "devicedrivers/orvane/hid/report/response/responsereport.h"

#include <string>

namespace orv::devices::orvane::hid::report::response {

// The driver's acknowledgements of frames the reader started.
class Acknowledge : public ResponseReport
{
public:
    static constexpr const char* INTERFACE = "Acknowledge";

    explicit Acknowledge(ProtocolHandler& protocolHandler);

    // Never handles a frame: the reader's acknowledgements are request replies.
    qint32 processIncomingRequest(const hid_report_t& frame) override;

    void ack(const hid_report_t& request);
    // Refuses `request` with `code` and at most 55 bytes of `text`.
    void nack(const hid_report_t& request, quint16 code, const std::string& text);
    void sendReport(const hid_report_t& request, quint16 code, const std::string& text);
};

} // namespace orv::devices::orvane::hid::report::response
