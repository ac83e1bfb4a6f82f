#pragma once

#include "devicedrivers/orvane/hid/feature/fwupdate.h"
#include "devicedrivers/orvane/hid/feature/fwupdateabflash.h"
#include "devicedrivers/orvane/hid/feature/fwupdatedirectflash.h"
#include "devicedrivers/orvane/hid/feature/lifetimeguard.h"
#include "devicedrivers/orvane/hid/report/request/versions.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace orv::devices::orvane::hid::feature {

// The engine's state and the reading, checking and choosing of the images of
// an update package. Everything in a package is outside data: entries are
// found by their exact archive name only (nothing is written to disk and no
// name is opened on the file system), and one selection reads a bounded
// number of bytes.
class FwUpdatePrivate
{
public:
    using Error = FwUpdate::Error;
    using VersionsResult = report::request::Versions::VersionsResult;

    // Entry data one selection reads at most, all entries together.
    static constexpr std::size_t MAX_EXTRACTED_BYTES = 64u * 1024u * 1024u;
    // Of that, what "manifest.json" may take.
    static constexpr std::size_t MAX_MANIFEST_BYTES = 1024u * 1024u;
    // Block size of the archive reader.
    static constexpr std::size_t ARCHIVE_BLOCK_SIZE = 10240;

    static constexpr const char* MANIFEST_NAME = "manifest.json";
    static constexpr const char* DEFAULT_STM_REVISION = "STM32F411CE";
    static constexpr const char* DEFAULT_ESP_REVISION = "ESP32S3";

    // The images one selection chose; the paths take their own records
    // built from it.
    struct ValidUpdates
    {
        std::optional<FwUpdate::STMUpdate> stm;
        std::optional<FwUpdate::STMUpdate> stmA;
        std::optional<FwUpdate::STMUpdate> stmB;
        std::optional<FwUpdate::ESPUpdate> esp;
    };

    FwUpdatePrivate(FwUpdate* owner, FwUpdate::RequestReportHandler& handler, quint16 stmRevisionFieldId,
                    std::optional<quint16> espRevisionFieldId);
    ~FwUpdatePrivate();
    FwUpdatePrivate(const FwUpdatePrivate&) = delete;
    FwUpdatePrivate& operator=(const FwUpdatePrivate&) = delete;

    // The private part of `update`.
    static FwUpdatePrivate& get(FwUpdate& update);

    // ---- Reading and checking the package ----

    // All bytes of the regular-file entry named exactly `entryName`, or empty
    // when the archive cannot be opened, has no such entry, the entry is no
    // regular file, cannot be read, differs from its stated size or would
    // take more than `maxBytes`.
    static std::vector<quint8> readZipFileContent(const std::string& packagePath, const std::string& entryName,
                                                  std::size_t maxBytes = MAX_EXTRACTED_BYTES);
    // NoError, CannotOpenFile (no content) or CrcMismatch.
    static Error checkUpdateFileValidity(const FwUpdate::UpdateFile& file);
    // CRC-32 as the ZIP format uses it.
    static quint32 getCrc32(const std::vector<quint8>& bytes);

    // ---- Choosing the images ----
    // `remainingBytes` is what the selection may still read of the package;
    // it shrinks by every byte extracted.

    std::pair<Error, std::optional<FwUpdate::STMUpdate>> extractValidSTMUpdate(
        const std::string& packagePath, const std::vector<FwUpdate::STMUpdate>& updates,
        const VersionsResult& versions, bool repeatedRun, const char* imageType, std::size_t& remainingBytes) const;
    std::pair<Error, std::optional<FwUpdate::ESPUpdate>> extractValidESPUpdate(
        const std::string& packagePath, const FwUpdate::Manifest& manifest, const VersionsResult& versions,
        bool forceEspUpdate, std::size_t& remainingBytes) const;
    // The whole selection for the reader as its data fields stand now.
    std::pair<Error, ValidUpdates> extractValidUpdates(const std::string& packagePath,
                                                       const VersionsResult& versions, bool forceEspUpdate,
                                                       bool acceptMissingRefNumber, bool repeatedRun,
                                                       bool abLayout) const;

    // ---- One run ----

    // A revision that changes at every firmware boot would have the reader
    // reflashed without end: after this many repeated runs of one update the
    // direct path gets no repeat, and its own rule ends the update.
    static constexpr int MAX_REPEATED_RUNS = 3;

    void flash(const std::string& packagePath, FwUpdate::Completion completion, bool forceEspUpdate,
               bool acceptMissingRefNumber, bool repeatedRun);
    void checkValidityAndStartFlash(const std::string& packagePath, const VersionsResult& versions,
                                    FwUpdate::Completion completion, bool forceEspUpdate,
                                    bool acceptMissingRefNumber, bool repeatedRun);
    static void reportError(Error error, const FwUpdate::Completion& completion);

    // Wraps a continuation so that it does nothing once this engine is gone.
    template <typename F>
    auto guarded(F&& function) const
    {
        return guard.guarded(std::forward<F>(function));
    }

    // ---- State ----

    FwUpdate* q;
    FwUpdate::RequestReportHandler& handler;
    quint16 stmRevisionFieldId;
    std::optional<quint16> espRevisionFieldId; // empty for a reader without network module
    std::unique_ptr<FwUpdateDirectFlash> directFlash;
    std::unique_ptr<FwUpdateABFlash> abFlash;
    std::vector<std::function<void(const FwUpdate::Progress&)>> progressListeners;
    std::vector<std::function<void(const FwUpdate::UpdateStepStatus&)>> stepStatusListeners;
    std::string defaultReferenceNumber;
    std::string defaultSTMRevisionNumber = DEFAULT_STM_REVISION;
    std::string defaultEspRevisionNumber = DEFAULT_ESP_REVISION;
    int repeatedRuns = 0; // of the update under way

    LifetimeGuard guard;

private:
    void relayProgress(const FwUpdate::Progress& progress) const;
    void relayStepStatus(const FwUpdate::UpdateStepStatus& status) const;
    void readVersionsAndStart(const std::string& packagePath, FwUpdate::Completion completion, bool forceEspUpdate,
                              bool acceptMissingRefNumber, bool repeatedRun);
    // The reader's value of a data field when it is present and text.
    std::optional<std::string> textFieldValue(quint16 fieldId) const;
    bool referenceNumberAccepted(const FwUpdate::Manifest& manifest, bool acceptMissingRefNumber) const;
    // Extracts `file` into its content and checks it.
    static Error extractAndCheck(const std::string& packagePath, FwUpdate::UpdateFile& file,
                                 std::size_t& remainingBytes);
};

} // namespace orv::devices::orvane::hid::feature
