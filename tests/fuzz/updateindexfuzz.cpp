// The firmware update service's index "info.json" (read_firmware_update_index):
// any text gives the families' entries or a reason, and no entry it gives
// names a file that could leave the service's "/device-updates/" folder.

#include "foundation/device/firmwareupdateindex.h"
#include "fuzzinput.h"

#include <cstdlib>

using namespace orv::foundation::device;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The member names of the service's device families.
    static const QHash<int, QString> family_keys{{1, QStringLiteral("pimRose")},
                                                 {2, QStringLiteral("kvt")},
                                                 {3, QStringLiteral("brn")},
                                                 {4, QStringLiteral("fdx")}};
    const auto index = read_firmware_update_index(
        QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)), family_keys);
    const auto* entries = std::get_if<QHash<int, FirmwareUpdateIndexEntry>>(&index);
    if (!entries)
        return 0;
    if (entries->size() != family_keys.size())
        std::abort();
    for (const auto& entry : *entries) {
        if (!is_plain_service_path(entry.file))
            std::abort();
    }
    return 0;
}
