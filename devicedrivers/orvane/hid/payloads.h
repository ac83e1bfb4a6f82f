#pragma once

// Payload layouts of the report ids, read and written with payloadOf and
// setPayload (hidreport.h). Each layout starts at byte 2 of the frame; the
// static_asserts pin every field to its wire offset within the 64-byte frame.
// A bool field is one byte where any value but 0 means true (see isSet).
// Text fields are zero-padded and need no terminator (see bytes_to_string).

#include "devicedrivers/orvane/hid/hidreport.h"

#include <algorithm>
#include <string_view>

namespace orv::devices::orvane::hid {

// Checks that `field` of payload layout `type` sits at `frameOffset` in the frame.
#define ORV_HID_FIELD_AT(type, field, frameOffset) \
    static_assert(offsetof(type, field) + PAYLOAD_OFFSET == (frameOffset), #type "::" #field)

constexpr bool isSet(quint8 boolField) { return boolField != 0; }

// Writes `text` into a zero-padded text field, cut at `maxLength` characters
// (at most the field's width).
template <std::size_t N>
void setText(std::array<char, N>& field, std::string_view text, std::size_t maxLength = N)
{
    field.fill(0);
    const std::size_t length = std::min({text.size(), maxLength, N});
    std::copy_n(text.data(), length, field.begin());
}

// Well selection bit fields: well i is bit (i mod 8) of byte i / 8.
template <std::size_t N>
constexpr bool isChannelSelected(const std::array<quint8, N>& channels, std::size_t well)
{
    return well < N * 8 && (channels[well / 8] & (1u << (well % 8))) != 0;
}

template <std::size_t N>
constexpr void selectChannel(std::array<quint8, N>& channels, std::size_t well, bool selected = true)
{
    if (well >= N * 8)
        return;
    const auto bit = quint8(1u << (well % 8));
    channels[well / 8] = selected ? quint8(channels[well / 8] | bit) : quint8(channels[well / 8] & ~bit);
}

// ---- Protocol control ---------------------------------------------------

// REP_SUPPORTED_REPORTS_IN (reader): one page of the supported report ids.
struct supported_reports_in_t
{
    quint8 page{};
    quint8 page_count{};
    std::array<u16_le, 29> report_ids{}; // 0 marks an empty slot
};
ORV_HID_FIELD_AT(supported_reports_in_t, page_count, 3);
ORV_HID_FIELD_AT(supported_reports_in_t, report_ids, 4);

// REP_ACK_INOUT (both ways): acknowledgement of one frame.
struct ack_inout_t
{
    // The driver leaves the last byte of msg zero.
    static constexpr std::size_t MAX_SENT_MESSAGE_LENGTH = 55;

    u16_le id{};   // report id of the acknowledged frame
    u16_le code{}; // ack_return_codes
    std::array<char, 56> msg{};
};
ORV_HID_FIELD_AT(ack_inout_t, code, 4);
ORV_HID_FIELD_AT(ack_inout_t, msg, 6);
static_assert(sizeof(ack_inout_t) == PAYLOAD_SIZE);

// REP_EXTEND_TIMEOUT_IN (reader): more time for a pending request.
struct extend_timeout_in_t
{
    u16_le id{};
    u16_le request_info{};
    u32_le timeout_s{}; // counted from reception
};
ORV_HID_FIELD_AT(extend_timeout_in_t, request_info, 4);
ORV_HID_FIELD_AT(extend_timeout_in_t, timeout_s, 6);

// REP_BULK_DATA_INOUT (both ways): one chunk of a value longer than a report.
struct bulk_data_inout_t
{
    static constexpr std::size_t CHUNK_SIZE = 52;

    u32_le offset{}; // position of data[0] in the whole transfer
    u32_le length{}; // total length of the transfer
    std::array<quint8, CHUNK_SIZE> data{};
};
ORV_HID_FIELD_AT(bulk_data_inout_t, length, 6);
ORV_HID_FIELD_AT(bulk_data_inout_t, data, 10);
static_assert(sizeof(bulk_data_inout_t) == PAYLOAD_SIZE);

// REP_HEARTBEAT_IN, sent by the driver with a payload.
struct heartbeat_in_t
{
    quint8 enabled{};
};

// REP_API_VERSION_IN (reader).
struct api_version_in_t
{
    u32_le version{};
};

// REP_ABORT_REPORT_OUT (driver): abort the pending requests of one report id.
struct abort_report_out_t
{
    u16_le id{};
};

// REP_DIAGNOSTIC_DATA_IN (reader): a chunk of a diagnostic text.
struct diagnostic_data_in_t
{
    quint8 level{};  // diagnostic_level_flags
    u32_le offset{}; // position of this chunk in the text
    u32_le length{}; // total length of the text
    std::array<char, 50> data{};
};
ORV_HID_FIELD_AT(diagnostic_data_in_t, offset, 3);
ORV_HID_FIELD_AT(diagnostic_data_in_t, length, 7);
ORV_HID_FIELD_AT(diagnostic_data_in_t, data, 11);

// REP_VERSIONS_IN (reader).
struct versions_in_t
{
    u32_le sys{};
    u32_le stm{};
    u32_le stmDev{}; // DEV_VERSION_IS_PRODUCTION for production firmware
    u32_le esp{};
    u32_le espDev{};
    u32_le stmBoot{};
};
ORV_HID_FIELD_AT(versions_in_t, stmDev, 10);
ORV_HID_FIELD_AT(versions_in_t, stmBoot, 22);

// ---- Firmware update ----------------------------------------------------

// REP_FLASH_OUT (driver).
struct flash_out_t
{
    quint8 slot_index{};
    u32_le offset{};
    quint8 is_dangerous_to_flash{};
    quint8 erase_first{};
};
ORV_HID_FIELD_AT(flash_out_t, offset, 3);
ORV_HID_FIELD_AT(flash_out_t, is_dangerous_to_flash, 7);
ORV_HID_FIELD_AT(flash_out_t, erase_first, 8);

// REP_FLASH_LOCATION_DATA_IN (reader): one flash location of a list.
struct flash_location_data_in_t
{
    quint8 seq{};
    quint8 seq_len{};
    quint8 slot_index{};
    std::array<char, 30> location_name{};
    u32_le flash_address{};
    u32_le size_in_bytes{};
    quint8 is_dangerous_to_flash{};
    quint8 needs_reboot_to_bootloader{};
    quint8 is_empty{};
    u32_le crc32{};
    quint8 type{}; // flash_location_type
};
ORV_HID_FIELD_AT(flash_location_data_in_t, location_name, 5);
ORV_HID_FIELD_AT(flash_location_data_in_t, flash_address, 35);
ORV_HID_FIELD_AT(flash_location_data_in_t, size_in_bytes, 39);
ORV_HID_FIELD_AT(flash_location_data_in_t, is_empty, 45);
ORV_HID_FIELD_AT(flash_location_data_in_t, crc32, 46);
ORV_HID_FIELD_AT(flash_location_data_in_t, type, 50);

// REP_FLASH_PREPARE_PARTITION_FOR_REBOOT_OUT (driver).
struct flash_prepare_partition_for_reboot_out_t
{
    quint8 target{}; // flash_target_id
    u32_le update_counter{};
};
ORV_HID_FIELD_AT(flash_prepare_partition_for_reboot_out_t, update_counter, 3);

// REP_FLASH_DEV_SET_PARTITION_STATE_OUT.
struct flash_dev_set_partition_state_out_t
{
    u32_le update_counter{};
    quint8 partition_state{}; // flash_partition_state
};
ORV_HID_FIELD_AT(flash_dev_set_partition_state_out_t, partition_state, 6);

// REP_BOOTLOADER_FIRMWARE_ESP_FLASH_OUT (driver).
struct bootloader_firmware_esp_flash_out_t
{
    u32_le address{};
    u32_le size{};
};
ORV_HID_FIELD_AT(bootloader_firmware_esp_flash_out_t, size, 6);

// REP_BOOTLOADER_FIRMWARE_CHECKSUM_IN (reader).
struct bootloader_firmware_checksum_in_t
{
    u32_le checksum{};
};

// ---- Data fields, files and remote procedures ---------------------------

// REP_DEVICE_DATA_READ_IN (the driver sends only the index) and
// REP_DEVICE_DATA_WRITE_OUT (the driver's frame).
struct device_data_value_t
{
    u16_le index{};  // device_data_field_id
    quint8 flags{};  // device_data_field_flags
    std::array<quint8, 52> value{};
};
ORV_HID_FIELD_AT(device_data_value_t, flags, 4);
ORV_HID_FIELD_AT(device_data_value_t, value, 5);
using device_data_read_in_t = device_data_value_t;
using device_data_write_out_t = device_data_value_t;

// REP_DEVICE_DATA_FIELDS_IN (reader): one field of the field listing.
struct device_data_fields_in_t
{
    u16_le index{};
    u16_le count{}; // replies of the listing
    std::array<char, 55> name{};
    quint8 flags{}; // device_data_field_flags
};
ORV_HID_FIELD_AT(device_data_fields_in_t, count, 4);
ORV_HID_FIELD_AT(device_data_fields_in_t, name, 6);
ORV_HID_FIELD_AT(device_data_fields_in_t, flags, 61);

// REP_DEVICE_DATA_MULTI_FIELD_NOTIFICATION_IN (reader): changed fields.
struct device_data_multi_field_notification_in_t
{
    static constexpr quint16 EMPTY_ENTRY = 0xFFFF;

    struct entry_t
    {
        u16_le id{};
        u32_le value{}; // raw 32-bit value
    };
    std::array<entry_t, 10> fields{};
};
static_assert(sizeof(device_data_multi_field_notification_in_t) == PAYLOAD_SIZE);

// REP_DEVICE_FILE_READ_IN (the driver sends only the index; the reader
// answers with flags and size) and REP_DEVICE_FILE_WRITE_OUT (driver).
struct device_file_t
{
    // A size the reader does not give.
    static constexpr quint32 SIZE_UNKNOWN = 0xFFFFFFFF;

    u16_le index{}; // device_file_name_id
    quint8 flags{}; // device_file_write_options when writing
    u32_le size{};  // the content follows as REP_BULK_DATA_INOUT chunks
};
ORV_HID_FIELD_AT(device_file_t, flags, 4);
ORV_HID_FIELD_AT(device_file_t, size, 5);
using device_file_read_in_t = device_file_t;
using device_file_write_out_t = device_file_t;

// REP_DEVICE_FILE_NAMES_IN (reader): one file of the file listing.
struct device_file_names_in_t
{
    u16_le index{};
    u16_le count{};
    std::array<char, 51> name{};
    u32_le size{};
    quint8 flags{}; // device_file_flags
};
ORV_HID_FIELD_AT(device_file_names_in_t, name, 6);
ORV_HID_FIELD_AT(device_file_names_in_t, size, 57);
ORV_HID_FIELD_AT(device_file_names_in_t, flags, 61);

// REP_FILE_NOTIFICATION_IN, sent by the driver: a name and content follow.
struct file_notification_in_t
{
    u16_le file_channel{};
    u32_le name_size{};
    u32_le file_size{};
    quint8 receipt_required{};
};
ORV_HID_FIELD_AT(file_notification_in_t, name_size, 4);
ORV_HID_FIELD_AT(file_notification_in_t, file_size, 8);
ORV_HID_FIELD_AT(file_notification_in_t, receipt_required, 12);

// REP_FILE_NOTIFICATION_RECEIPT_OUT, sent by the reader.
struct file_notification_receipt_out_t
{
    u16_le file_channel{};
    quint8 success{};
};
ORV_HID_FIELD_AT(file_notification_receipt_out_t, success, 4);

// REP_RPC_ENDPOINTS_IN (reader): one endpoint of the listing.
struct rpc_endpoints_in_t
{
    u16_le index{};
    u16_le count{};
    std::array<char, 55> name{};
    quint8 flags{};
};
ORV_HID_FIELD_AT(rpc_endpoints_in_t, name, 6);
ORV_HID_FIELD_AT(rpc_endpoints_in_t, flags, 61);

// REP_RPC_EXECUTE_OUT (driver).
struct rpc_execute_out_t
{
    u16_le index{};
};

// ---- Status, environment and measurement control ------------------------

// REP_STATUS_IN (reader).
struct status_in_t
{
    quint8 initialized{};
    quint8 occupied{}; // slot_status
    quint8 error{};    // firmware error bits
    u32_le uptime{};
    quint8 measuring{};
    quint8 boot_completed{};
};
ORV_HID_FIELD_AT(status_in_t, error, 4);
ORV_HID_FIELD_AT(status_in_t, uptime, 5);
ORV_HID_FIELD_AT(status_in_t, measuring, 9);
ORV_HID_FIELD_AT(status_in_t, boot_completed, 10);

// REP_ENVIRONMENT_IN (reader): raw scaled values.
struct environment_in_t
{
    i16_le temperature{};
    i16_le humidity{};
    i16_le acceleration_x{};
    i16_le acceleration_y{};
    i16_le acceleration_z{};
};
ORV_HID_FIELD_AT(environment_in_t, acceleration_z, 10);

// REP_ABS_TRIGGER_MEASUREMENT_OUT (driver).
struct abs_trigger_measurement_out_t
{
    i16_le sig{}; // signal wavelength, nm
    i16_le ref{}; // reference wavelength, nm
    quint8 is_ref{}; // abs_trigger_measurement_reference_flags
    quint8 flags{};  // abs_trigger_measurement_flags
};
ORV_HID_FIELD_AT(abs_trigger_measurement_out_t, is_ref, 6);
ORV_HID_FIELD_AT(abs_trigger_measurement_out_t, flags, 7);

// REP_ABS_WAVELENGTHS_IN (reader): entries below 1 are empty.
struct abs_wavelengths_in_t
{
    std::array<i16_le, 30> wavelengths{};
};
static_assert(sizeof(abs_wavelengths_in_t) == PAYLOAD_SIZE);

// REP_LUM_TRIGGER_MEASUREMENT_OUT (driver): 96 wells.
struct lum_trigger_measurement_out_t
{
    u32_le integration{}; // µs
    std::array<quint8, 12> channels_selected{};
    quint8 is_ref{};
    quint8 flags{}; // lum_trigger_measurement_flags
};
ORV_HID_FIELD_AT(lum_trigger_measurement_out_t, channels_selected, 6);
ORV_HID_FIELD_AT(lum_trigger_measurement_out_t, is_ref, 18);
ORV_HID_FIELD_AT(lum_trigger_measurement_out_t, flags, 19);

// REP_SVK_TRIGGER_MEASUREMENT_OUT (driver): 384 wells.
struct svk_trigger_measurement_out_t
{
    u32_le integration{}; // µs
    std::array<quint8, 48> channels_selected{};
    quint8 is_ref{};
    quint8 flags{}; // svk_trigger_measurement_flags
};
ORV_HID_FIELD_AT(svk_trigger_measurement_out_t, channels_selected, 6);
ORV_HID_FIELD_AT(svk_trigger_measurement_out_t, is_ref, 54);
ORV_HID_FIELD_AT(svk_trigger_measurement_out_t, flags, 55);

// REP_FLU_TRIGGER_MEASUREMENT_OUT (driver): one trigger frame of a request.
struct flu_trigger_measurement_out_t
{
    quint8 page{};
    quint8 page_count{};
    quint8 filter_set{};
    i16_le integration{}; // ms
    std::array<quint8, 12> channels_selected{};
    quint8 is_ref{};
    quint8 flags{}; // flu_trigger_measurement_flags
};
ORV_HID_FIELD_AT(flu_trigger_measurement_out_t, integration, 5);
ORV_HID_FIELD_AT(flu_trigger_measurement_out_t, channels_selected, 7);
ORV_HID_FIELD_AT(flu_trigger_measurement_out_t, is_ref, 19);
ORV_HID_FIELD_AT(flu_trigger_measurement_out_t, flags, 20);

struct colour_t
{
    quint8 r{};
    quint8 g{};
    quint8 b{};
};

// REP_LED_BAR_EFFECTS_OUT (driver).
struct led_bar_effects_out_t
{
    quint8 effect{}; // led_effects
    colour_t colour{};
    quint8 effect_state{};
    quint8 flags{}; // led_flags
    u32_le minimum_duration{}; // ms
};
ORV_HID_FIELD_AT(led_bar_effects_out_t, colour, 3);
ORV_HID_FIELD_AT(led_bar_effects_out_t, effect_state, 6);
ORV_HID_FIELD_AT(led_bar_effects_out_t, flags, 7);
ORV_HID_FIELD_AT(led_bar_effects_out_t, minimum_duration, 8);

// REP_PROGRESS_IN (reader).
struct progress_in_t
{
    u32_le measurement_time_remaining_ms{};
    quint8 measurement_progress_percent{};
};
ORV_HID_FIELD_AT(progress_in_t, measurement_progress_percent, 6);

// REP_ABS_TRIGGER_MODULE_SETUP_OUT.
struct abs_trigger_module_setup_out_t
{
    quint8 flags{};
};

// REP_ABS_MODULE_DATA_IN (reader): one module record of a list.
struct abs_module_data_in_t
{
    quint8 seq{};
    quint8 seq_len{};
    quint8 slot_index{};
    std::array<char, 11> ref_number{};
    std::array<char, 12> serial_number{};
    std::array<char, 11> production_date{};
    quint8 mask_supported_positions{};
    u16_le wavelength{}; // nm
    u16_le fwhm{};       // tenths of nm
    quint8 ampacity{};   // tens of mA
    u32_le num_setup_attempts{};
    quint8 calibrated_slot_index{};
    quint8 module_state{}; // abs_module_data_in_module_states
};
ORV_HID_FIELD_AT(abs_module_data_in_t, ref_number, 5);
ORV_HID_FIELD_AT(abs_module_data_in_t, serial_number, 16);
ORV_HID_FIELD_AT(abs_module_data_in_t, production_date, 28);
ORV_HID_FIELD_AT(abs_module_data_in_t, mask_supported_positions, 39);
ORV_HID_FIELD_AT(abs_module_data_in_t, wavelength, 40);
ORV_HID_FIELD_AT(abs_module_data_in_t, fwhm, 42);
ORV_HID_FIELD_AT(abs_module_data_in_t, ampacity, 44);
ORV_HID_FIELD_AT(abs_module_data_in_t, num_setup_attempts, 45);
ORV_HID_FIELD_AT(abs_module_data_in_t, calibrated_slot_index, 49);
ORV_HID_FIELD_AT(abs_module_data_in_t, module_state, 50);

// REP_FLU_FILTER_SET_IN (reader): one filter set of a list.
struct flu_filter_set_in_t
{
    quint8 page{};
    quint8 page_count{};
    quint8 index{};
    u16_le exc_a{}; // excitation band limits, nm
    u16_le exc_b{};
    u16_le meas_a{}; // measurement band limits, nm
    u16_le meas_b{};
};
ORV_HID_FIELD_AT(flu_filter_set_in_t, exc_a, 5);
ORV_HID_FIELD_AT(flu_filter_set_in_t, meas_b, 11);

// ---- Measurement results ------------------------------------------------

// REP_PMR_MEASUREMENT_IN (reader): one single-sample reading.
struct pmr_measurement_in_t
{
    i32_le sig{};
    i32_le ref{};
    i32_le sig0{}; // zero (blank) reading
    i32_le ref0{};
    u32_le duration{}; // ms
    u16_le nm{};
    quint8 flags{}; // pmr_measurement_flags
    quint8 reserved{};
    std::array<u32_le, 4> raw_data{}; // only for the measurement log
};
ORV_HID_FIELD_AT(pmr_measurement_in_t, ref0, 14);
ORV_HID_FIELD_AT(pmr_measurement_in_t, duration, 18);
ORV_HID_FIELD_AT(pmr_measurement_in_t, nm, 22);
ORV_HID_FIELD_AT(pmr_measurement_in_t, flags, 24);
ORV_HID_FIELD_AT(pmr_measurement_in_t, raw_data, 26);

// Twelve plate values of a page; which ones is told by the page byte.
using plate_values_t = std::array<f32_le, 12>;

// Page byte of a 96-well result: set index in the high 5 bits, part of
// twelve values in the low 3 bits.
struct plate96_page_t
{
    static constexpr int SET_SIZE = 96;
    static constexpr int setIndex(quint8 page) { return page / 8; }
    static constexpr int firstValueIndex(quint8 page) { return (page % 8) * 12; }
};

// Page byte of a 384-well result: set index page / 32, part page mod 32.
struct plate384_page_t
{
    static constexpr int SET_SIZE = 384;
    static constexpr int setIndex(quint8 page) { return page / 32; }
    static constexpr int firstValueIndex(quint8 page) { return (page % 32) * 12; }
};

// REP_KVT_MEASUREMENT_IN (reader): twelve values of a 96-well plate.
struct kvt_measurement_in_t
{
    using page_layout = plate96_page_t;

    quint8 page{};
    quint8 page_count{};
    i16_le sig{}; // nm
    i16_le ref{}; // nm
    u32_le duration{}; // ms
    plate_values_t values{};
    quint8 flags{}; // kvt_measurement_flags
    quint8 progress{}; // percent
};
ORV_HID_FIELD_AT(kvt_measurement_in_t, sig, 4);
ORV_HID_FIELD_AT(kvt_measurement_in_t, duration, 8);
ORV_HID_FIELD_AT(kvt_measurement_in_t, values, 12);
ORV_HID_FIELD_AT(kvt_measurement_in_t, flags, 60);
ORV_HID_FIELD_AT(kvt_measurement_in_t, progress, 61);

// Luminescence plate result layout, shared by REP_BRN_MEASUREMENT_IN (96
// wells) and REP_SVK_MEASUREMENT_IN (384 wells).
template <typename PageLayout>
struct lum_measurement_in_t
{
    using page_layout = PageLayout;

    quint8 page{};
    quint8 page_count{};
    u32_le integration{}; // µs
    u32_le duration{};    // ms
    plate_values_t values{};
    quint8 flags{};    // brn_measurement_flags / svk_measurement_flags
    quint8 progress{}; // percent
};
using brn_measurement_in_t = lum_measurement_in_t<plate96_page_t>;
using svk_measurement_in_t = lum_measurement_in_t<plate384_page_t>;
ORV_HID_FIELD_AT(brn_measurement_in_t, integration, 4);
ORV_HID_FIELD_AT(brn_measurement_in_t, duration, 8);
ORV_HID_FIELD_AT(brn_measurement_in_t, values, 12);
ORV_HID_FIELD_AT(brn_measurement_in_t, flags, 60);
ORV_HID_FIELD_AT(svk_measurement_in_t, progress, 61);

// REP_FDX_MEASUREMENT_IN (reader): the next twelve values of a filter set.
struct fdx_measurement_in_t
{
    quint8 page{};
    quint8 page_count{};
    quint8 filter_set{};
    u16_le integration{}; // ms
    u32_le duration{};    // ms
    plate_values_t values{};
    quint8 flags{}; // fdx_measurement_flags
    quint8 progress{}; // percent
};
ORV_HID_FIELD_AT(fdx_measurement_in_t, integration, 5);
ORV_HID_FIELD_AT(fdx_measurement_in_t, duration, 7);
ORV_HID_FIELD_AT(fdx_measurement_in_t, values, 11);
ORV_HID_FIELD_AT(fdx_measurement_in_t, flags, 59);
ORV_HID_FIELD_AT(fdx_measurement_in_t, progress, 60);

// ---- Diagnostics and network module -------------------------------------

// REP_TRIGGER_DIAGNOSTIC_ANALYSIS_OUT (driver).
struct trigger_diagnostic_analysis_out_t
{
    quint8 mode{}; // diagnostic_analysis_mode
};

// REP_DIAGNOSTIC_ANALYSIS_IN (reader).
struct diagnostic_analysis_in_t
{
    quint8 error_code{};
    quint8 file_created{};
};

// REP_ESP_STATUS_IN (reader).
struct esp_status_in_t
{
    quint8 connection_state{};      // esp_connection_state
    quint8 last_connection_error{}; // esp_connection_error
    quint8 is_connected_to_cloud{};
    u32_le last_cloud_connection_error{};
    quint8 self_test_status{}; // esp_self_test_state
    u32_le self_test_errors{}; // esp_self_test_errors_flag bits
    quint8 wifi_mode{};        // esp_wifi_phy_mode
    i16_le wifi_rssi{};        // dBm
};
ORV_HID_FIELD_AT(esp_status_in_t, last_cloud_connection_error, 5);
ORV_HID_FIELD_AT(esp_status_in_t, self_test_status, 9);
ORV_HID_FIELD_AT(esp_status_in_t, self_test_errors, 10);
ORV_HID_FIELD_AT(esp_status_in_t, wifi_mode, 14);
ORV_HID_FIELD_AT(esp_status_in_t, wifi_rssi, 15);

#undef ORV_HID_FIELD_AT

} // namespace orv::devices::orvane::hid
