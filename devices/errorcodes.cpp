#include "devices/errorcodes.h"

#include <QtGlobal>

namespace orv::devices {

// The ids are marked for lupdate (with their English texts) so the catalogues
// can be refreshed from this table.
const std::map<int, QString> ERROR_TR_IDS = {
    //% "The device is working properly."
    {NO_DEVICE_ERROR, QStringLiteral(QT_TRID_NOOP("liborvdevices-NO_DEVICE_ERROR"))},
    //% "An unknown error occurred."
    {ERROR_DEVICE_UNKNOWN, QStringLiteral(QT_TRID_NOOP("liborvdevices-ERROR_DEVICE_UNKNOWN"))},
    //% "The device reported an internal error condition."
    {ERROR_DEVICE_VENDOR_SPECIFIC,
     QStringLiteral(QT_TRID_NOOP("liborvdevices-ERROR_DEVICE_VENDOR_SPECIFIC"))},
    //% "The device cannot be opened."
    {ERROR_DEVICE_CANT_OPEN, QStringLiteral(QT_TRID_NOOP("liborvdevices-ERROR_DEVICE_CANT_OPEN"))},
    //% "The device is not ready."
    {ERROR_DEVICE_NOT_READY, QStringLiteral(QT_TRID_NOOP("liborvdevices-ERROR_DEVICE_NOT_READY"))},
    //% "The device did not respond."
    {ERROR_DEVICE_TIMEOUT, QStringLiteral(QT_TRID_NOOP("liborvdevices-ERROR_DEVICE_TIMEOUT"))},
    //% "Error communicating with the device."
    {ERROR_DEVICE_CANT_WRITE, QStringLiteral(QT_TRID_NOOP("liborvdevices-ERROR_DEVICE_CANT_WRITE"))},
    //% "Checksum mismatch in data sent from device."
    {ERROR_DEVICE_CHECKSUM_MISMATCH,
     QStringLiteral(QT_TRID_NOOP("liborvdevices-ERROR_DEVICE_CHECKSUM_MISMATCH"))},
    //% "The operation could not be completed due to an invalid configuration."
    {ERROR_DEVICE_INVALID_CONFIGURATION,
     QStringLiteral(QT_TRID_NOOP("liborvdevices-ERROR_DEVICE_INVALID_CONFIGURATION"))},
    //% "The device is not calibrated."
    {ERROR_DEVICE_NOT_CALIBRATED,
     QStringLiteral(QT_TRID_NOOP("liborvdevices-ERROR_DEVICE_NOT_CALIBRATED"))},
    //% "The device has been disconnected."
    {ERROR_DEVICE_DISCONNECTED,
     QStringLiteral(QT_TRID_NOOP("liborvdevices-ERROR_DEVICE_DISCONNECTED"))},
    //% "Bootloader can't start the firmwware."
    {ERROR_DEVICE_BOOT_FAIL, QStringLiteral(QT_TRID_NOOP("liborvdevices-ERROR_DEVICE_BOOT_FAIL"))},
    //% "The device has a unsupported, newer api version."
    {ERROR_DEVICE_API_TOO_NEW, QStringLiteral(QT_TRID_NOOP("liborvdevices-ERROR_DEVICE_API_TOO_NEW"))},
};

QString mapErrorToTrId(int errorCode)
{
    // Another static initialiser of this library may ask before the table
    // exists; it then gets an empty id.
    if (ERROR_TR_IDS.empty())
        return {};
    QString fallback;
    if (const auto unknown = ERROR_TR_IDS.find(ERROR_DEVICE_UNKNOWN); unknown != ERROR_TR_IDS.end())
        fallback = unknown->second;
    const auto found = ERROR_TR_IDS.find(errorCode);
    return found != ERROR_TR_IDS.end() ? found->second : fallback;
}

} // namespace orv::devices
