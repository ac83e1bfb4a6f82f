#pragma once

#include "tools/readersim/datafield.h"
#include "tools/readersim/readerinfo.h"
#include "tools/readersim/readersimulator.h"
#include "tools/readersim/wire.h"

#include <QByteArray>
#include <QHash>
#include <QList>

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace orv::tools::readersim {

// The reader's side of a firmware update: which program runs, what its
// bootloader received and installed, and the network module's flash.
struct FirmwareState
{
    ReaderMode mode = ReaderMode::Firmware;
    int boots = 0;
    // The protocol's own reports (no heartbeat: the host reads a data field
    // instead), the data-field reports, reboot and the image transfer.
    QList<std::uint16_t> bootloaderReports{
        wire::SupportedReports, wire::Ack,        wire::ExtendTimeout,   wire::BulkData,
        wire::ApiVersion,       wire::AbortReport, wire::DataRead,       wire::DataWrite,
        wire::DataFields,       wire::DataNotification, wire::Reboot,    wire::BootloaderStart,
        wire::BootloaderChecksum, wire::BootloaderLock};
    DataField bootloaderVersion = DataField::text("Bootloader/Version", "Bootloader v1.2.0");

    // The firmware's reports and fields, kept while the bootloader runs.
    QList<std::uint16_t> firmwareReports;
    std::map<std::uint16_t, DataField> firmwareFields;

    QByteArray blob;            // placed by the running transfer's blocks
    QByteArray installed;       // the blob of the last confirmed transfer
    int confirmedTransfers = 0;
    bool installPending = false; // confirmed, and no firmware boot since
    bool installedOnce = false;
    bool revisionChanged = false;
    RevisionChange revisionChange = RevisionChange::Kept;

    // Unset: the status values decide; empty inside: never done.
    std::optional<std::optional<int>> bootDoneFromReply;
    int statusRepliesSinceBoot = 0;

    QByteArray espFlash;                       // from address 0; 0xFF beyond
    std::vector<EspRegion> espAnnouncements;
    // The region of the last announcement, until its last block arrived.
    // The host may give the blocks of one write other request-info ids as
    // other requests come and go, so they are known by their total instead.
    std::optional<EspRegion> espWrite;

    // A/B partitions: none for a reader without them.
    std::vector<FlashLocation> flashLocations;
    // The location a 0x90 write goes to, and its start offset.
    std::optional<std::uint8_t> flashWriteSlot;
    std::uint32_t flashWriteOffset = 0;
    std::optional<std::uint8_t> lastWrittenImageSlot;
    std::optional<PartitionSwitch> partitionSwitch;
    PartitionFault partitionFault = PartitionFault::None;
};

} // namespace orv::tools::readersim
