#pragma once

#include <cstdint>

// The report ids, acknowledgement codes and request-info bits as the reader
// firmware uses them. Kept apart from the driver's own definitions on purpose.
namespace orv::tools::readersim::wire {

inline constexpr std::uint16_t SupportedReports = 0x0010;
inline constexpr std::uint16_t Ack = 0x0020;
inline constexpr std::uint16_t ExtendTimeout = 0x0021;
inline constexpr std::uint16_t BulkData = 0x0030;
inline constexpr std::uint16_t Heartbeat = 0x0040;
inline constexpr std::uint16_t ApiVersion = 0x0050;
inline constexpr std::uint16_t AbortReport = 0x0060;
inline constexpr std::uint16_t DiagnosticData = 0x0070;
inline constexpr std::uint16_t DataRead = 0x0200;
inline constexpr std::uint16_t DataWrite = 0x0210;
inline constexpr std::uint16_t DataFields = 0x0220;
inline constexpr std::uint16_t DataNotification = 0x0222;
inline constexpr std::uint16_t Status = 0x0300;
// Reader information: versions, environment, progress, self-analysis, network
// module, RPC endpoints, files and file notifications.
inline constexpr std::uint16_t Versions = 0x0080;
inline constexpr std::uint16_t FileRead = 0x0240;
inline constexpr std::uint16_t FileWrite = 0x0250;
inline constexpr std::uint16_t FileNames = 0x0260;
inline constexpr std::uint16_t FileNotification = 0x0270;
inline constexpr std::uint16_t FileNotificationReceipt = 0x0271;
inline constexpr std::uint16_t RpcEndpoints = 0x0280;
inline constexpr std::uint16_t RpcExecute = 0x0290;
inline constexpr std::uint16_t Environment = 0x0310;
inline constexpr std::uint16_t LedBarEffects = 0x0351;
inline constexpr std::uint16_t Progress = 0x0360;
inline constexpr std::uint16_t TriggerDiagnosticAnalysis = 0x0700;
inline constexpr std::uint16_t DiagnosticAnalysis = 0x0710;
inline constexpr std::uint16_t EspStatus = 0x1000;
inline constexpr std::uint16_t AbsTrigger = 0x0320;
inline constexpr std::uint16_t AbsWavelengths = 0x0330;
inline constexpr std::uint16_t LumTrigger = 0x0340;
inline constexpr std::uint16_t SvkTrigger = 0x0341;
inline constexpr std::uint16_t FluTrigger = 0x0342;
inline constexpr std::uint16_t PmrMeasurement = 0x0400;
inline constexpr std::uint16_t KvtMeasurement = 0x0500;
inline constexpr std::uint16_t BrnMeasurement = 0x0600;
inline constexpr std::uint16_t SvkMeasurement = 0x0610;
inline constexpr std::uint16_t FdxMeasurement = 0x0620;
// Firmware update: reboot, the bootloader's transfer of the main controller's
// image (start, checksum, lock) and the network module's flash announcement.
inline constexpr std::uint16_t Reboot = 0x0100;
inline constexpr std::uint16_t BootloaderStart = 0x0110;
inline constexpr std::uint16_t EspFlash = 0x0111;
inline constexpr std::uint16_t BootloaderChecksum = 0x0120;
inline constexpr std::uint16_t BootloaderLock = 0x0130;
// A/B partitions: writing a flash location, the flash map, the partition
// switch for the next reboot.
inline constexpr std::uint16_t FlashWrite = 0x0090;
inline constexpr std::uint16_t FlashLocationData = 0x0091;
inline constexpr std::uint16_t FlashPreparePartition = 0x0092;

// Measurement page flags: the last sequence of a measurement, its preview
// sequences, the bottom optics, and a calibration's answer (absorbance plates).
inline constexpr std::uint8_t PageFinal = 0x01;
inline constexpr std::uint8_t PagePreview = 0x02;
inline constexpr std::uint8_t PageBottomReadout = 0x08;
inline constexpr std::uint8_t KvtPageCalibrate = 0x10;
inline constexpr std::uint8_t PmrFinal = 0x01;

// Acknowledgement codes the reader sends.
inline constexpr std::uint16_t AckOk = 0;
inline constexpr std::uint16_t AckNotSupported = 1;
inline constexpr std::uint16_t AckAborted = 2;
inline constexpr std::uint16_t AckFailed = 3;
inline constexpr std::uint16_t AckNoData = 4;

// Request-info word: requester in bits 14-15, request-info id in 7-13,
// message id in 0-6.
inline constexpr std::uint16_t RequesterMask = 0xC000;
inline constexpr std::uint16_t RequestIdMask = 0x3F80;
inline constexpr std::uint16_t MessageIdMask = 0x007F;
inline constexpr std::uint16_t RequesterLegacy = 0x0000;
inline constexpr std::uint16_t RequesterHost = 0x4000;
inline constexpr std::uint16_t RequesterMain = 0x8000;
inline constexpr std::uint16_t RequesterNetwork = 0xC000;

// Reader API version from which replies echo the request's request-info word.
inline constexpr std::uint32_t EchoingApiVersion = 3;

// Data-field flags byte: access bits, the more-data bit, the type nibble.
inline constexpr std::uint8_t FieldReadable = 0x80;
inline constexpr std::uint8_t FieldWriteable = 0x40;
inline constexpr std::uint8_t FieldMoreData = 0x10;
inline constexpr std::uint8_t FieldTypeMask = 0x0F;
inline constexpr std::uint8_t FieldBytes = 0;
inline constexpr std::uint8_t FieldInteger = 1;
inline constexpr std::uint8_t FieldString = 2;
inline constexpr std::uint8_t FieldBoolean = 3;
inline constexpr std::uint8_t FieldFloat = 4;
inline constexpr std::uint16_t QueueDepthField = 0x0007;

// Payload capacities.
inline constexpr int SupportedIdsPerPage = 29;
inline constexpr int BulkChunkBytes = 52;
inline constexpr int FieldValueBytes = 52;
inline constexpr int LogChunkBytes = 50;
inline constexpr int AckTextBytes = 56;
inline constexpr int FieldNameBytes = 55;
// The bootloader takes the image in blocks of 48 bytes.
inline constexpr int BootloaderBlockBytes = 48;

// Data fields the firmware update reads: the running firmware's version text
// (in the bootloader: its own version), the reference number and revision.
inline constexpr std::uint16_t FirmwareVersionField = 0x0004;
inline constexpr std::uint16_t ReferenceNumberField = 0x0008;
inline constexpr std::uint16_t RevisionField = 0x000A;
// The update counter of a reader with A/B partitions.
inline constexpr std::uint16_t UpdateCounterField = 0x000D;
// Flash location types and the name field's size in a flash map page.
inline constexpr std::uint8_t LocationBootloader = 0;
inline constexpr std::uint8_t LocationImageA = 1;
inline constexpr std::uint8_t LocationImageB = 2;
inline constexpr std::uint8_t LocationMisc = 3;
inline constexpr int LocationNameBytes = 30;

} // namespace orv::tools::readersim::wire
