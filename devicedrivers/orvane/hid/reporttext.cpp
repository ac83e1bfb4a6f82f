#include "devicedrivers/orvane/hid/reporttext.h"

#include "devicedrivers/orvane/hid/payloads.h"

#include <QString>

#include <fmt/format.h>

#include <vector>

namespace orv::devices::orvane::hid {

namespace detail {

std::string enumText(const char* key, qint64 value)
{
    const QString hex = QStringLiteral("%1").arg(value, 4, 16, QLatin1Char('0'));
    if (key)
        return QStringLiteral("%1 [0x%2]").arg(QLatin1String(key), hex).toStdString();
    return QStringLiteral("0x%1").arg(hex).toStdString();
}

} // namespace detail

namespace {

const char* yesNo(quint8 boolField)
{
    return isSet(boolField) ? "yes" : "no";
}

// Bools that a detail text prints as numbers.
int asNumber(quint8 boolField)
{
    return isSet(boolField) ? 1 : 0;
}

const char* occupiedText(quint8 occupied)
{
    switch (occupied) {
    case SLOT_STATUS_OCCUPIED:
        return "yes";
    case SLOT_STATUS_UNKNOWN:
        return "unknown";
    default:
        return "no";
    }
}

template <std::size_t N>
std::string hexBytes(const std::array<quint8, N>& bytes)
{
    return fmt::format("{:X}", fmt::join(bytes, " "));
}

std::string supportedReports(const hid_report_t& frame)
{
    const auto p = payloadOf<supported_reports_in_t>(frame);
    return fmt::format("page={}/{}", p.page + 1, p.page_count);
}

std::string acknowledge(const hid_report_t& frame)
{
    const auto p = payloadOf<ack_inout_t>(frame);
    // The reader's message only means something for a failure.
    const std::string message = p.code != ACK_CODE_OK ? bytes_to_string(p.msg) : std::string();
    return fmt::format("id={}; code=0x{:X};  msg={}", report_id(p.id.value()), p.code, message);
}

std::string extendTimeout(const hid_report_t& frame)
{
    const auto p = payloadOf<extend_timeout_in_t>(frame);
    return fmt::format("id={}; request_info={}; timeout_s={}", report_id(p.id.value()), p.request_info,
                       p.timeout_s);
}

std::string bulkData(const hid_report_t& frame)
{
    const auto p = payloadOf<bulk_data_inout_t>(frame);
    return fmt::format("offset={}; length={}", p.offset, p.length);
}

std::string heartbeat(const hid_report_t& frame)
{
    return fmt::format("enabled={}", yesNo(payloadOf<heartbeat_in_t>(frame).enabled));
}

std::string apiVersion(const hid_report_t& frame)
{
    return fmt::format("version={}", payloadOf<api_version_in_t>(frame).version);
}

std::string abortReport(const hid_report_t& frame)
{
    return fmt::format("id={}", report_id(payloadOf<abort_report_out_t>(frame).id.value()));
}

std::string diagnosticData(const hid_report_t& frame)
{
    const auto p = payloadOf<diagnostic_data_in_t>(frame);
    return fmt::format("level={}; offset={}; length={}", diagnostic_level_flags(p.level), p.offset, p.length);
}

std::string versions(const hid_report_t& frame)
{
    const auto p = payloadOf<versions_in_t>(frame);
    return fmt::format("sys={}; stm={}; stmDev={}; esp={}; espDev={}; stmBoot={}", p.sys, p.stm, p.stmDev,
                       p.esp, p.espDev, p.stmBoot);
}

std::string flash(const hid_report_t& frame)
{
    const auto p = payloadOf<flash_out_t>(frame);
    return fmt::format("slot_index={}; offset={:X}; is_dangerous_to_flash={}; erase_first={}", p.slot_index,
                       p.offset, asNumber(p.is_dangerous_to_flash), asNumber(p.erase_first));
}

std::string flashLocation(const hid_report_t& frame)
{
    const auto p = payloadOf<flash_location_data_in_t>(frame);
    return fmt::format("seq={}; seq_len={}; slot_index={}; location_name={}; flash_address={:X}; "
                       "size_in_bytes={:X}; is_dangerous_to_flash={}; needs_reboot_to_bootloader={}; "
                       "is_empty={}; crc32={:X}; type= {}",
                       p.seq, p.seq_len, p.slot_index, bytes_to_string(p.location_name), p.flash_address,
                       p.size_in_bytes, asNumber(p.is_dangerous_to_flash),
                       asNumber(p.needs_reboot_to_bootloader), asNumber(p.is_empty), p.crc32,
                       flash_location_type(p.type));
}

std::string flashPreparePartition(const hid_report_t& frame)
{
    const auto p = payloadOf<flash_prepare_partition_for_reboot_out_t>(frame);
    return fmt::format("target={}; update_counter={}", flash_target_id(p.target), p.update_counter);
}

std::string flashSetPartitionState(const hid_report_t& frame)
{
    const auto p = payloadOf<flash_dev_set_partition_state_out_t>(frame);
    return fmt::format("update_counter={}; partition_state={}", p.update_counter,
                       flash_partition_state(p.partition_state));
}

std::string firmwareChecksum(const hid_report_t& frame)
{
    return fmt::format("checksum={}", payloadOf<bootloader_firmware_checksum_in_t>(frame).checksum);
}

std::string dataValue(const hid_report_t& frame)
{
    const auto p = payloadOf<device_data_value_t>(frame);
    return fmt::format("index={}; flags=0x{:X}", device_data_field_id(p.index.value()), p.flags);
}

std::string dataFields(const hid_report_t& frame)
{
    const auto p = payloadOf<device_data_fields_in_t>(frame);
    return fmt::format("index={}; count={}; flags=0x{:X}; name={};", device_data_field_id(p.index.value()),
                       p.count, p.flags, bytes_to_string(p.name));
}

std::string multiFieldNotification(const hid_report_t& frame)
{
    const auto p = payloadOf<device_data_multi_field_notification_in_t>(frame);
    std::vector<std::string> fields;
    for (const auto& entry : p.fields) {
        if (entry.id != device_data_multi_field_notification_in_t::EMPTY_ENTRY)
            fields.push_back(fmt::format("{}={}", device_data_field_id(entry.id.value()), entry.value));
    }
    return fmt::format("fields=[{}]", fmt::join(fields, "; "));
}

std::string file(const hid_report_t& frame)
{
    const auto p = payloadOf<device_file_t>(frame);
    return fmt::format("index={}; size={}; flags=0x{:X}", device_file_name_id(p.index.value()), p.size, p.flags);
}

std::string fileNames(const hid_report_t& frame)
{
    const auto p = payloadOf<device_file_names_in_t>(frame);
    return fmt::format("index={}; count={}; size={}; flags=0x{:X}; name={};", p.index, p.count, p.size, p.flags,
                       bytes_to_string(p.name));
}

std::string fileNotification(const hid_report_t& frame)
{
    const auto p = payloadOf<file_notification_in_t>(frame);
    return fmt::format("file_channel={}; name_size={}; file_size={}, receipt_required = {}", p.file_channel,
                       p.name_size, p.file_size, yesNo(p.receipt_required));
}

std::string fileNotificationReceipt(const hid_report_t& frame)
{
    const auto p = payloadOf<file_notification_receipt_out_t>(frame);
    return fmt::format("file_channel={}; success={}; ", p.file_channel, yesNo(p.success));
}

std::string rpcEndpoints(const hid_report_t& frame)
{
    const auto p = payloadOf<rpc_endpoints_in_t>(frame);
    return fmt::format("index={}; count={}; name={}; flags=0x{:X}", p.index, p.count, bytes_to_string(p.name),
                       p.flags);
}

std::string rpcExecute(const hid_report_t& frame)
{
    return fmt::format("index={}", payloadOf<rpc_execute_out_t>(frame).index);
}

std::string status(const hid_report_t& frame)
{
    const auto p = payloadOf<status_in_t>(frame);
    return fmt::format("initialized={}; occupied={}; measuring={}; error=0x{:X}; uptime={}; boot_completed={}",
                       yesNo(p.initialized), occupiedText(p.occupied), yesNo(p.measuring), p.error, p.uptime,
                       yesNo(p.boot_completed));
}

std::string environment(const hid_report_t& frame)
{
    const auto p = payloadOf<environment_in_t>(frame);
    return fmt::format("temperature={}; humidity={}; acceleration_xyz={} {} {}", p.temperature, p.humidity,
                       p.acceleration_x, p.acceleration_y, p.acceleration_z);
}

std::string absTrigger(const hid_report_t& frame)
{
    const auto p = payloadOf<abs_trigger_measurement_out_t>(frame);
    return fmt::format("sig={}nm; ref={}nm; is_ref={}; flags=0x{:X}", p.sig, p.ref, yesNo(p.is_ref), p.flags);
}

std::string lumTrigger(const hid_report_t& frame)
{
    const auto p = payloadOf<lum_trigger_measurement_out_t>(frame);
    return fmt::format("integration={}us; is_ref={}; flags=0x{:X}; channels_selected: {}", p.integration,
                       yesNo(p.is_ref), p.flags, hexBytes(p.channels_selected));
}

std::string svkTrigger(const hid_report_t& frame)
{
    const auto p = payloadOf<svk_trigger_measurement_out_t>(frame);
    std::string text = fmt::format("integration={}us; is_ref={}; flags=0x{:X}; channels_selected: ", p.integration,
                                   yesNo(p.is_ref), p.flags);
    const auto& bits = p.channels_selected;
    for (std::size_t i = 0; i + 2 < bits.size(); i += 3)
        text += fmt::format(" {:B} {:B} {:B}", bits[i], bits[i + 1], bits[i + 2]);
    return text;
}

std::string fluTrigger(const hid_report_t& frame)
{
    const auto p = payloadOf<flu_trigger_measurement_out_t>(frame);
    return fmt::format("page={}/{}; filter_set={}; integration={}ms; is_ref={}; flags=0x{:X}; "
                       "channels_selected: {}",
                       p.page + 1, p.page_count, p.filter_set, p.integration, yesNo(p.is_ref), p.flags,
                       hexBytes(p.channels_selected));
}

std::string ledBarEffects(const hid_report_t& frame)
{
    const auto p = payloadOf<led_bar_effects_out_t>(frame);
    return fmt::format("effect={}; color=r{} g{} b{}; effect_state={}; flags=0x{:X}; minimum duration={}ms",
                       led_effects(p.effect), p.colour.r, p.colour.g, p.colour.b, p.effect_state, p.flags,
                       p.minimum_duration);
}

std::string progress(const hid_report_t& frame)
{
    const auto p = payloadOf<progress_in_t>(frame);
    return fmt::format("measurement_time_remaining_ms ={}; measurement_progress_percent={}",
                       p.measurement_time_remaining_ms, p.measurement_progress_percent);
}

std::string moduleSetup(const hid_report_t& frame)
{
    return fmt::format("flags=0x{:X}", payloadOf<abs_trigger_module_setup_out_t>(frame).flags);
}

std::string moduleData(const hid_report_t& frame)
{
    const auto p = payloadOf<abs_module_data_in_t>(frame);
    return fmt::format("seq={}; seq_len={}; slot_index={}; ref_number={}; serial_number={}; production_date={}; "
                       "mask_supported_positions=0x{:X}; wavelength={} nm; FWHM={:.2f} nm; ampacity={} mA; "
                       "num_setup_attempts={}; calibrated_slot_index={}; module_state={}",
                       p.seq, p.seq_len, p.slot_index, bytes_to_string(p.ref_number),
                       bytes_to_string(p.serial_number), bytes_to_string(p.production_date),
                       p.mask_supported_positions, p.wavelength, p.fwhm * 0.1, p.ampacity * 10,
                       p.num_setup_attempts, p.calibrated_slot_index, p.module_state);
}

std::string filterSet(const hid_report_t& frame)
{
    const auto p = payloadOf<flu_filter_set_in_t>(frame);
    return fmt::format("page={}/{}; index={}; exc=[{}, {}]nm; meas=[{}, {}]nm", p.page + 1, p.page_count, p.index,
                       p.exc_b, p.exc_a, p.meas_b, p.meas_a);
}

std::string pmrMeasurement(const hid_report_t& frame)
{
    const auto p = payloadOf<pmr_measurement_in_t>(frame);
    return fmt::format("sig={}; ref={}; sig0={}; ref0={}; duration={}; nm={}; flags=0x{:X}", p.sig, p.ref, p.sig0,
                       p.ref0, p.duration, p.nm, p.flags);
}

std::string kvtMeasurement(const hid_report_t& frame)
{
    const auto p = payloadOf<kvt_measurement_in_t>(frame);
    return fmt::format("page={}/{}; sig={}nm; ref={}nm; duration={}ms; flags=0x{:X}; progress={}%", p.page + 1,
                       p.page_count, p.sig, p.ref, p.duration, p.flags, p.progress);
}

template <typename Layout>
std::string lumMeasurement(const hid_report_t& frame)
{
    const auto p = payloadOf<Layout>(frame);
    return fmt::format("page={}/{}; integration:{}us; duration={}ms; flags=0x{:X}; progress={}%", p.page + 1,
                       p.page_count, p.integration, p.duration, p.flags, p.progress);
}

std::string fdxMeasurement(const hid_report_t& frame)
{
    const auto p = payloadOf<fdx_measurement_in_t>(frame);
    return fmt::format("page={}/{}; filter_set={}; integration:{}ms; flags=0x{:X}; progress={}%", p.page + 1,
                       p.page_count, p.filter_set, p.integration, p.flags, p.progress);
}

std::string triggerDiagnostic(const hid_report_t& frame)
{
    return fmt::format("mode={}", diagnostic_analysis_mode(payloadOf<trigger_diagnostic_analysis_out_t>(frame).mode));
}

std::string diagnosticAnalysis(const hid_report_t& frame)
{
    const auto p = payloadOf<diagnostic_analysis_in_t>(frame);
    return fmt::format("error_code=0x{:X}; file_created={}", p.error_code, yesNo(p.file_created));
}

std::string espStatus(const hid_report_t& frame)
{
    const auto p = payloadOf<esp_status_in_t>(frame);
    return fmt::format("connection_state={}; last_connection_error={}; is_connected_to_cloud={}; "
                       "last_cloud_connection_error={}; self_test_status={}; self_test_errors=0x{:X}; "
                       "wifi_mode={}; wifi_rssi={}dBm",
                       esp_connection_state(p.connection_state), esp_connection_error(p.last_connection_error),
                       p.is_connected_to_cloud, p.last_cloud_connection_error,
                       esp_self_test_state(p.self_test_status), p.self_test_errors, esp_wifi_phy_mode(p.wifi_mode),
                       p.wifi_rssi);
}

} // namespace

std::string payloadDetails(const hid_report_t& frame)
{
    switch (frame.report_id.value()) {
    case REP_SUPPORTED_REPORTS_IN: return supportedReports(frame);
    case REP_ACK_INOUT: return acknowledge(frame);
    case REP_EXTEND_TIMEOUT_IN: return extendTimeout(frame);
    case REP_BULK_DATA_INOUT: return bulkData(frame);
    case REP_HEARTBEAT_IN: return heartbeat(frame);
    case REP_API_VERSION_IN: return apiVersion(frame);
    case REP_ABORT_REPORT_OUT: return abortReport(frame);
    case REP_DIAGNOSTIC_DATA_IN: return diagnosticData(frame);
    case REP_VERSIONS_IN: return versions(frame);
    case REP_FLASH_OUT: return flash(frame);
    case REP_FLASH_LOCATION_DATA_IN: return flashLocation(frame);
    case REP_FLASH_PREPARE_PARTITION_FOR_REBOOT_OUT: return flashPreparePartition(frame);
    case REP_FLASH_DEV_SET_PARTITION_STATE_OUT: return flashSetPartitionState(frame);
    case REP_BOOTLOADER_FIRMWARE_CHECKSUM_IN: return firmwareChecksum(frame);
    case REP_DEVICE_DATA_READ_IN:
    case REP_DEVICE_DATA_WRITE_OUT: return dataValue(frame);
    case REP_DEVICE_DATA_FIELDS_IN: return dataFields(frame);
    case REP_DEVICE_DATA_MULTI_FIELD_NOTIFICATION_IN: return multiFieldNotification(frame);
    case REP_DEVICE_FILE_READ_IN:
    case REP_DEVICE_FILE_WRITE_OUT: return file(frame);
    case REP_DEVICE_FILE_NAMES_IN: return fileNames(frame);
    case REP_FILE_NOTIFICATION_IN: return fileNotification(frame);
    case REP_FILE_NOTIFICATION_RECEIPT_OUT: return fileNotificationReceipt(frame);
    case REP_RPC_ENDPOINTS_IN: return rpcEndpoints(frame);
    case REP_RPC_EXECUTE_OUT: return rpcExecute(frame);
    case REP_STATUS_IN: return status(frame);
    case REP_ENVIRONMENT_IN: return environment(frame);
    case REP_ABS_TRIGGER_MEASUREMENT_OUT: return absTrigger(frame);
    case REP_LUM_TRIGGER_MEASUREMENT_OUT: return lumTrigger(frame);
    case REP_SVK_TRIGGER_MEASUREMENT_OUT: return svkTrigger(frame);
    case REP_FLU_TRIGGER_MEASUREMENT_OUT: return fluTrigger(frame);
    case REP_LED_BAR_EFFECTS_OUT: return ledBarEffects(frame);
    case REP_PROGRESS_IN: return progress(frame);
    case REP_ABS_TRIGGER_MODULE_SETUP_OUT: return moduleSetup(frame);
    case REP_ABS_MODULE_DATA_IN: return moduleData(frame);
    case REP_FLU_FILTER_SET_IN: return filterSet(frame);
    case REP_PMR_MEASUREMENT_IN: return pmrMeasurement(frame);
    case REP_KVT_MEASUREMENT_IN: return kvtMeasurement(frame);
    case REP_BRN_MEASUREMENT_IN: return lumMeasurement<brn_measurement_in_t>(frame);
    case REP_SVK_MEASUREMENT_IN: return lumMeasurement<svk_measurement_in_t>(frame);
    case REP_FDX_MEASUREMENT_IN: return fdxMeasurement(frame);
    case REP_TRIGGER_DIAGNOSTIC_ANALYSIS_OUT: return triggerDiagnostic(frame);
    case REP_DIAGNOSTIC_ANALYSIS_IN: return diagnosticAnalysis(frame);
    case REP_ESP_STATUS_IN: return espStatus(frame);
    default:
        // Reports without a payload text (REP_ABS_WAVELENGTHS_IN, the
        // bootloader commands, REP_LED_BAR_COLOURS_OUT) and unknown ids.
        return {};
    }
}

std::string reportToString(const hid_report_t& frame)
{
    const quint16 requestInfo = frame.request_info;
    const std::string id = enumToString(report_id(frame.report_id.value()));
    const std::string details = payloadDetails(frame);
    const std::string requester = enumToString(request_flags(requesterOf(requestInfo)));
    if (details.empty()) {
        return fmt::format("{} [requester={}, requestNo={}, messageNo={}, rq={}]", id, requester,
                           requestNumberOf(requestInfo), messageNumberOf(requestInfo), requestInfo);
    }
    return fmt::format("{} ({}) [requester={}, requestNo={}, messageNo={}, rq={}]", id, details, requester,
                       requestNumberOf(requestInfo), messageNumberOf(requestInfo), requestInfo);
}

} // namespace orv::devices::orvane::hid
