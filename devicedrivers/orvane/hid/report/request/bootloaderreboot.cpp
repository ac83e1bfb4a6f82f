#include "devicedrivers/orvane/hid/report/request/bootloaderreboot.h"

#include "devicedrivers/orvane/hid/report/protocolhandler.h"

#include <thread>

namespace orv::devices::orvane::hid::report::request {

namespace {

// Codes 0 to 4 come from the reader's acknowledgement: whatever it said, it
// received the request and reboots. Higher codes are the host's own (the
// request was cancelled, timed out or never sent).
constexpr int LAST_DEVICE_CODE = static_cast<int>(Report::ReturnCode::NoData);

} // namespace

BootloaderReboot::BootloaderReboot(ProtocolHandler& protocolHandler)
    : RequestReport(protocolHandler, {REP_BOOTLOADER_REBOOT_OUT})
{
}

BootloaderReboot::~BootloaderReboot() = default;

void BootloaderReboot::reboot(Callback callback)
{
    // Nothing else may be in flight when the reader goes away: every pending
    // request completes with Cancelled before the reboot frame is queued.
    protocolHandler().abortCommunication(false, [this, callback = std::move(callback)]() mutable {
        sendReboot(std::move(callback));
    });
}

void BootloaderReboot::sendReboot(Callback&& callback)
{
    if (m_prepareReconnect)
        m_prepareReconnect();

    const hid_report_t frame = makeReport(REP_BOOTLOADER_REBOOT_OUT);
    if (m_noAckWorkaround) {
        sendWithoutAck(frame, std::move(callback));
        return;
    }
    protocolHandler().sendReport(
        frame, {},
        [this, callback = std::move(callback)](ReturnCode code, const std::any&, quint32 requestId) mutable {
            onRequestSettled(code, requestId, std::move(callback));
        });
}

void BootloaderReboot::sendWithoutAck(const hid_report_t& frame, Callback&& callback)
{
    const quint32 requestId = protocolHandler().sendReport(frame, {});
    // Hand the frame to the transport now, then give the reader time to act
    // on it. The wait blocks on purpose: no further frame may go out to a
    // reader that is about to drop its connection.
    protocolHandler().processReports();
    if (m_noAckDelay.count() > 0)
        std::this_thread::sleep_for(m_noAckDelay);
    startReconnect(requestId, std::move(callback));
}

void BootloaderReboot::onRequestSettled(ReturnCode code, quint32 requestId, Callback&& callback)
{
    if (static_cast<int>(code) > LAST_DEVICE_CODE) {
        if (m_abortReconnect)
            m_abortReconnect();
        callIfValid(callback, code, std::any(RebootFailed), requestId);
        return;
    }
    startReconnect(requestId, std::move(callback));
}

void BootloaderReboot::startReconnect(quint32 requestId, Callback&& callback)
{
    if (!m_triggerReconnect) {
        // Without a reconnect hook nobody will find the device again; say
        // so at once rather than leaving the caller waiting forever.
        callIfValid(callback, ReturnCode::ReconnectFailed, std::any(CommunicationError), requestId);
        return;
    }
    m_triggerReconnect([callback = std::move(callback), requestId](ReconnectResult result) {
        if (result == Success)
            callIfValid(callback, ReturnCode::Ok, {}, requestId);
        else
            callIfValid(callback, ReturnCode::ReconnectFailed, std::any(result), requestId);
    });
}

void BootloaderReboot::registerPrepareReconnectCallback(std::function<void()>&& callback)
{
    m_prepareReconnect = std::move(callback);
}

void BootloaderReboot::registerAbortReconnectCallback(std::function<void()>&& callback)
{
    m_abortReconnect = std::move(callback);
}

void BootloaderReboot::registerTriggerReconnectCallback(TriggerReconnectCallback&& callback)
{
    m_triggerReconnect = std::move(callback);
}

void BootloaderReboot::setNoAckWorkaround(bool enabled)
{
    m_noAckWorkaround = enabled;
}

bool BootloaderReboot::noAckWorkaround() const
{
    return m_noAckWorkaround;
}

void BootloaderReboot::setNoAckDelay(std::chrono::milliseconds delay)
{
    m_noAckDelay = delay;
}

std::chrono::milliseconds BootloaderReboot::noAckDelay() const
{
    return m_noAckDelay;
}

RequestReport::ProcessingResult BootloaderReboot::processIncomingReply(const hid_report_t&)
{
    return {};
}

} // namespace orv::devices::orvane::hid::report::request
