/*
 * Asks the device for its list of report ids and gathers the paged answer in m_supportedReports.
 * send() issues the request, processIncomingReply() appends each page, and the last page hands the
 * list to the change callbacks and to the request's result. clearState() empties the list and
 * tells the same callbacks.
 */
#include "devicedrivers/orvane/hid/report/request/supportedreports.h"

#include "devicedrivers/orvane/hid/payloads.h"
#include "devicedrivers/orvane/hid/report/awaitingreplyqueue.h"
#include "devicedrivers/orvane/hid/report/protocolhandler.h"
#include "devicedrivers/orvane/hid/report/protocollog.h"
#include "devicedrivers/orvane/hid/reporttext.h"

namespace orv::devices::orvane::hid::report::request {

SupportedReports::SupportedReports(ProtocolHandler& protocolHandler)
    : RequestReport(protocolHandler, {})
{
}

void SupportedReports::send(Callback callback)
{
    protocolHandler().sendReport(makeReport(REP_SUPPORTED_REPORTS_IN), {REP_SUPPORTED_REPORTS_IN}, std::move(callback));
}

const QList<quint16>& SupportedReports::supportedReports() const
{
    return m_supportedReports;
}

bool SupportedReports::reportSupported(quint16 reportId) const
{
    // Ids count as soon as their page has been stored, so the answer may be false for a supported
    // report while later pages are due.
    return m_supportedReports.contains(reportId);
}

void SupportedReports::addSupportedReportsChangedCallback(std::function<void(const QList<quint16>&)> callback)
{
    m_changedCallbacks.append(std::move(callback));
}

void SupportedReports::clearState()
{
    m_supportedReports.clear();
    notify();
}

void SupportedReports::notify()
{
    // The callbacks get a copy, so one that calls clearState() does not change what the next one
    // receives.
    const QList<quint16> list = m_supportedReports;
    for (qsizetype i = 0; i < m_changedCallbacks.size(); ++i) {
        const auto callback = m_changedCallbacks.at(i);
        callback(list);
    }
}

RequestReport::ProcessingResult SupportedReports::processIncomingReply(const hid_report_t& frame)
{
    ProcessingResult result;
    if (frame.report_id != REP_SUPPORTED_REPORTS_IN)
        return result;
    result.replyId = awaitingReplyQueue().replyIdForRequestInfoId(frame, AwaitingReplyQueue::AckStatus::Acknowledged);
    const auto page = payloadOf<supported_reports_in_t>(frame);
    detail::debug("Device capability report (page {} of {})", page.page + 1, page.page_count);
    for (const auto& slot : page.report_ids) {
        const quint16 id = slot;
        // Zero marks an unused slot in the page, not a report id.
        if (id == 0)
            continue;
        m_supportedReports.append(id);
        detail::debug("\t{}", enumToString(static_cast<report_id>(id)));
    }
    // Pages count from zero: of three, page 1 gives 2 < 3 and waits, page 2 gives 3 < 3 and
    // finishes.
    if (page.page + 1 < page.page_count) {
        result.state = ProcessingResult::AwaitMoreReplies;
        return result;
    }
    result.state = ProcessingResult::Finished;
    result.result = m_supportedReports;
    notify();
    return result;
}

} // namespace orv::devices::orvane::hid::report::request
