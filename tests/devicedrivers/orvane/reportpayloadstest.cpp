// Payload layouts and their texts, checked against frames written out by hand
// byte by byte: what the reader sends is decoded, what the driver sends is
// encoded and compared with the expected wire bytes.
#include "framebytes.h"

#include "devicedrivers/orvane/hid/payloads.h"
#include "devicedrivers/orvane/hid/reporttext.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using namespace orv::devices::orvane::hid;
using orv::test::frameFromHex;
using orv::test::hexOf;
using orv::test::repeatedByte;

// A received frame with the text it must print. The optional check covers what the text leaves out
// or could hide, such as raw values, the last byte of an array or bits behind a mask.
struct ReceivedCase
{
    std::string bytes;   // the frame as hex, request_info 0
    std::string idText;  // enumToString of the report id
    std::string details; // detail text; empty for ids without one
    // Left empty where the text already shows enough. The test asks before calling, since calling
    // an empty std::function throws.
    std::function<void(const hid_report_t&)> checkFields = {};
};

// One row per report id, in the order of the id table.
const ReceivedCase RECEIVED[] = {
    {"10 00 01 03 20 00 00 03 00 00 00 10", "REP_SUPPORTED_REPORTS_IN [0x0010]", "page=2/3",
     [](const hid_report_t& f) {
         // Pages count from 0 on the wire and from 1 in the text, so the bytes 01 03 print as 2/3.
         // The zero entry between two ids keeps its place: 0x1000 stays at index 3 and is not
         // moved up.
         const auto p = payloadOf<supported_reports_in_t>(f);
         EXPECT_EQ(p.report_ids[0], 0x0020);
         EXPECT_EQ(p.report_ids[1], 0x0300);
         EXPECT_EQ(p.report_ids[2], 0);
         EXPECT_EQ(p.report_ids[3], 0x1000);
     }},
    {"20 00 00 03 03 00 62 75 73 79", "REP_ACK_INOUT [0x0020]", "id=REP_STATUS_IN [0x0300]; code=0x3;  msg=busy",
     [](const hid_report_t& f) {
         // Code 3 is ACK_CODE_FAILED itself, the same result that codes above 4 are folded into.
         // The text keeps the raw code, so an unknown one can still be told apart in a log.
         const auto p = payloadOf<ack_inout_t>(f);
         EXPECT_EQ(p.id, REP_STATUS_IN);
         EXPECT_EQ(ackReturnCode(p.code), ACK_CODE_FAILED);
     }},
    {"21 00 20 03 81 40 1E 00 00 00", "REP_EXTEND_TIMEOUT_IN [0x0021]",
     "id=REP_ABS_TRIGGER_MEASUREMENT_OUT [0x0320]; request_info=16513; timeout_s=30"},
    {"30 00 34 00 00 00 69 00 00 00 AA @61 BB", "REP_BULK_DATA_INOUT [0x0030]", "offset=52; length=105",
     [](const hid_report_t& f) {
         // Offset and length take bytes 2 to 9, which leaves 52 data bytes from 10 to 61. Index 51
         // is the last of them and touches request_info. The length of 105 is more than one frame
         // can carry, so it must not be used as the size of this chunk.
         const auto p = payloadOf<bulk_data_inout_t>(f);
         EXPECT_EQ(p.data[0], 0xAA);
         EXPECT_EQ(p.data[51], 0xBB);
     }},
    {"40 00 01", "REP_HEARTBEAT_IN [0x0040]", "enabled=yes"},
    {"50 00 03 00 00 00", "REP_API_VERSION_IN [0x0050]", "version=3"},
    {"60 00 20 03", "REP_ABORT_REPORT_OUT [0x0060]", "id=REP_ABS_TRIGGER_MEASUREMENT_OUT [0x0320]"},
    {"70 00 04 64 00 00 00 23 01 00 00 6F 6B", "REP_DIAGNOSTIC_DATA_IN [0x0070]",
     "level=DIAGNOSTIC_LEVEL_WARNING [0x0004]; offset=100; length=291",
     [](const hid_report_t& f) { EXPECT_EQ(bytes_to_string(payloadOf<diagnostic_data_in_t>(f).data), "ok"); }},
    {"80 00 01 00 00 00 04 03 02 00 00 00 00 00 05 00 00 00 06 00 00 00 00 00 00 01", "REP_VERSIONS_IN [0x0080]",
     "sys=1; stm=131844; stmDev=0; esp=5; espDev=6; stmBoot=16777216"},
    {"90 00 02 4D 3C 2B 1A 05 01", "REP_FLASH_OUT [0x0090]",
     "slot_index=2; offset=1A2B3C4D; is_dangerous_to_flash=1; erase_first=1"},
    {"91 00 00 02 01 49 4D 41 47 45 5F 41 @35 00 00 02 08 00 00 06 00 00 01 00 EF BE AD DE 01",
     "REP_FLASH_LOCATION_DATA_IN [0x0091]",
     "seq=0; seq_len=2; slot_index=1; location_name=IMAGE_A; flash_address=8020000; size_in_bytes=60000; "
     "is_dangerous_to_flash=0; needs_reboot_to_bootloader=1; is_empty=0; crc32=DEADBEEF; "
     "type= FLASH_LOCATION_IMAGE_A [0x0001]"},
    {"92 00 01 07 00 00 00", "REP_FLASH_PREPARE_PARTITION_FOR_REBOOT_OUT [0x0092]",
     "target=FLASH_TARGET_ESP [0x0001]; update_counter=7"},
    {"93 00 09 00 00 00 02", "REP_FLASH_DEV_SET_PARTITION_STATE_OUT [0x0093]",
     "update_counter=9; partition_state=FLASH_PARTITION_STATE_VALID [0x0002]"},
    {"00 01", "REP_BOOTLOADER_REBOOT_OUT [0x0100]", ""},
    {"10 01", "REP_BOOTLOADER_FIRMWARE_FLASH_OUT [0x0110]", ""},
    {"11 01 00 00 01 00 00 00 20 00", "REP_BOOTLOADER_FIRMWARE_ESP_FLASH_OUT [0x0111]", ""},
    {"20 01 78 56 34 12", "REP_BOOTLOADER_FIRMWARE_CHECKSUM_IN [0x0120]", "checksum=305419896"},
    {"30 01", "REP_BOOTLOADER_FIRMWARE_LOCK_OUT [0x0130]", ""},
    {"00 02 07 00 81 04 00 00 00 @56 EE", "REP_DEVICE_DATA_READ_IN [0x0200]", "index=DD_QUEUE_DEPTH [0x0007]; flags=0x81",
     [](const hid_report_t& f) {
         // The flags byte carries more than the data type, for instance
         // FLAG_DEVICE_DATA_FIELD_HAS_MORE_DATA, so the type has to be masked out before it is
         // compared. The value starts at byte 5 and its 52nd byte is byte 56.
         const auto p = payloadOf<device_data_read_in_t>(f);
         EXPECT_EQ(p.flags & FLAG_DEVICE_DATA_FIELD_DATA_TYPE_MASK, FLAG_DEVICE_DATA_FIELD_DATA_TYPE_INTEGER);
         EXPECT_EQ(p.value[0], 4);
         EXPECT_EQ(p.value[51], 0xEE);
     }},
    {"10 02 01 10 10 41 42", "REP_DEVICE_DATA_WRITE_OUT [0x0210]", "index=0x1001; flags=0x10"},
    {"20 02 03 00 0F 00 73 65 72 69 61 6C 5F 6E 6F @61 C2", "REP_DEVICE_DATA_FIELDS_IN [0x0220]",
     "index=DD_SERIAL_NO [0x0003]; count=15; flags=0xC2; name=serial_no;"},
    {"22 02 07 00 03 00 00 00 FF FF 09 00 00 00 02 10 01 00 00 00 FF FF 00 00 00 00 FF FF 00 00 00 00 "
     "FF FF 00 00 00 00 FF FF 00 00 00 00 FF FF 00 00 00 00 FF FF 00 00 00 00 00 00 05 00 00 00",
     "REP_DEVICE_DATA_MULTI_FIELD_NOTIFICATION_IN [0x0222]",
     "fields=[DD_QUEUE_DEPTH [0x0007]=3; 0x1002=1; DD_DEVICE_ID [0x0000]=5]"},
    {"40 02 01 00 80 E8 03 00 00", "REP_DEVICE_FILE_READ_IN [0x0240]",
     "index=DF_DIAGNOSTIC_FILE [0x0001]; size=1000; flags=0x80"},
    {"50 02 00 80 02 70 11 01 00", "REP_DEVICE_FILE_WRITE_OUT [0x0250]", "index=DF_CUSTOM [0x8000]; size=70000; flags=0x2"},
    {"60 02 01 00 02 00 64 69 61 67 2E 74 78 74 @57 00 10 00 00 C0", "REP_DEVICE_FILE_NAMES_IN [0x0260]",
     "index=1; count=2; size=4096; flags=0xC0; name=diag.txt;"},
    {"70 02 03 00 08 00 00 00 00 04 00 00 01", "REP_FILE_NOTIFICATION_IN [0x0270]",
     "file_channel=3; name_size=8; file_size=1024, receipt_required = yes"},
    {"71 02 03 00 00", "REP_FILE_NOTIFICATION_RECEIPT_OUT [0x0271]", "file_channel=3; success=no; "},
    {"80 02 02 00 04 00 72 65 62 6F 6F 74 @61 01", "REP_RPC_ENDPOINTS_IN [0x0280]",
     "index=2; count=4; name=reboot; flags=0x1"},
    {"90 02 02 00", "REP_RPC_EXECUTE_OUT [0x0290]", "index=2"},
    {"00 03 01 01 12 03 02 01 00 00 01", "REP_STATUS_IN [0x0300]",
     "initialized=yes; occupied=yes; measuring=no; error=0x12; uptime=66051; boot_completed=yes"},
    {"10 03 29 09 9C FF 01 00 FF FF E8 03", "REP_ENVIRONMENT_IN [0x0310]",
     "temperature=2345; humidity=-100; acceleration_xyz=1 -1 1000"},
    {"20 03 95 01 6C 02 01 09", "REP_ABS_TRIGGER_MEASUREMENT_OUT [0x0320]", "sig=405nm; ref=620nm; is_ref=yes; flags=0x9"},
    {"30 03 95 01 C2 01 6C 02", "REP_ABS_WAVELENGTHS_IN [0x0330]", "",
     [](const hid_report_t& f) {
         // This id has no detail text, so only these checks look at the decoded list. 95 01 is
         // 0x0195 = 405; positions the reader did not fill read as 0.
         const auto p = payloadOf<abs_wavelengths_in_t>(f);
         EXPECT_EQ(p.wavelengths[0], 405);
         EXPECT_EQ(p.wavelengths[1], 450);
         EXPECT_EQ(p.wavelengths[2], 620);
         EXPECT_EQ(p.wavelengths[3], 0);
     }},
    {"40 03 A0 86 01 00 81 01 00 00 00 00 00 00 00 00 00 80 00 01", "REP_LUM_TRIGGER_MEASUREMENT_OUT [0x0340]",
     "integration=100000us; is_ref=no; flags=0x1; channels_selected: 81 1 0 0 0 0 0 0 0 0 0 80",
     [](const hid_report_t& f) {
         // Well n is bit n % 8 of byte n / 8, lowest bit first. Wells 0 and 7 make up the first
         // 0x81, well 8 is the 0x01 after it, and well 95 is the top bit of the twelfth byte,
         // 0x80.
         const auto p = payloadOf<lum_trigger_measurement_out_t>(f);
         for (const std::size_t well : {0u, 7u, 8u, 95u})
             EXPECT_TRUE(isChannelSelected(p.channels_selected, well)) << well;
         EXPECT_FALSE(isChannelSelected(p.channels_selected, 1));
         // Well 96 would fall into a thirteenth byte, which is already is_ref. Asking for it must
         // answer false and not read beyond the mask.
         EXPECT_FALSE(isChannelSelected(p.channels_selected, 96));
     }},
    {"41 03 F4 01 00 00 01 @53 80 01 01", "REP_SVK_TRIGGER_MEASUREMENT_OUT [0x0341]",
     "integration=500us; is_ref=yes; flags=0x1; channels_selected:  1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 "
     "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 10000000"},
    {"42 03 00 02 01 28 00 FF @19 00 01", "REP_FLU_TRIGGER_MEASUREMENT_OUT [0x0342]",
     "page=1/2; filter_set=1; integration=40ms; is_ref=no; flags=0x1; channels_selected: FF 0 0 0 0 0 0 0 0 0 0 0"},
    {"50 03 01 02 03", "REP_LED_BAR_COLOURS_OUT [0x0350]", ""},
    {"51 03 02 FF 80 00 05 11 DC 05 00 00", "REP_LED_BAR_EFFECTS_OUT [0x0351]",
     "effect=LED_EFFECT_CYLON [0x0002]; color=r255 g128 b0; effect_state=5; flags=0x11; minimum duration=1500ms"},
    {"60 03 E0 2E 00 00 28", "REP_PROGRESS_IN [0x0360]",
     "measurement_time_remaining_ms =12000; measurement_progress_percent=40"},
    {"70 03 03", "REP_ABS_TRIGGER_MODULE_SETUP_OUT [0x0370]", "flags=0x3"},
    {"71 03 00 01 02 58 52 20 4B 54 56 20 34 31 36 @16 53 4E 31 32 33 34 @28 32 30 32 34 2D 30 31 2D 33 31 "
     "@39 0F 95 01 7B 00 23 02 00 00 00 01 01",
     "REP_ABS_MODULE_DATA_IN [0x0371]",
     "seq=0; seq_len=1; slot_index=2; ref_number=XR KTV 416; serial_number=SN1234; production_date=2024-01-31; "
     "mask_supported_positions=0xF; wavelength=405 nm; FWHM=12.30 nm; ampacity=350 mA; num_setup_attempts=2; "
     "calibrated_slot_index=1; module_state=1"},
    {"72 03 01 03 04 E5 01 EF 01 08 02 1C 02", "REP_FLU_FILTER_SET_IN [0x0372]",
     "page=2/3; index=4; exc=[495, 485]nm; meas=[540, 520]nm"},
    {"00 04 A0 86 01 00 FB FF FF FF 70 11 01 00 00 00 00 00 FA 00 00 00 95 01 09 00 "
     "01 00 00 00 02 00 00 00 03 00 00 00 04 00 00 80",
     "REP_PMR_MEASUREMENT_IN [0x0400]", "sig=100000; ref=-5; sig0=70000; ref0=0; duration=250; nm=405; flags=0x9",
     [](const hid_report_t& f) {
         // The raw values appear nowhere in the text. The last one has its top bit set to make
         // sure that it is read as unsigned, while the signal fields before it are signed: FB FF
         // FF FF is -5.
         const auto p = payloadOf<pmr_measurement_in_t>(f);
         EXPECT_TRUE(p.flags & FLAG_PMR_MEASUREMENT_IN_FINAL);
         EXPECT_EQ(p.raw_data[0], 1u);
         EXPECT_EQ(p.raw_data[3], 0x80000004u);
     }},
    {"00 05 0B 10 95 01 6C 02 B8 0B 00 00 00 00 80 3F 00 00 00 3F @56 00 00 00 C0 01 32",
     "REP_KVT_MEASUREMENT_IN [0x0500]", "page=12/16; sig=405nm; ref=620nm; duration=3000ms; flags=0x1; progress=50%",
     [](const hid_report_t& f) {
         const auto p = payloadOf<kvt_measurement_in_t>(f);
         // The values start at byte 12, after page, wavelengths and duration, and twelve floats of
         // 4 bytes reach up to byte 59. The last one is checked as well, because flags and
         // progress follow directly in bytes 60 and 61.
         EXPECT_FLOAT_EQ(p.values[0], 1.0f);
         EXPECT_FLOAT_EQ(p.values[1], 0.5f);
         EXPECT_FLOAT_EQ(p.values[11], -2.0f);
         // Page 0x0B: second 96-value set, values 36..47.
         EXPECT_EQ(kvt_measurement_in_t::page_layout::setIndex(p.page), 1);
         EXPECT_EQ(kvt_measurement_in_t::page_layout::firstValueIndex(p.page), 36);
     }},
    {"00 06 03 08 E8 03 00 00 D0 07 00 00 00 00 20 40 @60 09 64", "REP_BRN_MEASUREMENT_IN [0x0600]",
     "page=4/8; integration:1000us; duration=2000ms; flags=0x9; progress=100%",
     [](const hid_report_t& f) {
         const auto p = payloadOf<brn_measurement_in_t>(f);
         EXPECT_FLOAT_EQ(p.values[0], 2.5f);
         // Page 3 starts at 3 * 12 = 36, the same index as page 11 of the KVT example, because
         // both results use sets of 96 values.
         EXPECT_EQ(brn_measurement_in_t::page_layout::firstValueIndex(p.page), 36);
     }},
    {"10 06 21 40 0A 00 00 00 14 00 00 00 @60 02 01", "REP_SVK_MEASUREMENT_IN [0x0610]",
     "page=34/64; integration:10us; duration=20ms; flags=0x2; progress=1%",
     [](const hid_report_t& f) {
         // Page 0x21: second 384-value set, values 12..23.
         const auto p = payloadOf<svk_measurement_in_t>(f);
         // With 384 values a set takes 32 pages, so page 33 is the second page of set 1 and starts
         // at 1 * 12 = 12. Dividing by the eight pages of a 96-value set would give set 4 instead.
         EXPECT_EQ(svk_measurement_in_t::page_layout::setIndex(p.page), 1);
         EXPECT_EQ(svk_measurement_in_t::page_layout::firstValueIndex(p.page), 12);
     }},
    {"20 06 05 10 02 28 00 84 03 00 00 00 00 40 40 @59 01 1E", "REP_FDX_MEASUREMENT_IN [0x0620]",
     "page=6/16; filter_set=2; integration:40ms; flags=0x1; progress=30%",
     [](const hid_report_t& f) { EXPECT_FLOAT_EQ(payloadOf<fdx_measurement_in_t>(f).values[0], 3.0f); }},
    {"00 07 00", "REP_TRIGGER_DIAGNOSTIC_ANALYSIS_OUT [0x0700]", "mode=DIAGNOSTIC_ANALYSIS_MODE_DEFAULT [0x0000]"},
    {"10 07 1F 01", "REP_DIAGNOSTIC_ANALYSIS_IN [0x0710]", "error_code=0x1F; file_created=yes"},
    {"00 10 03 02 01 00 01 00 00 02 05 00 00 00 04 BD FF", "REP_ESP_STATUS_IN [0x1000]",
     "connection_state=ESP_CONNECTION_STATE_INTERNET_CONNECTED [0x0003]; "
     "last_connection_error=ESP_CONNECTION_ERROR_WIFI_AUTH_ERROR [0x0002]; is_connected_to_cloud=1; "
     "last_cloud_connection_error=256; self_test_status=ESP_SELF_TEST_STATE_FAILED [0x0002]; self_test_errors=0x5; "
     "wifi_mode=FLAG_ESP_WIFI_PHY_MODE_HT20 [0x0004]; wifi_rssi=-67dBm"},
};

