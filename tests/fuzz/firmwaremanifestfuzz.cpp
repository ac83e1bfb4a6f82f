// Firmware update packages: a ZIP archive from the update service or the
// user, its "manifest.json", and the images it names, read the way an update
// run reads them before anything goes to the reader; an image becomes the
// bootloader's blob, whose word sum is 0. The first byte tells whether the
// rest is a package or a manifest text.

#include "devicedrivers/orvane/hid/feature/fwupdate.h"
#include "devicedrivers/orvane/hid/feature/fwupdate_p.h"
#include "devicedrivers/orvane/hid/report/request/flashblob.h"
#include "fuzzinput.h"

#include <QTemporaryDir>

#include <cstdlib>
#include <fstream>

using orv::devices::orvane::hid::feature::FwUpdate;
using orv::devices::orvane::hid::feature::FwUpdatePrivate;
using orv::devices::orvane::hid::report::request::FlashBlob;

namespace {

const std::string& package_path()
{
    static QTemporaryDir folder;
    static const std::string path = folder.filePath(QStringLiteral("package.zip")).toStdString();
    return path;
}

void check_image(const std::vector<quint8>& content)
{
    const FlashBlob blob = FlashBlob::fromImage(std::vector<char>(content.begin(), content.end()));
    if (blob.blocks.size() != FlashBlob::blockCount(content.size()) || FlashBlob::wordSum(blob.blocks) != 0)
        std::abort();
}

void read_images(const std::vector<FwUpdate::STMUpdate>& updates)
{
    for (const auto& update : updates) {
        auto content = FwUpdatePrivate::readZipFileContent(package_path(), update.file, 1024 * 1024);
        check_image(content);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    if (data[0] & 1) {
        (void)FwUpdate::readManifestContent(std::vector<quint8>(data + 1, data + size));
        check_image(std::vector<quint8>(data + 1, data + size));
        return 0;
    }
    {
        std::ofstream out(package_path(), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data + 1), static_cast<std::streamsize>(size - 1));
    }
    const auto bytes = FwUpdatePrivate::readZipFileContent(package_path(), FwUpdatePrivate::MANIFEST_NAME,
                                                           FwUpdatePrivate::MAX_MANIFEST_BYTES);
    const auto manifest = FwUpdate::readManifestContent(bytes);
    if (!manifest)
        return 0;
    read_images(manifest->stmUpdates);
    read_images(manifest->stmAUpdates);
    read_images(manifest->stmBUpdates);
    return 0;
}
