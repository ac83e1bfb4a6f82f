#pragma once

#include "devicedrivers/orvane/hid/report/request/requestreport.h"

#include <chrono>
#include <functional>

namespace orv::devices::orvane::hid::report::request {

// Makes the reader reboot (into or out of its bootloader, or into another
// partition) and drives the host's side of the reconnect that every reboot
// entails. The report does not reconnect by itself: the device handler
// registers three hooks that mark the connection as going away, undo that
// mark, and search for, reopen and reinitialise the device.
class BootloaderReboot : public RequestReport
{
public:
    static constexpr const char* INTERFACE = "BootloaderReboot";

    // Outcome of the reconnect after a reboot.
    enum ReconnectResult : int {
        Success = 0,            // the device came back, was reopened and initialised
        AmbiguousDevice = 1,    // several connected devices match and none can be chosen
        DeviceNotFound = 2,     // no matching device appeared within the time limit
        CommunicationError = 3, // found, but not opened or its initialisation failed
        RebootFailed = 4,       // the reboot request itself was not accepted
    };

    using ResultHandler = std::function<void(ReconnectResult)>;
    using TriggerReconnectCallback = std::function<void(ResultHandler&&)>;

    // How long the no-acknowledgement mode waits after handing the request
    // out before it starts the reconnect: the reader needs that long to act
    // on the request before its connection drops.
    static constexpr std::chrono::milliseconds DEFAULT_NO_ACK_DELAY{500};

    explicit BootloaderReboot(ProtocolHandler& protocolHandler);
    ~BootloaderReboot() override;

    // Starts one reboot with reconnect. `callback` gets Ok and an empty value
    // once the device is back; ReconnectFailed and the ReconnectResult when
    // the reconnect failed; the request's own code above 4 and RebootFailed
    // when the reboot request was not accepted.
    void reboot(Callback callback = {});

    // Each registration replaces the previous hook of its kind.
    void registerPrepareReconnectCallback(std::function<void()>&& callback);
    void registerAbortReconnectCallback(std::function<void()>&& callback);
    void registerTriggerReconnectCallback(TriggerReconnectCallback&& callback);

    // Readers whose reboot request is never acknowledged: send it without
    // waiting for an acknowledgement and start the reconnect after a delay.
    void setNoAckWorkaround(bool enabled);
    bool noAckWorkaround() const;
    void setNoAckDelay(std::chrono::milliseconds delay);
    std::chrono::milliseconds noAckDelay() const;

    // The request is settled by its acknowledgement; no frame is claimed.
    ProcessingResult processIncomingReply(const hid_report_t& frame) override;

private:
    void sendReboot(Callback&& callback);
    void sendWithoutAck(const hid_report_t& frame, Callback&& callback);
    void onRequestSettled(ReturnCode code, quint32 requestId, Callback&& callback);
    void startReconnect(quint32 requestId, Callback&& callback);

    std::function<void()> m_prepareReconnect;
    std::function<void()> m_abortReconnect;
    TriggerReconnectCallback m_triggerReconnect;
    bool m_noAckWorkaround = false;
    std::chrono::milliseconds m_noAckDelay = DEFAULT_NO_ACK_DELAY;
};

} // namespace orv::devices::orvane::hid::report::request
