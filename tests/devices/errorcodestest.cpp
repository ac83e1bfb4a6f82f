#include "devices/errorcodes.h"

#include <gtest/gtest.h>

namespace {

using orv::devices::mapErrorToTrId;

TEST(ErrorCodesTest, EveryCodeMapsToItsTranslationId)
{
    const std::pair<int, const char*> table[] = {
        {0, "liborvdevices-NO_DEVICE_ERROR"},
        {0x8000, "liborvdevices-ERROR_DEVICE_UNKNOWN"},
        {0x8001, "liborvdevices-ERROR_DEVICE_VENDOR_SPECIFIC"},
        {0x8002, "liborvdevices-ERROR_DEVICE_CANT_OPEN"},
        {0x8003, "liborvdevices-ERROR_DEVICE_NOT_READY"},
        {0x8004, "liborvdevices-ERROR_DEVICE_TIMEOUT"},
        {0x8005, "liborvdevices-ERROR_DEVICE_CANT_WRITE"},
        {0x8006, "liborvdevices-ERROR_DEVICE_CHECKSUM_MISMATCH"},
        {0x8007, "liborvdevices-ERROR_DEVICE_INVALID_CONFIGURATION"},
        {0x8008, "liborvdevices-ERROR_DEVICE_NOT_CALIBRATED"},
        {0x8009, "liborvdevices-ERROR_DEVICE_DISCONNECTED"},
        {0x800A, "liborvdevices-ERROR_DEVICE_BOOT_FAIL"},
        {0x800B, "liborvdevices-ERROR_DEVICE_API_TOO_NEW"},
    };
    EXPECT_EQ(orv::devices::ERROR_TR_IDS.size(), std::size(table));
    for (const auto& [code, id] : table)
        EXPECT_EQ(mapErrorToTrId(code), id) << std::hex << code;
}

TEST(ErrorCodesTest, CodesOutsideTheTableMapToUnknown)
{
    for (int code : {1, -1, 0x7FFF, 0x800C, 0x10000})
        EXPECT_EQ(mapErrorToTrId(code), "liborvdevices-ERROR_DEVICE_UNKNOWN") << code;
}

} // namespace