TEST(ReceivedFrame, everyReportIdDecodesAndPrintsAsWritten)
{
    // The rows leave bytes 62 and 63 at zero, and a requester of zero prints as the legacy one.
    // The ending is thus the same for each row and is kept out of the table.
    const std::string legacy = "[requester=FLAG_REQUEST_DEVICE_LEGACY [0x0000], requestNo=0, messageNo=0, rq=0]";
    for (const ReceivedCase& c : RECEIVED) {
        SCOPED_TRACE(c.idText);
        const hid_report_t frame = frameFromHex(c.bytes);
        const std::string expected =
            c.details.empty() ? c.idText + " " + legacy : c.idText + " (" + c.details + ") " + legacy;
        // The texts are compared to the last character, so the double space before msg, the
        // closing semicolon after a name and the number base are all fixed here. The well masks
        // differ in base: 0x80 prints as 80 for the LUM trigger but as 10000000 for the SVK
        // trigger.
        EXPECT_EQ(reportToString(frame), expected);
        if (c.checkFields)
            c.checkFields(frame);
    }
}

TEST(ReportIdTable, everyIdOfTheTableHasARow)
{
    const QMetaEnum meta = QMetaEnum::fromType<report_id>();
    // This must stop the test on failure: the loop below uses the key's index for RECEIVED as
    // well, and with more keys than rows it would read past the table.
    ASSERT_EQ(meta.keyCount(), int(std::size(RECEIVED)));
    // Row and key are matched by position alone, so a row for a new id belongs where the id stands
    // in the enumeration; appended at the end it would shift against the keys.
    for (int i = 0; i < meta.keyCount(); ++i)
        EXPECT_EQ(frameFromHex(RECEIVED[i].bytes).report_id, quint16(meta.value(i))) << meta.key(i);
}

