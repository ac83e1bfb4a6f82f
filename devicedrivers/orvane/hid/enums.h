/*
 * Gives the protocol's numbers names and fixed widths, so that code building and parsing reports
 * shares one vocabulary. The enums are unscoped: each key lands directly in the namespace, so two
 * enums cannot reuse a key name. Some enums hold separate bits to combine, others plain numbers to
 * compare whole, and FLAG in a key does not reliably tell which. The values are exchanged with the
 * reader, so changing one changes what is sent or understood.
 */
#pragma once

// The enumerations of the reader's report protocol, named as the reader
// firmware names them. They are registered with Qt's meta-object system so
// that log lines can print their key names (see enumToString). The order of
// the keys matters: where several keys share a value, the first one declared
// is the one printed.

#include <QObject>

namespace orv::devices::orvane::hid {

// Provides the meta-object that each Q_ENUM_NS below registers with, so the header has to be run
// through moc. An enum added without its own Q_ENUM_NS still compiles, but its keys cannot be
// looked up by name.
Q_NAMESPACE

// The id at byte 0 of every report. "_OUT" reports carry data or a command to
// the reader, "_IN" reports carry data from the reader, "_INOUT" go both ways.
enum report_id : quint16 {
    REP_SUPPORTED_REPORTS_IN = 0x0010,
    REP_ACK_INOUT = 0x0020,
    REP_EXTEND_TIMEOUT_IN = 0x0021,
    REP_BULK_DATA_INOUT = 0x0030,
    REP_HEARTBEAT_IN = 0x0040,
    REP_API_VERSION_IN = 0x0050,
    REP_ABORT_REPORT_OUT = 0x0060,
    REP_DIAGNOSTIC_DATA_IN = 0x0070,
    REP_VERSIONS_IN = 0x0080,
    REP_FLASH_OUT = 0x0090,
    REP_FLASH_LOCATION_DATA_IN = 0x0091,
    REP_FLASH_PREPARE_PARTITION_FOR_REBOOT_OUT = 0x0092,
    REP_FLASH_DEV_SET_PARTITION_STATE_OUT = 0x0093,
    REP_BOOTLOADER_REBOOT_OUT = 0x0100,
    REP_BOOTLOADER_FIRMWARE_FLASH_OUT = 0x0110,
    REP_BOOTLOADER_FIRMWARE_ESP_FLASH_OUT = 0x0111,
    REP_BOOTLOADER_FIRMWARE_CHECKSUM_IN = 0x0120,
    REP_BOOTLOADER_FIRMWARE_LOCK_OUT = 0x0130,
    REP_DEVICE_DATA_READ_IN = 0x0200,
    REP_DEVICE_DATA_WRITE_OUT = 0x0210,
    REP_DEVICE_DATA_FIELDS_IN = 0x0220,
    REP_DEVICE_DATA_MULTI_FIELD_NOTIFICATION_IN = 0x0222,
    REP_DEVICE_FILE_READ_IN = 0x0240,
    REP_DEVICE_FILE_WRITE_OUT = 0x0250,
    REP_DEVICE_FILE_NAMES_IN = 0x0260,
    REP_FILE_NOTIFICATION_IN = 0x0270,
    REP_FILE_NOTIFICATION_RECEIPT_OUT = 0x0271,
    REP_RPC_ENDPOINTS_IN = 0x0280,
    REP_RPC_EXECUTE_OUT = 0x0290,
    REP_STATUS_IN = 0x0300,
    REP_ENVIRONMENT_IN = 0x0310,
    REP_ABS_TRIGGER_MEASUREMENT_OUT = 0x0320,
    REP_ABS_WAVELENGTHS_IN = 0x0330,
    REP_LUM_TRIGGER_MEASUREMENT_OUT = 0x0340,
    REP_SVK_TRIGGER_MEASUREMENT_OUT = 0x0341,
    REP_FLU_TRIGGER_MEASUREMENT_OUT = 0x0342,
    REP_LED_BAR_COLOURS_OUT = 0x0350,
    REP_LED_BAR_EFFECTS_OUT = 0x0351,
    REP_PROGRESS_IN = 0x0360,
    REP_ABS_TRIGGER_MODULE_SETUP_OUT = 0x0370,
    REP_ABS_MODULE_DATA_IN = 0x0371,
    REP_FLU_FILTER_SET_IN = 0x0372,
    REP_PMR_MEASUREMENT_IN = 0x0400,
    REP_KVT_MEASUREMENT_IN = 0x0500,
    REP_BRN_MEASUREMENT_IN = 0x0600,
    REP_SVK_MEASUREMENT_IN = 0x0610,
    REP_FDX_MEASUREMENT_IN = 0x0620,
    REP_TRIGGER_DIAGNOSTIC_ANALYSIS_OUT = 0x0700,
    REP_DIAGNOSTIC_ANALYSIS_IN = 0x0710,
    REP_ESP_STATUS_IN = 0x1000,
};
Q_ENUM_NS(report_id)

// Masks and field values of the 16-bit request_info word at byte 62.
enum request_flags : quint16 {
    // The three masks cover all 16 bits without overlap, which leaves 0 to 127 for the frame and
    // for the request. Frame 3 of request 5 started by the PC is 0x4000 | (5 << 7) | 3 = 0x4283;
    // masking with 0x3F80 gives 0x0280, and shifting right by 7 gives 5 again.
    FLAG_REQUEST_MESSAGE_ID_MASK = 0x007F, // bits 0-6: frame of a request in flight
    FLAG_REQUEST_REQUEST_ID_MASK = 0x3F80, // bits 7-13: the request, shifted left by 7
    // The four device values fill a two-bit field and are not independent flags. Mask with
    // FLAG_REQUEST_DEVICE_MASK and compare for equality: LEGACY has no bit to test, and a bit test
    // for PC would also match ESP.
    FLAG_REQUEST_DEVICE_LEGACY = 0x0000,   // a peer that does not use request_info
    FLAG_REQUEST_DEVICE_PC = 0x4000,       // this driver
    FLAG_REQUEST_DEVICE_STM = 0x8000,      // the reader's main controller
    FLAG_REQUEST_DEVICE_ESP = 0xC000,      // the reader's network co-processor
    // Equal to FLAG_REQUEST_DEVICE_ESP, so it has to stay below it: a lookup of 0xC000 then prints
    // the ESP key and not the mask.
    FLAG_REQUEST_DEVICE_MASK = 0xC000,     // bits 14-15: who started the exchange
};
Q_ENUM_NS(request_flags)

// The code of an acknowledgement (REP_ACK_INOUT).
enum ack_return_codes : quint16 {
    ACK_CODE_OK = 0,
    ACK_CODE_NOT_SUPPORTED = 1,
    ACK_CODE_ABORTED = 2,
    ACK_CODE_FAILED = 3,
    ACK_CODE_NO_DATA = 4,
};
Q_ENUM_NS(ack_return_codes)

enum flash_location_type : quint8 {
    FLASH_LOCATION_BOOTLOADER = 0,
    FLASH_LOCATION_IMAGE_A = 1,
    FLASH_LOCATION_IMAGE_B = 2,
    FLASH_LOCATION_MISC = 3,
};
Q_ENUM_NS(flash_location_type)

enum flash_target_id : quint8 {
    FLASH_TARGET_STM = 0,
    FLASH_TARGET_ESP = 1,
};
Q_ENUM_NS(flash_target_id)

enum flash_partition_state : quint8 {
    FLASH_PARTITION_STATE_NEW = 0,
    FLASH_PARTITION_STATE_PENDING = 1,
    FLASH_PARTITION_STATE_VALID = 2,
    FLASH_PARTITION_STATE_INVALID = 3,
};
Q_ENUM_NS(flash_partition_state)

// Flags byte of a data field; the low nibble is the value's data type.
enum device_data_field_flags : quint8 {
    // A flags byte of 0xC2 is a readable and writeable string: 0x80 | 0x40 are the access bits,
    // and 0xC2 & 0x0F leaves type 2.
    FLAG_DEVICE_DATA_FIELD_READABLE = 0x80,
    FLAG_DEVICE_DATA_FIELD_WRITEABLE = 0x40,
    FLAG_DEVICE_DATA_FIELD_HAS_MORE_DATA = 0x10,
    FLAG_DEVICE_DATA_FIELD_DATA_TYPE_MASK = 0x0F,
    // From here on the keys are type numbers, to be compared after masking. BOOLEAN is 3, so
    // testing it for the INTEGER or STRING bit would wrongly succeed.
    FLAG_DEVICE_DATA_FIELD_DATA_TYPE_BYTES = 0,
    FLAG_DEVICE_DATA_FIELD_DATA_TYPE_INTEGER = 1,
    FLAG_DEVICE_DATA_FIELD_DATA_TYPE_STRING = 2,
    FLAG_DEVICE_DATA_FIELD_DATA_TYPE_BOOLEAN = 3,
    FLAG_DEVICE_DATA_FIELD_DATA_TYPE_FLOAT = 4,
};
Q_ENUM_NS(device_data_field_flags)

enum device_file_flags : quint8 {
    FLAG_DEVICE_FILE_READABLE = 0x80,
    FLAG_DEVICE_FILE_WRITEABLE = 0x40,
};
Q_ENUM_NS(device_file_flags)

enum device_file_write_options : quint8 {
    FLAG_DEVICE_FILE_WRITE_OVERRIDE = 1,
    FLAG_DEVICE_FILE_WRITE_APPEND = 2,
};
Q_ENUM_NS(device_file_write_options)

enum device_file_name_id : quint16 {
    // The values 0x1000, 0x4800 and 0x8000 also appear in device_data_field_id. A number alone
    // therefore does not tell a file from a data field.
    DF_DIAGNOSTIC_FILE = 0x0001,
    DF_DEVICE_SPECIFIC = 0x1000,
    DF_ESP_SPECIFIC = 0x4800,
    DF_CUSTOM = 0x8000,
};
Q_ENUM_NS(device_file_name_id)

// Ids of the reader's data fields common to every model; model-specific ids
// start at DD_DEVICE_SPECIFIC.
enum device_data_field_id : quint16 {
    // Zero is a real id, so a zero-filled id reads as this field and not as "no field".
    DD_DEVICE_ID = 0x0,
    DD_DEVICE_NAME = 0x1,
    DD_DEVICE_MANUFACTURER = 0x2,
    DD_SERIAL_NO = 0x3,
    DD_FIRMWARE_VERSION = 0x4,
    DD_FIRMWARE_MAINTENANCE_MODE = 0x5,
    DD_BOOTLOADER_KILLSWITCH_ENGAGE = 0x6,
    DD_QUEUE_DEPTH = 0x7,
    DD_REF_NUMBER = 0x8,
    DD_MEASUREMENT_METHOD = 0x9,
    DD_REVISION_NAME = 0xA,
    DD_PC_CONNECTION = 0xB,
    DD_ESP_REVISION_NAME = 0xC,
    DD_CURRENT_UPDATE_COUNTER = 0xD,
    DD_HEARTBEAT_FAILURE_COUNT = 0xE,
    DD_DEVICE_SPECIFIC = 0x1000,
    DD_ESP_SPECIFIC = 0x4800,
    DD_CUSTOM = 0x8000,
    DD_UNUSED = 0xFFFF,
};
Q_ENUM_NS(device_data_field_id)

enum pmr_device_data_field_id : quint16 {
    // The model-specific ids overlap between models: 0x1002 is the auto mode here but
    // DD_KVT_MEASUREMENT_HEAD_PRESENT in the next enum. Code must know the model before it uses
    // such an id; the absorbance features write DD_PMR_AUTO_MODE only where the
    // PmrTriggerMeasurement report is available.
    DD_PMR_MANUAL_MODE = 0x1001,
    DD_PMR_AUTO_MODE = 0x1002,
};
Q_ENUM_NS(pmr_device_data_field_id)

enum kvt_device_data_field_id : quint16 {
    DD_KVT_AUTO_ZERO_MODE = 0x1001,
    DD_KVT_MEASUREMENT_HEAD_PRESENT = 0x1002,
};
Q_ENUM_NS(kvt_device_data_field_id)

enum slot_status : quint8 {
    // AbsMeasurement counts both EMPTY and UNKNOWN as not occupied, so a test for nonzero is not
    // the same as a test for an occupied slot.
    SLOT_STATUS_EMPTY = 0,
    SLOT_STATUS_OCCUPIED = 1,
    SLOT_STATUS_UNKNOWN = 2,
};
Q_ENUM_NS(slot_status)

enum abs_trigger_measurement_flags : quint8 {
    FLAG_ABS_TRIGGER_MEASUREMENT_NORMAL = 0x1,
    FLAG_ABS_TRIGGER_MEASUREMENT_FAST = 0x2,
    FLAG_ABS_TRIGGER_MEASUREMENT_SINGLE_SCAN = 0x4,
    FLAG_ABS_TRIGGER_MEASUREMENT_LAST_MEASUREMENT = 0x8,
};
Q_ENUM_NS(abs_trigger_measurement_flags)

enum abs_trigger_measurement_reference_flags : quint8 {
    // Plain numbers despite the FLAG prefix: MEASURE is zero and has no bit to test, so compare
    // the whole value.
    FLAG_ABS_IS_REFERENCE_MEASURE = 0,
    FLAG_ABS_IS_REFERENCE_CALIBRATE = 1,
    FLAG_ABS_IS_REFERENCE_SUBSEQUENT_CALIBRATE = 2,
};
Q_ENUM_NS(abs_trigger_measurement_reference_flags)

enum lum_trigger_measurement_flags : quint8 {
    // The last-measurement bit is 0x1 here and in the two enums that follow, but 0x8 in
    // abs_trigger_measurement_flags, where 0x1 means NORMAL. The flags of one trigger cannot be
    // passed to another.
    FLAG_LUM_TRIGGER_MEASUREMENT_LAST_MEASUREMENT = 0x1,
};
Q_ENUM_NS(lum_trigger_measurement_flags)

enum svk_trigger_measurement_flags : quint8 {
    FLAG_SVK_TRIGGER_MEASUREMENT_LAST_MEASUREMENT = 0x1,
};
Q_ENUM_NS(svk_trigger_measurement_flags)

enum flu_trigger_measurement_flags : quint8 {
    FLAG_FLU_TRIGGER_MEASUREMENT_LAST_MEASUREMENT = 0x1,
};
Q_ENUM_NS(flu_trigger_measurement_flags)

enum led_effects : quint8 {
    // One effect at a time: 3 is RAINBOW, not PROGRESS combined with CYLON. The bits to combine
    // are in led_flags.
    LED_EFFECT_SOLID = 0,
    LED_EFFECT_PROGRESS = 1,
    LED_EFFECT_CYLON = 2,
    LED_EFFECT_RAINBOW = 3,
    LED_EFFECT_BLINKING = 4,
    LED_EFFECT_BREATHING = 5,
};
Q_ENUM_NS(led_effects)

enum led_flags : quint8 {
    FLAG_LED_LOWPOWER = 0x1,
    FLAG_LED_MANUAL = 0x2,
    FLAG_LED_AUTOFLIP = 0x4,
    FLAG_LED_CROSSFADE = 0x8,
    FLAG_LED_FORCE = 0x10,
};
Q_ENUM_NS(led_flags)

enum abs_module_data_in_module_states : quint8 {
    MODULE_STATE_ABS_NOT_CONFIGURED = 0,
    MODULE_STATE_ABS_CONFIGURED = 1,
    MODULE_STATE_ABS_FAILED_LOW_INTENSITY = 2,
    MODULE_STATE_ABS_FAILED_EEPROM_ERROR = 3,
};
Q_ENUM_NS(abs_module_data_in_module_states)

enum pmr_measurement_flags : quint8 {
    // FINAL, PREVIEW and THERMAL have the same bits in all five measurement flag enums, but 0x8
    // does not keep its meaning: it is AUTO for PMR and KVT and the bottom readout for BRN, SVK
    // and FDX.
    FLAG_PMR_MEASUREMENT_IN_FINAL = 0x1,
    FLAG_PMR_MEASUREMENT_IN_PREVIEW = 0x2,
    FLAG_PMR_MEASUREMENT_IN_THERMAL = 0x4,
    FLAG_PMR_MEASUREMENT_IN_AUTO = 0x8,
};
Q_ENUM_NS(pmr_measurement_flags)

enum kvt_measurement_flags : quint8 {
    FLAG_KVT_MEASUREMENT_IN_FINAL = 0x1,
    FLAG_KVT_MEASUREMENT_IN_PREVIEW = 0x2,
    FLAG_KVT_MEASUREMENT_IN_THERMAL = 0x4,
    FLAG_KVT_MEASUREMENT_IN_AUTO = 0x8,
    FLAG_KVT_MEASUREMENT_IN_CALIBRATE = 0x10,
    FLAG_KVT_MEASUREMENT_IN_INTENSITY_CALIBRATION = 0x20,
    // Spelled as the reader firmware spells it.
    FLAG_KVT_MEASUREMENT_IN_REF_INTESITY_CALIBRATION = 0x40,
    // Takes the last free bit of the byte; a ninth flag would not fit the quint8 type.
    FLAG_KVT_MEASUREMENT_IN_POWER_CALIBRATION = 0x80,
};
Q_ENUM_NS(kvt_measurement_flags)

enum brn_measurement_flags : quint8 {
    FLAG_BRN_MEASUREMENT_IN_FINAL = 0x1,
    FLAG_BRN_MEASUREMENT_IN_PREVIEW = 0x2,
    FLAG_BRN_MEASUREMENT_IN_THERMAL = 0x4,
    FLAG_BRN_MEASUREMENT_IN_IS_BOTTOM_READOUT = 0x8,
};
Q_ENUM_NS(brn_measurement_flags)

enum svk_measurement_flags : quint8 {
    FLAG_SVK_MEASUREMENT_IN_FINAL = 0x1,
    FLAG_SVK_MEASUREMENT_IN_PREVIEW = 0x2,
    FLAG_SVK_MEASUREMENT_IN_THERMAL = 0x4,
    FLAG_SVK_MEASUREMENT_IN_IS_BOTTOM_READOUT = 0x8,
};
Q_ENUM_NS(svk_measurement_flags)

enum fdx_measurement_flags : quint8 {
    FLAG_FDX_MEASUREMENT_IN_FINAL = 0x1,
    FLAG_FDX_MEASUREMENT_IN_PREVIEW = 0x2,
    FLAG_FDX_MEASUREMENT_IN_THERMAL = 0x4,
    FLAG_FDX_MEASUREMENT_IN_IS_BOTTOM_READOUT = 0x8,
};
Q_ENUM_NS(fdx_measurement_flags)

// Level of a diagnostic text chunk (REP_DIAGNOSTIC_DATA_IN).
enum diagnostic_level_flags : quint8 {
    // TRACE has no bit of its own, but the values rise with severity, so a threshold works: level
    // >= DIAGNOSTIC_LEVEL_WARNING matches 4 and 8.
    DIAGNOSTIC_LEVEL_TRACE = 0,
    DIAGNOSTIC_LEVEL_DEBUG = 1,
    DIAGNOSTIC_LEVEL_INFO = 2,
    DIAGNOSTIC_LEVEL_WARNING = 4,
    DIAGNOSTIC_LEVEL_ERROR = 8,
};
Q_ENUM_NS(diagnostic_level_flags)

enum diagnostic_analysis_mode : quint8 {
    DIAGNOSTIC_ANALYSIS_MODE_DEFAULT = 0,
};
Q_ENUM_NS(diagnostic_analysis_mode)

enum esp_connection_state : quint8 {
    // The numbers are not a ladder of connectivity: ACCESS_POINT is 4, above INTERNET_CONNECTED at
    // 3, so a test such as >= WIFI_CONNECTED would also take in the access point state.
    ESP_CONNECTION_STATE_WIFI_NOT_CONFIGURED = 0,
    ESP_CONNECTION_STATE_WIFI_CONNECTING = 1,
    ESP_CONNECTION_STATE_WIFI_CONNECTED = 2,
    ESP_CONNECTION_STATE_INTERNET_CONNECTED = 3,
    ESP_CONNECTION_STATE_WIFI_ACCESS_POINT = 4,
};
Q_ENUM_NS(esp_connection_state)

enum esp_connection_error : quint8 {
    ESP_CONNECTION_ERROR_NO_ERROR = 0,
    ESP_CONNECTION_ERROR_WIFI_SSID_NOT_FOUND = 1,
    ESP_CONNECTION_ERROR_WIFI_AUTH_ERROR = 2,
};
Q_ENUM_NS(esp_connection_error)

enum esp_self_test_state : quint8 {
    ESP_SELF_TEST_STATE_SUCCESS = 0,
    ESP_SELF_TEST_STATE_RUNNING = 1,
    ESP_SELF_TEST_STATE_FAILED = 2,
};
Q_ENUM_NS(esp_self_test_state)

enum esp_self_test_errors_flag : quint32 {
    FLAG_ESP_SELF_TEST_ERRORS_UNSPECIFIC = 0x1,
    FLAG_ESP_SELF_TEST_ERRORS_VERSION = 0x2,
    FLAG_ESP_SELF_TEST_ERRORS_STORAGE_FS = 0x4,
    FLAG_ESP_SELF_TEST_ERRORS_LOGGING_FS = 0x8,
};
Q_ENUM_NS(esp_self_test_errors_flag)

enum esp_wifi_phy_mode : quint8 {
    // Consecutive modes despite the FLAG prefix: 3 is 11G, not LR combined with 11B.
    FLAG_ESP_WIFI_PHY_MODE_NONE = 0,
    FLAG_ESP_WIFI_PHY_MODE_LR = 1,
    FLAG_ESP_WIFI_PHY_MODE_11B = 2,
    FLAG_ESP_WIFI_PHY_MODE_11G = 3,
    FLAG_ESP_WIFI_PHY_MODE_HT20 = 4,
    FLAG_ESP_WIFI_PHY_MODE_HT40 = 5,
    FLAG_ESP_WIFI_PHY_MODE_HE20 = 6,
};
Q_ENUM_NS(esp_wifi_phy_mode)

// Single values used by the version report.
enum system_version_enum : quint32 {
    // Only zero has a key. A lookup of any other version number finds no name, so real versions
    // have to be printed as numbers; the same holds for dev_version_enum.
    SYSTEM_VERSION_IS_UNKNOWN = 0,
};
Q_ENUM_NS(system_version_enum)

enum dev_version_enum : quint32 {
    DEV_VERSION_IS_PRODUCTION = 0,
};
Q_ENUM_NS(dev_version_enum)

// The reader models.
enum device_id : qint32 {
    // The type is signed to hold this -1. Zero is a real model, so an id that was merely
    // zero-initialised reads as DEV_ORVANE_KELVANT and not as unknown.
    DEV_UNKNOWN = -1,
    DEV_ORVANE_KELVANT = 0,
    DEV_ORVANE_PIMROSE = 1,
    DEV_ORVANE_NUBREL = 2,
    DEV_ORVANE_BRENLO = 3,
    DEV_ORVANE_SORVIK = 4,
    DEV_ORVANE_FENDRIX = 5,
};
Q_ENUM_NS(device_id)

} // namespace orv::devices::orvane::hid
