#pragma once

#include "devices/orvdevices_global.h"

#include <QString>

#include <map>

namespace orv::devices {

// The error codes a device reports through Device::setError. 0 means no error;
// every error lies from 0x8000 to 0x800B.
inline constexpr int NO_DEVICE_ERROR = 0;
inline constexpr int ERROR_DEVICE_UNKNOWN = 0x8000;
inline constexpr int ERROR_DEVICE_VENDOR_SPECIFIC = 0x8001;
inline constexpr int ERROR_DEVICE_CANT_OPEN = 0x8002;
inline constexpr int ERROR_DEVICE_NOT_READY = 0x8003;
inline constexpr int ERROR_DEVICE_TIMEOUT = 0x8004;
inline constexpr int ERROR_DEVICE_CANT_WRITE = 0x8005;
inline constexpr int ERROR_DEVICE_CHECKSUM_MISMATCH = 0x8006;
// Feature errors: they concern one execution and are cleared by the next one.
inline constexpr int ERROR_DEVICE_INVALID_CONFIGURATION = 0x8007;
inline constexpr int ERROR_DEVICE_NOT_CALIBRATED = 0x8008;
inline constexpr int ERROR_DEVICE_DISCONNECTED = 0x8009;
inline constexpr int ERROR_DEVICE_BOOT_FAIL = 0x800A;
inline constexpr int ERROR_DEVICE_API_TOO_NEW = 0x800B;

// Every code with its translation id ("liborvdevices-" and the code's name),
// built once while the library is loaded and never changed afterwards.
ORVDEVICES_EXPORT extern const std::map<int, QString> ERROR_TR_IDS;

// The translation id of `errorCode`; codes outside the table give the id of
// ERROR_DEVICE_UNKNOWN.
ORVDEVICES_EXPORT QString mapErrorToTrId(int errorCode);

} // namespace orv::devices
