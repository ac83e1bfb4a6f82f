#pragma once

#include "devicedrivers/orvane/hid/report/request/requestreport.h"

namespace orv::devices::orvane::hid::report::request {

// The wavelengths in nm an absorbance reader can measure
// (REP_ABS_WAVELENGTHS_IN). The completion value is a QList<int>.
class AbsWavelength : public RequestReport
{
public:
    static constexpr const char* INTERFACE = "AbsWavelength";

    explicit AbsWavelength(ProtocolHandler& protocolHandler);

    void request(Callback callback = {});
    // Called on every answer, whether or not the list changed.
    void addWavelengthsChangedCallback(std::function<void(QList<int>)> callback);

    ProcessingResult processIncomingReply(const hid_report_t& frame) override;

private:
    QList<std::function<void(QList<int>)>> m_callbacks;
};

} // namespace orv::devices::orvane::hid::report::request
