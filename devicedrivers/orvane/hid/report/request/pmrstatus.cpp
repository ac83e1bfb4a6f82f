/*
 * Turns the Pimrose reader's firmware error byte into a translation id, overriding the hook that
 * Status calls for a non-zero code.
 */
#include "devicedrivers/orvane/hid/report/request/pmrstatus.h"

namespace orv::devices::orvane::hid::report::request {

PmrStatus::PmrStatus(ProtocolHandler& protocolHandler)
    : Status(protocolHandler)
{
}

std::string PmrStatus::firmwareErrorId(quint8 code) const
{
    switch (code) {
    case 0x01: return "com.orvane-Pimrose-AMBIENT_LIGHT_ERROR";
    case 0x02: return "com.orvane-Pimrose-MIN_LIGHT_ERROR";
    case 0x04:
    case 0x10:
    case 0x40: return "com.orvane-Pimrose-UNRECOVERABLE_ERROR";
    case 0x08: return "com.orvane-Pimrose-HARDWARE_ERROR";
    case 0x20: return "com.orvane-Pimrose-TIMEOUT_ERROR";
    case 0x80: return "com.orvane-Pimrose-NOISE_LIMIT_ERROR";
    // Combined bits land here too: 0x03 is not split into 0x01 and 0x02.
    default: return "com.orvane-UNKNOWN_ERROR";
    }
}

} // namespace orv::devices::orvane::hid::report::request
