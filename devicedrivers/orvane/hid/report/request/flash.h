#pragma once

#include "devicedrivers/orvane/hid/report/request/flashblob.h"
#include "devicedrivers/orvane/hid/report/request/requestreport.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace orv::devices::orvane::hid::report::request {

// Writes an image into one flash location of a reader with two application
// partitions, while the application runs: the bootloader's blob of 48-byte
// blocks after a start request naming the location, then the reader's flash
// map is read and the location's CRC-32 compared with the expected one. The
// completion is called once per transfer.
class Flash : public RequestReport
{
public:
    static constexpr const char* INTERFACE = "Flash";

    // The reader erases the location before it answers the start request.
    static constexpr int START_DATA_TIMEOUT_SECONDS = 20;
    // Largest location accepted: no partition of these readers and no update image comes near it.
    static constexpr quint32 MAX_LOCATION_SIZE = 64u * 1024u * 1024u;

    // Where and how one image is written.
    struct FlashConfig
    {
        quint8 slot_index = 0;  // the target location
        quint32 totalSize = 0;  // size of the location; the image is padded to it for the CRC
        quint32 offset = 0;     // sent in the start request
        bool is_dangerous_to_flash = false;
        bool erase_first = false;
    };

    using ProgressCallback = std::function<void(int current, int total)>;

    explicit Flash(ProtocolHandler& protocolHandler);
    ~Flash() override;

    // A file that cannot be opened, a blob larger than the location, or a
    // location above MAX_LOCATION_SIZE completes with ReportError at once.
    void flash(const std::string& path, const FlashConfig& config, Callback callback = {});
    void flash(std::vector<char>&& bytes, const FlashConfig& config, Callback callback = {});
    static unsigned long getFlashBlockCount(unsigned long size);
    void addFlashProgressChangedCallback(ProgressCallback&& callback);

    // CRC-32/MPEG-2 over `bytes` fed word by word, each little-endian word
    // most significant byte first, then the remaining bytes in order: how
    // the reader computes a location's CRC.
    static quint32 locationCrc(const QByteArray& bytes);

    // Start replies settle the start request.
    ProcessingResult processIncomingReply(const hid_report_t& frame) override;

private:
    struct Transfer;

    void transfer(std::vector<char>&& bytes, const FlashConfig& config, Callback&& callback);
    void handleFlashOutResponse(ReturnCode code, quint32 requestId, std::shared_ptr<Transfer> transfer);
    void checkChecksum(std::shared_ptr<Transfer> transfer);
    void notifyProgress(int current, int total) const;

    std::vector<ProgressCallback> m_progressCallbacks;
};

} // namespace orv::devices::orvane::hid::report::request
