#pragma once

#include "devicedrivers/orvane/hid/enums.h"
#include "devicedrivers/orvane/hid/payloads.h"

#include <array>
#include <chrono>

namespace orv::devices::orvane::hid::report::request {

// Report ids of a plate trigger payload: the trigger and the reply pages.
template <typename Out>
struct PlateReportTraits;

template <>
struct PlateReportTraits<lum_trigger_measurement_out_t>
{
    static constexpr quint16 TRIGGER = REP_LUM_TRIGGER_MEASUREMENT_OUT;
    static constexpr quint16 REPLY = REP_BRN_MEASUREMENT_IN;
};

template <>
struct PlateReportTraits<svk_trigger_measurement_out_t>
{
    static constexpr quint16 TRIGGER = REP_SVK_TRIGGER_MEASUREMENT_OUT;
    static constexpr quint16 REPLY = REP_SVK_MEASUREMENT_IN;
};

template <>
struct PlateReportTraits<flu_trigger_measurement_out_t>
{
    static constexpr quint16 TRIGGER = REP_FLU_TRIGGER_MEASUREMENT_OUT;
    static constexpr quint16 REPLY = REP_FDX_MEASUREMENT_IN;
};

// Reply page flags shared by the luminescence and fluorescence readers.
inline constexpr quint8 PLATE_PAGE_FINAL = 0x1;
inline constexpr quint8 PLATE_PAGE_BOTTOM_READOUT = 0x8;
// Trigger flag asking the reader to send only its last measurement again.
inline constexpr quint8 PLATE_TRIGGER_LAST_MEASUREMENT = 0x1;
// Wait for the pages of a plate: the reader needs about five integration
// times per well, plus room for moving the plate.
inline constexpr int PLATE_TIME_FACTOR = 5;
inline constexpr int PLATE_TIMEOUT_MARGIN_S = 30;
// Between the final pages of one plate.
inline constexpr int PLATE_FINAL_PAGE_TIMEOUT_S = 5;
// Pages may wait this long until measure sets the plate's own time-out.
inline constexpr int PLATE_DEFAULT_TIMEOUT_S = 110;
inline constexpr int PLATE_VALUES_PER_PAGE = 12;

// Seconds to wait for the pages of a plate of `wells` wells, measured
// `triggers` times (filter sets) with `integration` each.
inline int plateDataTimeoutSeconds(std::chrono::microseconds integration, int wells, int triggers = 1)
{
    return int(qint64(integration.count()) * triggers * PLATE_TIME_FACTOR * wells / 1000000) + PLATE_TIMEOUT_MARGIN_S;
}

} // namespace orv::devices::orvane::hid::report::request
