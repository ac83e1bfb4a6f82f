// Choosing the images of an update package for the reader connected now: its
// reference number must be listed, and per firmware the first image of the
// reader's revision that differs from what runs is taken, extracted and
// checked.
#include "devicedrivers/orvane/hid/feature/fwupdate_p.h"

#include "devicedrivers/orvane/hid/enums.h"
#include "devicedrivers/orvane/hid/report/protocollog.h"
#include "devicedrivers/orvane/hid/report/request/datafields.h"

#include <algorithm>

namespace orv::devices::orvane::hid::feature {

namespace fwupdate_selection_detail {

// The images of `updates` built for `revision`, in list order.
template <typename Update>
std::vector<const Update*> imagesForRevision(const std::vector<Update>& updates, const std::string& revision)
{
    std::vector<const Update*> matching;
    for (const Update& update : updates) {
        if (update.revision == revision)
            matching.push_back(&update);
    }
    return matching;
}

std::string joined(const std::vector<std::string>& texts)
{
    std::string result;
    for (const std::string& text : texts)
        result += text;
    return result;
}

// Whether the manifest lists any image this reader can take: the STM images
// of its layout, and ESP image sets when the reader has an ESP.
bool holdsFirmwareFor(const FwUpdate::Manifest& manifest, bool abLayout, bool hasEsp)
{
    const bool stm = abLayout ? !manifest.stmAUpdates.empty() || !manifest.stmBUpdates.empty()
                              : !manifest.stmUpdates.empty();
    return stm || (hasEsp && !manifest.espUpdates.empty());
}

} // namespace fwupdate_selection_detail

std::optional<std::string> FwUpdatePrivate::textFieldValue(quint16 fieldId) const
{
    using report::request::DataFields;
    if (!handler.reportAvailable<DataFields>())
        return std::nullopt;
    const DataFields::Field field = handler.report<DataFields>().dataField(fieldId);
    if (!field.value)
        return std::nullopt;
    // A value of another type counts as none: the default stays in force.
    if (const auto* text = std::get_if<std::string>(&*field.value))
        return *text;
    return std::nullopt;
}

bool FwUpdatePrivate::referenceNumberAccepted(const FwUpdate::Manifest& manifest, bool acceptMissingRefNumber) const
{
    const std::string referenceNumber = textFieldValue(DD_REF_NUMBER).value_or(defaultReferenceNumber);
    const auto& supported = manifest.supportedRefNumbers;
    if (std::ranges::find(supported, referenceNumber) != supported.end())
        return true;
    if (acceptMissingRefNumber
        && (referenceNumber.empty() || referenceNumber == "ref not set" || referenceNumber == defaultReferenceNumber))
        return true;
    report::detail::warning("Ref# of is not supported. Expected {}, but found {}.", referenceNumber,
                            fwupdate_selection_detail::joined(supported));
    return false;
}

FwUpdate::Error FwUpdatePrivate::extractAndCheck(const std::string& packagePath, FwUpdate::UpdateFile& file,
                                                std::size_t& remainingBytes)
{
    file.content = readZipFileContent(packagePath, file.file, remainingBytes);
    remainingBytes -= std::min(remainingBytes, file.content.size());
    return checkUpdateFileValidity(file);
}

std::pair<FwUpdate::Error, std::optional<FwUpdate::STMUpdate>> FwUpdatePrivate::extractValidSTMUpdate(
    const std::string& packagePath, const std::vector<FwUpdate::STMUpdate>& updates, const VersionsResult& versions,
    bool repeatedRun, const char* imageType, std::size_t& remainingBytes) const
{
    const std::string revision = textFieldValue(stmRevisionFieldId).value_or(defaultSTMRevisionNumber);
    const auto candidates = fwupdate_selection_detail::imagesForRevision(updates, revision);
    if (candidates.empty()) {
        report::detail::warning("No {} update found for required revision {}.", imageType, revision);
        return {Error::NoStmUpdateFound, std::nullopt};
    }
    // Versions are compared for equality only: an older image is flashed too.
    // A development build is replaced by the image of the same version,
    // except when the selection repeats after a reboot.
    const bool developmentBuild = versions.stmDev != 0 && !repeatedRun;
    const auto needed = std::ranges::find_if(candidates, [&](const FwUpdate::STMUpdate* update) {
        return update->version != versions.stm || developmentBuild;
    });
    if (needed == candidates.end())
        return {Error::NoError, std::nullopt};

    FwUpdate::STMUpdate update = **needed;
    if (const Error error = extractAndCheck(packagePath, update, remainingBytes); error != Error::NoError) {
        report::detail::warning("{} update file {} failed validation.", imageType, update.file);
        return {error, std::nullopt};
    }
    return {Error::NoError, std::move(update)};
}

std::pair<FwUpdate::Error, std::optional<FwUpdate::ESPUpdate>> FwUpdatePrivate::extractValidESPUpdate(
    const std::string& packagePath, const FwUpdate::Manifest& manifest, const VersionsResult& versions,
    bool forceEspUpdate, std::size_t& remainingBytes) const
{
    const std::string revision =
        (espRevisionFieldId ? textFieldValue(*espRevisionFieldId) : std::nullopt).value_or(defaultEspRevisionNumber);
    const auto candidates = fwupdate_selection_detail::imagesForRevision(manifest.espUpdates, revision);
    if (candidates.empty()) {
        report::detail::warning("No ESP update found for required revision {}.", revision);
        return {Error::NoEspUpdateFound, std::nullopt};
    }
    const auto needed = std::ranges::find_if(candidates, [&](const FwUpdate::ESPUpdate* update) {
        return update->version != versions.esp || versions.espDev != 0 || forceEspUpdate;
    });
    if (needed == candidates.end())
        return {Error::NoError, std::nullopt};

    FwUpdate::ESPUpdate update = **needed;
    for (FwUpdate::ESPUpdateFile& file : update.files) {
        if (const Error error = extractAndCheck(packagePath, file, remainingBytes); error != Error::NoError) {
            report::detail::warning("ESP update file {} failed validation.", file.file);
            return {error, std::nullopt};
        }
    }
    return {Error::NoError, std::move(update)};
}

std::pair<FwUpdate::Error, FwUpdatePrivate::ValidUpdates> FwUpdatePrivate::extractValidUpdates(
    const std::string& packagePath, const VersionsResult& versions, bool forceEspUpdate,
    bool acceptMissingRefNumber, bool repeatedRun, bool abLayout) const
{
    report::detail::info("Extracting update package {}", packagePath);
    std::size_t remainingBytes = MAX_EXTRACTED_BYTES;

    const std::vector<quint8> manifestBytes =
        readZipFileContent(packagePath, MANIFEST_NAME, std::min(remainingBytes, MAX_MANIFEST_BYTES));
    remainingBytes -= manifestBytes.size();
    if (manifestBytes.empty()) {
        report::detail::warning("Failed to unpack");
        return {Error::InvalidPackage, {}};
    }
    const std::optional<FwUpdate::Manifest> manifest = FwUpdate::readManifestContent(manifestBytes);
    if (!manifest) {
        report::detail::warning("Failed to read update manifest");
        return {Error::InvalidPackage, {}};
    }
    if (!referenceNumberAccepted(*manifest, acceptMissingRefNumber))
        return {Error::UnsupportedReferenceNumber, {}};

    if (!fwupdate_selection_detail::holdsFirmwareFor(*manifest, abLayout, espRevisionFieldId.has_value())) {
        // Nothing would be written: the update ends before any reboot.
        report::detail::warning("The update package holds no firmware for this reader.");
        return {Error::NoFirmwareForDevice, {}};
    }

    ValidUpdates chosen;
    // The STM image lists of the layout, each with its type name, where its
    // choice goes and its log texts.
    struct StmList
    {
        const std::vector<FwUpdate::STMUpdate>& updates;
        const char* imageType;
        std::optional<FwUpdate::STMUpdate>& target;
        const char* failedText;
        const char* chosenFormat;
        const char* upToDateText;
    };
    const std::vector<StmList> stmLists = abLayout
        ? std::vector<StmList>{{manifest->stmAUpdates, "STM_A", chosen.stmA, "Failed to extract valid STM_A update.",
                                "STM_A: {} {} {}", "STM A: Already up-to-date."},
                               {manifest->stmBUpdates, "STM_B", chosen.stmB, "Failed to extract valid STM_B update.",
                                "STM_B: {} {} {}", "STM B: Already up-to-date."}}
        : std::vector<StmList>{{manifest->stmUpdates, "STM", chosen.stm, "Failed to extract valid STM update.",
                                "STM: {} {} {}", "STM: Already up-to-date."}};
    for (const StmList& list : stmLists) {
        if (list.updates.empty())
            continue;
        auto [error, update] =
            extractValidSTMUpdate(packagePath, list.updates, versions, repeatedRun, list.imageType, remainingBytes);
        if (error != Error::NoError) {
            report::detail::warning("{}", list.failedText);
            return {error, {}};
        }
        if (update) {
            report::detail::info(fmt::runtime(list.chosenFormat), update->releaseDate, update->version,
                                 update->revision);
            list.target = std::move(update);
        } else {
            report::detail::info("{}", list.upToDateText);
        }
    }

    if (!manifest->espUpdates.empty() && espRevisionFieldId) {
        auto [error, update] = extractValidESPUpdate(packagePath, *manifest, versions, forceEspUpdate, remainingBytes);
        if (error != Error::NoError) {
            report::detail::warning("Failed to extract valid ESP update.");
            return {error, {}};
        }
        if (update) {
            report::detail::info("ESP:{} {} {}", update->releaseDate, update->version, update->revision);
            chosen.esp = std::move(update);
        } else {
            report::detail::info("ESP: Already up-to-date.");
        }
    }

    report::detail::info("Successfully extracted update package.");
    return {Error::NoError, std::move(chosen)};
}

} // namespace orv::devices::orvane::hid::feature
