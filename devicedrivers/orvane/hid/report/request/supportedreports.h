/*
 * Declares a request whose answer builds up a queryable list, with callbacks that hear of a
 * completed read and of a reset.
 */
#pragma once

#include "devicedrivers/orvane/hid/report/request/requestreport.h"

namespace orv::devices::orvane::hid::report::request {

// The list of report ids the reader implements (REP_SUPPORTED_REPORTS_IN),
// received page by page.
class SupportedReports : public RequestReport
{
public:
    static constexpr const char* INTERFACE = "SupportedReports";

    explicit SupportedReports(ProtocolHandler& protocolHandler);

    void send(Callback callback = {});
    const QList<quint16>& supportedReports() const;
    // Searches the list received so far; false for each id before the first page arrives.
    bool reportSupported(quint16 reportId) const;
    void addSupportedReportsChangedCallback(std::function<void(const QList<quint16>&)> callback);

    void clearState() override;
    ProcessingResult processIncomingReply(const hid_report_t& frame) override;

private:
    void notify();

    QList<quint16> m_supportedReports;
    // Callbacks stay registered across clearState(), which empties only the id list.
    QList<std::function<void(const QList<quint16>&)>> m_changedCallbacks;
};

} // namespace orv::devices::orvane::hid::report::request
