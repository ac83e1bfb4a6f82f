#pragma once

// Firmware update packages: ZIP archives with "manifest.json" and image
// files, written with libarchive; a package for the simulated reader whose
// image names its version; and, for the driver's tests, the hostile changes a
// package from outside may carry (false sizes, cut archives, links).

#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orv::tools::readersim {

using PackageBytes = std::vector<std::uint8_t>;

PackageBytes packageBytes(std::string_view text);
// CRC-32 as the ZIP format and the manifest use it.
std::uint32_t packageCrc32(const PackageBytes& bytes);

// ---- Manifest pieces ----

// An "STM", "STM_A" or "STM_B" image whose "file" object names `file` with
// `crc` (no "crc32" key when empty).
nlohmann::json stmImage(const std::string& type, const std::string& revision, std::uint32_t version,
                        const std::string& file, std::optional<std::uint32_t> crc,
                        const std::string& releaseDate = "2026-01-01");
// One file of an ESP image set.
nlohmann::json espFile(const std::string& file, std::uint32_t crc, std::uint32_t address);
nlohmann::json espImage(const std::string& revision, std::uint32_t version, nlohmann::json files,
                        const std::string& releaseDate = "2026-02-01");

// ---- Writing ----

// A package built entry by entry, written in the order the entries were added.
class FirmwarePackage
{
public:
    enum class Compression { Stored, Deflated };

    struct Entry
    {
        enum class Kind { File, Directory, Symlink };

        std::string name;
        Kind kind = Kind::File;
        PackageBytes data;                   // Kind::File
        std::optional<std::uint64_t> zeros;  // a file of that many zero bytes, streamed
        std::string linkTarget;              // Kind::Symlink
        bool sizeStated = true;              // false: the size follows the data
    };

    explicit FirmwarePackage(Compression compression = Compression::Deflated);

    // "manifest.json" holding `manifest` (or the raw text).
    FirmwarePackage& manifest(const nlohmann::json& manifest);
    FirmwarePackage& manifestText(std::string_view text);
    FirmwarePackage& file(std::string name, PackageBytes data);
    // A file of `size` zero bytes, written in chunks: a small deflated archive
    // that expands to `size`.
    FirmwarePackage& zeros(std::string name, std::uint64_t size);
    FirmwarePackage& directory(std::string name);
    FirmwarePackage& symlink(std::string name, std::string target);
    // The last entry added is written without a stated size.
    FirmwarePackage& withoutStatedSize();

    // Writes the archive; false when libarchive fails, with the reason in
    // errorString().
    bool write(const std::filesystem::path& path) const;
    const std::string& errorString() const { return m_error; }

    // The bytes of the first file entry named `name`, or none.
    std::optional<PackageBytes> content(const std::string& name) const;

private:
    Compression m_compression;
    std::vector<Entry> m_entries;
    mutable std::string m_error;
};

// ---- Packages for the simulated reader ----

// A main controller image of `size` bytes (at least the version line) that
// names `version` the way the simulated reader reads it (imageversion.h); the
// bytes after the version line count up from `seed`.
PackageBytes versionedImage(std::uint32_t version, std::size_t size = 2048, std::uint8_t seed = 0);

// What a package for one reader states.
struct ReaderPackage
{
    std::uint32_t version = 0;
    std::string referenceNumber;
    std::string revision;
    std::string productName = "Pimrose";
    std::string releaseDate = "2026-01-01";
    std::size_t imageSize = 2048;
};

// A package with one main controller image ("STM", file "stm.bin", with its
// CRC) of the reader's revision, for its reference number.
FirmwarePackage readerPackage(const ReaderPackage& reader);

// The package of the simulated Pimrose reader (the reference number and
// revision of its data fields) whose image names `version`.
ReaderPackage simulatedReaderPackage(std::uint32_t version);

// ---- Hostile changes of a written package ----

// Sets the uncompressed size of every entry named `entryName` to `size`, in
// its local header and in the central directory. False when not found.
bool patchStatedSize(const std::filesystem::path& package, const std::string& entryName, std::uint32_t size);
// Cuts the central directory off, so that readers find the entries only
// from their local headers (and learn a size written after the data only at
// its end). False when the archive has no end record.
bool dropCentralDirectory(const std::filesystem::path& package);
// Cuts the file to `size` bytes.
bool truncatePackage(const std::filesystem::path& package, std::uintmax_t size);

} // namespace orv::tools::readersim
