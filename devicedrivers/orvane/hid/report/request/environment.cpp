#include "devicedrivers/orvane/hid/report/request/environment.h"

#include "devicedrivers/orvane/hid/payloads.h"
#include "devicedrivers/orvane/hid/report/awaitingreplyqueue.h"
#include "devicedrivers/orvane/hid/report/protocolhandler.h"
#include "devicedrivers/orvane/hid/report/request/listeners.h"

namespace orv::devices::orvane::hid::report::request {

Environment::Environment(ProtocolHandler& protocolHandler)
    : RequestReport(protocolHandler, {REP_ENVIRONMENT_IN})
{
}

void Environment::request(Callback callback)
{
    protocolHandler().sendReport(makeReport(REP_ENVIRONMENT_IN), {REP_ENVIRONMENT_IN}, std::move(callback));
}

void Environment::addTemperatureChangedCallback(std::function<void(float)> callback)
{
    m_temperatureCallbacks.append(std::move(callback));
}

void Environment::addHumidityChangedCallback(std::function<void(float)> callback)
{
    m_humidityCallbacks.append(std::move(callback));
}

void Environment::addAccelerationChangedCallback(std::function<void(int, int, int)> callback)
{
    m_accelerationCallbacks.append(std::move(callback));
}

RequestReport::ProcessingResult Environment::processIncomingReply(const hid_report_t& frame)
{
    ProcessingResult result;
    if (frame.report_id != REP_ENVIRONMENT_IN)
        return result;
    result.replyId = awaitingReplyQueue().replyIdForRequestInfoId(frame, AwaitingReplyQueue::AckStatus::Acknowledged);
    const auto reply = payloadOf<environment_in_t>(frame);
    EnvValues values;
    values.temperature = float(qint16(reply.temperature)) / 100.0f;
    values.humidity = float(qint16(reply.humidity)) / 1000.0f;
    values.acceleration_x = qint16(reply.acceleration_x);
    values.acceleration_y = qint16(reply.acceleration_y);
    values.acceleration_z = qint16(reply.acceleration_z);
    result.result = values;
    result.state = ProcessingResult::Finished;

    detail::callListeners(m_temperatureCallbacks, values.temperature);
    detail::callListeners(m_humidityCallbacks, values.humidity);
    detail::callListeners(m_accelerationCallbacks, values.acceleration_x, values.acceleration_y,
                          values.acceleration_z);
    return result;
}

} // namespace orv::devices::orvane::hid::report::request
