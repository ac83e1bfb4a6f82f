#include "devicedrivers/orvane/hid/report/response/datafieldnotification.h"

#include "devicedrivers/orvane/hid/report/protocolhandler.h"
#include "devicedrivers/orvane/hid/report/request/datafields.h"
#include "devicedrivers/orvane/hid/report/response/acknowledge.h"

namespace orv::devices::orvane::hid::report::response {

DataFieldNotification::DataFieldNotification(ProtocolHandler& protocolHandler)
    : ResponseReport(protocolHandler, {REP_DEVICE_DATA_MULTI_FIELD_NOTIFICATION_IN})
{
}

qint32 DataFieldNotification::processIncomingRequest(const hid_report_t& frame)
{
    using Result = request::RequestReport::ProcessingResult;
    if (frame.report_id != REP_DEVICE_DATA_MULTI_FIELD_NOTIFICATION_IN)
        return Result::NotHandled;
    auto& requests = protocolHandler().requestHandler();
    if (!requests.reportAvailable<request::DataFields>())
        return Result::NotHandled;
    auto& responses = protocolHandler().responseHandler();
    if (frame.request_info >= FLAG_REQUEST_DEVICE_PC && responses.reportAvailable<Acknowledge>())
        responses.report<Acknowledge>().ack(frame);
    return requests.report<request::DataFields>().processNotification(frame).state;
}

} // namespace orv::devices::orvane::hid::report::response
