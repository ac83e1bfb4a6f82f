/*
 * Requests the wavelength list and turns the reply into a list of positive integers. Each reply
 * goes first to the registered listeners and then back as the result of the matching request.
 */
#include "devicedrivers/orvane/hid/report/request/abswavelength.h"

#include "devicedrivers/orvane/hid/payloads.h"
#include "devicedrivers/orvane/hid/report/awaitingreplyqueue.h"
#include "devicedrivers/orvane/hid/report/protocolhandler.h"
#include "devicedrivers/orvane/hid/report/protocollog.h"

#include <fmt/ranges.h>

namespace orv::devices::orvane::hid::report::request {

AbsWavelength::AbsWavelength(ProtocolHandler& protocolHandler)
    : RequestReport(protocolHandler, {REP_ABS_WAVELENGTHS_IN})
{
}

void AbsWavelength::request(Callback callback)
{
    protocolHandler().sendReport(makeReport(REP_ABS_WAVELENGTHS_IN), {REP_ABS_WAVELENGTHS_IN}, std::move(callback));
}

void AbsWavelength::addWavelengthsChangedCallback(std::function<void(QList<int>)> callback)
{
    m_callbacks.append(std::move(callback));
}

RequestReport::ProcessingResult AbsWavelength::processIncomingReply(const hid_report_t& frame)
{
    ProcessingResult result;
    if (frame.report_id != REP_ABS_WAVELENGTHS_IN)
        return result;
    // Looks for a request whose acknowledgement has already arrived, as the data report follows
    // it. The id isn't checked here, so listeners are told even when no request matches.
    result.replyId = awaitingReplyQueue().replyIdForRequestInfoId(frame, AwaitingReplyQueue::AckStatus::Acknowledged);
    QList<int> wavelengths;
    // Places below 1 are empty.
    for (const auto& value : payloadOf<abs_wavelengths_in_t>(frame).wavelengths) {
        // The signed conversion matters: a stored 0xFFFF becomes -1 and is dropped like 0, while
        // 450 is kept.
        if (qint16(value) >= 1)
            wavelengths.append(qint16(value));
    }
    // Indexing with a copied callback lets a listener add another during the loop; the new one is
    // called in the same pass.
    for (qsizetype i = 0; i < m_callbacks.size(); ++i) {
        const auto callback = m_callbacks.at(i);
        callback(wavelengths);
    }
    detail::info("Available wavelengths: {}", fmt::join(wavelengths, " "));
    result.result = wavelengths;
    result.state = ProcessingResult::Finished;
    return result;
}

} // namespace orv::devices::orvane::hid::report::request
