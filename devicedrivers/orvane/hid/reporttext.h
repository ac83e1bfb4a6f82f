#pragma once

// Text forms of the protocol's values, used by every protocol log line:
// enumeration values with their key names, fixed-width text fields and whole
// frames. All texts are UTF-8.

#include "devicedrivers/orvane/hid/hidreport.h"

#include <QMetaEnum>

#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <type_traits>

namespace orv::devices::orvane::hid {

namespace detail {
// "KEY [0x00ab]" when `key` is given, else "0x00ab".
std::string enumText(const char* key, qint64 value);
} // namespace detail

// The key of `value` in the enumeration's meta-enumeration with the value in
// hex, for example "REP_ACK_INOUT [0x0020]"; "0x0123" for a value without a
// key. Where several keys share a value the first declared one is printed.
template <typename E>
std::string enumToString(E value)
{
    static_assert(QtPrivate::IsQEnumHelper<E>::Value, "enumToString needs a Q_ENUM_NS enumeration");
    const QMetaEnum meta = QMetaEnum::fromType<E>();
    const auto number = static_cast<qint64>(static_cast<std::underlying_type_t<E>>(value));
    return detail::enumText(meta.valueToKey(int(number)), number);
}

// The characters of a fixed-width text field up to its first zero byte, at
// most N of them: the field needs no terminator.
template <typename T, std::size_t N>
std::string bytes_to_string(const std::array<T, N>& field)
{
    static_assert(sizeof(T) == 1, "bytes_to_string reads byte arrays");
    const auto end = std::find(field.begin(), field.end(), T(0));
    return std::string(reinterpret_cast<const char*>(field.data()), std::size_t(end - field.begin()));
}

// The one-line text of a frame: report id, the payload's detail text (if the
// report id has one) and the decoded request_info.
std::string reportToString(const hid_report_t& frame);

// The detail text of a frame's payload; empty for report ids without one.
std::string payloadDetails(const hid_report_t& frame);

// The enumerations that print with their key names when formatted with fmt.
template <typename E>
struct is_protocol_enum : std::false_type
{};

#define ORV_HID_PROTOCOL_ENUM(E) \
    template <>                  \
    struct is_protocol_enum<E> : std::true_type \
    {};
ORV_HID_PROTOCOL_ENUM(report_id)
ORV_HID_PROTOCOL_ENUM(request_flags)
ORV_HID_PROTOCOL_ENUM(ack_return_codes)
ORV_HID_PROTOCOL_ENUM(flash_location_type)
ORV_HID_PROTOCOL_ENUM(flash_target_id)
ORV_HID_PROTOCOL_ENUM(flash_partition_state)
ORV_HID_PROTOCOL_ENUM(device_data_field_flags)
ORV_HID_PROTOCOL_ENUM(device_file_flags)
ORV_HID_PROTOCOL_ENUM(device_file_write_options)
ORV_HID_PROTOCOL_ENUM(device_file_name_id)
ORV_HID_PROTOCOL_ENUM(device_data_field_id)
ORV_HID_PROTOCOL_ENUM(pmr_device_data_field_id)
ORV_HID_PROTOCOL_ENUM(kvt_device_data_field_id)
ORV_HID_PROTOCOL_ENUM(slot_status)
ORV_HID_PROTOCOL_ENUM(abs_trigger_measurement_flags)
ORV_HID_PROTOCOL_ENUM(abs_trigger_measurement_reference_flags)
ORV_HID_PROTOCOL_ENUM(lum_trigger_measurement_flags)
ORV_HID_PROTOCOL_ENUM(svk_trigger_measurement_flags)
ORV_HID_PROTOCOL_ENUM(flu_trigger_measurement_flags)
ORV_HID_PROTOCOL_ENUM(led_effects)
ORV_HID_PROTOCOL_ENUM(led_flags)
ORV_HID_PROTOCOL_ENUM(abs_module_data_in_module_states)
ORV_HID_PROTOCOL_ENUM(pmr_measurement_flags)
ORV_HID_PROTOCOL_ENUM(kvt_measurement_flags)
ORV_HID_PROTOCOL_ENUM(brn_measurement_flags)
ORV_HID_PROTOCOL_ENUM(svk_measurement_flags)
ORV_HID_PROTOCOL_ENUM(fdx_measurement_flags)
ORV_HID_PROTOCOL_ENUM(diagnostic_level_flags)
ORV_HID_PROTOCOL_ENUM(diagnostic_analysis_mode)
ORV_HID_PROTOCOL_ENUM(esp_connection_state)
ORV_HID_PROTOCOL_ENUM(esp_connection_error)
ORV_HID_PROTOCOL_ENUM(esp_self_test_state)
ORV_HID_PROTOCOL_ENUM(esp_self_test_errors_flag)
ORV_HID_PROTOCOL_ENUM(esp_wifi_phy_mode)
ORV_HID_PROTOCOL_ENUM(system_version_enum)
ORV_HID_PROTOCOL_ENUM(dev_version_enum)
ORV_HID_PROTOCOL_ENUM(device_id)
#undef ORV_HID_PROTOCOL_ENUM

template <typename E>
inline constexpr bool is_protocol_enum_v = is_protocol_enum<E>::value;

} // namespace orv::devices::orvane::hid

// fmt 9 takes format_as only for enumerations mapped to integers, so the
// protocol's enumerations and the frame get formatters of their own: "{}"
// prints enumToString and reportToString.
template <typename E>
struct fmt::formatter<E, char, std::enable_if_t<orv::devices::orvane::hid::is_protocol_enum_v<E>>>
    : fmt::formatter<std::string_view>
{
    template <typename FormatContext>
    auto format(E value, FormatContext& ctx) const
    {
        return fmt::formatter<std::string_view>::format(orv::devices::orvane::hid::enumToString(value), ctx);
    }
};

template <>
struct fmt::formatter<orv::devices::orvane::hid::hid_report_t> : fmt::formatter<std::string_view>
{
    template <typename FormatContext>
    auto format(const orv::devices::orvane::hid::hid_report_t& frame, FormatContext& ctx) const
    {
        return fmt::formatter<std::string_view>::format(orv::devices::orvane::hid::reportToString(frame), ctx);
    }
};
