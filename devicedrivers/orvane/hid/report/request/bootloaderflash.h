#pragma once

#include "devicedrivers/orvane/hid/report/request/flashblob.h"
#include "devicedrivers/orvane/hid/report/request/requestreport.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace orv::devices::orvane::hid::report::request {

// Transfers a main-controller image to a reader that runs its bootloader:
// the image as a blob of 48-byte blocks with a checksum trailer, a start
// request, every block as a bulk-data frame, then the bootloader's checksum
// of what it received, compared with the expected one. The completion is
// called once per transfer.
class BootloaderFlash : public RequestReport
{
public:
    static constexpr const char* INTERFACE = "BootloaderFlash";

    // The bootloader erases before it answers the start request.
    static constexpr int START_DATA_TIMEOUT_SECONDS = 20;
    // This bootloader acknowledges the start request but sends no reply.
    static constexpr const char* SILENT_START_VERSION = "Bootloader v1.1.4";

    using ProgressCallback = std::function<void(unsigned int current, unsigned int total)>;

    explicit BootloaderFlash(ProtocolHandler& protocolHandler);
    ~BootloaderFlash() override;

    // A file that cannot be opened completes with ReportError at once.
    void flash(const std::string& path, Callback callback = {});
    void flash(std::vector<char>&& bytes, Callback callback = {});
    // Blocks of an image of `size` bytes; logged.
    static unsigned long getFlashBlockCount(unsigned long size);
    // Called with (blocks acknowledged, total blocks), starting with (0, n).
    void addFlashProgressChangedCallback(ProgressCallback&& callback);

    // Start replies settle the start request, checksum replies the checksum
    // request (with the reader's checksum as unsigned int).
    ProcessingResult processIncomingReply(const hid_report_t& frame) override;

private:
    struct Transfer;

    void transfer(std::vector<char>&& bytes, Callback&& callback);
    void handleReadFirmwareVersionResponse(ReturnCode code, const std::any& result, quint32 requestId,
                                           std::shared_ptr<Transfer> transfer);
    void handleFlashOutResponse(ReturnCode code, quint32 requestId, std::shared_ptr<Transfer> transfer);
    void sendChecksumReport(std::shared_ptr<Transfer> transfer);
    void notifyProgress(unsigned int current, unsigned int total) const;

    std::vector<ProgressCallback> m_progressCallbacks;
};

} // namespace orv::devices::orvane::hid::report::request
