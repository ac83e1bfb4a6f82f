// The A/B update path: the update counter, the flash map, the transfer into
// the dormant partition, the partition switch, the reboot and the check that
// the written partition runs.
#include "devicedrivers/orvane/hid/feature/fwupdateabflash.h"

#include "devicedrivers/orvane/hid/feature/fwupdateabflash_p.h"
#include "devicedrivers/orvane/hid/report/protocollog.h"
#include "devicedrivers/orvane/hid/report/request/bootloaderreboot.h"
#include "devicedrivers/orvane/hid/report/request/flash.h"
#include "devicedrivers/orvane/hid/report/request/flashpreparepartitionforreboot.h"

#include <algorithm>
#include <exception>
#include <memory>

namespace orv::devices::orvane::hid::feature {

namespace fwupdate_ab_detail {

bool isImageLocation(const FwUpdateABFlashPrivate::Location& location)
{
    return location.type == FLASH_LOCATION_IMAGE_A || location.type == FLASH_LOCATION_IMAGE_B;
}

// The chosen image for the partition type of `location`, if any.
std::optional<FwUpdate::STMUpdate>* imageFor(const FwUpdateABFlashPrivate::Location& location,
                                             FwUpdateABFlash::ValidUpdates& updates)
{
    if (location.type == FLASH_LOCATION_IMAGE_A)
        return &updates.stmA;
    if (location.type == FLASH_LOCATION_IMAGE_B)
        return &updates.stmB;
    return nullptr;
}

// The location list a flash map request completed with; empty when the
// result holds none.
FwUpdateABFlashPrivate::Locations locationsOf(const std::any& result)
{
    if (const auto* locations = std::any_cast<FwUpdateABFlashPrivate::Locations>(&result))
        return *locations;
    return {};
}

} // namespace fwupdate_ab_detail

// ---------------------------------------------------------------------------
// Decisions

std::expected<quint32, std::string> FwUpdateABFlashPrivate::updateCounter(
    ReturnCode readCode, const std::optional<report::request::DataFields::Value>& value)
{
    if (readCode != ReturnCode::Ok)
        return std::unexpected("Failed to read update counter.");
    // A reader that does not list the field has never counted an update.
    if (!value)
        return 0u;
    if (const auto* counter = std::get_if<quint32>(&*value))
        return *counter;
    return std::unexpected("Failed to parse update counter.");
}

quint32 FwUpdateABFlashPrivate::nextUpdateCounter(quint32 counter)
{
    return counter + 1u;
}

std::optional<FwUpdateABFlashPrivate::Location> FwUpdateABFlashPrivate::activeImageLocation(
    const Locations& locations)
{
    std::optional<Location> active;
    for (const auto& location : locations) {
        if (fwupdate_ab_detail::isImageLocation(location) && location.needs_reboot_to_bootloader)
            active = location;
    }
    return active;
}

std::optional<FwUpdateABFlashPrivate::Location> FwUpdateABFlashPrivate::dormantLocation(
    const Locations& locations, const FwUpdateABFlash::ValidUpdates& updates)
{
    for (const auto& location : locations) {
        if (!fwupdate_ab_detail::isImageLocation(location) || location.needs_reboot_to_bootloader)
            continue;
        const bool chosen = location.type == FLASH_LOCATION_IMAGE_A ? updates.stmA.has_value()
                                                                     : updates.stmB.has_value();
        if (chosen)
            return location;
    }
    return std::nullopt;
}

// ---------------------------------------------------------------------------
// One run

FwUpdateABFlashPrivate::FwUpdateABFlashPrivate(FwUpdateABFlash* owner, FwUpdate::RequestReportHandler& reports)
    : q(owner)
    , reportHandler(reports)
{
}

void FwUpdateABFlashPrivate::finish(Error error, Completion&& completion)
{
    if (completion && *completion)
        (*completion)(error);
}

void FwUpdateABFlashPrivate::execute(FwUpdateABFlash::ValidUpdates updates, const std::string& packagePath,
                                     Completion completion)
{
    Q_UNUSED(packagePath);
    if (updates.esp) {
        report::detail::warning("ESP update in AB flash is not yet implemented.");
        finish(Error::EspUpdateNotSupported, std::move(completion));
        return;
    }
    if (!updates.stmA && !updates.stmB) {
        report::detail::info("No newer STM_A or STM_B update to flash.");
        finish(Error::NoError, std::move(completion));
        return;
    }
    setNewUpdateStepStatus(FwUpdate::UpdateStepType::FurtherPreparation, std::nullopt);
    readCounterAndLocations(std::move(updates), std::move(completion));
}

void FwUpdateABFlashPrivate::readCounterAndLocations(FwUpdateABFlash::ValidUpdates&& updates,
                                                     Completion&& completion)
{
    using report::request::DataFields;
    using report::request::FlashLocations;
    if (!reportHandler.reportAvailable<DataFields>() || !reportHandler.reportAvailable<FlashLocations>()) {
        report::detail::warning("Failed to read update counter.");
        finish(Error::DeviceRequestFailed, std::move(completion));
        return;
    }
    auto run = std::make_shared<std::pair<FwUpdateABFlash::ValidUpdates, Completion>>(std::move(updates),
                                                                                      std::move(completion));
    reportHandler.report<DataFields>().readDataFieldValue(
        UPDATE_COUNTER_FIELD, guarded([this, run](ReturnCode code, const std::any&, quint32) {
            std::optional<report::request::DataFields::Value> value;
            if (code == ReturnCode::Ok) {
                try {
                    auto& fields = reportHandler.report<report::request::DataFields>();
                    if (fields.has_field(UPDATE_COUNTER_FIELD))
                        value = fields.dataField(UPDATE_COUNTER_FIELD).value;
                } catch (const std::exception&) {
                    report::detail::warning("Failed to parse update counter.");
                    finish(Error::DeviceRequestFailed, std::move(run->second));
                    return;
                }
            }
            const auto counter = updateCounter(code, value);
            if (!counter) {
                report::detail::warning("{}", counter.error());
                finish(Error::DeviceRequestFailed, std::move(run->second));
                return;
            }
            reportHandler.report<FlashLocations>().request(
                guarded([this, run, counter = *counter](ReturnCode mapCode, const std::any& map, quint32) {
                    if (mapCode != ReturnCode::Ok) {
                        report::detail::warning("Failed to get flash locations.");
                        finish(Error::DeviceRequestFailed, std::move(run->second));
                        return;
                    }
                    chooseLocation(std::move(run->first), counter, map, std::move(run->second));
                }));
        }));
}

void FwUpdateABFlashPrivate::chooseLocation(FwUpdateABFlash::ValidUpdates&& updates, quint32 counter,
                                            const std::any& result, Completion&& completion)
{
    const Locations locations = fwupdate_ab_detail::locationsOf(result);
    const auto active = activeImageLocation(locations);
    if (!active) {
        report::detail::warning("No active STM partition found.");
        finish(Error::DeviceRequestFailed, std::move(completion));
        return;
    }
    const auto dormant = dormantLocation(locations, updates);
    if (!dormant) {
        report::detail::warning("No dormant partition or matching image for {}.",
                                active->type == FLASH_LOCATION_IMAGE_A ? "STM_B" : "STM_A");
        finish(Error::NoStmUpdateFound, std::move(completion));
        return;
    }
    auto& image = *fwupdate_ab_detail::imageFor(*dormant, updates);
    flashStmPartitionAndFinalize(*dormant, std::move(*image), counter, std::move(completion));
}

void FwUpdateABFlashPrivate::flashStmPartitionAndFinalize(const Location& location, FwUpdate::STMUpdate&& image,
                                                          quint32 updateCounter, Completion completion)
{
    using report::request::Flash;
    setNewUpdateStepStatus(FwUpdate::UpdateStepType::DataTransfer,
                           FwUpdate::Progress{0, static_cast<quint32>(image.content.size())});
    if (!reportHandler.reportAvailable<Flash>()) {
        report::detail::warning("STM partition flashing failed.");
        finish(Error::FlashFailed, std::move(completion));
        return;
    }
    Flash::FlashConfig config;
    config.slot_index = location.slot_index;
    config.totalSize = location.size_in_bytes;
    config.offset = 0;
    config.is_dangerous_to_flash = location.is_dangerous_to_flash;
    config.erase_first = true;
    std::vector<char> bytes(image.content.begin(), image.content.end());
    image.content.clear();
    auto holder = std::make_shared<Completion>(std::move(completion));
    const quint8 slot = location.slot_index;
    reportHandler.report<Flash>().flash(
        std::move(bytes), config,
        guarded([this, holder, slot, updateCounter](ReturnCode code, const std::any&, quint32) {
            if (code != ReturnCode::Ok) {
                report::detail::warning("STM partition flashing failed.");
                finish(Error::FlashFailed, std::move(*holder));
                return;
            }
            setNewUpdateStepStatus(FwUpdate::UpdateStepType::InitDevice, std::nullopt);
            switchPartitionAndReboot(slot, nextUpdateCounter(updateCounter), std::move(*holder));
        }));
}

void FwUpdateABFlashPrivate::switchPartitionAndReboot(quint8 slotIndex, quint32 updateCounter,
                                                      Completion&& completion)
{
    using report::request::BootloaderReboot;
    using report::request::FlashPreparePartitionForReboot;
    if (!reportHandler.reportAvailable<FlashPreparePartitionForReboot>()) {
        report::detail::warning("Prepare partition for reboot failed.");
        finish(Error::DeviceRequestFailed, std::move(completion));
        return;
    }
    auto holder = std::make_shared<Completion>(std::move(completion));
    reportHandler.report<FlashPreparePartitionForReboot>().preparePartitionForReboot(
        FLASH_TARGET_STM, updateCounter, guarded([this, holder, slotIndex](ReturnCode code, const std::any&, quint32) {
            if (code != ReturnCode::Ok || !reportHandler.reportAvailable<BootloaderReboot>()) {
                report::detail::warning("Prepare partition for reboot failed.");
                finish(Error::DeviceRequestFailed, std::move(*holder));
                return;
            }
            reportHandler.report<BootloaderReboot>().reboot(
                guarded([this, holder, slotIndex](ReturnCode rebootCode, const std::any& rebootResult, quint32) {
                    if (rebootCode == ReturnCode::Ok) {
                        verifyPartitionActiveAfterReboot(slotIndex, std::move(*holder));
                        return;
                    }
                    const auto* reconnect = std::any_cast<BootloaderReboot::ReconnectResult>(&rebootResult);
                    const bool ambiguous = reconnect && *reconnect == BootloaderReboot::AmbiguousDevice;
                    finish(ambiguous ? Error::TooManyDevices : Error::ReconnectFailed, std::move(*holder));
                }));
        }));
}

void FwUpdateABFlashPrivate::verifyPartitionActiveAfterReboot(quint8 slotIndex, Completion completion)
{
    using report::request::FlashLocations;
    if (!reportHandler.reportAvailable<FlashLocations>()) {
        report::detail::warning("Failed to verify partition after reboot.");
        finish(Error::DeviceRequestFailed, std::move(completion));
        return;
    }
    auto holder = std::make_shared<Completion>(std::move(completion));
    reportHandler.report<FlashLocations>().request(
        guarded([holder, slotIndex](ReturnCode code, const std::any& result, quint32) {
            if (code != ReturnCode::Ok) {
                report::detail::warning("Failed to verify partition after reboot.");
                finish(Error::DeviceRequestFailed, std::move(*holder));
                return;
            }
            const Locations locations = fwupdate_ab_detail::locationsOf(result);
            const auto flashed = std::find_if(locations.cbegin(), locations.cend(),
                                              [slotIndex](const Location& l) { return l.slot_index == slotIndex; });
            if (flashed == locations.cend()) {
                report::detail::warning("Flashed partition not found after reboot.");
                finish(Error::FlashFailed, std::move(*holder));
                return;
            }
            if (!flashed->needs_reboot_to_bootloader) {
                report::detail::warning("Flashed partition is not active after reboot (slot {}).", slotIndex);
                finish(Error::FlashFailed, std::move(*holder));
                return;
            }
            finish(Error::NoError, std::move(*holder));
        }));
}

// ---------------------------------------------------------------------------
// Steps and progress

void FwUpdateABFlashPrivate::setNewUpdateStepStatus(FwUpdate::UpdateStepType type,
                                                    std::optional<FwUpdate::Progress> progress)
{
    stepStatus = FwUpdate::UpdateStepStatus{type, progress};
    informAboutStepStatus();
}

void FwUpdateABFlashPrivate::setUpdateStepProgress(quint32 current, quint32 total)
{
    if (!stepStatus)
        return;
    stepStatus->progress = FwUpdate::Progress{current, total};
    informAboutStepStatus();
}

void FwUpdateABFlashPrivate::informAboutStepStatus()
{
    if (!stepStatus)
        return;
    const FwUpdate::UpdateStepStatus status = *stepStatus;
    // Indexed: a listener may add another one.
    for (std::size_t i = 0; i < stepStatusCallbacks.size(); ++i) {
        const auto listener = stepStatusCallbacks[i];
        listener(status);
    }
}

// ---------------------------------------------------------------------------
// FwUpdateABFlash

FwUpdateABFlash::FwUpdateABFlash(FwUpdate::RequestReportHandler& reports)
    : d(std::make_unique<FwUpdateABFlashPrivate>(this, reports))
{
    using report::request::Flash;
    reports.callWhenAvailable<Flash>(d->guarded([this](Flash& flash) {
        flash.addFlashProgressChangedCallback(d->guarded([this](int current, int total) {
            d->setUpdateStepProgress(static_cast<quint32>(current), static_cast<quint32>(total));
            const FwUpdate::Progress progress{static_cast<quint32>(current), static_cast<quint32>(total)};
            for (std::size_t i = 0; i < d->progressCallbacks.size(); ++i) {
                const auto listener = d->progressCallbacks[i];
                listener(progress);
            }
        }));
    }));
}

FwUpdateABFlash::~FwUpdateABFlash() = default;

void FwUpdateABFlash::execute(ValidUpdates updates, const std::string& packagePath, Completion completion)
{
    d->execute(std::move(updates), packagePath, std::move(completion));
}

void FwUpdateABFlash::addFlashProgressChangedCallback(std::function<void(const FwUpdate::Progress&)>&& callback)
{
    d->progressCallbacks.push_back(std::move(callback));
}

void FwUpdateABFlash::addFlashStepStatusChangedCallback(
    std::function<void(const FwUpdate::UpdateStepStatus&)>&& callback)
{
    d->stepStatusCallbacks.push_back(std::move(callback));
}

} // namespace orv::devices::orvane::hid::feature