// Only the detail text is given here, without id and request_info, because these rows are about
// single fields at their limits.
struct TextCase
{
    const char* name;
    std::string bytes;
    std::string details;
};

// Empty entries are marked by the index 0xFFFF and not by zero, since index 0 is the real field
// DD_DEVICE_ID. For the slot, 0 is no, 1 yes and 2 unknown, and an undefined 7 falls back to no,
// whereas the plain yes/no bytes take anything but zero as yes. The filter width is sent in tenths
// of a nanometre: 7B 00 is 123, printed as 12.30.
const TextCase TEXT_EDGES[] = {
    // An acknowledgement's message only counts for a failure.
    {"AckOkHidesMessage", "20 00 00 03 00 00 62 75 73 79", "id=REP_STATUS_IN [0x0300]; code=0x0;  msg="},
    // A message filling all 56 bytes has no terminator.
    {"AckMessageWithoutTerminator",
     "20 00 10 00 09 00 " + repeatedByte("4D", 56),
     "id=REP_SUPPORTED_REPORTS_IN [0x0010]; code=0x9;  msg=" + std::string(56, 'M')},
    {"AllEntriesEmpty",
     "22 02 FF FF 00 00 00 00 FF FF 00 00 00 00 FF FF 00 00 00 00 FF FF 00 00 00 00 FF FF 00 00 00 00 "
     "FF FF 00 00 00 00 FF FF 00 00 00 00 FF FF 00 00 00 00 FF FF 00 00 00 00 FF FF 00 00 00 00",
     "fields=[]"},
    // The name takes all 55 bytes; the flags byte after it is not part of it.
    {"FieldNameWithoutTerminator",
     "20 02 01 00 01 00 " + repeatedByte("6E", 55) + "@61 80",
     "index=DD_DEVICE_NAME [0x0001]; count=1; flags=0x80; name=" + std::string(55, 'n') + ";"},
    {"FileNameWithoutTerminator",
     "60 02 01 00 01 00 " + repeatedByte("66", 51) + "@57 01 00 00 00 80",
     "index=1; count=1; size=1; flags=0x80; name=" + std::string(51, 'f') + ";"},
    {"SlotStatusUnknown", "00 03 00 02", "initialized=no; occupied=unknown; measuring=no; error=0x0; uptime=0; boot_completed=no"},
    {"SlotStatusOutOfRange", "00 03 01 07 00 00 00 00 00 05 09",
     "initialized=yes; occupied=no; measuring=yes; error=0x0; uptime=0; boot_completed=yes"},
    {"ModuleFwhmTenths", "71 03 @42 7B 00", "seq=0; seq_len=0; slot_index=0; ref_number=; serial_number=; "
     "production_date=; mask_supported_positions=0x0; wavelength=0 nm; FWHM=12.30 nm; ampacity=0 mA; "
     "num_setup_attempts=0; calibrated_slot_index=0; module_state=0"},
};

