#pragma once

#include "devicedrivers/orvane/hid/report/request/requestreport.h"

#include <functional>
#include <string>
#include <vector>

namespace orv::devices::orvane::hid::report::request {

// Writes one image into the flash of the reader's network module: an
// announcement of the region, then the image in 52-byte bulk blocks padded
// with 0xFF. Nothing verifies the image afterwards. The announcement alone
// clears a region.
class BootloaderEspFlash : public RequestReport
{
public:
    static constexpr const char* INTERFACE = "BootloaderEspFlash";

    // The module erases the region before it answers the announcement.
    static constexpr int ANNOUNCEMENT_TIMEOUT_SECONDS = 20;
    static constexpr unsigned long BLOCK_SIZE = 52;
    // Regions are written in whole kilobytes.
    static constexpr unsigned long SECTOR_SIZE = 1024;

    using ProgressCallback = std::function<void(unsigned int done, unsigned int total)>;

    explicit BootloaderEspFlash(ProtocolHandler& protocolHandler);
    ~BootloaderEspFlash() override;

    // A file that cannot be opened completes with ReportError at once.
    void flash(const std::string& path, unsigned int address, Callback done = {});
    void flash(const std::vector<char>& bytes, unsigned int address, Callback done = {});
    // Note the order: size first.
    void clearFlash(unsigned int size, unsigned int address, Callback done = {});

    // The image size rounded up to whole kilobytes; logged.
    static unsigned long flashTargetSize(unsigned long size);
    // Blocks of 52 bytes covering the target size; logged.
    static int flashBlockCount(unsigned long size);
    void addFlashProgressChangedCallback(ProgressCallback&& callback);

    // Announcement replies settle the announcement.
    ProcessingResult processIncomingReply(const hid_report_t& frame) override;

private:
    struct Write;

    void handleAnnouncement(ReturnCode code, quint32 requestId, std::shared_ptr<Write> write);
    void notifyProgress(unsigned int current, unsigned int total) const;

    std::vector<ProgressCallback> m_progressCallbacks;
};

} // namespace orv::devices::orvane::hid::report::request
