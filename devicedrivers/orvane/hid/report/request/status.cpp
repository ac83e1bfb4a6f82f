/*
 * Decodes a status frame once and spreads it three ways: to the protocol handler's device error,
 * to one listener list per field, and to the awaiting request as a StatusResult. The device error
 * is updated first, then the listeners run in a fixed order, and the result is returned last. A
 * subclass can change the error text by overriding firmwareErrorId.
 */
#include "devicedrivers/orvane/hid/report/request/status.h"

#include "devicedrivers/orvane/hid/payloads.h"
#include "devicedrivers/orvane/hid/report/awaitingreplyqueue.h"
#include "devicedrivers/orvane/hid/report/protocolhandler.h"
#include "devicedrivers/orvane/hid/report/request/listeners.h"

#include <fmt/format.h>

namespace orv::devices::orvane::hid::report::request {

Status::Status(ProtocolHandler& protocolHandler)
    : RequestReport(protocolHandler, {REP_STATUS_IN})
{
}

void Status::request(Callback callback, std::chrono::milliseconds delay)
{
    // REP_STATUS_IN serves both as the id of the question and as that of the awaited answer.
    protocolHandler().sendReport(makeReport(REP_STATUS_IN), {REP_STATUS_IN}, std::move(callback), delay);
}

void Status::addInitializedReceivedCallback(std::function<void(bool)> callback)
{
    m_initializedCallbacks.append(std::move(callback));
}

void Status::addOccupiedReceivedCallback(std::function<void(slot_status)> callback)
{
    m_occupiedCallbacks.append(std::move(callback));
}

void Status::addErrorCodeReceivedCallback(std::function<void(quint8)> callback)
{
    m_errorCodeCallbacks.append(std::move(callback));
}

void Status::addUpTimeReceivedCallback(std::function<void(quint32)> callback)
{
    m_upTimeCallbacks.append(std::move(callback));
}

void Status::addMeasuringReceivedCallback(std::function<void(bool)> callback)
{
    m_measuringCallbacks.append(std::move(callback));
}

void Status::addBootDoneReceivedCallback(std::function<void(bool)> callback)
{
    m_bootDoneCallbacks.append(std::move(callback));
}

RequestReport::ProcessingResult Status::processIncomingReply(const hid_report_t& frame)
{
    ProcessingResult result;
    if (frame.report_id != REP_STATUS_IN)
        return result;
    // The reply may answer any request awaiting a status (a calibration
    // trigger does too), not only a status request.
    result.replyId = awaitingReplyQueue().replyIdForRequestInfoId(frame, AwaitingReplyQueue::AckStatus::Acknowledged);
    const auto reply = payloadOf<status_in_t>(frame);
    StatusResult status;
    status.initialized = reply.initialized != 0;
    status.occupied = static_cast<slot_status>(reply.occupied);
    status.errorCode = reply.error;
    status.upTime = reply.uptime;
    status.measuring = reply.measuring != 0;
    status.bootDone = reply.boot_completed != 0;

    // A reply without error clears a device error set by an earlier one.
    if (status.errorCode != 0)
        protocolHandler().setError(ERROR_FIRMWARE, firmwareErrorId(status.errorCode));
    else
        protocolHandler().setError(0, std::string());

    // Listeners run for each status frame, also when a value has not changed, and after the device
    // error has been updated.
    detail::callListeners(m_initializedCallbacks, status.initialized);
    detail::callListeners(m_occupiedCallbacks, status.occupied);
    detail::callListeners(m_errorCodeCallbacks, status.errorCode);
    detail::callListeners(m_upTimeCallbacks, status.upTime);
    detail::callListeners(m_measuringCallbacks, status.measuring);
    detail::callListeners(m_bootDoneCallbacks, status.bootDone);

    result.result = status;
    // The code stays at its default Ok even with a firmware error: the request did get its answer,
    // and the error shows in errorCode and in the device error.
    result.state = ProcessingResult::Finished;
    return result;
}

std::string Status::firmwareErrorId(quint8 code) const
{
    // The hex digits are lower case and not padded: code 10 gives "errorCode=0xa". PmrStatus
    // replaces this text with catalogue ids.
    return fmt::format("errorCode=0x{:x}", code);
}

} // namespace orv::devices::orvane::hid::report::request