TEST(ReceivedFrame, detailTextEdgeCases)
{
    for (const TextCase& c : TEXT_EDGES) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(payloadDetails(frameFromHex(c.bytes)), c.details);
    }
}

// ---- What the driver sends ---------------------------------------------

struct SentCase
{
    const char* name;
    // The frame is built only when the test runs the row, inside the trace that names it.
    std::function<hid_report_t()> build;
    // Bytes not listed must be zero, so a row also fails when a frame carries something in a field
    // that nobody set.
    std::string expectedBytes;
};

// The frame is taken by value, so stamping changes a copy and can wrap a freshly made report in a
// single expression.
hid_report_t stamped(hid_report_t frame, quint16 requestInfo)
{
    frame.request_info = requestInfo;
    return frame;
}

// Data is requested by sending the id of the answer itself, with an empty payload or just an
// index. The stamped status request carries 0x4000 | 3 << 7 | 5 = 0x4185, which goes out as 85 41.
const SentCase SENT[] = {
    {"SupportedReportsRequest", [] { return makeReport(REP_SUPPORTED_REPORTS_IN); }, "10 00"},
    {"StatusRequestStamped",
     [] { return stamped(makeReport(REP_STATUS_IN), makeRequestInfo(FLAG_REQUEST_DEVICE_PC, 3, 5)); },
     "00 03 @62 85 41"},
    {"AcknowledgementWithCutMessage",
     [] {
         // The braces set each field to zero first. Without them the members left out below would
         // hold undefined values and go out on the wire with the rest.
         ack_inout_t p{};
         p.id = REP_DEVICE_DATA_MULTI_FIELD_NOTIFICATION_IN;
         p.code = ACK_CODE_NOT_SUPPORTED;
         // The field has 56 bytes but only 55 are filled when sending, so byte 61 stays zero and
         // ends the text. Received messages may use all 56, which is why the decoder does not rely
         // on that zero.
         setText(p.msg, std::string(60, 'x'), ack_inout_t::MAX_SENT_MESSAGE_LENGTH);
         return stamped(makeReport(REP_ACK_INOUT, p), 0x8005);
     },
     "20 00 22 02 01 00 " + repeatedByte("78", 55) + "00 05 80"},
    {"BulkChunk",
     [] {
         bulk_data_inout_t p{};
         p.offset = 52;
         // Byte 2 gets the offset 52 = 0x34 and byte 6 the length 105 = 0x69, both as 32-bit
         // numbers. An offset of 52 is exactly one full chunk.
         p.length = 105;
         p.data[0] = 0x41;
         return makeReport(REP_BULK_DATA_INOUT, p);
     },
     "30 00 34 00 00 00 69 00 00 00 41"},
    {"HeartbeatOn",
     [] {
         heartbeat_in_t p{};
         p.enabled = 1;
         return makeReport(REP_HEARTBEAT_IN, p);
     },
     "40 00 01"},
    {"AbortReport",
     [] {
         abort_report_out_t p{};
         p.id = REP_ABS_TRIGGER_MEASUREMENT_OUT;
         return makeReport(REP_ABORT_REPORT_OUT, p);
     },
     "60 00 20 03"},
    {"Flash",
     [] {
         flash_out_t p{};
         p.slot_index = 2;
         // The lowest byte goes first, so 0x1A2B3C4D is sent as 4D 3C 2B 1A. The danger mark
         // behind it is not set here and must appear as the 00 before erase_first.
         p.offset = 0x1A2B3C4D;
         p.erase_first = 1;
         return makeReport(REP_FLASH_OUT, p);
     },
     "90 00 02 4D 3C 2B 1A 00 01"},
    {"FlashPreparePartition",
     [] {
         flash_prepare_partition_for_reboot_out_t p{};
         p.target = FLASH_TARGET_ESP;
         // The counter is 32 bits wide and follows the one-byte target at once, in bytes 3 to 6.
         // Padding added for alignment would move it to byte 6 of the frame.
         p.update_counter = 7;
         return makeReport(REP_FLASH_PREPARE_PARTITION_FOR_REBOOT_OUT, p);
     },
     "92 00 01 07 00 00 00"},
    {"BootloaderReboot", [] { return makeReport(REP_BOOTLOADER_REBOOT_OUT); }, "00 01"},
    {"BootloaderFlash", [] { return makeReport(REP_BOOTLOADER_FIRMWARE_FLASH_OUT); }, "10 01"},
    {"BootloaderEspFlash",
     [] {
         bootloader_firmware_esp_flash_out_t p{};
         // Address and size are easy to swap, as both are plain 32-bit numbers; their different
         // values, 00 00 01 00 and 00 00 20 00, make the order visible.
         p.address = 0x00010000;
         p.size = 0x00200000;
         return makeReport(REP_BOOTLOADER_FIRMWARE_ESP_FLASH_OUT, p);
     },
     "11 01 00 00 01 00 00 00 20 00"},
    {"BootloaderLock", [] { return makeReport(REP_BOOTLOADER_FIRMWARE_LOCK_OUT); }, "30 01"},
    {"DataFieldReadRequest",
     [] {
         device_data_read_in_t p{};
         p.index = DD_QUEUE_DEPTH;
         return makeReport(REP_DEVICE_DATA_READ_IN, p);
     },
     "00 02 07 00"},
    {"DataFieldWrite",
     [] {
         device_data_write_out_t p{};
         // DD_PMR_AUTO_MODE is 0x1002 and goes out as 02 10. The flag after it fills byte 4 with
         // 0x10 and leaves the value to start at byte 5.
         p.index = DD_PMR_AUTO_MODE;
         p.flags = FLAG_DEVICE_DATA_FIELD_HAS_MORE_DATA;
         p.value[0] = 1;
         // The last value byte lands in byte 56. Bytes 57 to 61 stay unused, so a value longer
         // than 52 bytes needs further frames.
         p.value[51] = 0x7F;
         return makeReport(REP_DEVICE_DATA_WRITE_OUT, p);
     },
     "10 02 02 10 10 01 @56 7F"},
    {"DataFieldListingRequest", [] { return makeReport(REP_DEVICE_DATA_FIELDS_IN); }, "20 02"},
    {"FileReadRequest",
     [] {
         device_file_read_in_t p{};
         p.index = DF_DIAGNOSTIC_FILE;
         return makeReport(REP_DEVICE_FILE_READ_IN, p);
     },
     "40 02 01 00"},
    {"FileWrite",
     [] {
         device_file_write_out_t p{};
         p.index = DF_CUSTOM;
         p.flags = FLAG_DEVICE_FILE_WRITE_OVERRIDE;
         // 70000 is 0x00011170 and does not fit into 16 bits, which shows that the size really is
         // sent as four bytes: 70 11 01 00.
         p.size = 70000;
         return makeReport(REP_DEVICE_FILE_WRITE_OUT, p);
     },
     "50 02 00 80 01 70 11 01 00"},
    {"FileNotification",
     [] {
         file_notification_in_t p{};
         p.file_channel = 3;
         // Both sizes are 32-bit numbers, the name's in bytes 4 to 7 and the file's in 8 to 11;
         // 1024 is 0x0400 and reads 00 04 00 00.
         p.name_size = 8;
         p.file_size = 1024;
         p.receipt_required = 1;
         return makeReport(REP_FILE_NOTIFICATION_IN, p);
     },
     "70 02 03 00 08 00 00 00 00 04 00 00 01"},
    {"RpcExecute",
     [] {
         rpc_execute_out_t p{};
         p.index = 2;
         return makeReport(REP_RPC_EXECUTE_OUT, p);
     },
     "90 02 02 00"},
    {"AbsTriggerMeasurement",
     [] {
         abs_trigger_measurement_out_t p{};
         p.sig = 405;
         p.ref = 620;
         p.is_ref = FLAG_ABS_IS_REFERENCE_CALIBRATE;
         // The two flags are separate bits and combine to 0x09, the same byte the received example
         // prints as flags=0x9.
         p.flags = FLAG_ABS_TRIGGER_MEASUREMENT_NORMAL | FLAG_ABS_TRIGGER_MEASUREMENT_LAST_MEASUREMENT;
         return makeReport(REP_ABS_TRIGGER_MEASUREMENT_OUT, p);
     },
     "20 03 95 01 6C 02 01 09"},
    {"LumTriggerWells0_7_8_95",
     [] {
         lum_trigger_measurement_out_t p{};
         p.integration = 100000;
         for (const std::size_t well : {0u, 7u, 8u, 95u})
             selectChannel(p.channels_selected, well);
         // Well 96 would set bit 0 of the byte after the mask, which is is_ref, and turn the
         // measurement into a reference. The 00 expected after the 80 shows that this does not
         // happen.
         selectChannel(p.channels_selected, 96); // beyond the plate: ignored
         p.flags = FLAG_LUM_TRIGGER_MEASUREMENT_LAST_MEASUREMENT;
         return makeReport(REP_LUM_TRIGGER_MEASUREMENT_OUT, p);
     },
     "40 03 A0 86 01 00 81 01 00 00 00 00 00 00 00 00 00 80 00 01"},
    {"SvkTriggerFirstAndLastWell",
     [] {
         svk_trigger_measurement_out_t p{};
         p.integration = 500;
         selectChannel(p.channels_selected, 0);
         // Well 383 is bit 7 of mask byte 47. The mask starts at byte 6 of the frame, so the 80 is
         // expected at byte 53, directly before is_ref and flags.
         selectChannel(p.channels_selected, 383);
         p.is_ref = 1;
         p.flags = FLAG_SVK_TRIGGER_MEASUREMENT_LAST_MEASUREMENT;
         return makeReport(REP_SVK_TRIGGER_MEASUREMENT_OUT, p);
     },
     "41 03 F4 01 00 00 01 @53 80 01 01"},
    {"FluTrigger",
     [] {
         flu_trigger_measurement_out_t p{};
         // The page itself stays at 0, the first of two; the text of such a frame reads page=1/2.
         p.page_count = 2;
         p.filter_set = 1;
         p.integration = 40;
         // Eight neighbouring wells fill one mask byte completely, giving FF at byte 7. The other
         // eleven mask bytes end at byte 18, so is_ref is expected at byte 19.
         for (std::size_t well = 0; well < 8; ++well)
             selectChannel(p.channels_selected, well);
         p.flags = FLAG_FLU_TRIGGER_MEASUREMENT_LAST_MEASUREMENT;
         return makeReport(REP_FLU_TRIGGER_MEASUREMENT_OUT, p);
     },
     "42 03 00 02 01 28 00 FF @19 00 01"},
    {"LedBarEffects",
     [] {
         led_bar_effects_out_t p{};
         p.effect = LED_EFFECT_CYLON;
         // The three parts are sent in the order red, green, blue: FF 80 00.
         p.colour = {255, 128, 0};
         p.effect_state = 5;
         p.flags = FLAG_LED_LOWPOWER | FLAG_LED_FORCE;
         // The duration is in milliseconds and 32 bits wide: 1500 is 0x05DC, sent as DC 05 00 00.
         p.minimum_duration = 1500;
         return makeReport(REP_LED_BAR_EFFECTS_OUT, p);
     },
     "51 03 02 FF 80 00 05 11 DC 05 00 00"},
    {"TriggerDiagnosticAnalysis",
     [] {
         trigger_diagnostic_analysis_out_t p{};
         p.mode = DIAGNOSTIC_ANALYSIS_MODE_DEFAULT;
         return makeReport(REP_TRIGGER_DIAGNOSTIC_ANALYSIS_OUT, p);
     },
     "00 07 00"},
};

TEST(SentFrame, encodesToTheWireBytes)
{
    for (const SentCase& c : SENT) {
        SCOPED_TRACE(c.name);
        // Both sides are turned into hex text first, so a failure shows the two frames in readable
        // form.
        EXPECT_EQ(hexOf(c.build().bytes()), hexOf(orv::test::bytesFromHex(c.expectedBytes)));
    }
}

TEST(SentFrame, textFieldsAreCutAtTheirWidth)
{
    device_data_fields_in_t p{};
    // Without a limit as third argument the text may take the whole field. The 55 characters kept
    // here leave no room for a zero, and reading them back has to stop at the width.
    setText(p.name, std::string(80, 'a'));
    EXPECT_EQ(bytes_to_string(p.name), std::string(55, 'a'));
    // The same struct is used again on purpose, since a fresh one would be zero anyway. If only
    // the five letters were copied, reading back would give "short" followed by 50 letters a.
    setText(p.name, "short");
    EXPECT_EQ(bytes_to_string(p.name), "short"); // the longer text before leaves nothing behind
}

} // namespace
