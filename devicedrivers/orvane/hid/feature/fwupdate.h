#pragma once

#include "devicedrivers/orvane/hid/report/reporthandler.h"

#include <QtGlobal>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orv::devices::orvane::hid::report::request {
class RequestReport;
}

namespace orv::devices::orvane::hid::feature {

class FwUpdatePrivate;

// The firmware update engine of one connected reader: reads an update
// package, chooses the images the reader needs and hands them to the update
// path that fits the reader. Also holds the fallback reference number and
// revisions that stand in when the reader reports none.
class FwUpdate
{
public:
    // The outcome of an update run, handed to its completion callback.
    enum class Error : qint32 {
        NoError = 0,                    // done, also when nothing needed flashing
        CannotOpenFile = 1,             // package missing; image missing from it or empty
        InvalidPackage = 2,             // package cannot be unpacked or its manifest read
        UnsupportedReferenceNumber = 3, // the package does not list the reader's reference number
        CrcMismatch = 4,                // an image fails its CRC-32 check
        NoStmUpdateFound = 5,           // no main controller image for the reader's revision
        FlashFailed = 6,                // writing or verifying the main controller image failed
        RebootToBootloaderFailed = 7,   // reboot into, or reconnect in, the bootloader failed
        NoEspUpdateFound = 8,           // no network module image set for the reader's revision
        EspFlashFailed = 9,             // transferring a network module image failed
        EspRebootFailed = 10,           // the recovery reboot of the network module failed
        ReconnectFailed = 11,           // the reader did not come back after the final reboot
        TooManyDevices = 12,            // more than one matching reader after a reboot
        EspUpdateNotSupported = 13,     // network module images on the A/B path
        DeviceRequestFailed = 14,       // a request to the reader failed
        NoFirmwareForDevice = 15,       // the package holds no image this reader can take
    };

    // The steps an update path announces.
    enum class UpdateStepType : qint32 {
        Preparation = 0,
        DataTransfer = 1,
        FurtherPreparation = 2,
        SecondDataTransfer = 3, // the network module's transfer
        InitDevice = 4,
    };

    // Units done and units in all of the running step.
    struct Progress
    {
        quint32 current = 0;
        quint32 total = 0;

        bool operator==(const Progress&) const = default;
    };

    struct UpdateStepStatus
    {
        UpdateStepType type = UpdateStepType::Preparation;
        std::optional<Progress> progress; // empty for a step without measurable progress

        bool operator==(const UpdateStepStatus&) const = default;
    };

    // ---- The update package, as its manifest describes it ----

    // What every image shares.
    struct UpdateInfo
    {
        std::string releaseDate;
        quint32 version = 0;
        std::string revision; // the hardware revision the image is built for
    };

    // One file of the package.
    struct UpdateFile
    {
        std::string file;           // the archive entry name
        quint32 crc32 = 0;          // CRC-32 of its bytes, from the manifest
        std::vector<quint8> content; // empty until extracted from the package
    };

    // An image of the main controller.
    struct STMUpdate : UpdateInfo, UpdateFile
    {
        quint32 reserved = 0; // always 0
    };

    // One file of a network module image set and where it goes in flash.
    struct ESPUpdateFile : UpdateFile
    {
        quint32 address = 0;
    };

    // A network module image set.
    struct ESPUpdate : UpdateInfo
    {
        // Size of the flash region erased before the files are written.
        static constexpr quint32 DEFAULT_MAX_FLASH_SIZE = 16u * 1024u * 1024u;

        quint32 maxFlashSize = DEFAULT_MAX_FLASH_SIZE;
        std::vector<ESPUpdateFile> files; // in manifest order
    };

    // "manifest.json" of a package; each image list in manifest order.
    struct Manifest
    {
        std::string productName;
        std::vector<std::string> supportedRefNumbers;
        std::string releaseDate;
        quint32 version = 0;
        std::vector<STMUpdate> stmUpdates;  // "STM"
        std::vector<STMUpdate> stmAUpdates; // "STM_A"
        std::vector<STMUpdate> stmBUpdates; // "STM_B"
        std::vector<ESPUpdate> espUpdates;  // "ESP"
    };

    using RequestReportHandler = report::ReportHandler<report::request::RequestReport>;

    // `handler` is the reader's request report registry and must outlive the
    // engine; the revision field ids name the data fields that hold the main
    // controller's and (on readers with one) the network module's revision.
    FwUpdate(RequestReportHandler& handler, quint16 stmRevisionFieldId,
             std::optional<quint16> espRevisionFieldId = std::nullopt);
    ~FwUpdate();
    FwUpdate(const FwUpdate&) = delete;
    FwUpdate& operator=(const FwUpdate&) = delete;

    using Completion = std::optional<std::function<void(Error)>>;

    // Runs one update from the package at `packagePath`: checks the file,
    // reads the reader's fields and versions, chooses the images and hands
    // them to the path that fits the reader. Returns at once; `completion`
    // gets the outcome once.
    void flash(const std::string& packagePath, Completion&& completion, bool forceEspUpdate,
               bool acceptMissingRefNumber);

    // Listeners of both paths' progress and steps, called in the order added.
    void addFlashProgressChangedCallback(std::function<void(const Progress&)>&& callback);
    void addFlashStepStatusChangedCallback(std::function<void(const UpdateStepStatus&)>&& callback);

    // The direct path's pause before its closing reboots and the interval of
    // its boot polls.
    void setFinishingPause(std::chrono::milliseconds pause);
    void setBootPollInterval(std::chrono::milliseconds interval);

    // Fallbacks for a reader whose field holds no text; they count from the
    // next run on.
    void setDefaultReferenceNumber(const std::string& referenceNumber);
    void setDefaultSTMRevisionNumber(const std::string& revision);
    void SetDefaultEspRevisionNumber(const std::string& revision);

    // Reads "manifest.json"; empty when the bytes are no JSON or not shaped
    // as a manifest (the reason is logged). Never throws.
    static std::optional<Manifest> readManifestContent(const std::vector<quint8>& bytes);

private:
    friend class FwUpdatePrivate;
    std::unique_ptr<FwUpdatePrivate> d;
};

} // namespace orv::devices::orvane::hid::feature
