#pragma once

#include "devicedrivers/orvane/hid/report/request/requestreport.h"

#include <chrono>
#include <string>

namespace orv::devices::orvane::hid::report::request {

// The reader's status in one reply (REP_STATUS_IN): initialised, slot state,
// active firmware error, up time, measuring and boot done. A firmware error
// becomes the protocol handler's device error 0x8001 with a text naming it; a
// reply without error clears the device error.
class Status : public RequestReport
{
public:
    static constexpr const char* INTERFACE = "Status";
    // The device error a firmware error is reported as (vendor specific).
    static constexpr int ERROR_FIRMWARE = 0x8001;

    struct StatusResult
    {
        bool initialized = false;
        slot_status occupied = SLOT_STATUS_UNKNOWN;
        quint8 errorCode = 0;
        quint32 upTime = 0;
        bool measuring = false;
        bool bootDone = false;

        bool operator==(const StatusResult&) const = default;
    };

    explicit Status(ProtocolHandler& protocolHandler);

    // The completion value is a StatusResult. `delay` holds the request back
    // in the protocol handler before it is sent.
    void request(Callback callback = {}, std::chrono::milliseconds delay = {});

    void addInitializedReceivedCallback(std::function<void(bool)> callback);
    void addOccupiedReceivedCallback(std::function<void(slot_status)> callback);
    void addErrorCodeReceivedCallback(std::function<void(quint8)> callback);
    void addUpTimeReceivedCallback(std::function<void(quint32)> callback);
    void addMeasuringReceivedCallback(std::function<void(bool)> callback);
    void addBootDoneReceivedCallback(std::function<void(bool)> callback);

    ProcessingResult processIncomingReply(const hid_report_t& frame) override;

    // The text that goes with device error 0x8001 for a firmware error code.
    virtual std::string firmwareErrorId(quint8 code) const;

private:
    QList<std::function<void(bool)>> m_initializedCallbacks;
    QList<std::function<void(slot_status)>> m_occupiedCallbacks;
    QList<std::function<void(quint8)>> m_errorCodeCallbacks;
    QList<std::function<void(quint32)>> m_upTimeCallbacks;
    QList<std::function<void(bool)>> m_measuringCallbacks;
    QList<std::function<void(bool)>> m_bootDoneCallbacks;
};

} // namespace orv::devices::orvane::hid::report::request
